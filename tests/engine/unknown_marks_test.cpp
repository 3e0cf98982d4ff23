// The untranslated words of a translation, found with dictionaries compiled by the real compiler.

#include "engine/unknown_marks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/file_io.h"
#include "engine/dictionary.h"
#include "engine/substitution.h"
#include "tests/support/build_paths.h"

namespace tarvo {
namespace {

// The dictionaries the build compiles for the engine tests (fixtures/compiled_words.tsv).
class UnknownMarks : public ::testing::Test {
protected:
    // Parses the compiled indonesia0.dic from the build directory once for the whole suite, so
    // these tests need the build's compiled fixtures.
    static void SetUpTestSuite() {
        // A raw static pointer, because the records are built in SetUpTestSuite and freed in
        // TearDownTestSuite; tests dereference it, which is valid only between those two calls.
        records_ = new std::vector<Record>(
            parseDictionary(
                readWholeFile(testing::buildDir() / TARVO_COMPILED_WORDS_DIR / "indonesia0.dic"))
                .records);
    }
    static void TearDownTestSuite() { delete records_; }

    // The translation with every marked word in brackets.
    static std::string marked(const std::string& source) {
        // substitute's hits tell unknownWordsInTranslation which records fired and where.
        const Substitution pass = substitute(source, *records_);
        std::string text = pass.text;
        const std::vector<TextSpan> spans =
            unknownWordsInTranslation(source, pass.text, *records_, pass.hits);
        // Spans are walked from last to first so that inserting brackets never shifts the offsets
        // of spans still to be handled, and each closing bracket goes in before its opening one
        // for the same reason. For "nyak makan nasi", "]" at 15 and "[" at 11 come first, then "]"
        // at 10 and "[" at 5, giving "nyak [makan] [nasi]".
        for (auto span = spans.rbegin(); span != spans.rend(); ++span) {
            text.insert(span->offset + span->length, "]");
            text.insert(span->offset, "[");
        }
        return text;
    }

    static std::vector<Record>* records_;
};

std::vector<Record>* UnknownMarks::records_ = nullptr;

// Each case's what string is streamed into the failure message, so a failing row names itself.
TEST_F(UnknownMarks, MarksTheWordsLeftUntranslatedWhereTheyStandInTheTranslation) {
    struct Case {
        const char* what;
        std::string source;
        std::string expected;
    };
    const Case cases[] = {
        {"every word known", "saya sakit", "nyak sakik"},
        {"an unknown word", "saya makan nasi", "nyak [makan] [nasi]"},
        {"punctuation around words", "(nasi), saya... nasi!", "([nasi]), nyak... [nasi]!"},
        {"punctuation alone", " ... ,!? ", " ... ,!? "},
        {"letter case", "Saya makan NASI, Nasi", "Nyak [makan] [NASI], [Nasi]"},
        {"upper case known", "SAYA SAKIT", "NYAK SAKIK"},
        {"a phrase", "hari ini saya", "dawah ijo nyak"},
        {"a word known only in a phrase", "saya hari", "nyak [hari]"},
        {"a phrase before its own words", "rumah sakit", "nuwo sakik"},
        {"a translation reading like an unknown word after it", "rumah nuwo", "nuwo [nuwo]"},
        {"a translation reading like an unknown word before it", "nuwo rumah", "[nuwo] nuwo"},
        {"across lines", "saya\r\nnasi\r\n", "nyak\r\n[nasi]\r\n"},
        {"letters beyond ASCII", "Kafé saya Über", "Kupi nyak [Über]"},
        {"an apostrophe inside a word", "na'en saya", "[na'en] nyak"},
        {"a cut suffix after a known word", "rumahmu nasi", "nuwo meu [nasi]"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(marked(c.source), c.expected) << c.what;
    }
}

// Offsets count bytes, not characters: Ü takes two bytes in UTF-8, so "Über" is the span {0, 5}.
TEST_F(UnknownMarks, OffsetsAreBytesOfTheTranslation) {
    const std::string source = "Über saya";
    const Substitution pass = substitute(source, *records_);
    ASSERT_EQ(pass.text, "Über nyak");
    EXPECT_EQ(unknownWordsInTranslation(source, pass.text, *records_, pass.hits),
              (std::vector<TextSpan>{{0, 5}}));
}

TEST_F(UnknownMarks, ALongTextIsMatchedInOrderWithinBoundedMemory) {
    // Past the alignment's cell limit the unknown words are still found, in order.
    std::string source;
    std::string expected;
    // 3000 repetitions of a 10-byte phrase give a 30000-byte source.
    for (int i = 0; i < 3000; ++i) {
        source += "saya nasi ";
        expected += "nyak [nasi] ";
    }
    EXPECT_EQ(marked(source), expected);
}

// "nyak mengan nasi" puts "nasi" at byte 4+1+6+1 = 12, with length 4.
TEST(UnknownMarksPlain, APlainDictionaryMarksTheWordsThatCameOutUnchanged) {
    const Dictionary dictionary =
        parseDictionaryText("\"saya\",\"nyak\"\r\n\"makan\",\"mengan\"\r\n");
    const std::string source = "saya makan nasi";
    const Substitution pass = substitute(source, dictionary.records);
    EXPECT_EQ(unknownWordsInTranslation(source, pass.text, dictionary.records, pass.hits),
              (std::vector<TextSpan>{{12, 4}}));
    // Without records every word is unknown, and stays where it was.
    EXPECT_EQ(unknownWordsInTranslation("x, y", "x, y", {}, {}),
              (std::vector<TextSpan>{{0, 1}, {3, 1}}));
}

}  // namespace
}  // namespace tarvo
