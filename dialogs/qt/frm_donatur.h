#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "dialogs/product_texts.h"

class QLabel;
class QPushButton;

namespace tarvo {

// The donation window: what the product is, how to reach its makers, and on its button how to
// donate. Only its close button closes it.
class FrmDonatur : public QDialog {
public:
    FrmDonatur(const ProductTexts& texts, QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;
    QLabel* contactLabel = nullptr;  // Label1(4)
    QPushButton* cmdDonasi = nullptr;

    // How the donation message reaches the user; a modal message box unless a test replaces it.
    std::function<void(const std::string& text, const std::string& title)> showMessage;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::string message_;
};

}  // namespace tarvo
