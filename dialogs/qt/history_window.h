#pragma once

#include <QDialog>
#include <functional>

#include "dialogs/history_controller.h"
#include "dialogs/history_view.h"
#include "userdata/history.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace tarvo {

// The history window: the user's past translations, newest first, searched as one types;
// "Pakai" (or Enter, or a double click) brings the chosen one back into the main window. It only
// shows things and forwards events; the behaviour lives in its HistoryController.
class HistoryWindow : public QDialog, public HistoryView {
public:
    // `use` receives the chosen entry; the window then closes.
    HistoryWindow(const History& history, std::function<void(const HistoryEntry&)> use,
                  QWidget* parent = nullptr);

    QLineEdit* txtCari = nullptr;
    QTreeWidget* lstRiwayat = nullptr;
    QLabel* lblJumlah = nullptr;
    QPushButton* cmdPakai = nullptr;
    QPushButton* cmdTutup = nullptr;

    // HistoryView.
    void showRows(const std::vector<HistoryRow>& rows) override;
    void setCount(const std::string& text) override;
    void setUseEnabled(bool enabled) override;
    void closeUsed() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HistoryController controller_;
};

}  // namespace tarvo
