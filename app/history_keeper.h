#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "userdata/history.h"
#include "userdata/user_files.h"

namespace tarvo {

// The main window's history: read when it is first needed and each time it is shown, and added
// to after each translation. What goes wrong with the file is told to the user once, in Indonesian,
// and never stops the window: the history then lives for this run only.
class HistoryKeeper {
public:
    using Tell = std::function<void(const std::string& text)>;

    // `file` empty means the system names no folder for it; `unavailable` then says why.
    HistoryKeeper(std::filesystem::path file, std::string unavailable, Tell tell);

    // Keeps a translation the user now sees. An empty source is no translation, and the same
    // translation again right after itself is kept once.
    void record(HistoryEntry entry);

    // The history as the file holds it now, with what could not be written to it this run.
    const History& entries();

private:
    void load();
    // Tells the user what reading the file found, if anything is worth telling.
    void tellAbout(const History::LoadReport& report);

    History history_;
    std::string unavailable_;
    Tell tell_;
    bool loaded_ = false;
    // Set once the user has been told that the history cannot be kept on disk.
    bool toldNotSaved_ = false;
};

}  // namespace tarvo
