#pragma once

#include <string>

#include "settings/settings_view.h"

namespace tarvo {

// The settings window's behaviour: the program language and the translator dialect, kept in
// setting.ini as the captions of the first option of each group. Neither the option selected
// nor the dialect list's entry is kept.
class SettingsController {
public:
    SettingsController(SettingsView& view, std::string settingsPath);

    // The window's load: fills the dialect list and reads both settings (creating an empty file
    // when there is none). A file that cannot be read is told and the captions stay empty.
    void load();

    // cmdOK: writes both settings and closes the window. A file that cannot be written is told
    // and the window stays open, so the choice is not lost and the user can try again.
    void save();

private:
    SettingsView& view_;
    std::string path_;
};

}  // namespace tarvo
