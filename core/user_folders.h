#pragma once

#include <filesystem>

namespace tarvo {

// The folder for what the user makes with the program (the files userdata/user_files.h names:
// the word list, the history): $XDG_DATA_HOME/tarvo, by
// default ~/.local/share/tarvo (the home as homeFolder() finds it); on Windows the user's
// application-data folder. Not created here: the first save creates it. Throws FileError when
// the system names no home at all.
std::filesystem::path userDataFolder();

#ifndef _WIN32
// The user's home folder: $HOME, or the home the system's account database gives for this
// user when HOME is unset or empty. Empty when neither says.
std::filesystem::path homeFolder();
#endif

#ifdef _WIN32
// The user's roaming application-data folder: %APPDATA% when it names an absolute folder,
// otherwise the one the system keeps for the account; empty when neither is known.
std::filesystem::path applicationDataFolder();
#endif

}  // namespace tarvo
