#pragma once

#include <filesystem>
#include <string>

namespace tarvo {

// Where the main window finds what it reads and writes: the program's own files beside it and
// the user's files in the per-user folders. Worked out once by the program's entry point (a test
// passes its own folder) and handed to the window, which looks nothing up itself.
struct WindowFiles {
    // The dictionaries, the word details, the product's texts, the delivered settings.
    std::filesystem::path programFolder;
    // The user's setting.ini, made from the delivered copy the first time; empty when it cannot
    // be had. That is not told at start: the settings window reports the file when opened.
    std::filesystem::path settingsFile;
    // The user's word list; empty with the reason in the window's words.
    std::filesystem::path wordList;
    std::string wordListUnavailable;
    // The history; empty with the reason, and the history lasts for the run only.
    std::filesystem::path historyFile;
    std::string historyUnavailable;
};

WindowFiles windowFilesFor(std::filesystem::path programFolder);

}  // namespace tarvo
