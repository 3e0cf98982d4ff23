#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarvo {

// One row of the history list, ready to show. Texts are UTF-8; the tool tips are plain text.
struct HistoryRow {
    std::int64_t time = 0;  // seconds since 1970-01-01 UTC, shown in the local time zone
    std::string direction;
    std::string source;
    std::string translation;
    std::string sourceToolTip;
    std::string translationToolTip;
};

// What the history window's behaviour needs from the window itself.
class HistoryView {
public:
    virtual ~HistoryView() = default;

    // lstRiwayat: the rows in this order, the first one chosen when there is one.
    virtual void showRows(const std::vector<HistoryRow>& rows) = 0;
    // lblJumlah.
    virtual void setCount(const std::string& text) = 0;
    // cmdPakai.
    virtual void setUseEnabled(bool enabled) = 0;
    // Closes the window with an entry chosen.
    virtual void closeUsed() = 0;
};

}  // namespace tarvo
