#pragma once

#include <QDialog>

#include "dialogs/product_texts.h"

class QLabel;
class QPushButton;

namespace tarvo {

// The About window: no title bar; the picture and the "x" button close it.
class FrmAbout : public QDialog {
public:
    FrmAbout(const ProductTexts& texts, QWidget* parent = nullptr);

    QLabel* Image2 = nullptr;
    QPushButton* cmdKeluar = nullptr;
    QLabel* noticeLabel = nullptr;  // Label1(3)
    QLabel* lblAbout = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

}  // namespace tarvo
