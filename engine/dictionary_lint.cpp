/*
 * Checks a dictionary file for mistakes that change how it translates. The bytes are decoded from
 * Windows-1252, split into lines and paired into records by the same RecordReader the engine uses.
 * Checks on single records come first: quotes, blank lines, numeric finds, empty finds and a
 * record left unfinished at the end. Checks between records follow: duplicate finds, replacements
 * that a later find rewrites, and finds that an earlier find hides. Findings are capped per kind,
 * with the excess counted in `omitted`. One work budget bounds the checks between records and
 * clears `complete` when it runs out. The findings are finally sorted by line.
 */
#include "engine/dictionary_lint.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <unordered_map>

#include "core/cp1252.h"
#include "core/escapes.h"
#include "core/utf8.h"
#include "engine/field_reader.h"
#include "engine/find_text.h"
#include "engine/record_reader.h"

namespace tarvo {
namespace {

bool isControl(char32_t c) {
    // C0 controls below 0x20, and DEL through the C1 range 0x7F to 0x9F.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// True when every code point is a control character (also for empty text). The rewritten-output
// check skips finds like these.
bool onlyMarks(std::string_view utf8) {
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        if (!isControl(nextCodePoint(utf8, pos))) {
            return false;
        }
    }
    return true;
}

struct LintRecord {
    std::size_t line = 0;
    std::string find;
    std::string replacement;
    bool findIsBlankLine = false;
};

// The lines of the text, split by the reader's line-end rules (CR LF, lone CR, lone LF).
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || text[i] == '\r') {
            lines.push_back(text.substr(start, i - start));
            // CR LF counts as one line end, so the next line starts after the LF.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    // The text after the last line end is always added, so text ending in a line end gets a final
    // empty line.
    lines.push_back(text.substr(start));
    return lines;
}

bool isBlankLine(const std::vector<std::string_view>& lines, std::size_t line) {
    if (line == 0 || line > lines.size()) {
        return false;
    }
    std::string_view text = lines[line - 1];
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

bool blankLineField(const Field& field, const std::vector<std::string_view>& lines) {
    // A quoted empty field ("") is written on purpose, so only an unquoted empty field on a line
    // of spaces and tabs counts as a blank line.
    return !field.quoted && field.value.empty() && isBlankLine(lines, field.line);
}

// Long fields (a binary file read as a dictionary) are cut so that a finding stays one line.
std::string quoted(std::string_view text) {
    constexpr std::size_t kMaxShown = 60;
    std::string shown = escapeForDisplay(text, EscapeStyle::quoted);
    std::size_t pos = 0;
    // Counts code points of the escaped text, not bytes, so the cut never splits a UTF-8 sequence.
    // Seventy characters are cut to sixty and then followed by "...".
    for (std::size_t characters = 0; pos < shown.size() && characters < kMaxShown; ++characters) {
        nextCodePoint(shown, pos);
    }
    if (pos < shown.size()) {
        shown.resize(pos);
        shown += "...";
    }
    return "\"" + shown + "\"";
}

// Whether a replacement can put `find` back into a text that holds none of it: by containing it,
// by completing it with the text on either side, or by joining the text around it.
bool canRecreate(std::string_view replacement, std::string_view find) {
    // Containment either way: find "ab" inside replacement "xaby", or replacement "b" inside find
    // "abc", which joins the "a" and "c" around it.
    if (replacement.find(find) != std::string_view::npos ||
        find.find(replacement) != std::string_view::npos) {
        return true;
    }
    // Overlaps shorter than the find: with find "ab" and replacement "xa", the trailing "a" plus a
    // following "b" in the text remakes "ab". Full overlap is already covered by containment.
    for (std::size_t n = 1; n < find.size() && n <= replacement.size(); ++n) {
        if (replacement.substr(replacement.size() - n) == find.substr(0, n) ||
            replacement.substr(0, n) == find.substr(find.size() - n)) {
            return true;
        }
    }
    return false;
}

struct FindIndex {
    // Each distinct find with the indices of the records that search for it, in file order.
    std::unordered_map<std::string_view, std::vector<std::size_t>> records;
    // The distinct lengths of the finds, so that only substrings of those lengths are looked up:
    // a long field then costs time in proportion to its length, not to its square.
    std::vector<std::size_t> lengths;
};

// Every substring of `text` that is the find of some record, with the records that search for it.
// A lookup costs `work` in proportion to the length it hashes; false when the work ran out
// before the end.
template <typename Visit>
bool forEachFindInside(std::string_view text, const FindIndex& index, std::size_t& work,
                       Visit visit) {
    for (std::size_t length : index.lengths) {
        // Lengths are sorted ascending, so once one is longer than the text, all the rest are as
        // well.
        if (length > text.size()) {
            break;
        }
        for (std::size_t start = 0; start + length <= text.size(); ++start) {
            // The budget is checked before each lookup, so a lookup is never half paid for.
            // Stopping early tells the caller the scan is incomplete.
            if (work < length) {
                return false;
            }
            work -= length;
            auto it = index.records.find(text.substr(start, length));
            if (it != index.records.end()) {
                visit(it->first, it->second);
            }
        }
    }
    return true;
}

}  // namespace

std::string_view lintKindName(LintKind kind) {
    switch (kind) {
        case LintKind::blankLine:
            return "blank-line";
        case LintKind::endsInsideRecord:
            return "ends-inside-record";
        case LintKind::emptyFind:
            return "empty-find";
        case LintKind::duplicateFind:
            return "duplicate-find";
        case LintKind::rewrittenOutput:
            return "rewritten-output";
        case LintKind::neverMatches:
            return "never-matches";
        case LintKind::numericFind:
            return "numeric-find";
        case LintKind::unclosedQuote:
            return "unclosed-quote";
        case LintKind::textAfterQuote:
            return "text-after-quote";
    }
    return "unknown";
}

std::string formatFinding(const LintFinding& finding) {
    return std::to_string(finding.line) + ": " + std::string(lintKindName(finding.kind)) + ": " +
           finding.message;
}

std::string formatOmitted(LintKind kind, std::size_t count) {
    return std::string(lintKindName(kind)) + ": " + std::to_string(count) +
           " more findings of this kind not shown";
}

LintResult lintDictionary(std::string_view fileBytes, std::size_t workLimit) {
    const std::string text = decodeCp1252(fileBytes);
    const std::vector<std::string_view> lines = splitLines(text);
    LintResult result;
    std::vector<LintFinding>& findings = result.findings;
    std::size_t work = workLimit;
    std::map<LintKind, std::size_t> kept;
    auto report = [&findings, &kept, &result](std::size_t line, LintKind kind,
                                              std::string message) {
        // Once a kind holds kLintFindingsPerKind findings, later ones of that kind are only
        // counted in result.omitted.
        if (kept[kind] == kLintFindingsPerKind) {
            ++result.omitted[kind];
            return;
        }
        ++kept[kind];
        findings.push_back({line, kind, std::move(message)});
    };

    auto checkQuotes = [&report](const Field& field) {
        if (field.unterminatedQuote) {
            report(field.line, LintKind::unclosedQuote,
                   "the double quote that opens this field is never closed: the field takes the "
                   "rest of the file");
        } else if (field.ignoredTextAfterQuote) {
            report(field.line, LintKind::textAfterQuote,
                   "text after the closing double quote of " + quoted(field.value) +
                       " is skipped up to the next comma or line end");
        }
    };

    // The engine's own pairing, keeping each field's form.
    std::vector<LintRecord> records;
    RecordReader reader(text);
    while (std::optional<RecordReader::Pair> pair = reader.next()) {
        Field& find = pair->find;
        Field& replacement = pair->replacement;
        checkQuotes(find);
        const bool findBlank = blankLineField(find, lines);
        if (findBlank) {
            report(find.line, LintKind::blankLine,
                   "blank line reads as an empty find: the fields after it pair up shifted by one");
        }
        checkQuotes(replacement);
        if (blankLineField(replacement, lines)) {
            report(replacement.line, LintKind::blankLine,
                   "blank line reads as an empty replacement: the fields after it pair up "
                   "shifted by one");
        }
        if (!find.quoted) {
            if (std::optional<std::string> number = plainNumberForm(find.value);
                number && *number != find.value) {
                report(find.line, LintKind::numericFind,
                       "unquoted find " + find.value + " is read as a number and searched for as " +
                           *number + "; quote it to search for " + quoted(find.value));
            }
        }
        std::string findValue = findText(find);
        // A record with an empty find never puts its replacement into a text, so it takes no
        // part in the checks between records; a file of millions of them costs little.
        if (findValue.empty()) {
            // A blank-line find was already reported as a blank line, so it is not reported a
            // second time as an empty find.
            if (!findBlank) {
                report(find.line, LintKind::emptyFind, "empty find: the record changes nothing");
            }
            continue;
        }
        records.push_back(
            {find.line, std::move(findValue), std::move(replacement.value), findBlank});
    }
    if (const auto& leftover = reader.leftover()) {
        // A leftover with no find field means only blanks were left after the last whole record.
        if (!leftover->find) {
            report(leftover->line, LintKind::endsInsideRecord,
                   "only blanks follow the last record: the file ends inside a record, so the "
                   "unchanged-text swap is skipped");
        } else {
            const Field& find = *leftover->find;
            checkQuotes(find);
            report(find.line, LintKind::endsInsideRecord,
                   blankLineField(find, lines)
                       ? std::string("blank line after the last record: the file ends inside a "
                                     "record, so the unchanged-text swap is skipped")
                       : "the file ends inside a record: the find " + quoted(find.value) +
                             " has no replacement, so the unchanged-text swap is skipped");
        }
    }

    FindIndex finds;
    std::vector<bool> checked(records.size(), false);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const LintRecord& record = records[i];
        // The map keys are views into the records' strings. These stay valid because `records` is
        // not changed after this point. A repeated find is reported against the line of the first
        // record that has it.
        auto [it, inserted] = finds.records.try_emplace(record.find);
        if (!inserted) {
            report(record.line, LintKind::duplicateFind,
                   "same find " + quoted(record.find) + " as line " +
                       std::to_string(records[it->second.front()].line));
        } else {
            // Only the first record of each distinct find is marked, so the never-matches check
            // runs once per find.
            checked[i] = true;
        }
        it->second.push_back(i);
    }
    // The distinct lengths of all finds, sorted and with duplicates removed, for
    // forEachFindInside.
    for (const auto& [find, at] : finds.records) {
        finds.lengths.push_back(find.size());
    }
    std::sort(finds.lengths.begin(), finds.lengths.end());
    finds.lengths.erase(std::unique(finds.lengths.begin(), finds.lengths.end()),
                        finds.lengths.end());

    for (std::size_t i = 0; i < records.size(); ++i) {
        const LintRecord& record = records[i];
        // An empty replacement contains no find, so it costs no work.
        if (record.replacement.empty()) {
            continue;
        }
        std::optional<std::size_t> first;
        const bool whole =
            forEachFindInside(record.replacement, finds, work,
                              [&](std::string_view find, const std::vector<std::size_t>& at) {
                                  if (onlyMarks(find)) {
                                      return;
                                  }
                                  // Only records after i rewrite its output. upper_bound finds the
                                  // earliest later record with this find, and over all the finds
                                  // inside it the smallest such index is kept.
                                  auto later = std::upper_bound(at.begin(), at.end(), i);
                                  if (later != at.end() && (!first || *later < *first)) {
                                      first = *later;
                                  }
                              });
        if (first) {
            report(record.line, LintKind::rewrittenOutput,
                   "the replacement " + quoted(record.replacement) + " is rewritten by line " +
                       std::to_string(records[*first].line) + " (find " +
                       quoted(records[*first].find) + ")");
        }
        // Stops once the budget runs out, but keeps the finding just made for this record.
        if (!whole) {
            result.complete = false;
            break;
        }
    }

    // For each find, the first record from its own on that could put it back after it ran.
    std::vector<std::optional<std::size_t>> recreatedBy(records.size());
    std::vector<bool> recreatedKnown(records.size(), false);
    // Results are memoized per find. The search starts at k = i, so record i's own replacement
    // counts, and each step costs 1 plus the find's length.
    auto firstRecreator = [&](std::size_t i) {
        if (!recreatedKnown[i]) {
            recreatedKnown[i] = true;
            for (std::size_t k = i; k < records.size(); ++k) {
                const std::size_t cost = 1 + records[i].find.size();
                if (work < cost) {
                    // Out of work: assume the find can come back, so nothing is reported wrongly.
                    result.complete = false;
                    // Pretending record i itself puts the find back gives k < j, so no
                    // never-matches finding rests on a search that was cut short.
                    recreatedBy[i] = i;
                    break;
                }
                work -= cost;
                if (canRecreate(records[k].replacement, records[i].find)) {
                    recreatedBy[i] = k;
                    break;
                }
            }
        }
        return recreatedBy[i];
    };
    for (std::size_t j = 0; j < records.size(); ++j) {
        if (!checked[j]) {
            continue;
        }
        std::optional<std::size_t> shadow;
        const bool whole =
            forEachFindInside(records[j].find, finds, work,
                              [&](std::string_view find, const std::vector<std::size_t>& at) {
                                  // Only the first record with a find that is a proper substring
                                  // of find j and stands earlier can hide it. For example, "a" at
                                  // i replaces every "a" before "ab" at j is reached, unless some
                                  // record in [i, j) can remake "a".
                                  std::size_t i = at.front();
                                  if (i >= j || find == records[j].find) {
                                      return;
                                  }
                                  std::optional<std::size_t> k = firstRecreator(i);
                                  // Reported only when no record before j can put the find back,
                                  // and the earliest such record i is kept.
                                  if ((!k || *k >= j) && (!shadow || i < *shadow)) {
                                      shadow = i;
                                  }
                              });
        if (shadow) {
            report(records[j].line, LintKind::neverMatches,
                   "never matches: line " + std::to_string(records[*shadow].line) +
                       " replaces every " + quoted(records[*shadow].find) +
                       " in the text before it, and no record in between puts one back");
        }
        if (!whole) {
            result.complete = false;
            break;
        }
    }

    // The sort is stable, so findings on the same line keep the order they were reported in.
    std::stable_sort(findings.begin(), findings.end(),
                     [](const LintFinding& a, const LintFinding& b) { return a.line < b.line; });
    return result;
}

}  // namespace tarvo
