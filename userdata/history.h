#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_io.h"
#include "messages/messages.h"

namespace tarvo {

// One translation as the user last saw it: the source, the final translation and the direction
// it ended in (after any automatic swap), with its time.
struct HistoryEntry {
    std::int64_t time = 0;      // seconds since 1970-01-01 UTC
    std::string directionFlag;  // "0" Indonesian to Lampung; anything else is kept as "1"
    std::string source;         // UTF-8
    std::string translation;    // UTF-8

    friend bool operator==(const HistoryEntry&, const HistoryEntry&) = default;
};

// The history keeps the newest translations only, and never grows past a size that is quick to
// read and rewrite at every translation, however long the opened documents were.
constexpr std::size_t kHistoryEntries = 200;
constexpr std::size_t kHistoryBytes = std::size_t{4} << 20;

// The file: a first line "tarvo-history 1", then one entry a line, oldest first: time, direction
// flag, source and translation separated by tabs, with backslash, tab, CR and LF written as \\,
// \t, \r and \n. UTF-8 throughout.
std::string encodeHistory(std::span<const HistoryEntry> entries);

// The entries of a history file, or nothing when the bytes are not one (`why` then says what is
// wrong and where). Total: any bytes give one of the two.
std::optional<std::vector<HistoryEntry>> decodeHistory(std::string_view bytes, Problem* why);

// The user's history, kept in one file that is rewritten atomically at each change. Several
// windows, in one process or in several, may keep the same file: each change reads the file
// afresh under its lock and adds to what it holds, so no window's entries are lost.
class History {
public:
    explicit History(std::filesystem::path file);

    // What reading the file found. A file that cannot be read is left alone and the history
    // keeps what it has, for this run only; a damaged one is first renamed aside (to `setAside`)
    // so nothing is lost, and the history starts again.
    struct LoadReport {
        enum class Outcome { loaded, missing, unreadable, damaged };
        Outcome outcome = Outcome::missing;
        std::optional<FileError> readError;  // why an unreadable file could not be read
        std::optional<Problem> damage;       // what is wrong with a damaged one, and where
        std::filesystem::path setAside;      // where a damaged file now is; empty if it stayed
    };
    // Reads the file: at start, and again whenever what it holds now is wanted.
    LoadReport load();

    // Adds the newest entry to what the file holds now, drops the oldest beyond the limits and
    // rewrites the file (unless there is none, or the history could neither read it nor set it
    // aside: then in memory only). With `dropRepeat`, an entry equal to the newest one (its time
    // aside) is not added again. Returns what reading the file found: a damaged file is set aside
    // as load() does. Throws FileError when the file cannot be read or written; the entry is kept
    // in memory all the same.
    LoadReport add(HistoryEntry entry, bool dropRepeat = false);

    // Whether changes reach the file (false: for this run only).
    bool savesToFile() const { return !file_.empty() && !keepFile_; }

    // The newest entry, or null when there is none.
    const HistoryEntry* newest() const;
    // Newest first.
    std::vector<HistoryEntry> newestFirst() const;
    // Newest first, the entries whose source or translation holds `needle` (letter case of
    // ASCII letters ignored); all of them for an empty needle.
    std::vector<HistoryEntry> search(std::string_view needle) const;

    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    std::vector<HistoryEntry> entries_;  // oldest first
    // Added this run but not yet in the file (it could not be written): kept in view, and
    // written with the next entry that can be.
    std::vector<HistoryEntry> unsaved_;
    bool keepFile_ = false;  // the file holds what could not be read: never overwrite it
};

}  // namespace tarvo
