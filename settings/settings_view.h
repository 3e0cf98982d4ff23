#pragma once

#include <string>
#include <vector>

namespace tarvo {

// What the settings window's behaviour needs from the window itself. Texts are UTF-8.
class SettingsView {
public:
    virtual ~SettingsView() = default;

    // cboDialek: its entries, and the one selected.
    virtual void setDialects(const std::vector<std::string>& names, int selected) = 0;
    // The captions of OpBahasa(0) and OpDialek(0), which carry the values kept in the file.
    virtual std::string languageCaption() const = 0;
    virtual void setLanguageCaption(const std::string& text) = 0;
    virtual std::string dialectCaption() const = 0;
    virtual void setDialectCaption(const std::string& text) = 0;

    // A modal message box.
    virtual void showMessage(const std::string& text, const std::string& title) = 0;
    // Hides the window once the settings are kept; it stays loaded.
    virtual void closeSaved() = 0;
};

}  // namespace tarvo
