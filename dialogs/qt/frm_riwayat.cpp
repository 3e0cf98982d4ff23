/*
 * Shows the translation history in a searchable list. fill asks the History for the entries
 * matching the search text, keeps them in shown_, and lists each with its time, direction and the
 * first line of both texts. Each row stores its index in shown_. Typing refills the list, and the
 * arrow and page keys pressed in the search box move through the list. A double click, the Pakai
 * button, or Enter (Pakai is the default button) takes the current row's entry, closes the dialog
 * with accept, and then passes a copy of the entry to use_.
 */
#include "dialogs/qt/frm_riwayat.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "widgets/window_kit.h"

namespace tarvo {
namespace {

// A list row shows one line of each text; the whole text comes back when the entry is used.
QString firstLine(const std::string& utf8) {
    QString text = QString::fromStdString(utf8);
    // CRLF is replaced first so a Windows line break becomes one space rather than two.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    constexpr int kShown = 80;
    // Text longer than 80 characters is cut. For example, 120 characters show as the first 80
    // followed by an ellipsis.
    return text.size() > kShown ? text.left(kShown) + QChar(0x2026) : text;
}

// The tool tip shows the whole of a short text; of a long one its start and how long it is, so
// the tip stays on the screen.
QString toolTipOf(const std::string& utf8) {
    constexpr qsizetype kShown = 500;
    const QString text = displayText(utf8);
    if (text.size() <= kShown) {
        return plainToolTip(text);
    }
    // If the 500th unit is the first half of a surrogate pair, the cut moves to 499 so the pair is
    // not split. The count shown is in code points, from toUcs4.
    const qsizetype cut = text[kShown - 1].isHighSurrogate() ? kShown - 1 : kShown;
    return plainToolTip(text.left(cut) + QChar(0x2026) + QStringLiteral("\n\n(") +
                        QLocale(QLocale::Indonesian).toString(text.toUcs4().size()) +
                        QStringLiteral(" karakter)"));
}

QString directionName(const std::string& flag) {
    // Only the flag "0" means Indonesian to Lampung; any other value is shown as Lampung to
    // Indonesian.
    return flag == "0" ? QStringLiteral("Indonesia-Lampung") : QStringLiteral("Lampung-Indonesia");
}

}  // namespace

FrmRiwayat::FrmRiwayat(const History& history, std::function<void(const HistoryEntry&)> use,
                       QWidget* parent)
    : QDialog(parent), history_(&history), use_(std::move(use)) {
    setObjectName(QStringLiteral("frmRiwayat"));
    setWindowTitle(QStringLiteral("Riwayat Terjemahan"));
    resize(640, 400);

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
    // As the default button, Pakai is pressed by Enter in the search box, taking the row the arrow
    // keys chose.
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

    connect(txtCari, &QLineEdit::textChanged, this, [this] { fill(); });
    // The arrows move through the list while typing, so Enter takes the entry chosen.
    txtCari->installEventFilter(this);
    connect(lstRiwayat, &QTreeWidget::itemDoubleClicked, this, [this] { useSelected(); });
    connect(lstRiwayat, &QTreeWidget::currentItemChanged, this,
            [this] { cmdPakai->setEnabled(lstRiwayat->currentItem() != nullptr); });
    connect(cmdPakai, &QPushButton::clicked, this, [this] { useSelected(); });
    connect(cmdTutup, &QPushButton::clicked, this, &QDialog::reject);
    describe(this, "Riwayat Terjemahan", "Terjemahan terdahulu yang dapat dicari dan dipakai lagi");
    describe(search, "Cari", "Judul kotak pencarian");
    describe(lblJumlah, "Jumlah terjemahan", "Banyaknya terjemahan yang ditampilkan");
    describe(cmdPakai, "Pakai", "Mengembalikan terjemahan yang dipilih ke jendela utama");
    describe(cmdTutup, "Tutup", "Menutup riwayat tanpa mengubah apa pun");
    setTabOrder(txtCari, lstRiwayat);
    setTabOrder(lstRiwayat, cmdPakai);
    setTabOrder(cmdPakai, cmdTutup);
    // The first fill uses the empty search text.
    fill();
    txtCari->setFocus();
    // Centred on the owner's top-level window only when there is a parent; otherwise Qt places the
    // dialog.
    if (parent != nullptr) {
        centreOnOwner(this, parent->window());
    }
}

void FrmRiwayat::fill() {
    // shown_ is replaced on each search. The indices stored on the rows refer to this copy, not to
    // the History.
    shown_ = history_->search(txtCari->text().toStdString());
    lstRiwayat->clear();
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        const HistoryEntry& entry = shown_[i];
        auto* row = new QTreeWidgetItem(lstRiwayat);
        row->setText(
            0,
            QDateTime::fromSecsSinceEpoch(entry.time).toString(QStringLiteral("yyyy-MM-dd HH:mm")));
        row->setText(1, directionName(entry.directionFlag));
        row->setText(2, firstLine(entry.source));
        row->setText(3, firstLine(entry.translation));
        row->setToolTip(2, toolTipOf(entry.source));
        row->setToolTip(3, toolTipOf(entry.translation));
        row->setData(0, Qt::UserRole, int(i));
    }
    if (!shown_.empty()) {
        // The first row is made current so Enter or Pakai has an entry to use straight away.
        lstRiwayat->setCurrentItem(lstRiwayat->topLevelItem(0));
    }
    cmdPakai->setEnabled(!shown_.empty());
    // An empty search with no entries reads as an empty history. A search that finds nothing shows
    // "0 terjemahan" instead.
    lblJumlah->setText(shown_.empty() && txtCari->text().isEmpty()
                           ? QStringLiteral("Riwayat masih kosong")
                           : QStringLiteral("%1 terjemahan").arg(shown_.size()));
}

bool FrmRiwayat::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtCari && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
                // The key goes to the list as if typed there and is consumed, so the search box's
                // own cursor does not move.
                QCoreApplication::sendEvent(lstRiwayat, event);
                return true;
            default:
                break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FrmRiwayat::useSelected() {
    const QTreeWidgetItem* row = lstRiwayat->currentItem();
    if (row == nullptr) {
        return;
    }
    const int index = row->data(0, Qt::UserRole).toInt();
    // The stored index is checked against shown_ before use.
    if (index < 0 || std::size_t(index) >= shown_.size()) {
        return;
    }
    // The entry is copied out before accept, so use_ receives it after the dialog has closed.
    const HistoryEntry entry = shown_[std::size_t(index)];
    accept();
    // Without a use_ function the dialog only closes.
    if (use_) {
        use_(entry);
    }
}

}  // namespace tarvo
