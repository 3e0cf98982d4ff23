#include "engine/unknown_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/dictionary.h"
#include "engine/substitution.h"

namespace tarvo {
namespace {

std::vector<std::string> wordTexts(std::string_view text) {
    std::vector<std::string> out;
    for (const TextWord& word : wordsOf(text)) {
        out.emplace_back(text.substr(word.offset, word.length));
    }
    return out;
}

TEST(UnknownWords, WordsAreLetterAndDigitRunsWithInnerApostrophes) {
    EXPECT_EQ(wordTexts("Na'en nyak-belei 90 kali, 'kutip' x1y2"),
              (std::vector<std::string>{"Na'en", "nyak", "belei", "90", "kali", "kutip", "x1y2"}));
    EXPECT_EQ(
        wordTexts("\u00c9cole \u0160koda stra\u00dfe \u00d7 \u201cya\u201d it\u2019s"),
        (std::vector<std::string>{"\u00c9cole", "\u0160koda", "stra\u00dfe", "ya", "it\u2019s"}));
    EXPECT_EQ(wordTexts(""), std::vector<std::string>{});
    EXPECT_EQ(wordTexts("end'"), std::vector<std::string>{"end"});
    // Malformed UTF-8 separates words instead of being read past the end.
    EXPECT_EQ(wordTexts("ab\xC3"), std::vector<std::string>{"ab"});
    EXPECT_EQ(wordTexts("ab\xE2\x80z"), (std::vector<std::string>{"ab", "z"}));
}

TEST(UnknownWords, MarkingRecordsAreTheOnesThatWriteOrClearMarks) {
    struct Case {
        std::string find;
        std::string replacement;
        bool marking;
    };
    const Case cases[] = {
        {"a",
         "\x01"
         "a\x02",
         true},                  // brackets a letter
        {"\x02\x01", "", true},  // joins brackets
        {"\x03"
         "a",
         "A", true},                                       // restores a capital
        {"\x01", "", true},                                // clears a mark
        {"\x01i\x02\x05\x06\x05", "itu", false},           // a word cut to one letter
        {"mu\x02", "\x02 meu", true},                      // cuts a suffix
        {"\x01saya\x02", "nyak", false},                   // a word
        {"\x01hari\x02 \x01ini\x02", "dawah ijo", false},  // a phrase
        {"\x01"
         "di\x02",
         "di", false},             // a word spelled alike in both languages
        {"a", "b", false},         // a plain dictionary's record
        {"saya\tmu", "x", false},  // tabs are text, not marks
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isMarkingRecord(c.find, c.replacement), c.marking) << c.find;
    }
}

std::vector<UnknownWord> unknownIn(std::string_view text, const std::vector<Record>& records) {
    const Substitution pass = substitute(text, records);
    return findUnknownWords(text, records, pass.hits);
}

TEST(UnknownWords, PlainDictionaryListsWordsThatComeOutUnchanged) {
    const Dictionary dictionary = parseDictionaryText(
        "\"rumah makan\",\"lapau\"\r\n\"saya\",\"nyak\"\r\n\"makan\",\"mengan\"\r\n");
    const std::string text = "saya makan nasi, nasi! Saya di rumah makan";
    const std::vector<UnknownWord> unknown = unknownIn(text, dictionary.records);
    ASSERT_EQ(unknown.size(), 3u);
    EXPECT_EQ(unknown[0].word, "nasi");  // most frequent first
    EXPECT_EQ(unknown[0].offsets, (std::vector<std::size_t>{11, 17}));
    EXPECT_EQ(unknown[1].word, "Saya");  // letter case is exact, as the records are
    EXPECT_EQ(unknown[1].count(), 1u);
    EXPECT_EQ(unknown[2].word, "di");
    // "rumah" is translated only inside the phrase, which the pass's hits show.
    for (const UnknownWord& word : unknown) {
        EXPECT_NE(word.word, "rumah");
    }
}

TEST(UnknownWords, MarkingRecordsDoNotMakeAWordKnown) {
    // A miniature of the compiled files: bracket two letters' words, translate one word, clear.
    const Dictionary dictionary = parseDictionaryText(
        "\"a\",\"\x01"
        "a\x02\"\r\n\"b\",\"\x01"
        "b\x02\"\r\n\"\x02\x01\",\"\"\r\n"
        "\"\x01"
        "ab\x02\",\"xy\"\r\n\"\x01\",\"\"\r\n\"\x02\",\"\"\r\n");
    const std::string text = "ab ba ab";
    const Substitution pass = substitute(text, dictionary.records);
    ASSERT_EQ(pass.text, "xy ba xy");
    const std::vector<UnknownWord> unknown = findUnknownWords(text, dictionary.records, pass.hits);
    ASSERT_EQ(unknown.size(), 1u);
    EXPECT_EQ(unknown[0].word, "ba");
    EXPECT_EQ(unknown[0].offsets, std::vector<std::size_t>{3});
}

TEST(UnknownWords, NoRecordsMeansEveryWordIsUnknown) {
    const std::vector<UnknownWord> unknown = unknownIn("x y x", {});
    ASSERT_EQ(unknown.size(), 2u);
    EXPECT_EQ(unknown[0].word, "x");
    EXPECT_EQ(unknown[0].count(), 2u);
    EXPECT_TRUE(unknownIn("  ,.! ", {}).empty());
}

}  // namespace
}  // namespace tarvo
