/*
 * Tests translateWithAutoSwap through a fixture whose loader serves two in-memory dictionaries
 * from a map and records each name it is asked for, so tests can check both the translated text
 * and which dictionaries were read. A flag of "0" reads indonesia0.dic and the tests show any
 * other flag reads lampung0.dic. When a pass leaves the text unchanged, the translation swaps
 * direction once and translates again. A missing or truncated dictionary ends the pass without a
 * swap.
 */
#include "engine/translation.h"

#include <gtest/gtest.h>

#include <map>

#include "core/file_io.h"

namespace tarvo {
namespace {

class AutoSwap : public ::testing::Test {
protected:
    // Each dictionary is quoted pairs ending in CRLF, and the two files are exact inverses, so
    // text translated one way comes back unchanged the other way; std::less<> lets find take the
    // string_view name without building a string.
    std::map<std::string, std::string, std::less<>> files = {
        {"indonesia0.dic", "\"saya\",\"nyak\"\r\n\"makan\",\"mengan\"\r\n"},
        {"lampung0.dic", "\"nyak\",\"saya\"\r\n\"mengan\",\"makan\"\r\n"},
    };
    // Names in the order the loader was asked for them, so a test can tell how many passes read a
    // file.
    std::vector<std::string> reads;
    // The name is recorded before the lookup, so a missing file still shows in reads; its
    // FileError surfaces as PassEnd::unreadable.
    DictionaryLoader loader = [this](std::string_view name) {
        reads.emplace_back(name);
        auto it = files.find(name);
        if (it == files.end()) {
            throw FileError(std::string(name), "missing");
        }
        return it->second;
    };

    // The default flag "0" is the Indonesian-to-Lampung direction.
    TranslationReport translate(std::string_view source, std::string_view flag = "0") {
        return translateWithAutoSwap(source, flag, loader);
    }
};

// "saya makan" maps word for word through indonesia0.dic, so the text changes and a single pass
// suffices.
TEST_F(AutoSwap, TranslatesAndKeepsTheDirection) {
    TranslationReport report = translate("saya makan");
    ASSERT_EQ(report.passes.size(), 1u);
    EXPECT_EQ(report.passes[0].text, "nyak mengan");
    EXPECT_EQ(report.passes[0].flag, "0");
    EXPECT_FALSE(report.autoSwapped);
    EXPECT_EQ(reads, std::vector<std::string>{"indonesia0.dic"});
}

// "nyak mengan" has no Indonesian record, so the first pass leaves it as is; the swap to flag "1"
// reads lampung0.dic and yields "saya makan".
TEST_F(AutoSwap, UnchangedTextSwapsOnceAndTranslatesBack) {
    TranslationReport report = translate("nyak mengan");
    EXPECT_TRUE(report.autoSwapped);
    ASSERT_EQ(report.passes.size(), 2u);
    EXPECT_EQ(report.passes[1].flag, "1");
    EXPECT_EQ(directionOf(report.passes[1].flag).name, "Lampung - Indonesia");
    EXPECT_EQ(report.passes[1].text, "saya makan");
    EXPECT_EQ(reads, (std::vector<std::string>{"indonesia0.dic", "lampung0.dic"}));
    // The pass that only found the text unchanged does not hold a second copy of it.
    EXPECT_TRUE(report.passes[0].text.empty());
}

// The swapped pass also leaves "xyz" unchanged, yet the translation stops there, giving two passes
// and two reads.
TEST_F(AutoSwap, TextUnknownToBothStopsAfterOneSwapInTheSwappedDirection) {
    TranslationReport report = translate("xyz");
    ASSERT_EQ(report.passes.size(), 2u);
    EXPECT_EQ(report.passes[1].flag, "1");
    EXPECT_EQ(report.passes[1].text, "xyz");
    // From the other direction the bound holds just the same.
    reads.clear();
    report = translate("xyz", "1");
    EXPECT_EQ(report.passes.back().flag, "0");
    EXPECT_EQ(reads.size(), 2u);
}

// An empty source is not taken as unchanged text that calls for a swap.
TEST_F(AutoSwap, EmptySourceReadsTheDictionaryButNeverSwaps) {
    TranslationReport report = translate("");
    EXPECT_EQ(report.passes.back().text, "");
    EXPECT_EQ(reads.size(), 1u);
    EXPECT_FALSE(report.autoSwapped);
}

TEST_F(AutoSwap, MissingDictionaryKeepsTheSourceWithoutSwapping) {
    files.erase("indonesia0.dic");
    TranslationReport report = translate("saya");
    EXPECT_EQ(report.passes.back().text, "saya");
    EXPECT_EQ(report.passes.back().flag, "0");
    ASSERT_EQ(report.passes.size(), 1u);
    EXPECT_EQ(report.passes[0].end, PassEnd::unreadable);
}

TEST_F(AutoSwap, DictionaryEndingInsideARecordKeepsItsWorkButNeverSwaps) {
    files["indonesia0.dic"] = "\"makan\",\"mengan\"\r\n\r\n";
    TranslationReport report = translate("saya");
    ASSERT_EQ(report.passes.size(), 1u);
    EXPECT_EQ(report.passes[0].text, "saya");
    EXPECT_EQ(report.passes[0].flag, "0");
    EXPECT_EQ(report.passes[0].end, PassEnd::endsInsideRecord);
    EXPECT_EQ(report.passes[0].line, 2u);
}

// "x" is not "0", so the Lampung dictionary is chosen.
TEST_F(AutoSwap, AnyFlagOtherThanZeroReadsTheLampungDictionary) {
    TranslationReport report = translate("nyak", "x");
    EXPECT_EQ(reads, std::vector<std::string>{"lampung0.dic"});
    EXPECT_EQ(report.passes.back().text, "saya");
}

}  // namespace
}  // namespace tarvo
