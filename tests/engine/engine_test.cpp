#include <gtest/gtest.h>

#include <map>

#include "core/file_io.h"
#include "engine/pass_problem.h"
#include "engine/substitution.h"
#include "engine/translation.h"

namespace tarvo {
namespace {

// Golden rows: a dictionary file, the direction whose file it is, the input and the output.
struct GoldenRow {
    const char* name;
    const Direction* direction;
    std::string dictionary;
    std::string input;
    std::string expected;
    PassEnd end = PassEnd::complete;
};

const GoldenRow kGolden[] = {
    {"words", &kIndonesianToLampung, "\"saya\",\"nyak\"\r\n\"makan\",\"mengan\"\r\n",
     "saya makan nasi", "nyak mengan nasi"},
    {"other direction", &kLampungToIndonesian, "\"nyak\",\"saya\"\r\n", "nyak", "saya"},
    {"later records rewrite earlier output", &kIndonesianToLampung,
     "\"a\",\"b\"\r\n\"b\",\"c\"\r\n", "ab", "cc"},
    {"a record never rescans its own output", &kIndonesianToLampung, "\"a\",\"aa\"\r\n", "aaa",
     "aaaaaa"},
    {"matches resume behind the replacement", &kIndonesianToLampung, "\"aa\",\"b\"\r\n", "aaa",
     "ba"},
    {"letter case is exact", &kIndonesianToLampung, "\"saya\",\"nyak\"\r\n", "Saya saya SAYA",
     "Saya nyak SAYA"},
    {"not bound to words", &kIndonesianToLampung, "\"ke\",\"X\"\r\n", "kemana ke", "Xmana X"},
    {"empty find changes nothing", &kIndonesianToLampung, "\"\",\"x\"\r\n,\"y\"\r\n", "abc", "abc"},
    {"unquoted number searched in plain form", &kIndonesianToLampung, "007,\"tujuh\"\r\n", "007 7",
     "00tujuh tujuh"},
    {"a blank line shifts the pairs", &kIndonesianToLampung, "\"a\",\"1\"\r\n\r\n\"b\",\"2\"\r\n",
     "a b", "1 b", PassEnd::endsInsideRecord},
    {"characters beyond ASCII", &kIndonesianToLampung, "\"\xE9\",\"e\"\r\n", "caf\u00E9 \u263A",
     "cafe \u263A"},
    {"replacement may delete", &kIndonesianToLampung, "\"lah\",\"\"\r\n", "itulah", "itu"},
};

class Golden : public ::testing::TestWithParam<GoldenRow> {};

TEST_P(Golden, TranslatesThroughTheDirectionsDictionary) {
    const GoldenRow& row = GetParam();
    std::string requested;
    DictionaryLoader loader = [&](std::string_view file) {
        requested = std::string(file);
        return row.dictionary;
    };
    TranslationPass pass = translateOnce(row.input, *row.direction, loader);
    EXPECT_EQ(requested, row.direction->dictionaryFile);
    EXPECT_EQ(pass.text, row.expected);
    EXPECT_EQ(pass.end, row.end);
}

INSTANTIATE_TEST_SUITE_P(Rows, Golden, ::testing::ValuesIn(kGolden), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name;
});

TEST(Engine, ReportsWhichRecordsChangedTheText) {
    Dictionary dictionary = parseDictionary(
        "\"a\",\"b\"\r\n\"zz\",\"y\"\r\n\"b\",\"b\"\r\n\"ab\",\"c\"\r\n\"b\",\"d\"");
    Substitution result = substitute("a-a-b", dictionary.records);
    EXPECT_EQ(result.text, "d-d-d");
    ASSERT_EQ(result.hits.size(), 2u);  // "zz" never matched, "b" -> "b" changed nothing
    EXPECT_EQ(result.hits[0].line, 1u);
    EXPECT_EQ(result.hits[0].count, 2u);
    EXPECT_EQ(result.hits[1].line, 5u);
    EXPECT_EQ(result.hits[1].find, "b");
    EXPECT_EQ(result.hits[1].replacement, "d");
    EXPECT_EQ(result.hits[1].count, 3u);
    EXPECT_FALSE(result.stoppedAtLine);
}

TEST(Engine, StopsRecordsThatKeepMultiplyingTheText) {
    // a -> aa, aa -> aaaa, ... forty times would ask for a terabyte.
    std::string file;
    std::string find = "a";
    for (int i = 0; i < 40; ++i) {
        file += "\"" + find + "\",\"" + find + find + "\"\r\n";
        find += find;
        if (find.size() > 64) {
            find = "a";  // keep the fixture small; a -> aa keeps doubling just the same
        }
    }
    Dictionary dictionary = parseDictionary(file);
    const std::size_t limit = textLimitFor(1);
    Substitution result = substitute("a", dictionary.records);
    ASSERT_TRUE(result.stoppedAtLine.has_value());
    EXPECT_LE(result.text.size(), limit);
    EXPECT_GT(result.text.size(), limit / 2);
    EXPECT_EQ(result.text.find_first_not_of('a'), std::string::npos);

    DictionaryLoader loader = [&](std::string_view) { return file; };
    TranslationPass pass = translateOnce("a", kIndonesianToLampung, loader);
    EXPECT_EQ(pass.end, PassEnd::tooLong);
    EXPECT_EQ(pass.line, *result.stoppedAtLine);
    EXPECT_NE(
        passProblemText(pass, "indonesia0.dic", Audience::commandLine).find("keeps multiplying"),
        std::string::npos);
}

TEST(Engine, GrowthLimitScalesWithTheInput) {
    EXPECT_EQ(textLimitFor(0), std::size_t{16} << 20);
    EXPECT_EQ(textLimitFor(1 << 20), std::size_t{64} << 20);
    std::string text(10, 'a');
    EXPECT_EQ(replaceAll(text, "a", "bb", 19), std::numeric_limits<std::size_t>::max());
    EXPECT_EQ(text, std::string(10, 'a'));  // untouched when refused
    EXPECT_EQ(replaceAll(text, "a", "bb", 20), 10u);
    EXPECT_EQ(text, std::string(20, 'b'));
}

TEST(Engine, UnreadableDictionaryLeavesTheSource) {
    DictionaryLoader loader = [](std::string_view file) -> std::string {
        throw FileError(std::string(file), "No such file or directory", FileProblem::missing);
    };
    TranslationPass pass = translateOnce("saya", kIndonesianToLampung, loader);
    EXPECT_EQ(pass.end, PassEnd::unreadable);
    EXPECT_EQ(pass.text, "saya");
    EXPECT_EQ(pass.errorKind, FileProblem::missing);
    EXPECT_EQ(passProblemText(pass, "indonesia0.dic", Audience::commandLine),
              "cannot read dictionary indonesia0.dic: No such file or directory");
}

}  // namespace
}  // namespace tarvo
