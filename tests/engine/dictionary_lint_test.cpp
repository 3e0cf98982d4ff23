#include "engine/dictionary_lint.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <ostream>

namespace tarvo {
namespace {

struct Expected {
    std::size_t line;
    LintKind kind;
};

struct LintCase {
    const char* name;
    std::string file;  // Windows-1252 bytes
    std::vector<Expected> findings;
};

const LintCase kLintCases[] = {
    {"clean usual layout", "\"saya\",\"nyak\"\r\n\"makan\",\"mengan\"\r\n", {}},
    {"clean without a final line end", "\"a\",\"b\"", {}},
    {"empty file", "", {}},
    {"blank line between records shifts the rest",
     "\"saya\",\"nyak\"\r\n\r\n\"makan\",\"mengan\"\r\n\"ikan\",\"punyeu\"\r\n",
     // The blank line is the find of a record whose replacement is "makan"; "mengan" then finds
     // "ikan" and "punyeu" is left over.
     {{2, LintKind::blankLine}, {4, LintKind::endsInsideRecord}}},
    {"blank line after the last record", "\"a\",\"b\"\r\n\r\n", {{2, LintKind::endsInsideRecord}}},
    {"blank line with blanks on it",
     "\"a\",\"b\"\r\n  \t\r\n\"c\",\"d\"\r\n\"e\",\"f\"\r\n",
     {{2, LintKind::blankLine}, {4, LintKind::endsInsideRecord}}},
    {"a blank line as a replacement", "\"a\"\r\n\r\n\"c\",\"d\"\r\n", {{2, LintKind::blankLine}}},
    {"file ends inside a record", "\"a\",\"b\"\r\n\"c\"\r\n", {{2, LintKind::endsInsideRecord}}},
    {"only blanks after the last record", "\"a\",\"b\"\r\n   ", {{2, LintKind::endsInsideRecord}}},
    {"empty find", "\"\",\"x\"\r\n\"a\",\"b\"\r\n", {{1, LintKind::emptyFind}}},
    {"empty unquoted find", ",x\r\n", {{1, LintKind::emptyFind}}},
    {"duplicate find",
     "\"apa\",\"nyow\"\r\n\"ini\",\"ijo\"\r\n\"apa\",\"api\"\r\n",
     {{3, LintKind::duplicateFind}}},
    {"later record rewrites an output",
     "\"ke\",\"dak\"\r\n\"dak\",\"tidak\"\r\n",
     {{1, LintKind::rewrittenOutput}}},
    {"later record rewrites part of an output",
     "\"saya\",\"nyak\"\r\n\"ya\",\"iya\"\r\n",
     {{1, LintKind::rewrittenOutput}}},
    {"an earlier record acting on a later output is fine",
     "\"dak\",\"tidak\"\r\n\"ke\",\"dak\"\r\n",
     {}},
    {"earlier shorter find consumes a longer one",
     "\"apa\",\"nyow\"\r\n\"apabila\",\"lamun\"\r\n",
     {{2, LintKind::neverMatches}}},
    {"a record in between can put the shorter find back",
     "\"apa\",\"nyow\"\r\n\"x\",\"apa\"\r\n\"apabila\",\"lamun\"\r\n",
     {}},
    {"longer find first is fine", "\"apabila\",\"lamun\"\r\n\"apa\",\"nyow\"\r\n", {}},
    {"unquoted number changes form",
     "007,\"x\"\r\n1.50,\"y\"\r\n42,\"z\"\r\n\"007\",\"w\"\r\n",
     // The quoted "007" can no longer match: the first record took every 7 out of the text.
     {{1, LintKind::numericFind}, {2, LintKind::numericFind}, {4, LintKind::neverMatches}}},
    {"unclosed quote swallows the rest",
     "\"a\",\"b\r\n\"c\",\"d\"\r\n",
     // The replacement closes at the quote that was meant to open "c", so c is skipped text and
     // "d" is left without a replacement.
     {{1, LintKind::textAfterQuote}, {2, LintKind::endsInsideRecord}}},
    {"unclosed quote at the end", "\"a\",\"b\r\n", {{1, LintKind::unclosedQuote}}},
    {"text after a closing quote",
     "\"a\"x,\"b\"\r\n\"c\",\"d\" \r\n",
     {{1, LintKind::textAfterQuote}, {2, LintKind::textAfterQuote}}},
    {"marks the file puts in and takes out are not rewrites",
     "\"a\",\"\x01"
     "a\x02\"\r\n\"\x01"
     "a\x02\",\"nyak\"\r\n\"\x01\",\"\"\r\n\"\x02\",\"\"\r\n",
     // The second find holds a letter: it does rewrite the bracketing's output.
     {{1, LintKind::rewrittenOutput}}},
    {"bracketing, translation and unbracketing lint clean",
     "\"a\",\"\x01"
     "a\x02\"\r\n\"b\",\"\x01"
     "b\x02\"\r\n\"\x02\x01\",\"\"\r\n"
     "\"\x01"
     "ab\x02\",\"ba\"\r\n\"\x01\",\"\"\r\n\"\x02\",\"\"\r\n",
     {}},
};

void PrintTo(const LintCase& c, std::ostream* os) {
    *os << c.name;
}

class DictionaryLint : public ::testing::TestWithParam<LintCase> {};

TEST_P(DictionaryLint, FindsExactlyTheFaults) {
    const LintCase& c = GetParam();
    LintResult result = lintDictionary(c.file);
    EXPECT_TRUE(result.complete);
    const std::vector<LintFinding>& findings = result.findings;
    std::vector<std::pair<std::size_t, std::string_view>> got, want;
    for (const LintFinding& f : findings) {
        got.emplace_back(f.line, lintKindName(f.kind));
    }
    for (const Expected& e : c.findings) {
        want.emplace_back(e.line, lintKindName(e.kind));
    }
    EXPECT_EQ(got, want) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DictionaryLint, ::testing::ValuesIn(kLintCases),
                         [](const ::testing::TestParamInfo<LintCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p) {
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             }
                             return name;
                         });

TEST(DictionaryLintMessages, EachKindIsCappedWithACountOfTheRest) {
    // A million empty records, and a few more duplicates than are shown.
    std::string file = std::string(1'999'999, ',') + "\r\n";
    for (std::size_t i = 0; i < kLintFindingsPerKind + 3; ++i) {
        file += "\"a\",\"b\"\r\n";
    }
    const LintResult result = lintDictionary(file);
    std::map<LintKind, std::size_t> shown;
    for (const LintFinding& finding : result.findings) {
        ++shown[finding.kind];
    }
    EXPECT_EQ(shown,
              (std::map<LintKind, std::size_t>{{LintKind::emptyFind, kLintFindingsPerKind},
                                               {LintKind::duplicateFind, kLintFindingsPerKind}}));
    EXPECT_EQ(result.omitted, (std::map<LintKind, std::size_t>{
                                  {LintKind::emptyFind, 1'000'000 - kLintFindingsPerKind},
                                  {LintKind::duplicateFind, 2}}));
    // The first ones are kept, in line order.
    EXPECT_EQ(result.findings.front().line, 1u);
    EXPECT_EQ(formatOmitted(LintKind::emptyFind, 7),
              "empty-find: 7 more findings of this kind not shown");
}

TEST(DictionaryLintMessages, NameTheOtherLineAndShowMarksAsEscapes) {
    std::vector<LintFinding> findings = lintDictionary(
                                            "\"ke\",\"\x01"
                                            "dak\"\r\n\"dak\",\"tidak\"\r\n\"ke\",\"x\"\r\n")
                                            .findings;
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_EQ(formatFinding(findings[0]),
              "1: rewritten-output: the replacement \"\\x01dak\" is rewritten by line 2 (find "
              "\"dak\")");
    EXPECT_EQ(formatFinding(findings[1]), "3: duplicate-find: same find \"ke\" as line 1");
}

TEST(DictionaryLintMessages, NumericFindSaysWhatIsSearched) {
    std::vector<LintFinding> findings = lintDictionary("007,x\r\n").findings;
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].message,
              "unquoted find 007 is read as a number and searched for as 7; quote it to search "
              "for \"007\"");
}

// A file whose records would take too long to compare pairwise stops comparing instead of running
// on, says so, and still reports what it checked.
TEST(DictionaryLintLimits, StopsComparingWhenTheWorkRunsOut) {
    std::string file;
    for (int i = 0; i < 200; ++i) {
        file += "\"w" + std::to_string(i) + "\",\"" + std::string(100, 'x') + "\"\r\n";
    }
    file += "\"w1\",\"y\"\r\n";
    LintResult limited = lintDictionary(file, 1000);
    EXPECT_FALSE(limited.complete);
    ASSERT_EQ(limited.findings.size(), 1u);
    EXPECT_EQ(limited.findings[0].kind, LintKind::duplicateFind);

    LintResult whole = lintDictionary(file);
    EXPECT_TRUE(whole.complete);
}

}  // namespace
}  // namespace tarvo
