#include "app/qt/key_list_window.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/window_kit.h"

namespace tarvo {
namespace {

QLabel* plainLabel(const std::string& text, QWidget* parent) {
    auto* label = new QLabel(displayText(text), parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

KeyListWindow::KeyListWindow(const std::vector<KeyListLine>& lines, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("KeyListWindow"));
    setWindowTitle(QStringLiteral("Daftar Tombol"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(18);
    int row = 0;
    for (const KeyListLine& line : lines) {
        QLabel* keys = plainLabel(line.keys, this);
        QFont bold = keys->font();
        bold.setBold(true);
        keys->setFont(bold);
        QLabel* meaning = plainLabel(line.meaning, this);
        // A screen reader reads each line as one: the key, then what it does.
        keys->setAccessibleName(displayText(line.keys + ": " + line.meaning));
        meaning->setAccessibleName(displayText(line.meaning));
        grid->addWidget(keys, row, 0);
        grid->addWidget(meaning, row, 1);
        ++row;
    }
    layout->addLayout(grid);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(QStringLiteral("Tutup"), QDialogButtonBox::AcceptRole);
    close->setObjectName(QStringLiteral("cmdTutup"));
    close->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    describe(this, "Daftar Tombol", "Tombol-tombol keyboard jendela penerjemah");
    close->setFocus();
    adjustSize();
    if (parent != nullptr) {
        centreOnOwner(this, parent->window());
    }
}

}  // namespace tarvo
