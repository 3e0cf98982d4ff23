#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tarvo {

// The front of the word-list editor: its layout, its language list and the tool tips that name
// the language of each field. The editing its buttons name does not exist yet.
class FrmDatabase : public QDialog {
public:
    explicit FrmDatabase(QWidget* parent = nullptr);

    QPushButton* cmdSimpan = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* cmdHapus = nullptr;
    QPushButton* cmdcari = nullptr;
    QLabel* lblJumlahData = nullptr;
    QRadioButton* OpDialekO = nullptr;
    QRadioButton* OpDialekA = nullptr;
    QComboBox* cboBahasa = nullptr;
    QLineEdit* txtKata = nullptr;
    QLineEdit* txtTerjemahan = nullptr;
    QCheckBox* chkEnter = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

}  // namespace tarvo
