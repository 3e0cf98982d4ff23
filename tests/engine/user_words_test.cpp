// The user's words joined to dictionaries compiled by the real compiler from a tiny word list
// (fixtures/compiled_words.tsv, compiled when the tests are built).

#include "userdata/user_words.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "core/cp1252.h"
#include "core/file_io.h"
#include "engine/dictionary.h"
#include "engine/substitution.h"
#include "engine/user_word_records.h"
#include "engine/word_marks.h"
#include "tests/support/build_paths.h"
#include "tests/support/temp_folder.h"

namespace tarvo {
namespace {

// The supplement's notices as the audience reads them.
std::vector<std::string> told(const std::vector<Problem>& problems, Audience audience) {
    // One text per problem, in order, so tests compare the exact wording each audience sees.
    std::vector<std::string> texts;
    for (const Problem& problem : problems) {
        texts.push_back(problemText(problem, audience));
    }
    return texts;
}

// The dictionaries the build compiles for these tests from fixtures/compiled_words.tsv.
std::filesystem::path compiledWordsDir() {
    // The compiled fixtures live under the build directory, so the build must have produced them
    // before these tests run.
    return testing::buildDir() / TARVO_COMPILED_WORDS_DIR;
}

// The word rows of the compiler's input. Every one is "=" (both ways) and no key translates
// into itself, so the compiler's word records are exactly the records of these entries; the
// suffix row ("-mu") only cuts (Indonesian to Lampung) and is no entry.
std::vector<WordEntry> compiledEntries() {
    std::istringstream rows(readWholeFile(compiledWordsDir() / "compiled_words.tsv"));
    std::vector<WordEntry> entries;
    std::string row;
    // The first row holds the column names and is dropped before the loop.
    std::getline(rows, row);  // the column names
    while (std::getline(rows, row)) {
        // Only the first tab splits key from translation; the translation runs to the next tab or,
        // when there is none, substr clamps the count to the rest of the row, so "rumah\tnuwo\t="
        // gives "rumah" and "nuwo".
        const std::size_t tab = row.find('\t');
        // Blank rows, rows without a tab and suffix rows beginning with '-' such as "-mu" yield no
        // entry.
        if (row.empty() || row[0] == '-' || tab == std::string::npos) {
            continue;
        }
        entries.push_back(
            {row.substr(0, tab), row.substr(tab + 1, row.find('\t', tab + 1) - tab - 1)});
    }
    return entries;
}

// Copies the two compiled dictionaries into one temporary folder for the suite, so tests that load
// dictionaries by folder and write user lists beside them share it; shipped_ holds the word
// entries read from the compiler's input.
class CompiledDictionaries : public ::testing::Test {
protected:
    // The folder is created first, since copy_file writes into it.
    static void SetUpTestSuite() {
        folder_ = new testing::TempFolder;
        shipped_ = new std::vector<WordEntry>(compiledEntries());
        for (const char* file : {"indonesia0.dic", "lampung0.dic"}) {
            std::filesystem::copy_file(compiledWordsDir() / file, *folder_ / file);
        }
    }
    // The pointers are set to null after deletion, so later code in the run cannot reach the freed
    // objects through them.
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
        delete shipped_;
        shipped_ = nullptr;
    }
    // Each call parses the copy again, so a test gets its own vector it may change.
    static std::vector<Record> records(const char* file) {
        return parseDictionary(readWholeFile(*folder_ / file)).records;
    }
    static testing::TempFolder* folder_;
    static std::vector<WordEntry>* shipped_;
};

testing::TempFolder* CompiledDictionaries::folder_ = nullptr;
std::vector<WordEntry>* CompiledDictionaries::shipped_ = nullptr;

// Reduces records to their find and replacement strings, so two record lists compare on just those
// fields.
std::vector<std::pair<std::string, std::string>> pairs(std::span<const Record> records) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const Record& r : records) {
        out.emplace_back(r.find, r.replacement);
    }
    return out;
}

// findCompiledShape must locate a compiled file's regions: records from 1 to cuttingBegin bracket
// text, those up to wordsBegin cut suffixes, and those up to wordsEnd are words. userWordRecords,
// given the shipped entries and the cutting records, must rebuild the word region exactly.
TEST_F(CompiledDictionaries, UserRecordsHaveTheCompilersShape) {
    for (auto [file, side] : {std::pair{"indonesia0.dic", WordSide::indonesian},
                              std::pair{"lampung0.dic", WordSide::lampung}}) {
        const std::vector<Record> shipped = records(file);
        const std::optional<CompiledShape> shape = findCompiledShape(shipped);
        ASSERT_TRUE(shape) << file;
        const std::span<const Record> all(shipped);
        const auto cutting =
            all.subspan(shape->cuttingBegin, shape->wordsBegin - shape->cuttingBegin);
        // -mu is cut from Indonesian only, -lah both ways; each in lower and UPPER case.
        EXPECT_EQ(cutting.size(), side == WordSide::indonesian ? 4u : 2u) << file;
        const auto words = all.subspan(shape->wordsBegin, shape->wordsEnd - shape->wordsBegin);
        EXPECT_EQ(pairs(userWordRecords(*shipped_, side, cutting)), pairs(words)) << file;

        // The bracketing records do what bracketText does, on every character of the code page.
        std::string bytes;
        // Every code-page byte from 0x20 to 0xFF is followed by " Ab", so each character is
        // bracketed beside a word; decodeCp1252 turns the bytes into UTF-8.
        for (int b = 0x20; b < 0x100; ++b) {
            bytes += static_cast<char>(b);
            bytes += " Ab";
        }
        std::string text = decodeCp1252(bytes) + " \xE2\x98\xBA";  // and one outside it
        std::string bracketed = text;
        // Applies the bracketing records in file order, each over the whole text, passing
        // textLimitFor of the current size as replaceAll's limit.
        for (const Record& r : all.subspan(1, shape->cuttingBegin - 1)) {
            replaceAll(bracketed, r.find, r.replacement, textLimitFor(bracketed.size()));
        }
        EXPECT_EQ(bracketText(text), bracketed) << file;
    }
}

// A hand-written file lacks the compiled layout.
TEST_F(CompiledDictionaries, AHandMadeDictionaryHasNoShape) {
    const std::vector<Record> plain = parseDictionary("\"saya\",\"nyak\"\r\n").records;
    EXPECT_FALSE(findCompiledShape(plain));
    // A compiled file cut short before its closing records.
    std::vector<Record> cutShort = records("indonesia0.dic");
    // The full file's shape supplies wordsEnd, which the previous test shows is found; cutting
    // there drops the closing records, and without them no shape is recognized.
    cutShort.resize(findCompiledShape(cutShort)->wordsEnd);
    EXPECT_FALSE(findCompiledShape(cutShort));
}

// One row of the combined-translation table: the user list's contents, the starting flag, the
// source, and the expected final text and flag.
struct Row {
    const char* name;
    std::string userList;
    std::string flag;
    std::string source;
    std::string target;
    std::string flagAfter;
};

// "A longer shipped phrase" shows that "rumah sakit" still becomes "Nuwo sakik" though the user
// maps rumah to lamban. In the swap row, "lamban" is no Indonesian word, so the text comes out
// unchanged; the swap to "1" reads the user's list right to left, giving "rumah".
TEST_F(CompiledDictionaries, CombinedTranslation) {
    const std::vector<Row> rows = {
        {"no list: the shipped words", "", "0", "Rumah saya", "Nuwo nyak", "0"},
        {"user beats shipped in three letter cases", "rumah\tlamban\n", "0", "rumah, Rumah; RUMAH",
         "lamban, Lamban; LAMBAN", "0"},
        {"a longer shipped phrase beats a user word", "rumah\tlamban\n", "0", "Rumah sakit",
         "Nuwo sakik", "0"},
        {"a user phrase beats shipped words", "rumah saya\tnuwo keu\n", "0",
         "rumah saya RUMAH SAYA", "nuwo keu NUWO KEU", "0"},
        {"whole words only", "ma\tmu\n", "0", "ma rumah", "mu nuwo", "0"},
        {"Lampung to Indonesian, read right to left", "rumah\tlamban\n", "1", "Lamban sakik",
         "Rumah sakit", "1"},
        {"user beats shipped from Lampung", "tempat\tnuwo\n", "1", "nuwo NUWO", "tempat TEMPAT",
         "1"},
        {"unchanged text still swaps, into the user's words", "rumah\tlamban\n", "0", "lamban",
         "rumah", "1"},
        {"a word kept as it is still overrides", "bank\tbank\n", "0", "bank saya", "bank nyak",
         "0"},
        {"a key that ends like a cut suffix, alone and with it", "jamu\tjamuy\n", "0",
         "jamu jamumu", "jamuy jamuy meu", "0"},
        {"letters outside ASCII", "kafé\tkopi\nÉlan\tsemangat\n", "0", "KAFÉ élan", "KOPI semangat",
         "0"},
        {"translations keep their letters as written", "jakarta\tJakarta\n", "0", "jakarta JAKARTA",
         "Jakarta JAKARTA", "0"},
        {"broken lines are skipped, the rest applies", "rumah lamban\nrumah\tlamban\n", "0",
         "rumah", "lamban", "0"},
    };
    for (const Row& row : rows) {
        // Each row overwrites mine.tsv, so no row sees another row's list.
        folder_->write("mine.tsv", row.userList);
        // dictionariesIn loads the copied files, and userWordsSupplement joins mine.tsv to
        // whichever dictionary each pass loads.
        const TranslationReport report =
            translateWithAutoSwap(row.source, row.flag, dictionariesIn(folder_->path()),
                                  userWordsSupplement(*folder_ / "mine.tsv"));
        // Only the last pass is checked, so rows that swap are judged on the swapped pass and its
        // flag "1".
        EXPECT_EQ(report.passes.back().text, row.target) << row.name;
        EXPECT_EQ(report.passes.back().flag, row.flagAfter) << row.name;
    }
}

TEST_F(CompiledDictionaries, NoticesNameSkippedLinesAndUncombinableDictionaries) {
    folder_->write("mine.tsv", "rumah lamban\nrumah\tlamban\n");
    const RecordSupplement supplement = userWordsSupplement(*folder_ / "mine.tsv");
    std::vector<Record> shipped = records("indonesia0.dic");
    // The supplement takes a direction and the records it extends in place, and returns the
    // problems it met.
    EXPECT_EQ(told(supplement(kIndonesianToLampung, shipped), Audience::commandLine),
              std::vector<std::string>{
                  "user_words.tsv line 1: no tab between the word and its translation; the line "
                  "is skipped"});
    // A plain dictionary has no compiled shape, so the list is refused; comparing with the copy in
    // before shows its records are untouched.
    std::vector<Record> plain = parseDictionary("\"rumah\",\"nuwo\"\r\n").records;
    const std::vector<Record> before = plain;
    EXPECT_EQ(told(supplement(kIndonesianToLampung, plain), Audience::commandLine).back(),
              "your word list is not applied: indonesia0.dic is not laid out like the shipped "
              "dictionaries");
    EXPECT_EQ(pairs(plain), pairs(before));

    // An unreadable list leaves the shipped records alone and says so.
    std::filesystem::create_directories(*folder_ / "folder.tsv");
    const RecordSupplement unreadable = userWordsSupplement(*folder_ / "folder.tsv");
    std::vector<Record> kept = records("indonesia0.dic");
    const std::vector<std::string> notices =
        told(unreadable(kIndonesianToLampung, kept), Audience::commandLine);
    ASSERT_EQ(notices.size(), 1u);
    // rfind at position 0 tests for the prefix only, since the rest carries the system's reason.
    EXPECT_EQ(notices[0].rfind("cannot read your word list ", 0), 0u) << notices[0];
    EXPECT_EQ(pairs(kept), pairs(records("indonesia0.dic")));
    // The window says why in its own words, never the system's English.
    const std::vector<std::string> inWindow = told(
        userWordsSupplement(*folder_ / "folder.tsv")(kIndonesianToLampung, kept), Audience::window);
    ASSERT_EQ(inWindow.size(), 1u);
    // The window's notice is in Indonesian and names the path, followed by its own reason for a
    // folder.
    EXPECT_EQ(inWindow[0], "Kamus saya tidak dapat dibaca: " + (*folder_ / "folder.tsv").string() +
                               ": yang dipilih adalah folder, bukan file");
#ifndef _WIN32
    // A folder on the way that leads round in a circle is a list that cannot be read, not an
    // empty one.
    std::filesystem::create_symlink("loop", *folder_ / "loop");
    const std::vector<std::string> looped = told(
        userWordsSupplement(*folder_ / "loop/tarvo/user_words.tsv")(kIndonesianToLampung, kept),
        Audience::window);
    ASSERT_EQ(looped.size(), 1u);
    EXPECT_NE(looped[0].find(": tautan simbolik pada jalurnya berputar-putar"), std::string::npos)
        << looped[0];
#endif
}

TEST_F(CompiledDictionaries, UserRecordsCarryTheirListsLines) {
    folder_->write("lines.tsv", "# mine\nrumah\tlamban\n\nmakan\tmengan\n");
    const RecordSupplement supplement = userWordsSupplement(*folder_ / "lines.tsv");
    std::vector<Record> combined = records("indonesia0.dic");
    supplement(kIndonesianToLampung, combined);
    // Only hits from user records are gathered below; hits from shipped records are ignored.
    Substitution result = substitute("rumah makan", combined);
    EXPECT_EQ(result.text, "lamban mengan");
    std::set<std::size_t> userLines;
    for (const RecordHit& hit : result.hits) {
        if (hit.source == RecordSource::userWords) {
            userLines.insert(hit.line);
        }
    }
    // The lines are counted from the list's first line, comments and blanks included.
    EXPECT_EQ(userLines, (std::set<std::size_t>{2, 4}));
}

}  // namespace
}  // namespace tarvo
