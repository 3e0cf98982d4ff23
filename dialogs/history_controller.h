#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/history_view.h"
#include "userdata/history.h"

namespace tarvo {

// The history window's behaviour: the user's past translations, newest first, searched as one
// types; the chosen one goes back to the main window whole, line breaks and direction included.
class HistoryController {
public:
    // `use` receives the chosen entry once the window has closed.
    HistoryController(HistoryView& view, const History& history,
                      std::function<void(const HistoryEntry&)> use);

    // txtCari changed (and the window's load, with an empty search).
    void search(const std::string& text);
    // The row chosen in the list; nothing when none is.
    void rowChosen(std::optional<std::size_t> row);
    // Pakai, Enter or a double click on the row chosen.
    void use();

private:
    HistoryView& view_;
    const History* history_;
    std::function<void(const HistoryEntry&)> use_;
    std::vector<HistoryEntry> shown_;
    std::optional<std::size_t> chosen_;
};

// A list row shows one line of a text, at most 80 UTF-16 units of it, cut with an ellipsis.
std::string historyRowText(const std::string& utf8);
// A tool tip shows the whole of a short text; of a long one (over 500 UTF-16 units) its start
// and how many characters the whole has, so the tip stays on the screen.
std::string historyToolTip(const std::string& utf8);

}  // namespace tarvo
