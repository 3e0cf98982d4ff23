#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

// The user's own word list: a UTF-8 text file, one entry a line, the Indonesian word or phrase,
// a tab, the Lampung (dialect O) word or phrase. Lines starting with # and blank lines are
// ignored. People may edit it by hand, so a line that is not a usable entry is reported and
// skipped, and kept as it is when the program rewrites the file.

// The user's own list, named apart from wordlist.tsv, the list the dictionaries are built from.
inline constexpr std::string_view kWordListFileName = "user_words.tsv";
// Longest side of an entry, in characters.
inline constexpr std::size_t kWordSideLimit = 100;
// A larger file is refused rather than read into memory.
inline constexpr std::uintmax_t kWordListByteLimit = std::uintmax_t{16} << 20;

struct WordEntry {
    std::string indonesian;
    std::string lampung;
    bool operator==(const WordEntry&) const = default;
};

// Why a side of an entry, or a line, cannot be used.
enum class WordProblem {
    noTab,             // the line holds no tab
    emptySide,         // a side is empty
    tabInSide,         // a side holds a tab (the line has more than one)
    lineBreak,         // a side holds a line break
    controlCharacter,  // a side holds another control character
    notUtf8,           // the line is not UTF-8
    oneLetter,         // a side is a single character
    tooLong,           // a side is longer than kWordSideLimit characters
    notCp1252,         // a side holds a character the dictionaries' code page cannot hold
    notWordStart,      // a side does not start with a letter or a digit
};

struct WordListProblem {
    std::size_t line = 0;
    WordProblem problem = WordProblem::noTab;
};

// Checks one side as typed (surrounding blanks already trimmed). The characters that
// Windows-1252 cannot hold are named in `unencodable` when that is the problem.
std::optional<WordProblem> checkWordSide(std::string_view side, std::string* unencodable = nullptr);

// Blanks (spaces and tabs) removed from both ends.
std::string_view trimBlanks(std::string_view text);

// Which side of an entry is looked up: the Indonesian side when translating from Indonesian.
enum class WordSide { indonesian, lampung };

class WordList {
public:
    // Total: any bytes give a list; what cannot be used is in problems().
    static WordList parse(std::string_view bytes);
    // The file's text: untouched lines as they were read, changed and new entries as
    // "indonesian<TAB>lampung", every line ending in LF (whichever of CR LF, LF or CR ended it
    // when read); a byte order mark the file began with is kept.
    std::string format() const;

    // The usable entries in file order, and the line (counted from 1) each stands on.
    std::vector<WordEntry> entries() const;
    std::vector<std::size_t> entryLines() const;
    std::size_t size() const;
    const std::vector<WordListProblem>& problems() const { return problems_; }

    // The first entry whose `side` is `word`, letter case aside.
    std::optional<WordEntry> find(std::string_view word, WordSide side) const;
    // Replaces the first entry whose `side` matches the new entry's, or appends it.
    void put(const WordEntry& entry, WordSide side);
    // Removes every entry whose `side` is `word`; returns whether any was.
    bool remove(std::string_view word, WordSide side);
    // The exact entry (both sides, letter case included): whether the list holds it, the first
    // line holding it given the new entry in its place, or every line holding it removed. The
    // last two return false, changing nothing, when no line holds it.
    bool contains(const WordEntry& entry) const;
    bool replaceEntry(const WordEntry& old, const WordEntry& fresh);
    bool removeEntry(const WordEntry& entry);

private:
    struct Line {
        std::string text;  // as read, without its line end
        std::optional<WordEntry> entry;
    };
    std::vector<Line> lines_;
    std::vector<WordListProblem> problems_;
    bool byteOrderMark_ = false;  // the file began with one; a rewrite keeps it
};

}  // namespace tarvo
