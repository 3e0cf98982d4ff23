/*
 * Builds the Qt word-database window in two stages: buildWidgets lays out the designed window (the
 * command bar, the language frame, the word and translation fields), then buildList makes the
 * window taller and adds the searchable list of the user's words below it. The constructor
 * connects each button, field and list signal to the WordDatabaseController and then calls its
 * load. The controller drives the window back through the WordDatabaseView methods here, such as
 * setWordText and showUserWords. Two flags keep the window's own changes from reaching the
 * controller as user actions: loading_ while load runs or the language box is refilled, and
 * filling_ while the list is rebuilt.
 */
#include "dialogs/qt/frm_database.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTreeWidget>

#include "core/utf8_path.h"
#include "surface/qt/colour.h"
#include "widgets/qt_text.h"
#include "widgets/window_kit.h"

namespace tarvo {

namespace {

// The designed window is 2790 twips high; the list of the user's words lies below it.
constexpr float kDesignedHeight = 2790;
// Height of the list panel. buildList adds it to kDesignedHeight, so the window is fixed at 2790 +
// 3690 = 6480 twips high.
constexpr float kListHeight = 3690;

}  // namespace

FrmDatabase::FrmDatabase(WordDatabaseSources sources, int pairIndex, const std::string& word,
                         QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      controller_(*this, std::move(sources)) {
    // buildList must run after buildWidgets. It replaces the fixed size set there and continues
    // the tab order from cmdcari, which buildWidgets creates.
    buildWidgets();
    buildList();
    // The default message boxes are parented to this window. showMessage and askYesNo only call
    // through these members, so assigning new ones changes every message and question the
    // controller asks for.
    inform = [this](const std::string& text, const std::string& title) {
        informUser(this, text, title);
    };
    ask = [this](const std::string& text, const std::string& title) {
        return askUser(this, text, title);
    };
    // Both dialogs start in the user's Documents folder with the same filter. Import opens an
    // existing file; export suggests kamus-saya.tsv there and lets the user pick any name.
    chooseFile = [this](bool forImport) -> std::optional<std::filesystem::path> {
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString filter = QStringLiteral("Daftar kata (*.tsv *.txt);;Semua file (*)");
        const QString chosen =
            forImport ? QFileDialog::getOpenFileName(this, QStringLiteral("Impor kata"), documents,
                                                     filter)
                      : QFileDialog::getSaveFileName(
                            this, QStringLiteral("Ekspor kamus saya"),
                            QDir(documents).filePath(QStringLiteral("kamus-saya.tsv")), filter);
        // A cancelled dialog returns an empty name, which becomes nullopt so the caller can tell
        // that no file was chosen.
        if (chosen.isEmpty()) {
            return std::nullopt;
        }
        // toStdString yields UTF-8, which pathFromUtf8 turns into a filesystem path, so names
        // outside ASCII survive.
        return pathFromUtf8(chosen.toStdString());
    };
    connect(cmdSimpan, &QPushButton::clicked, this, [this] { controller_.save(); });
    connect(Command1, &QPushButton::clicked, this, [this] { controller_.edit(); });
    connect(cmdHapus, &QPushButton::clicked, this, [this] { controller_.remove(); });
    connect(cmdcari, &QPushButton::clicked, this, [this] { controller_.search(); });
    // textEdited, unlike textChanged, fires only for the user's own typing. A word placed by
    // setWordText therefore does not call wordChanged again.
    connect(txtKata, &QLineEdit::textEdited, this, [this] { controller_.wordChanged(); });
    // currentIndexChanged also fires while setLanguages clears and refills the box and during
    // load. loading_ keeps those changes from reaching languageChanged.
    connect(cboBahasa, &QComboBox::currentIndexChanged, this, [this] {
        if (!loading_) {
            controller_.languageChanged();
        }
    });
    // textChanged also fires for text set by code. While load runs, such changes to the filter are
    // not passed on.
    connect(txtSaring, &QLineEdit::textChanged, this, [this] {
        if (!loading_) {
            controller_.filterChanged();
        }
    });
    // A row the user selects (a click, the arrow keys) fills the fields; the current row the
    // list takes by itself when it gets the focus does not, so a word typed above stays.
    connect(lstKata, &QTreeWidget::itemSelectionChanged, this, [this] {
        // Clearing and refilling the list in showUserWords also changes the selection. filling_
        // keeps those changes from overwriting the fields through rowChosen.
        const QList<QTreeWidgetItem*> selected = lstKata->selectedItems();
        if (!filling_ && !selected.isEmpty()) {
            // The list allows a single selection, so the first selected item is the only one; its
            // top-level index is the controller's row number.
            controller_.rowChosen(std::size_t(lstKata->indexOfTopLevelItem(selected.front())));
        }
    });
    // Current-item changes from clicks, keys or showUserWords all keep Ubah and Hapus dari daftar
    // in step with whether a row is current.
    connect(lstKata, &QTreeWidget::currentItemChanged, this, [this] { updateRowButtons(); });
    // itemChanged also fires for items changed while the list is filled. Returning under filling_
    // leaves only the user's in-place edits.
    connect(lstKata, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
        if (filling_) {
            return;
        }
        // A negative index means the item is not a top-level row of this list, and nothing is
        // sent.
        const int row = lstKata->indexOfTopLevelItem(item);
        if (row >= 0) {
            // Later, so the editor that sent it has closed before the list is filled again.
            QMetaObject::invokeMethod(
                this,
                [this, row, word = item->text(0).toStdString(),
                 translation = item->text(1).toStdString()] {
                    // The texts were copied when the edit arrived, because the item itself may
                    // already be deleted by a refill when this runs.
                    controller_.rowEdited(std::size_t(row), word, translation);
                },
                Qt::QueuedConnection);
        }
    });
    // Ubah edits the current row in place, as F2 or a double click would. Focus moves to the list
    // first so the editor opens there.
    connect(cmdUbahBaris, &QPushButton::clicked, this, [this] {
        if (QTreeWidgetItem* item = lstKata->currentItem()) {
            lstKata->setFocus();
            // currentColumn is -1 when no column is current. std::max turns that into column 0,
            // the word.
            lstKata->editItem(item, std::max(0, lstKata->currentColumn()));
        }
    });
    // Hapus dari daftar removes the current row. With no current row the click does nothing.
    connect(cmdHapusBaris, &QPushButton::clicked, this, [this] {
        if (const std::optional<std::size_t> row = currentRow()) {
            controller_.removeRow(*row);
        }
    });
    connect(cmdImpor, &QPushButton::clicked, this, [this] { controller_.importWords(); });
    connect(cmdEkspor, &QPushButton::clicked, this, [this] { controller_.exportWords(); });
    // Load.
    loading_ = true;
    // load runs with loading_ set, so the language and filter changes it makes are not treated as
    // the user's. The flag is cleared afterwards so later changes reach the controller.
    controller_.load(pairIndex, word);
    loading_ = false;
}

// Positions and sizes are given in twips and converted by twipsRect. The fixed size here covers
// only the designed window; buildList enlarges it.
void FrmDatabase::buildWidgets() {
    setObjectName(QStringLiteral("frmDatabase"));
    setWindowTitle(QStringLiteral("Database Bahasa"));
    setWindowIcon(tarvo::windowIcon(1));
    setFixedSize(twipsRect(0, 0, 6930, 2790).size());
    setFont(designedFont(QStringLiteral("Verdana"), 8.25));
    const QFont sansSerif = designedFont(QStringLiteral("MS Sans Serif"), 8.25);
    const QFont verdana = designedFont(QStringLiteral("Verdana"), 9.75);

    auto* sideBar = new QWidget(this);
    sideBar->setObjectName(QStringLiteral("Picture1"));
    sideBar->setGeometry(twipsRect(0, 0, 1965, 2790));
    // A plain QWidget does not paint its palette's Window colour unless autoFillBackground is set,
    // so without it the grey bar would not show.
    sideBar->setAutoFillBackground(true);
    QPalette grey = sideBar->palette();
    grey.setColor(QPalette::Window, surface::toQColor(0x808080));
    grey.setColor(QPalette::WindowText, surface::toQColor(0xFFFFFF));
    sideBar->setPalette(grey);
    sideBar->setFont(sansSerif);

    // autoDefault is turned off so no button becomes the dialog's default when it takes focus.
    // Enter in the fields is handled by enterPressed through eventFilter instead.
    auto button = [](QWidget* parent, const char* name, const QString& caption, QRect where) {
        auto* b = new QPushButton(caption, parent);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(where);
        b->setAutoDefault(false);
        return b;
    };
    cmdSimpan = button(sideBar, "cmdSimpan", QStringLiteral("&Simpan"), twipsRect(0, 0, 1905, 465));
    Command1 = button(sideBar, "Command1", QStringLiteral("&Edit"), twipsRect(0, 450, 1905, 465));
    // Edit and Hapus start disabled; only setEditEnabled and setDeleteEnabled turn them on, when
    // the controller calls them.
    Command1->setEnabled(false);
    cmdHapus = button(sideBar, "cmdHapus", QStringLiteral("&Hapus"), twipsRect(0, 900, 1905, 465));
    cmdHapus->setEnabled(false);

    auto* countCaption = new QLabel(QStringLiteral("Jumlah Kata"), sideBar);
    countCaption->setObjectName(QStringLiteral("Label2"));
    countCaption->setGeometry(twipsRect(0, 1470, 1875, 255));
    countCaption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblJumlahData = new QLabel(QStringLiteral("0"), sideBar);
    lblJumlahData->setObjectName(QStringLiteral("lblJumlahData"));
    lblJumlahData->setGeometry(twipsRect(30, 1740, 1845, 375));
    lblJumlahData->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblJumlahData->setFont(designedFont(QStringLiteral("Verdana"), 14.25, true));
    cmdcari = button(sideBar, "cmdcari", QStringLiteral("&Cari"), twipsRect(0, 2280, 1905, 465));

    auto* frame = new QGroupBox(QStringLiteral(" [ Dialek / Bahasa ] "), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(twipsRect(2130, 90, 4575, 1035));
    OpDialekO = new QRadioButton(QStringLiteral("Dialek O"), frame);
    OpDialekO->setObjectName(QStringLiteral("OpDialekO"));
    OpDialekO->setGeometry(twipsRect(180, 270, 1125, 285));
    // Dialek O starts chosen, and Dialek A stays disabled, so O is the only dialect the user can
    // pick.
    OpDialekO->setChecked(true);
    OpDialekA = new QRadioButton(QStringLiteral("Dialek A"), frame);
    OpDialekA->setObjectName(QStringLiteral("OpDialekA"));
    OpDialekA->setGeometry(twipsRect(180, 600, 1095, 225));
    OpDialekA->setEnabled(false);
    auto* languageCaption = new QLabel(QStringLiteral("Bahasa Translator"), frame);
    languageCaption->setObjectName(QStringLiteral("Label1_2"));
    languageCaption->setGeometry(twipsRect(1710, 300, 1665, 225));
    cboBahasa = new QComboBox(frame);
    cboBahasa->setObjectName(QStringLiteral("cboBahasa"));
    cboBahasa->setGeometry(twipsRect(1710, 570, 2715, 315));

    auto* fields = new QWidget(this);
    fields->setObjectName(QStringLiteral("Picture2"));
    fields->setGeometry(twipsRect(2160, 1230, 4545, 1185));
    fields->setFont(sansSerif);
    auto* wordCaption = new QLabel(QStringLiteral("Teks Kata"), fields);
    wordCaption->setObjectName(QStringLiteral("Label1_0"));
    wordCaption->setGeometry(twipsRect(180, 210, 975, 225));
    txtKata = new QLineEdit(fields);
    txtKata->setObjectName(QStringLiteral("txtKata"));
    txtKata->setGeometry(twipsRect(1410, 135, 2925, 375));
    txtKata->setFont(verdana);
    auto* translationCaption = new QLabel(QStringLiteral("Terjemahan"), fields);
    translationCaption->setObjectName(QStringLiteral("Label1_1"));
    translationCaption->setGeometry(twipsRect(180, 705, 1065, 225));
    txtTerjemahan = new QLineEdit(fields);
    txtTerjemahan->setObjectName(QStringLiteral("txtTerjemahan"));
    txtTerjemahan->setGeometry(twipsRect(1410, 630, 2925, 375));
    txtTerjemahan->setFont(verdana);
    // The translation field stays disabled until the controller calls setTranslationEnabled.
    txtTerjemahan->setEnabled(false);
    // Where the translation shown was found, under its caption.
    lblAsal = new QLabel(fields);
    lblAsal->setObjectName(QStringLiteral("lblAsal"));
    lblAsal->setGeometry(twipsRect(180, 930, 1230, 225));

    chkEnter = new QCheckBox(QStringLiteral("Tekan \"Enter\" langsung simpan / buat baru"), this);
    chkEnter->setObjectName(QStringLiteral("chkEnter"));
    chkEnter->setGeometry(twipsRect(2190, 2490, 4545, 255));
    // Checked by default; saveOnEnter reports it so the controller decides what Enter does.
    chkEnter->setChecked(true);

    // Both fields report focus and Enter key presses to eventFilter, which passes them to the
    // controller.
    txtKata->installEventFilter(this);
    txtTerjemahan->installEventFilter(this);

    wordCaption->setBuddy(txtKata);
    translationCaption->setBuddy(txtTerjemahan);
    languageCaption->setBuddy(cboBahasa);
    describe(this, "Database Bahasa", "Kamus pribadi: tambah, ubah, hapus dan cari kata");
    describe(sideBar, "Perintah kamus", "Tombol simpan, edit, hapus, cari dan jumlah kata");
    describe(cmdSimpan, "Simpan", "Menyimpan kata dan terjemahannya ke kamus pribadi");
    describe(Command1, "Edit", "Mengubah terjemahan kata yang dipilih");
    describe(cmdHapus, "Hapus", "Menghapus kata dari kamus pribadi");
    describe(cmdcari, "Cari", "Mencari kata di kamus");
    describe(countCaption, "Jumlah Kata", "Judul jumlah kata di kamus pribadi");
    describe(lblJumlahData, "Jumlah kata", "Banyaknya kata di kamus pribadi untuk bahasa ini");
    describe(frame, "Dialek dan bahasa", "Pilihan dialek dan arah bahasa kamus");
    describe(OpDialekO, "Dialek O", "Kamus dialek O");
    describe(OpDialekA, "Dialek A", "Kamus dialek A, belum tersedia");
    describe(languageCaption, "Bahasa Translator", "Judul pilihan arah bahasa");
    describe(cboBahasa, "Bahasa Translator", "Arah bahasa kata yang ditambahkan");
    describe(fields, "Kata dan terjemahan", "Kotak kata dan terjemahannya");
    describe(wordCaption, "Teks Kata", "Judul kotak kata");
    describe(txtKata, "Teks kata", "Kata atau frasa dalam bahasa asal");
    describe(translationCaption, "Terjemahan", "Judul kotak terjemahan");
    describe(txtTerjemahan, "Terjemahan", "Terjemahan kata dalam bahasa tujuan");
    describe(lblAsal, "Asal terjemahan", "Tempat terjemahan yang ditampilkan ditemukan");
    describe(chkEnter, "Enter langsung simpan",
             "Bila dicentang, Enter menyimpan kata lalu memulai kata baru");
    // Tab follows the window from the top right down, then the commands on the left.
    setTabOrder(OpDialekO, OpDialekA);
    setTabOrder(OpDialekA, cboBahasa);
    setTabOrder(cboBahasa, txtKata);
    setTabOrder(txtKata, txtTerjemahan);
    setTabOrder(txtTerjemahan, chkEnter);
    setTabOrder(chkEnter, cmdSimpan);
    setTabOrder(cmdSimpan, Command1);
    setTabOrder(Command1, cmdHapus);
    setTabOrder(cmdHapus, cmdcari);
}

void FrmDatabase::buildList() {
    // The height grows from 2790 to 6480 twips. The panel then starts at y = 2790, directly under
    // the designed window.
    setFixedSize(twipsRect(0, 0, 6930, kDesignedHeight + kListHeight).size());
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Picture3"));
    panel->setGeometry(twipsRect(0, kDesignedHeight, 6930, kListHeight));
    auto* caption = new QLabel(QStringLiteral("&Daftar kata saya:"), panel);
    caption->setObjectName(QStringLiteral("lblCariDaftar"));
    caption->setGeometry(twipsRect(150, 150, 1800, 285));
    txtSaring = new QLineEdit(panel);
    txtSaring->setObjectName(QStringLiteral("txtSaring"));
    txtSaring->setGeometry(twipsRect(1950, 90, 2700, 375));
    txtSaring->setPlaceholderText(QStringLiteral("Cari (awal kata)"));
    txtSaring->setClearButtonEnabled(true);
    caption->setBuddy(txtSaring);
    lblDaftar = new QLabel(panel);
    lblDaftar->setObjectName(QStringLiteral("lblDaftar"));
    lblDaftar->setGeometry(twipsRect(4800, 150, 1980, 285));
    lblDaftar->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lstKata = new QTreeWidget(panel);
    lstKata->setObjectName(QStringLiteral("lstKata"));
    lstKata->setGeometry(twipsRect(150, 570, 6630, 2400));
    lstKata->setColumnCount(2);
    lstKata->setRootIsDecorated(false);
    lstKata->setUniformRowHeights(true);
    lstKata->setAllColumnsShowFocus(true);
    lstKata->setSelectionMode(QAbstractItemView::SingleSelection);
    // A row is edited only on a double click or the platform edit key (F2), never on selection
    // alone. A single click fills the fields above instead.
    lstKata->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    lstKata->header()->setSectionResizeMode(QHeaderView::Stretch);
    lstKata->header()->setSectionsMovable(false);
    // Lets eventFilter take Delete on the list as removal of the current row.
    lstKata->installEventFilter(this);

    // All four buttons sit at y = 3120, each 1560 twips wide. The left edges 150, 1840, 3530 and
    // 5220 step by 1690, which leaves 130 twips between buttons.
    auto button = [panel](const char* name, const QString& text, float left) {
        auto* b = new QPushButton(text, panel);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(twipsRect(left, 3120, 1560, 435));
        b->setAutoDefault(false);
        return b;
    };
    cmdUbahBaris = button("cmdUbahBaris", QStringLiteral("&Ubah"), 150);
    cmdHapusBaris = button("cmdHapusBaris", QStringLiteral("Ha&pus dari daftar"), 1840);
    cmdImpor = button("cmdImpor", QStringLiteral("&Impor\u2026"), 3530);
    cmdEkspor = button("cmdEkspor", QStringLiteral("E&kspor\u2026"), 5220);

    describe(panel, "Daftar kata saya", "Semua kata di kamus saya, dengan pencarian");
    describe(caption, "Daftar kata saya", "Judul kotak pencarian daftar");
    describe(txtSaring, "Cari di daftar",
             "Menampilkan kata yang salah satu katanya diawali teks ini, huruf besar atau kecil");
    describe(lblDaftar, "Jumlah kata di daftar", "Banyaknya kata yang ditampilkan");
    describe(lstKata, "Daftar kata saya",
             "Pilih untuk mengisi kotak di atas; F2 atau klik ganda mengubah, Delete menghapus");
    describe(cmdUbahBaris, "Ubah", "Mengubah kata atau terjemahan yang dipilih di daftar (F2)");
    describe(cmdHapusBaris, "Hapus dari daftar", "Menghapus kata yang dipilih di daftar (Delete)");
    describe(cmdImpor, "Impor", "Menambahkan kata dari file daftar kata (dipisah tab)");
    describe(cmdEkspor, "Ekspor", "Menyimpan salinan kamus saya ke file (dipisah tab)");
    // Continues the tab chain from cmdcari, the last command of buildWidgets, into the list panel.
    setTabOrder(cmdcari, txtSaring);
    setTabOrder(txtSaring, lstKata);
    setTabOrder(lstKata, cmdUbahBaris);
    setTabOrder(cmdUbahBaris, cmdHapusBaris);
    setTabOrder(cmdHapusBaris, cmdImpor);
    setTabOrder(cmdImpor, cmdEkspor);
}

std::optional<std::size_t> FrmDatabase::currentRow() const {
    // indexOfTopLevelItem gives a negative index when no item is current, and that becomes
    // nullopt.
    const int row = lstKata->indexOfTopLevelItem(lstKata->currentItem());
    if (row < 0) {
        return std::nullopt;
    }
    return std::size_t(row);
}

// Delete in the list and Enter in the fields may be consumed here; focus events are reported and
// then passed on, so the fields still receive focus.
bool FrmDatabase::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lstKata && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        if (const std::optional<std::size_t> row = currentRow()) {
            controller_.removeRow(*row);
        }
        // Delete is consumed even when no row is current, so the list never handles it itself.
        return true;
    }
    const bool inWord = watched == txtKata;
    if (inWord || watched == txtTerjemahan) {
        if (event->type() == QEvent::FocusIn) {
            if (inWord) {
                controller_.wordFocused();
            } else {
                controller_.translationFocused();
            }
        } else if (event->type() == QEvent::KeyPress) {
            // Return and keypad Enter are treated alike. If enterPressed returns false, the key
            // goes on to the field's normal handling.
            const int key = static_cast<QKeyEvent*>(event)->key();
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
                controller_.enterPressed(inWord)) {
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FrmDatabase::setLanguages(const std::vector<std::string>& names, int selected) {
    // The previous value is restored rather than cleared, so a call made during load leaves
    // loading_ set until load ends.
    const bool wasLoading = loading_;
    loading_ = true;
    cboBahasa->clear();
    for (const std::string& name : names) {
        cboBahasa->addItem(qtFromUtf8(name));
    }
    cboBahasa->setCurrentIndex(selected);
    loading_ = wasLoading;
}

int FrmDatabase::languageIndex() const {
    return cboBahasa->currentIndex();
}

std::string FrmDatabase::wordText() const {
    return txtKata->text().toStdString();
}

void FrmDatabase::setWordText(const std::string& text) {
    txtKata->setText(qtFromUtf8(text));
}

std::string FrmDatabase::translationText() const {
    return txtTerjemahan->text().toStdString();
}

void FrmDatabase::setTranslationText(const std::string& text) {
    txtTerjemahan->setText(qtFromUtf8(text));
}

void FrmDatabase::setWordToolTip(const std::string& text) {
    txtKata->setToolTip(qtFromUtf8(text));
}

void FrmDatabase::setTranslationToolTip(const std::string& text) {
    txtTerjemahan->setToolTip(qtFromUtf8(text));
}

void FrmDatabase::focusWord() {
    txtKata->setFocus();
}

void FrmDatabase::focusTranslation() {
    txtTerjemahan->setFocus();
}

void FrmDatabase::setTranslationEnabled(bool enabled) {
    txtTerjemahan->setEnabled(enabled);
}

void FrmDatabase::setEditEnabled(bool enabled) {
    Command1->setEnabled(enabled);
}

void FrmDatabase::setDeleteEnabled(bool enabled) {
    cmdHapus->setEnabled(enabled);
}

void FrmDatabase::setCount(const std::string& text) {
    lblJumlahData->setText(qtFromUtf8(text));
}

void FrmDatabase::setOrigin(const std::string& text) {
    lblAsal->setText(qtFromUtf8(text));
}

bool FrmDatabase::saveOnEnter() const {
    return chkEnter->isChecked();
}

void FrmDatabase::showMessage(const std::string& text, const std::string& title) {
    inform(text, title);
}

bool FrmDatabase::askYesNo(const std::string& text, const std::string& title) {
    return ask(text, title);
}

std::string FrmDatabase::listFilter() const {
    return txtSaring->text().toStdString();
}

void FrmDatabase::showUserWords(const std::vector<std::pair<std::string, std::string>>& rows,
                                const std::string& caption) {
    // Column order follows the chosen direction. At index kPairIndexLampung, Lampung comes first;
    // at any other index, Indonesia comes first.
    const bool fromIndonesian = cboBahasa->currentIndex() != kPairIndexLampung;
    const QString indonesian = QStringLiteral("Indonesia");
    const QString lampung = QStringLiteral("Lampung");
    // The current row and column are read before clear, which deletes the old items.
    const std::optional<std::size_t> current = currentRow();
    const int column = std::max(0, lstKata->currentColumn());
    // From here until the refill ends, the list's selection and item signals are ignored by the
    // constructor's handlers.
    filling_ = true;
    lstKata->setHeaderLabels(
        {fromIndonesian ? indonesian : lampung, fromIndonesian ? lampung : indonesian});
    lstKata->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(qsizetype(rows.size()));
    for (const auto& [word, translation] : rows) {
        auto* item = new QTreeWidgetItem({qtFromUtf8(word), qtFromUtf8(translation)});
        // Every row is made editable so F2, a double click or Ubah can open an editor on it.
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        items.append(item);
    }
    // All rows are added in one call rather than one by one.
    lstKata->addTopLevelItems(items);
    // The row that was current stays so while it is there, so the keyboard keeps its place.
    if (current && *current < rows.size()) {
        lstKata->setCurrentItem(lstKata->topLevelItem(int(*current)), column,
                                QItemSelectionModel::NoUpdate);
    }
    // Cleared only after the current row is restored, so that change is not taken as the user's
    // choice.
    filling_ = false;
    lblDaftar->setText(qtFromUtf8(caption));
    // After a refill the row buttons follow whether a row is still current.
    updateRowButtons();
}

void FrmDatabase::updateRowButtons() {
    const bool any = lstKata->currentItem() != nullptr;
    cmdUbahBaris->setEnabled(any);
    cmdHapusBaris->setEnabled(any);
}

std::optional<std::filesystem::path> FrmDatabase::chooseImportFile() {
    return chooseFile(true);
}

std::optional<std::filesystem::path> FrmDatabase::chooseExportFile() {
    return chooseFile(false);
}

void FrmDatabase::showEvent(QShowEvent* event) {
    // The window is centred on the screen before Qt shows it, each time it is shown.
    centreOnScreen(this);
    QDialog::showEvent(event);
}

}  // namespace tarvo
