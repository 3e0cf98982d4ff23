// The untranslated words of a translation, found with dictionaries compiled by the real compiler.

#include "engine/unknown_spans.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/file_io.h"
#include "engine/dictionary.h"
#include "engine/substitution.h"
#include "engine/unknown_words.h"
#include "tests/support/build_paths.h"

namespace tarvo {
namespace {

// The dictionaries the build compiles for the engine tests (fixtures/compiled_words.tsv).
class UnknownMarks : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        records_ = new std::vector<Record>(compiled("indonesia0.dic"));
        lampungRecords_ = new std::vector<Record>(compiled("lampung0.dic"));
    }
    static void TearDownTestSuite() {
        delete records_;
        delete lampungRecords_;
    }

    static std::vector<Record> compiled(const char* name) {
        return parseDictionary(readWholeFile(testing::buildDir() / TARVO_COMPILED_WORDS_DIR / name))
            .records;
    }

    // The translation with every marked word in brackets.
    static std::string marked(const std::string& source) { return marked(source, *records_); }
    static std::string marked(const std::string& source, const std::vector<Record>& records) {
        const Substitution pass = substitute(source, records);
        std::string text = pass.text;
        const std::vector<TextSpan> spans =
            unknownWordsInTranslation(source, pass.text, records, pass.hits);
        for (auto span = spans.rbegin(); span != spans.rend(); ++span) {
            text.insert(span->offset + span->length, "]");
            text.insert(span->offset, "[");
        }
        return text;
    }

    static std::vector<Record>* records_;
    static std::vector<Record>* lampungRecords_;
};

std::vector<Record>* UnknownMarks::records_ = nullptr;
std::vector<Record>* UnknownMarks::lampungRecords_ = nullptr;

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
        {"numbers", "saya 3 kali, 10.30", "nyak 3 [kali], 10.30"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(marked(c.source), c.expected) << c.what;
    }
}

TEST_F(UnknownMarks, FromLampungAPhraseWhoseWordEndsInACutSuffixIsKnownToTheListAndTheMarks) {
    // ulah bak is searched as u, the code of the cut -lah, and bak: each of its words is known
    // where the phrase stands, though bak alone translates to nothing. The command line's list
    // and the window's marks both come from findUnknownWords, so they agree.
    const std::string source = "Ulah bak nyak? Ulah bak nasi";
    const Substitution pass = substitute(source, *lampungRecords_);
    const std::vector<UnknownWord> unknown = findUnknownWords(source, *lampungRecords_, pass.hits);
    ASSERT_EQ(unknown.size(), 1u);
    EXPECT_EQ(unknown[0].word, "nasi");
    EXPECT_EQ(marked(source, *lampungRecords_), "Kenapa saya? Kenapa [nasi]");
    EXPECT_EQ(marked("bak nyak", *lampungRecords_), "[bak] saya");
    EXPECT_EQ(marked("nuwolah nasi", *lampungRecords_), "rumahlah [nasi]");
}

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
    for (int i = 0; i < 3000; ++i) {
        source += "saya nasi ";
        expected += "nyak [nasi] ";
    }
    EXPECT_EQ(marked(source), expected);
}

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
