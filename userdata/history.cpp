#include "userdata/history.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <system_error>

#include "core/file_io.h"
#include "core/file_lock.h"
#include "core/file_queries.h"
#include "core/utf8.h"
#include "messages/messages.h"

namespace tarvo {
namespace {

constexpr std::string_view kFirstLine = "tarvo-history 1";

void appendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\n':
                out += "\\n";
                break;
            default:
                out += c;
        }
    }
}

std::optional<std::string> unescaped(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            out += field[i];
            continue;
        }
        if (++i == field.size()) {
            return std::nullopt;
        }
        switch (field[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            case 'n':
                out += '\n';
                break;
            default:
                return std::nullopt;
        }
    }
    return out;
}

std::size_t encodedSize(const HistoryEntry& entry) {
    std::string line;
    appendEscaped(line, entry.source);
    appendEscaped(line, entry.translation);
    return line.size() + 24;
}

bool fail(Problem* why, Message message, std::string_view field = {}, std::string value = {}) {
    if (why != nullptr) {
        *why = Problem(message);
        if (!field.empty()) {
            why->fields.push_back({std::string(field), std::move(value)});
        }
    }
    return false;
}

// Why a line is not an entry.
bool lineProblem(Problem* why, Message message, std::size_t number) {
    return fail(why, message, "line", std::to_string(number));
}

// One entry line: time, flag, source, translation.
bool decodeLine(std::string_view line, std::size_t number, HistoryEntry& entry, Problem* why) {
    std::string_view fields[4];
    std::size_t count = 0;
    for (std::size_t from = 0;;) {
        const std::size_t tab = line.find('\t', from);
        if (count == 4) {
            return lineProblem(why, Message::historyTooManyColumns, number);
        }
        fields[count++] = line.substr(from, tab == std::string_view::npos ? tab : tab - from);
        if (tab == std::string_view::npos) {
            break;
        }
        from = tab + 1;
    }
    if (count != 4) {
        return lineProblem(why, Message::historyTooFewColumns, number);
    }
    const std::string_view time = fields[0];
    const auto [end, error] = std::from_chars(time.data(), time.data() + time.size(), entry.time);
    if (time.empty() || error != std::errc() || end != time.data() + time.size()) {
        return lineProblem(why, Message::historyBadTime, number);
    }
    if (fields[1] != "0" && fields[1] != "1") {
        return lineProblem(why, Message::historyBadDirection, number);
    }
    entry.directionFlag = std::string(fields[1]);
    std::optional<std::string> source = unescaped(fields[2]);
    std::optional<std::string> translation = unescaped(fields[3]);
    if (!source || !translation) {
        return lineProblem(why, Message::historyUnknownEscape, number);
    }
    entry.source = std::move(*source);
    entry.translation = std::move(*translation);
    return true;
}

// A name beside the damaged file that no other file has yet.
std::filesystem::path asideName(const std::filesystem::path& file) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
    const std::filesystem::path folder = file.parent_path();
    for (int n = 0;; ++n) {
        // Built as a path, so the name keeps whatever characters the file's own name has.
        std::filesystem::path name = file.stem();
        name += ".damaged-" + std::to_string(seconds);
        if (n > 0) {
            name += "-" + std::to_string(n);
        }
        name += file.extension();
        std::filesystem::path candidate = folder / name;
        if (!nameTaken(candidate)) {
            return candidate;
        }
        if (n > 1000) {
            return candidate;
        }
    }
}

bool containsIgnoringAsciiCase(std::string_view text, std::string_view needle) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::search(text.begin(), text.end(), needle.begin(), needle.end(),
                       [&](char a, char b) { return lower(a) == lower(b); }) != text.end();
}

}  // namespace

std::string encodeHistory(std::span<const HistoryEntry> entries) {
    std::string out(kFirstLine);
    out += '\n';
    for (const HistoryEntry& entry : entries) {
        out += std::to_string(entry.time);
        out += entry.directionFlag == "0" ? "\t0\t" : "\t1\t";
        appendEscaped(out, entry.source);
        out += '\t';
        appendEscaped(out, entry.translation);
        out += '\n';
    }
    return out;
}

std::optional<std::vector<HistoryEntry>> decodeHistory(std::string_view bytes, Problem* why) {
    if (const auto bad = firstInvalidUtf8(bytes)) {
        fail(why, Message::historyNotUtf8, "byte", std::to_string(*bad + 1));
        return std::nullopt;
    }
    std::vector<HistoryEntry> entries;
    std::size_t number = 0;
    for (std::size_t from = 0; from < bytes.size();) {
        const std::size_t newline = bytes.find('\n', from);
        if (newline == std::string_view::npos) {
            fail(why, Message::historyLastLineCut);
            return std::nullopt;
        }
        const std::string_view line = bytes.substr(from, newline - from);
        from = newline + 1;
        if (++number == 1) {
            if (line != kFirstLine) {
                fail(why, Message::historyBadFirstLine, "first", std::string(kFirstLine));
                return std::nullopt;
            }
            continue;
        }
        HistoryEntry entry;
        if (!decodeLine(line, number, entry, why)) {
            return std::nullopt;
        }
        entries.push_back(std::move(entry));
    }
    if (number == 0) {
        fail(why, Message::historyEmpty);
        return std::nullopt;
    }
    return entries;
}

namespace {

// Drops the oldest entries beyond the limits.
void trim(std::vector<HistoryEntry>& entries) {
    std::size_t bytes = 0;
    std::size_t keep = 0;
    for (auto it = entries.rbegin(); it != entries.rend() && keep < kHistoryEntries; ++it) {
        bytes += encodedSize(*it);
        if (bytes > kHistoryBytes && keep > 0) {
            break;
        }
        ++keep;
    }
    entries.erase(entries.begin(), entries.end() - static_cast<std::ptrdiff_t>(keep));
}

// Adds the newest entry; false when it repeats the newest one and `dropRepeat` drops it.
bool append(std::vector<HistoryEntry>& entries, HistoryEntry entry, bool dropRepeat) {
    if (dropRepeat && !entries.empty()) {
        const HistoryEntry& newest = entries.back();
        if (newest.directionFlag == entry.directionFlag && newest.source == entry.source &&
            newest.translation == entry.translation) {
            return false;
        }
    }
    entries.push_back(std::move(entry));
    trim(entries);
    return true;
}

// What the file holds now: its entries, or that it is missing or damaged (with why). Throws
// FileError when it is there but cannot be read.
struct OnDisk {
    History::LoadReport::Outcome outcome = History::LoadReport::Outcome::missing;
    std::vector<HistoryEntry> entries;
    std::optional<Problem> damage;
};
OnDisk readHistoryFile(const std::filesystem::path& file) {
    using Outcome = History::LoadReport::Outcome;
    std::string bytes;
    try {
        // Twice the size the history keeps: a file larger than that was not written by it.
        bytes = readWholeFile(file, 2 * kHistoryBytes);
    } catch (const FileError& error) {
        // Missing only when the opening itself found no file: a name the system cannot resolve
        // (a loop of links) is a problem to tell, not an empty history. Not asked again
        // afterwards, either: by then another window may have written its first entry, and the
        // history would be taken for one that cannot be read and kept for this run only.
        if (error.kind() == FileProblem::missing) {
            return {};
        }
        throw;
    }
    OnDisk disk;
    Problem why{Message::count};  // what decodeHistory finds wrong
    std::optional<std::vector<HistoryEntry>> entries = decodeHistory(bytes, &why);
    if (!entries) {
        disk.outcome = Outcome::damaged;
        disk.damage = std::move(why);
        return disk;
    }
    disk.outcome = Outcome::loaded;
    disk.entries = std::move(*entries);
    trim(disk.entries);
    return disk;
}

// Renames a damaged file aside; where it now is, or nothing when it could not be moved.
std::filesystem::path setAside(const std::filesystem::path& file) {
    const std::filesystem::path aside = asideName(file);
    return systemFileCalls().rename(file, aside) == 0 ? aside : std::filesystem::path();
}

}  // namespace

History::History(std::filesystem::path file) : file_(std::move(file)) {}

History::LoadReport History::load() {
    using Outcome = LoadReport::Outcome;
    LoadReport report;
    keepFile_ = false;
    OnDisk disk;
    try {
        disk = readHistoryFile(file_);
        if (disk.outcome == Outcome::damaged) {
            // Renamed under the lock, so a sound history that another window has just put in
            // its place is not the one set aside.
            try {
                FileLock lock(file_);
                disk = readHistoryFile(file_);
                if (disk.outcome == Outcome::damaged) {
                    report.setAside = setAside(file_);
                }
            } catch (const FileError&) {
                // Without the lock it stays where it is, and is never overwritten.
            }
        }
    } catch (const FileError& error) {
        // The file may still hold the user's translations (a permission set wrong, a disk
        // that failed for a moment): it must not be replaced by a history that lost them.
        keepFile_ = true;
        report.outcome = Outcome::unreadable;
        report.readError = error;
        return report;
    }
    report.outcome = disk.outcome;
    if (disk.outcome == Outcome::damaged) {
        report.damage = disk.damage;
        keepFile_ = report.setAside.empty();
    }
    entries_ = std::move(disk.entries);
    // What this run could not write yet stays in view, behind what the file holds.
    for (const HistoryEntry& entry : unsaved_) {
        append(entries_, entry, false);
    }
    return report;
}

History::LoadReport History::add(HistoryEntry entry, bool dropRepeat) {
    using Outcome = LoadReport::Outcome;
    entry.directionFlag = entry.directionFlag == "0" ? "0" : "1";
    LoadReport report;
    report.outcome = Outcome::loaded;
    if (!savesToFile()) {
        append(entries_, std::move(entry), dropRepeat);
        return report;
    }
    try {
        // A folder that cannot be made shows in the lock's or the write's own error.
        createFolders(file_.parent_path());
    } catch (const FileError&) {
    }
    try {
        // Read, added to and rewritten under the lock: what another window wrote meanwhile is
        // in what this one writes.
        FileLock lock(file_);
        OnDisk disk = readHistoryFile(file_);
        report.outcome = disk.outcome;
        if (disk.outcome == Outcome::damaged) {
            report.damage = disk.damage;
            report.setAside = setAside(file_);
            if (report.setAside.empty()) {
                keepFile_ = true;
                entries_ = std::move(unsaved_);
                unsaved_.clear();
                append(entries_, std::move(entry), dropRepeat);
                return report;
            }
        }
        std::vector<HistoryEntry> next = std::move(disk.entries);
        for (const HistoryEntry& kept : unsaved_) {
            append(next, kept, false);
        }
        append(next, entry, dropRepeat);
        writeFileAtomically(file_, encodeHistory(next));
        entries_ = std::move(next);
        unsaved_.clear();
    } catch (const FileError&) {
        if (append(entries_, entry, dropRepeat)) {
            append(unsaved_, std::move(entry), false);
        }
        throw;
    }
    return report;
}

const HistoryEntry* History::newest() const {
    return entries_.empty() ? nullptr : &entries_.back();
}

std::vector<HistoryEntry> History::newestFirst() const {
    return {entries_.rbegin(), entries_.rend()};
}

std::vector<HistoryEntry> History::search(std::string_view needle) const {
    std::vector<HistoryEntry> found;
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (containsIgnoringAsciiCase(it->source, needle) ||
            containsIgnoringAsciiCase(it->translation, needle)) {
            found.push_back(*it);
        }
    }
    return found;
}

}  // namespace tarvo
