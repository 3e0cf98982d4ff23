/*
 * Checks the word hints of the translation window: which spans of a translation are marked as
 * unknown, the tooltip texts, and how a WordHintSource builds tooltips from a word-details file,
 * the user's own word list and an affixed-forms file. The Window helper wires a FakeMainView to a
 * real MainController fed from in-memory dictionaries, so typing, translating and swapping go
 * through the controller and the marks are read back from the view. The WordHintSource tests write
 * their files into a TempFolder. They show that loading waits for the first question and keeps
 * what it read, that the user's list is followed as it changes, and that a broken file silences
 * only its own kind of hint.
 */
#include "app/word_hints.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "app/main_controller.h"
#include "core/file_io.h"
#include "tests/support/fake_main_view.h"
#include "tests/support/temp_folder.h"
#include "userdata/word_list_file.h"

namespace tarvo {
namespace {

using testing::dictionariesFrom;
using testing::FakeMainView;
using testing::TempFolder;

// The words a list of marks covers in a text.
std::vector<std::string> markedWords(const std::string& text, const std::vector<TextSpan>& marks) {
    // Each mark is an offset and a length into the text: in "nyak mengan nasi goreng" the mark
    // {12, 4} gives "nasi". Words come out in the order of the marks, so comparing vectors also
    // checks the order in which the view received them.
    std::vector<std::string> words;
    for (const TextSpan& mark : marks) {
        words.push_back(text.substr(mark.offset, mark.length));
    }
    return words;
}

// A translation window for one test: the real controller over a fake view, started once with the
// given dictionaries, each named by its file name and holding its raw text.
struct Window {
    explicit Window(std::map<std::string, std::string> dictionaries)
        : controller(view, dictionariesFrom(std::move(dictionaries))) {
        // The fake view is given its controller before start() runs.
        view.controller = &controller;
        controller.start();
    }
    // Declared before controller, so the view is fully constructed when the controller's
    // constructor takes a reference to it.
    FakeMainView view;
    MainController controller;
};

TEST(UnknownWordMarks, FollowEveryTranslationOfTheWindow) {
    Window window({{"indonesia0.dic", "\"saya\",\"nyak\"\r\n\"makan\",\"mengan\"\r\n"},
                   {"lampung0.dic", "\"nyak\",\"saya\"\r\n"}});
    window.view.type("saya makan nasi goreng");
    window.controller.translate();
    EXPECT_EQ(window.view.target, "nyak mengan nasi goreng");
    // "nasi" and "goreng" are in neither dictionary, so they pass through unchanged and are the
    // only marked words.
    EXPECT_EQ(markedWords(window.view.target, window.view.unknownMarks),
              (std::vector<std::string>{"nasi", "goreng"}));

    // Taken for Lampung and swapped: the marks belong to the final translation.
    window.view.type("nyak nasi");
    window.controller.translate();
    EXPECT_EQ(window.view.target, "saya nasi");
    // "nyak" is no key of indonesia0.dic, so the text comes out unchanged from Indonesian and is
    // taken for Lampung; the mark {5, 4} then points at "nasi" in the shown "saya nasi", not in
    // the source.
    EXPECT_EQ(window.view.unknownMarks, (std::vector<TextSpan>{{5, 4}}));

    // Swapping back translates the other way.
    window.controller.swap();
    EXPECT_EQ(window.view.target, "nyak nasi");
    EXPECT_EQ(window.view.unknownMarks, (std::vector<TextSpan>{{5, 4}}));

    window.view.type("saya makan");
    window.controller.translate();
    // Every word of "saya makan" is known, so the marks left from the earlier translations are
    // cleared.
    EXPECT_TRUE(window.view.unknownMarks.empty());
}

TEST(UnknownWordMarks, NoneWithoutADictionary) {
    Window window({});
    window.view.type("saya nasi");
    window.controller.translate();
    EXPECT_EQ(window.view.target, "saya nasi");  // the untouched source, and a message
    // With no dictionary nothing was translated, so no word is marked even though none is known.
    EXPECT_TRUE(window.view.unknownMarks.empty());
}

TEST(WordHintTexts, SayHowManyWordsAreUnknownInIndonesian) {
    // Zero unknown words gives an empty tooltip rather than a count.
    EXPECT_EQ(unknownWordsToolTip(0), "");
    EXPECT_EQ(unknownWordsToolTip(1), "1 kata tidak dikenal");
    EXPECT_EQ(unknownWordsToolTip(3), "3 kata tidak dikenal");
}

TEST(WordHintTexts, FindTheWordUnderAPoint) {
    const std::string text = "nyak, mengan  nasi";
    struct Case {
        std::size_t offset;
        std::optional<TextSpan> word;
    };
    // In "nyak, mengan  nasi", offsets 0 and 3 both fall in "nyak" at {0, 4}; 4 is the comma just
    // past it and 5 a space, so neither is in a word; 12 is the first of two spaces; 17 is the
    // last letter of "nasi" at {14, 4}; and 18, the text's length, is past the end and gives
    // nothing.
    const Case cases[] = {{0, TextSpan{0, 4}},   {3, TextSpan{0, 4}}, {4, std::nullopt},
                          {5, std::nullopt},     {6, TextSpan{6, 6}}, {12, std::nullopt},
                          {17, TextSpan{14, 4}}, {18, std::nullopt}};
    for (const Case& c : cases) {
        EXPECT_EQ(wordAt(text, c.offset), c.word) << c.offset;
    }
}

// A header line with the format name and 1, then one tab-separated record per line, then an end
// line whose 2 matches the two records. In each record come the word, its translation, a direction
// mark, the variants and a note, as the tooltips below show: "=" is shown both ways, ">" only for
// Indonesian to Lampung.
const std::string kDetails =
    "tarvo-word-details\t1\n"
    "saya\tnyak\t=\tikam, hambo\tkata ganti; ikam adalah bentuk sopannya\n"
    "aku\tnyak\t>\t\tkata ganti\n"
    "end\t2\n";

TEST(WordHintSource, ShowsTranslationVariantsAndNoteInBothDirections) {
    TempFolder folder;
    folder.write("details.tsv", kDetails);
    // Constructing the source reads nothing yet; mine.tsv does not exist, and its absence still
    // leaves the shipped details in use.
    WordHintSource hints(folder / "details.tsv", folder / "mine.tsv");
    // The lookup ignores case, "Saya" finding saya, and the tooltip shows the entry's own
    // spelling.
    EXPECT_EQ(hints.toolTipFor("Saya", WordSide::indonesian),
              "saya (Indonesia) \u2192 nyak (Lampung)\n"
              "Varian: ikam, hambo\n"
              "Catatan: kata ganti; ikam adalah bentuk sopannya");
    // A variant is found as a Lampung word too, and its tooltip names the entry it belongs to.
    EXPECT_EQ(hints.toolTipFor("ikam", WordSide::lampung),
              "ikam (Lampung, varian dari nyak) \u2192 saya (Indonesia)\n"
              "Varian: ikam, hambo\n"
              "Catatan: kata ganti; ikam adalah bentuk sopannya");
    // Both records translate to nyak, so a Lampung lookup lists both, separated by a blank line;
    // the ">" record gets a line saying it works only toward Lampung, and no variants line because
    // its variants field is empty.
    EXPECT_EQ(hints.toolTipFor("nyak", WordSide::lampung),
              "nyak (Lampung) \u2192 saya (Indonesia)\n"
              "Varian: ikam, hambo\n"
              "Catatan: kata ganti; ikam adalah bentuk sopannya\n\n"
              "nyak (Lampung) \u2192 aku (Indonesia)\n"
              "Hanya untuk terjemahan Indonesia \u2192 Lampung\n"
              "Catatan: kata ganti");
    // A word of the other language than expected (a Lampung word typed on the Indonesian side).
    const std::string hambo = hints.toolTipFor("hambo", WordSide::indonesian);
    EXPECT_EQ(hambo.substr(0, hambo.find('\n')),
              "hambo (Lampung, varian dari nyak) \u2192 saya (Indonesia)");
    // A word in no record gives an empty tooltip, which is what the window takes as no hint.
    EXPECT_EQ(hints.toolTipFor("nasi", WordSide::indonesian), "");
}

TEST(WordHintSource, ReadsTheDetailsOnceAtTheFirstQuestion) {
    TempFolder folder;
    // An empty path for the user's list: only the details file is read.
    WordHintSource hints(folder / "details.tsv", {});
    EXPECT_FALSE(hints.triedLoading());
    folder.write("details.tsv", kDetails);  // present by the first question
    EXPECT_NE(hints.toolTipFor("saya", WordSide::indonesian), "");
    EXPECT_TRUE(hints.triedLoading());
    std::filesystem::remove(folder / "details.tsv");
    // The file is gone but the answer still comes: the details are read once and kept, not read
    // again for each question.
    EXPECT_NE(hints.toolTipFor("saya", WordSide::indonesian), "");
}

TEST(WordHintSource, AMissingOrDamagedFileOnlyTurnsTheDetailsOff) {
    TempFolder folder;
    folder.write("mine.tsv", "saya\tikam\n");
    // Three broken cases in turn: an empty string stands for no file at all; the truncated text
    // loses the six-byte end line and the last two bytes of the record before it; and the last is
    // bytes that are not a details file at all.
    for (const std::string& bytes : {std::string(), kDetails.substr(0, kDetails.size() - 8),
                                     std::string("\xFF\xFE garbage")}) {
        std::filesystem::remove(folder / "details.tsv");
        if (!bytes.empty()) {
            folder.write("details.tsv", bytes);
        }
        WordHintSource hints(folder / "details.tsv", folder / "mine.tsv");
        // mine.tsv does hold saya, yet nothing is shown: without usable details the user's list
        // gives no hints either.
        EXPECT_EQ(hints.toolTipFor("saya", WordSide::indonesian), "");
        EXPECT_EQ(hints.toolTipFor("ikam", WordSide::lampung), "");
        EXPECT_FALSE(hints.available());
    }
}

TEST(WordHintSource, IncludesTheUsersOwnWordsAsTheyChange) {
    TempFolder folder;
    folder.write("details.tsv", kDetails);
    WordHintSource hints(folder / "details.tsv", folder / "mine.tsv");
    EXPECT_EQ(hints.toolTipFor("pempek", WordSide::indonesian), "");
    WordList list;
    list.put({"pempek", "pempek lampung"}, WordSide::indonesian);
    // The list is saved after the source was made, and the next question already sees it, with no
    // new source needed.
    saveWordList(folder / "mine.tsv", list);
    EXPECT_EQ(hints.toolTipFor("pempek", WordSide::indonesian),
              "pempek (Indonesia) \u2192 pempek lampung (Lampung)\nDari kamus saya");
    // Found from Lampung too, before the shipped entries.
    list.put({"beta", "nyak"}, WordSide::indonesian);
    saveWordList(folder / "mine.tsv", list);
    const std::string nyak = hints.toolTipFor("nyak", WordSide::lampung);
    // beta → nyak from the user's list comes before the shipped saya → nyak, so it fills the first
    // line.
    EXPECT_EQ(nyak.substr(0, nyak.find('\n')), "nyak (Lampung) \u2192 beta (Indonesia)");
    std::filesystem::remove(folder / "mine.tsv");
    // Once the file is removed, its words are gone from the hints too.
    EXPECT_EQ(hints.toolTipFor("pempek", WordSide::indonesian), "");
}

// Rows start with ">" for a word explained on the Indonesian side or "<" for the Lampung side, as
// the tooltips below show. Then come the affixed word, its stem, the prefix, a letter the prefix
// replaced, the suffix, the translation and its stem, a note and a respelled stem. The end line's
// 8 matches the eight rows.
const std::string kAffixedForms =
    "tarvo-affixed-forms\t1\n"
    ">\tmengajar\tajar\tmeng\t\t\tngajar\tajar\t\t\n"
    ">\tnulis\ttulis\tn\tt\t\tnulis\ttulis\tbentuk tidak baku dari menulis\t\n"
    ">\tmemakan\tmakan\tme\t\t\tmengan\tmengan\t\t\n"
    "<\tngajar\tajar\tng\t\t\tmengajar\tajar\t\t\n"
    "<\tngajarke\tajar\tng\t\tke\tmengajarkan\tajar\t\t\n"
    "<\tngehiwang\thiwang\tnge\t\t\tmenangis\ttangis\t\t\n"
    "<\tikam\tkam\ti\t\t\tsaya\taku\t\t\n"
    "<\tbelian\tbelei\t\t\tan\tbelian\tbeli\t\tbeli\n"
    "end\t8\n";

TEST(WordHintSource, ExplainsAnAffixedFormByItsStemInBothDirections) {
    TempFolder folder;
    folder.write("details.tsv", kDetails);
    // No path for this file is passed to the source, which finds it in the details file's folder
    // under its fixed name.
    folder.write(std::string(kAffixedFormsFileName), kAffixedForms);
    WordHintSource hints(folder / "details.tsv", {});
    struct Case {
        std::string word;
        WordSide likely;
        std::string toolTip;
    };
    // The first line splits the word into stem and affixes and gives its translation; the second
    // translates the stem; a third, splitting the translation the same way, appears here only for
    // ngajar and mengajar, whose translations have rows of their own on the other side.
    const Case cases[] = {
        {"ngajar", WordSide::lampung,
         "ngajar = ajar + ng-: mengajar\n"
         "ajar (Lampung) \u2192 ajar (Indonesia)\n"
         "mengajar = ajar + meng- (Indonesia)"},
        {"Mengajar", WordSide::indonesian,
         "mengajar = ajar + meng-: ngajar\n"
         "ajar (Indonesia) \u2192 ajar (Lampung)\n"
         "ngajar = ajar + ng- (Lampung)"},
        // Both affixes, and no explanation of a translation nothing generated.
        {"ngajarke", WordSide::lampung,
         "ngajarke = ajar + ng- + -ke: mengajarkan\n"
         "ajar (Lampung) \u2192 ajar (Indonesia)"},
        {"ngehiwang", WordSide::lampung,
         "ngehiwang = hiwang + nge-: menangis\n"
         "hiwang (Lampung) \u2192 tangis (Indonesia)"},
        // The letter the prefix took the place of, and the compiler's note.
        {"nulis", WordSide::indonesian,
         "nulis = tulis + n- (huruf t luluh): nulis\n"
         "tulis (Indonesia) \u2192 tulis (Lampung)\n"
         "Catatan: bentuk tidak baku dari menulis"},
        // Found in the other language when the likely one has nothing.
        {"ngehiwang", WordSide::indonesian,
         "ngehiwang = hiwang + nge-: menangis\n"
         "hiwang (Lampung) \u2192 tangis (Indonesia)"},
        // A translation built from another stem is not explained as this one's.
        {"memakan", WordSide::indonesian,
         "memakan = makan + me-: mengan\n"
         "makan (Indonesia) \u2192 mengan (Lampung)"},
        {"mengajarkan", WordSide::indonesian, ""},
        // A stem the suffix respells says so.
        {"belian", WordSide::lampung,
         "belian = belei + -an (belei menjadi beli): belian\n"
         "belei (Lampung) \u2192 beli (Indonesia)"},
    };
    for (const Case& c : cases) {
        // The likely side is tried first and the other after it, as the second ngehiwang case
        // shows; mengajarkan appears only as a translation in a "<" row, never as a ">" word, so
        // it gets nothing.
        EXPECT_EQ(hints.toolTipFor(c.word, c.likely), c.toolTip) << c.word;
    }
    // A word of the word list is told as such, before any affixed form written alike.
    const std::string ikam = hints.toolTipFor("ikam", WordSide::lampung);
    // ikam is both a variant in kDetails and an affixed form in kAffixedForms, and the word-list
    // entry wins.
    EXPECT_EQ(ikam.substr(0, ikam.find('\n')),
              "ikam (Lampung, varian dari nyak) \u2192 saya (Indonesia)");
}

TEST(WordHintSource, WithoutAWholeAffixedFormsFileOnlyAffixedWordsSayNothing) {
    TempFolder folder;
    folder.write("details.tsv", kDetails);
    // Cutting three bytes leaves the end line as just "end", without its count.
    for (const std::string& bytes :
         {std::string(), kAffixedForms.substr(0, kAffixedForms.size() - 3),
          std::string("\xFF\xFE garbage")}) {
        std::filesystem::remove(folder / std::string(kAffixedFormsFileName));
        if (!bytes.empty()) {
            folder.write(std::string(kAffixedFormsFileName), bytes);
        }
        WordHintSource hints(folder / "details.tsv", {});
        EXPECT_EQ(hints.toolTipFor("ngajar", WordSide::lampung), "");
        // The details still load, so saya keeps its hint: a broken affixed-forms file turns off
        // only the affix explanations.
        EXPECT_NE(hints.toolTipFor("saya", WordSide::indonesian), "");
    }
}

}  // namespace
}  // namespace tarvo
