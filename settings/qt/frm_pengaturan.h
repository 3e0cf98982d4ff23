#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "settings/settings_controller.h"
#include "settings/settings_view.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tarvo {

// The settings window: the program language and the translator dialect, kept in setting.ini.
// OK writes both and hides the window, which stays loaded; its close button unloads it unsaved.
// It only shows things and forwards events; the behaviour lives in its SettingsController.
class FrmPengaturan : public QDialog, public SettingsView {
public:
    FrmPengaturan(std::string settingsPath, QWidget* parent = nullptr);

    QPushButton* cmdOK = nullptr;
    QRadioButton* OpBahasa[3] = {};
    QRadioButton* OpDialek[2] = {};
    QComboBox* cboDialek = nullptr;

    // How a settings-file failure reaches the user; a modal message box unless a test replaces
    // it.
    std::function<void(const std::string& text, const std::string& title)> tellUser;

    // The window's load (see SettingsController::load).
    void load();

    // SettingsView.
    void setDialects(const std::vector<std::string>& names, int selected) override;
    std::string languageCaption() const override;
    void setLanguageCaption(const std::string& text) override;
    std::string dialectCaption() const override;
    void setDialectCaption(const std::string& text) override;
    void showMessage(const std::string& text, const std::string& title) override;
    void closeSaved() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Widens the dialect list, and what holds it, until its entries show whole in the font
    // actually found; the designed sizes stay wherever the designed font fits.
    void fitDialectList();

    SettingsController controller_;
};

}  // namespace tarvo
