#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

// What can be wrong with a dictionary file, read as the engine reads it.
enum class LintKind {
    blankLine,         // an empty field of its own: every later record pairs up shifted by one
    endsInsideRecord,  // the last record has a find but no replacement
    emptyFind,         // a record that can never change anything
    duplicateFind,     // the same find as an earlier record
    rewrittenOutput,   // a later record's find occurs inside this record's replacement
    neverMatches,      // an earlier record always removes this record's find from the text first
    numericFind,       // an unquoted number that is searched for in another form
    unclosedQuote,     // a quoted field without its closing quote takes the rest of the file
    textAfterQuote,    // text between a closing quote and the next separator is skipped
};

struct LintFinding {
    std::size_t line = 0;
    LintKind kind = LintKind::emptyFind;
    std::string message;
};

// Findings kept of each kind; the rest are only counted, so that a file of millions of faulty
// records gives a short report in little memory.
inline constexpr std::size_t kLintFindingsPerKind = 100;

struct LintResult {
    std::vector<LintFinding> findings;  // in line order, at most kLintFindingsPerKind per kind
    // For each kind with more findings than are kept, how many more there are.
    std::map<LintKind, std::size_t> omitted;
    // False when the file was too large to compare every record with every other one within the
    // work limit: rewritten outputs and records that never match may then be missing.
    bool complete = true;
};

// Characters hashed or compared while comparing records with each other: about a second of work.
// Files of ordinary size need a small fraction of it; a crafted file cannot make the check run on.
inline constexpr std::size_t kLintWorkLimit = 200'000'000;

// Checks a dictionary file's bytes (Windows-1252).
//
// Control characters are marks that a compiled dictionary puts into the text and takes out again:
// no one types them, so a find made only of marks (joining or removing them) is not counted as
// rewriting another record's output.
LintResult lintDictionary(std::string_view fileBytes, std::size_t workLimit = kLintWorkLimit);

// Short stable name of a kind, as the command line prints it ("blank-line", ...).
std::string_view lintKindName(LintKind kind);

// "12: duplicate-find: ..." for one finding.
std::string formatFinding(const LintFinding& finding);

// "empty-find: 4999900 more findings of this kind not shown".
std::string formatOmitted(LintKind kind, std::size_t count);

}  // namespace tarvo
