#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "engine/word_list.h"

namespace tarvo {

// Another word list (a file the user exported, or wrote by hand) taken into the user's own:
// the same tab-separated format, read as totally as the list itself. What cannot be used is
// reported by line number; nothing already in the user's list is replaced unless the user said so.

struct ImportedEntry {
    WordEntry entry;
    std::size_t line = 0;
};

// A line whose word (on the key side) an earlier line of the same file already gave.
struct RepeatedLine {
    std::size_t line = 0;
    std::size_t first = 0;
};

struct WordImport {
    std::vector<ImportedEntry> entries;  // the usable lines, the first of each word
    std::vector<WordListProblem> unusable;
    std::vector<RepeatedLine> repeated;
    // Every skipped line, unusable or repeated, counted once.
    std::size_t skippedCount() const { return unusable.size() + repeated.size(); }
};

// Reads the bytes of the file to import. Words are told apart by their `keySide`, letter case
// aside, as the window's Simpan does.
WordImport readWordImport(std::string_view bytes, WordSide keySide);

// An imported entry whose word the list already has with another translation.
struct ImportConflict {
    WordEntry existing;
    WordEntry incoming;
    bool operator==(const ImportConflict&) const = default;
};

std::vector<ImportConflict> importConflicts(const WordList& list, const WordImport& import,
                                            WordSide keySide);

struct ImportCounts {
    std::size_t added = 0;
    std::size_t replaced = 0;
    std::size_t same = 0;  // already there, both sides alike
    std::size_t kept = 0;  // the user's entry kept instead of the file's
    bool operator==(const ImportCounts&) const = default;
};

// Adds the new words to `list` and replaces an existing entry only where `approved` holds that
// very conflict: an entry that changed after the user was asked is kept.
ImportCounts applyImport(WordList& list, const WordImport& import, WordSide keySide,
                         std::span<const ImportConflict> approved);

}  // namespace tarvo
