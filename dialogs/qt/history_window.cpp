/*
 * Builds the history dialog's widgets and forwards their events to a HistoryController, which
 * decides what to show and calls back through the HistoryView methods: showRows, setCount,
 * setUseEnabled and closeUsed. Typing in the search box re-runs the controller's search, while
 * double clicks, "Pakai", and current-row changes report the chosen row or a use request.
 * Navigation keys typed in the search box are passed to the list, so the user can pick a row
 * without leaving the box. The first fill is requested only at the end of the constructor, after
 * every widget it touches exists.
 */
#include "dialogs/qt/history_window.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "widgets/qt_text.h"
#include "widgets/window_kit.h"

namespace tarvo {

HistoryWindow::HistoryWindow(const History& history, std::function<void(const HistoryEntry&)> use,
                             QWidget* parent)
    : QDialog(parent), controller_(*this, history, std::move(use)) {
    setObjectName(QStringLiteral("frmRiwayat"));
    setWindowTitle(QStringLiteral("Riwayat Terjemahan"));
    resize(640, 400);

    // The ampersand makes Alt+C the mnemonic; setBuddy below sends that mnemonic to the search
    // box.
    auto* search = new QLabel(QStringLiteral("&Cari:"), this);
    txtCari = new QLineEdit(this);
    txtCari->setObjectName(QStringLiteral("txtCari"));
    txtCari->setAccessibleName(QStringLiteral("Cari dalam riwayat"));
    txtCari->setAccessibleDescription(
        QStringLiteral("Kata yang dicari dalam teks asli dan terjemahan"));
    txtCari->setClearButtonEnabled(true);
    search->setBuddy(txtCari);

    lstRiwayat = new QTreeWidget(this);
    lstRiwayat->setObjectName(QStringLiteral("lstRiwayat"));
    lstRiwayat->setAccessibleName(QStringLiteral("Daftar riwayat"));
    lstRiwayat->setAccessibleDescription(QStringLiteral("Terjemahan terdahulu, terbaru di atas"));
    lstRiwayat->setHeaderLabels({QStringLiteral("Waktu"), QStringLiteral("Arah"),
                                 QStringLiteral("Teks Asli"), QStringLiteral("Terjemahan")});
    // Rows are flat, with no children, so no expand decoration is drawn.
    lstRiwayat->setRootIsDecorated(false);
    lstRiwayat->setUniformRowHeights(true);
    lstRiwayat->setAllColumnsShowFocus(true);
    lstRiwayat->header()->setStretchLastSection(true);
    // The time and the direction are short and always whole; the texts share what is left.
    lstRiwayat->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    lstRiwayat->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);

    lblJumlah = new QLabel(this);
    lblJumlah->setObjectName(QStringLiteral("lblJumlah"));
    cmdPakai = new QPushButton(QStringLiteral("&Pakai"), this);
    cmdPakai->setObjectName(QStringLiteral("cmdPakai"));
    cmdPakai->setToolTip(QStringLiteral("Kembalikan terjemahan ini ke jendela utama"));
    // As the default button, "Pakai" is what Enter presses anywhere in the dialog that does not
    // consume Enter itself.
    cmdPakai->setDefault(true);
    cmdTutup = new QPushButton(QStringLiteral("&Tutup"), this);
    cmdTutup->setObjectName(QStringLiteral("cmdTutup"));

    auto* top = new QHBoxLayout;
    top->addWidget(search);
    top->addWidget(txtCari, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblJumlah, 1);
    bottom->addWidget(cmdPakai);
    bottom->addWidget(cmdTutup);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(lstRiwayat, 1);
    layout->addLayout(bottom);

    // Every edit of the text, including one by the clear button, runs a new search on the UTF-8
    // form of the text.
    connect(txtCari, &QLineEdit::textChanged, this,
            [this](const QString& text) { controller_.search(utf8FromQt(text)); });
    // The arrows move through the list while typing, so Enter takes the entry chosen.
    txtCari->installEventFilter(this);
    connect(lstRiwayat, &QTreeWidget::itemDoubleClicked, this, [this] { controller_.use(); });
    // A null current item, or one not found at the top level, reaches the controller as no row at
    // all rather than as row -1.
    connect(lstRiwayat, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        const int row = current == nullptr ? -1 : lstRiwayat->indexOfTopLevelItem(current);
        controller_.rowChosen(row < 0 ? std::nullopt : std::optional<std::size_t>(row));
    });
    connect(cmdPakai, &QPushButton::clicked, this, [this] { controller_.use(); });
    // Closing this way rejects the dialog; only closeUsed accepts it.
    connect(cmdTutup, &QPushButton::clicked, this, &QDialog::reject);
    describe(this, "Riwayat Terjemahan", "Terjemahan terdahulu yang dapat dicari dan dipakai lagi");
    describe(search, "Cari", "Judul kotak pencarian");
    describe(lblJumlah, "Jumlah terjemahan", "Banyaknya terjemahan yang ditampilkan");
    describe(cmdPakai, "Pakai", "Mengembalikan terjemahan yang dipilih ke jendela utama");
    describe(cmdTutup, "Tutup", "Menutup riwayat tanpa mengubah apa pun");
    setTabOrder(txtCari, lstRiwayat);
    setTabOrder(lstRiwayat, cmdPakai);
    setTabOrder(cmdPakai, cmdTutup);
    // Starts with an empty search so the full history is listed. This is safe here because
    // showRows and setCount use widgets that were created above.
    controller_.search({});
    txtCari->setFocus();
    // Centres the dialog on the owner's top-level window, not on the widget that was passed in.
    if (parent != nullptr) {
        centreOnOwner(this, parent->window());
    }
}

// Rebuilds the whole list in the order given. Making the first row current fires
// currentItemChanged, so the controller learns of row 0 without any click.
void HistoryWindow::showRows(const std::vector<HistoryRow>& rows) {
    lstRiwayat->clear();
    for (const HistoryRow& entry : rows) {
        auto* row = new QTreeWidgetItem(lstRiwayat);
        // The stored time is seconds since the epoch, shown as local date and minutes.
        row->setText(
            0,
            QDateTime::fromSecsSinceEpoch(entry.time).toString(QStringLiteral("yyyy-MM-dd HH:mm")));
        row->setText(1, qtFromUtf8(entry.direction));
        row->setText(2, qtFromUtf8(entry.source));
        row->setText(3, qtFromUtf8(entry.translation));
        // Only the two text columns get tooltips, since time and direction always fit whole.
        row->setToolTip(2, plainToolTip(displayText(entry.sourceToolTip)));
        row->setToolTip(3, plainToolTip(displayText(entry.translationToolTip)));
    }
    if (!rows.empty()) {
        lstRiwayat->setCurrentItem(lstRiwayat->topLevelItem(0));
    }
}

void HistoryWindow::setCount(const std::string& text) {
    lblJumlah->setText(qtFromUtf8(text));
}

void HistoryWindow::setUseEnabled(bool enabled) {
    cmdPakai->setEnabled(enabled);
}

void HistoryWindow::closeUsed() {
    accept();
}

// Only key presses aimed at the search box are handled here. The four navigation keys are sent to
// the list and reported as handled, so the line edit never also acts on them. All other events go
// on unchanged.
bool HistoryWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtCari && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
                QCoreApplication::sendEvent(lstRiwayat, event);
                return true;
            default:
                break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tarvo
