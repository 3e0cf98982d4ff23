#include "engine/dictionary.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/find_text.h"
#include "engine/record_reader.h"

namespace tarvo {
namespace {

struct Expected {
    std::size_t line;
    std::string find;
    std::string replacement;
};

struct ReaderCase {
    const char* name;
    std::string file;  // Windows-1252 bytes
    std::vector<Expected> records;
    bool endsInsideRecord = false;
    std::size_t leftoverLine = 0;
};

const ReaderCase kReaderCases[] = {
    {"usual layout",
     "\"saya\",\"nyak\"\r\n\"makan\",\"mengan\"\r\n",
     {{1, "saya", "nyak"}, {2, "makan", "mengan"}}},
    {"no final line end", "\"a\",\"b\"", {{1, "a", "b"}}},
    {"empty file", "", {}},
    {"record spans a line end",
     "\"a\"\r\n\"b\"\r\n\"c\",\"d\"\r\n",
     {{1, "a", "b"}, {3, "c", "d"}}},
    {"commas and line ends inside quotes",
     "\"a,b\",\"x\r\ny\"\r\n\"c\",\"d\"",
     {{1, "a,b", "x\r\ny"}, {3, "c", "d"}}},
    {"blank line between records shifts the pairing",
     "\"a\",\"1\"\r\n\r\n\"b\",\"2\"\r\n",
     {{1, "a", "1"}, {2, "", "b"}},
     true,
     3},
    {"blank line after the last record", "\"a\",\"1\"\r\n\r\n", {{1, "a", "1"}}, true, 2},
    {"a lone field", "abc", {}, true, 1},
    {"only blanks after the last record", "\"a\",\"1\"\r\n   ", {{1, "a", "1"}}, true, 2},
    {"unquoted numbers in find take their plain form",
     "007,x\r\n1.50,y\r\n-0,z\r\n1e3,w\r\n+5,v\r\n.5,u\r\n1e20,t\r\n",
     {{1, "7", "x"},
      {2, "1.5", "y"},
      {3, "0", "z"},
      {4, "1000", "w"},
      {5, "5", "v"},
      {6, "0.5", "u"},
      {7, "1E+20", "t"}}},
    {"quoted numbers and replacements stay verbatim", "\"007\",007\r\n", {{1, "007", "007"}}},
    {"unquoted non-numbers stay verbatim",
     "#2020-01-01#,a\r\n#TRUE#,b\r\n1e999,c\r\n12abc,d\r\n&H10,e\r\n",
     {{1, "#2020-01-01#", "a"},
      {2, "#TRUE#", "b"},
      {3, "1e999", "c"},
      {4, "12abc", "d"},
      {5, "&H10", "e"}}},
    {"blanks around fields are dropped", "  \"a b\"  ,\t b c \t\r\n", {{1, "a b", "b c"}}},
    {"text after a closing quote is skipped", "\"a\"junk,\"b\" more\r\n", {{1, "a", "b"}}},
    {"lone CR and lone LF end lines",
     "\"a\",\"b\"\n\"c\",\"d\"\r\"e\",\"f\"",
     {{1, "a", "b"}, {2, "c", "d"}, {3, "e", "f"}}},
    {"an unclosed quote takes the rest of the file", "\"a\",\"b\r\nc,d", {{1, "a", "b\r\nc,d"}}},
    {"an unclosed quote in the find leaves the record open", "\"a,b", {}, true, 1},
    {"a trailing comma ends the stream cleanly", "\"a\",\"b\",", {{1, "a", "b"}}},
    {"Windows-1252 bytes become characters",
     "\"caf\xE9\",\"\x80 \x93q\x94\"",
     {{1, "caf\u00E9", "\u20AC \u201Cq\u201D"}}},
    {"empty fields between separators", ",,\"x\",", {{1, "", ""}}, true, 1},
    {"records that change nothing among others",
     "\"a\",\"a\"\r\n,\r\n\"b\",\"c\"\r\n,\"x\"\r\n007,7\r\n\"d\"",
     {{1, "a", "a"}, {2, "", ""}, {3, "b", "c"}, {4, "", "x"}, {5, "7", "7"}},
     true,
     6},
};

class DictionaryReader : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(DictionaryReader, ReadsFieldsAsTheFormatSays) {
    const ReaderCase& c = GetParam();
    Dictionary dictionary = parseDictionary(c.file);
    ASSERT_EQ(dictionary.records.size(), c.records.size());
    for (std::size_t i = 0; i < c.records.size(); ++i) {
        EXPECT_EQ(dictionary.records[i].line, c.records[i].line) << "record " << i;
        EXPECT_EQ(dictionary.records[i].find, c.records[i].find) << "record " << i;
        EXPECT_EQ(dictionary.records[i].replacement, c.records[i].replacement) << "record " << i;
    }
    EXPECT_EQ(dictionary.endsInsideRecord, c.endsInsideRecord);
    if (c.endsInsideRecord) {
        EXPECT_EQ(dictionary.leftoverLine, c.leftoverLine);
    }

    // A translation reads the same file without the records that can change nothing, and
    // reports the same lines.
    std::vector<Expected> canChange;
    for (const Expected& e : c.records) {
        if (!e.find.empty() && e.find != e.replacement) {
            canChange.push_back(e);
        }
    }
    Dictionary forTranslation = parseDictionaryForTranslation(c.file);
    ASSERT_EQ(forTranslation.records.size(), canChange.size());
    for (std::size_t i = 0; i < canChange.size(); ++i) {
        EXPECT_EQ(forTranslation.records[i].line, canChange[i].line) << "record " << i;
        EXPECT_EQ(forTranslation.records[i].find, canChange[i].find) << "record " << i;
        EXPECT_EQ(forTranslation.records[i].replacement, canChange[i].replacement);
    }
    EXPECT_EQ(forTranslation.endsInsideRecord, dictionary.endsInsideRecord);
    EXPECT_EQ(forTranslation.leftoverLine, dictionary.leftoverLine);
}

TEST(DictionaryReader, MillionsOfEmptyRecordsLeaveNothingToApply) {
    // Ten megabytes of commas: five million empty records, then one that counts.
    const std::string file = std::string(9'999'999, ',') + "\r\n\"saya\",\"nyak\"\r\n,";
    Dictionary dictionary = parseDictionaryForTranslation(file);
    ASSERT_EQ(dictionary.records.size(), 1u);
    EXPECT_EQ(dictionary.records[0].line, 2u);
    EXPECT_EQ(dictionary.records[0].replacement, "nyak");
    EXPECT_TRUE(dictionary.endsInsideRecord);
    EXPECT_EQ(dictionary.leftoverLine, 3u);
}

INSTANTIATE_TEST_SUITE_P(Cases, DictionaryReader, ::testing::ValuesIn(kReaderCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

TEST(RecordReader, KeepsHowEachFieldWasWritten) {
    RecordReader reader("007,\"a\"\r\n\"b\",\"c\"\r\n");
    std::optional<RecordReader::Pair> first = reader.next();
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->find.quoted);
    EXPECT_EQ(first->find.value, "007");
    EXPECT_TRUE(first->replacement.quoted);
    std::optional<RecordReader::Pair> second = reader.next();
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->find.quoted);
    EXPECT_EQ(second->find.line, 2u);
    EXPECT_FALSE(reader.next());
    EXPECT_FALSE(reader.leftover());
}

TEST(PlainNumberForm, PrintsLikeADoubleWithFifteenDigits) {
    EXPECT_EQ(plainNumberForm("0.1"), "0.1");
    EXPECT_EQ(plainNumberForm("123456789012345678"), "1.23456789012346E+17");
    EXPECT_EQ(plainNumberForm("1e-5"), "1E-05");
    EXPECT_EQ(plainNumberForm("-12.50"), "-12.5");
    EXPECT_EQ(plainNumberForm("1."), "1");
    EXPECT_FALSE(plainNumberForm("."));
    EXPECT_FALSE(plainNumberForm("1e"));
    EXPECT_FALSE(plainNumberForm(""));
    EXPECT_FALSE(plainNumberForm("1 2"));
}

}  // namespace
}  // namespace tarvo
