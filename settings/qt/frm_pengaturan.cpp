#include "settings/qt/frm_pengaturan.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "widgets/qt_text.h"
#include "widgets/window_kit.h"

namespace tarvo {

FrmPengaturan::FrmPengaturan(std::string settingsPath, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      controller_(*this, std::move(settingsPath)) {
    setObjectName(QStringLiteral("frmPengaturan"));
    setWindowTitle(QStringLiteral("Pengaturan"));
    setWindowIcon(tarvo::windowIcon(1));
    setFixedSize(twipsRect(0, 0, 4530, 2655).size());
    setFont(designedFont(QStringLiteral("Tahoma"), 8.25));
    tellUser = [this](const std::string& text, const std::string& title) {
        informUser(this, text, title);
    };

    cmdOK = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(twipsRect(3150, 2100, 1305, 435));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { controller_.save(); });

    auto* frame1 = new QGroupBox(QStringLiteral(" Bahasa"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setGeometry(twipsRect(120, 150, 4305, 1845));
    auto* frame2 = new QGroupBox(frame1);
    frame2->setObjectName(QStringLiteral("Frame2"));
    frame2->setGeometry(twipsRect(180, 240, 2055, 1395));
    auto* frame3 = new QGroupBox(frame1);
    frame3->setObjectName(QStringLiteral("Frame3"));
    frame3->setGeometry(twipsRect(2280, 240, 1875, 1395));

    auto* program = new QLabel(QStringLiteral("Program"), frame2);
    program->setObjectName(QStringLiteral("Label1_0"));
    program->setGeometry(twipsRect(90, 150, 825, 195));
    const char* languages[] = {"Bahasa Indonesia", "Bahasa Lampung", "Bahasa Inggris"};
    const float languageTops[] = {390, 690, 1020};
    for (int i = 0; i < 3; ++i) {
        OpBahasa[i] = new QRadioButton(QString::fromLatin1(languages[i]), frame2);
        OpBahasa[i]->setObjectName(QStringLiteral("OpBahasa_%1").arg(i));
        OpBahasa[i]->setGeometry(twipsRect(210, languageTops[i], 1665, 255));
        OpBahasa[i]->setEnabled(i == 0);
    }
    OpBahasa[0]->setChecked(true);

    auto* translator = new QLabel(QStringLiteral("Translator"), frame3);
    translator->setObjectName(QStringLiteral("Label1_1"));
    translator->setGeometry(twipsRect(90, 150, 825, 195));
    cboDialek = new QComboBox(frame3);
    cboDialek->setObjectName(QStringLiteral("cboDialek"));
    cboDialek->setGeometry(twipsRect(120, 390, 1635, 315));
    const char* dialects[] = {"Dialek O", "Dialek A"};
    const float dialectTops[] = {780, 1050};
    for (int i = 0; i < 2; ++i) {
        OpDialek[i] = new QRadioButton(QString::fromLatin1(dialects[i]), frame3);
        OpDialek[i]->setObjectName(QStringLiteral("OpDialek_%1").arg(i));
        OpDialek[i]->setGeometry(twipsRect(90, dialectTops[i], 1665, 225));
        OpDialek[i]->setEnabled(i == 0);
    }
    OpDialek[0]->setChecked(true);

    describe(this, "Pengaturan", "Bahasa program dan dialek penerjemah");
    describe(cmdOK, "Ok", "Menyimpan pengaturan dan menutup jendela");
    describe(frame1, "Bahasa", "Pilihan bahasa program dan penerjemah");
    describe(frame2, "Bahasa program", "Bahasa tampilan program");
    describe(frame3, "Penerjemah", "Arah bahasa dan dialek penerjemah");
    describe(program, "Program", "Judul pilihan bahasa program");
    describe(translator, "Translator", "Judul pilihan penerjemah");
    describe(cboDialek, "Arah bahasa", "Arah bahasa penerjemah");
    const char* const languageDescriptions[] = {"Tampilan program dalam bahasa Indonesia",
                                                "Tampilan dalam bahasa Lampung, belum tersedia",
                                                "Tampilan dalam bahasa Inggris, belum tersedia"};
    for (int i = 0; i < 3; ++i) {
        describe(OpBahasa[i], languages[i], languageDescriptions[i]);
    }
    describe(OpDialek[0], "Dialek O", "Penerjemah dialek O");
    describe(OpDialek[1], "Dialek A", "Penerjemah dialek A, belum tersedia");
    // The choices top down, left then right, and Ok last.
    setTabOrder(OpBahasa[0], OpBahasa[1]);
    setTabOrder(OpBahasa[1], OpBahasa[2]);
    setTabOrder(OpBahasa[2], cboDialek);
    setTabOrder(cboDialek, OpDialek[0]);
    setTabOrder(OpDialek[0], OpDialek[1]);
    setTabOrder(OpDialek[1], cmdOK);
}

void FrmPengaturan::load() {
    controller_.load();
}

void FrmPengaturan::setDialects(const std::vector<std::string>& names, int selected) {
    cboDialek->clear();
    for (const std::string& name : names) {
        cboDialek->addItem(qtFromUtf8(name));
    }
    cboDialek->setCurrentIndex(selected);
    fitDialectList();
}

std::string FrmPengaturan::languageCaption() const {
    return utf8FromQt(OpBahasa[0]->text());
}

void FrmPengaturan::setLanguageCaption(const std::string& text) {
    OpBahasa[0]->setText(qtFromUtf8(text));
}

std::string FrmPengaturan::dialectCaption() const {
    return utf8FromQt(OpDialek[0]->text());
}

void FrmPengaturan::setDialectCaption(const std::string& text) {
    OpDialek[0]->setText(qtFromUtf8(text));
}

void FrmPengaturan::showMessage(const std::string& text, const std::string& title) {
    tellUser(text, title);
}

void FrmPengaturan::closeSaved() {
    accept();
}

void FrmPengaturan::fitDialectList() {
    cboDialek->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    const int wanted = cboDialek->sizeHint().width();
    const int extra = wanted - cboDialek->width();
    if (extra <= 0) {
        return;
    }
    cboDialek->resize(wanted, cboDialek->height());
    for (QWidget* holder = cboDialek->parentWidget(); holder && holder != this;
         holder = holder->parentWidget()) {
        holder->resize(holder->width() + extra, holder->height());
    }
    setFixedSize(width() + extra, height());
    cmdOK->move(cmdOK->x() + extra, cmdOK->y());
}

void FrmPengaturan::showEvent(QShowEvent* event) {
    centreOnScreen(this);
    QDialog::showEvent(event);
}

}  // namespace tarvo
