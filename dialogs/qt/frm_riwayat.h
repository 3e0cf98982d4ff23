#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "userdata/history.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace tarvo {

// The history window: the user's past translations, newest first, searched as one types;
// "Pakai" (or Enter, or a double click) brings the chosen one back into the main window.
class FrmRiwayat : public QDialog {
public:
    // `use` receives the chosen entry; the window then closes.
    FrmRiwayat(const History& history, std::function<void(const HistoryEntry&)> use,
               QWidget* parent = nullptr);

    QLineEdit* txtCari = nullptr;
    QTreeWidget* lstRiwayat = nullptr;
    QLabel* lblJumlah = nullptr;
    QPushButton* cmdPakai = nullptr;
    QPushButton* cmdTutup = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fill();
    void useSelected();

    const History* history_;
    std::function<void(const HistoryEntry&)> use_;
    std::vector<HistoryEntry> shown_;
};

}  // namespace tarvo
