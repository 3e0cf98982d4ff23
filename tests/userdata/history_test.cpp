/*
 * Tests the history store. encodeHistory and decodeHistory handle a versioned, tab-separated text
 * with escapes and refuse damaged bytes with a worded reason. History loads a file, keeps the
 * newest entries within a count and a byte limit, and writes the file on each add. It reports
 * missing, damaged and unreadable files through LoadReport: a damaged file is moved aside, and an
 * unreadable one is never replaced while entries still collect in memory. Two History objects or
 * two processes sharing a file must not lose each other's entries.
 */
#include "userdata/history.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <set>
#include <string>
#include <vector>

#include "core/file_io.h"
#include "tests/support/temp_folder.h"

namespace tarvo {
namespace {

using testing::TempFolder;

TEST(HistoryFile, RoundTripsEveryTextWhole) {
    // The entries hold tabs, line breaks, CR, backslashes (with text that looks like an escape),
    // UTF-8, empty texts and a negative time, so every escape path is exercised.
    const std::vector<HistoryEntry> entries = {
        {1765950000, "0", "saya makan nasi", "nyak mengan mei"},
        {1765950001, "1", "tab\there, line\nbreak, cr\r, back\\slash \\n", "x\\ty"},
        {1765950002, "0", "caf\xc3\xa9 \xe2\x80\x9chalo\xe2\x80\x9d", ""},
        {-5, "1", "", "\t\n\r\\"},
    };
    // The expected 5 line feeds are the header line plus one per entry.
    const std::string bytes = encodeHistory(entries);
    Problem why{Message::count};
    const auto decoded = decodeHistory(bytes, &why);
    // The reason is rendered for the window only as the message when decoding fails.
    ASSERT_TRUE(decoded) << problemText(why, Audience::window);
    EXPECT_EQ(*decoded, entries);
    // One entry a line: no text's line break may split an entry.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 5);
}

// Each damaged input must be refused, and its window text must contain the given fragment. The
// cases cover an empty file, a wrong first line, a last line without a newline, too few or too
// many columns, a bad time, a bad second column, unknown or trailing backslash escapes, and
// invalid UTF-8. For the last case, the header is 16 bytes and "12\t0\t" adds 5, so \xff is byte
// 22 counting from 1.
TEST(HistoryFile, DamagedBytesAreRefusedWithAReason) {
    const std::string head = "tarvo-history 1\n";
    const struct {
        std::string bytes;
        std::string reason;
    } cases[] = {
        {"", "file kosong"},
        {"something else\n", "baris pertama"},
        {head + "12\t0\tsaya", "terpotong"},
        {head + "12\t0\tsaya\n", "baris 2 memuat kurang dari empat kolom"},
        {head + "12\t0\ta\tb\tc\n", "lebih dari empat kolom"},
        {head + "soon\t0\ta\tb\n", "waktu yang sah"},
        {head + "\t0\ta\tb\n", "waktu yang sah"},
        {head + "12\t2\ta\tb\n", "arah yang sah"},
        {head + "12\t0\ta\\x\tb\n", "tidak dikenal"},
        {head + "12\t0\ta\tb\\\n", "tidak dikenal"},
        {head + "12\t0\t\xff\tb\n", "bita ke-22 bukan UTF-8"},
    };
    for (const auto& c : cases) {
        Problem problem{Message::count};
        EXPECT_FALSE(decodeHistory(c.bytes, &problem)) << c.bytes;
        const std::string why = problemText(problem, Audience::window);
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.bytes << " -> " << why;
    }
    // A header alone is a valid empty history, and the problem pointer may be null.
    EXPECT_TRUE(decodeHistory(head, nullptr));
}

TEST(History, KeepsTheNewestWithinTheLimitsAndWritesEachChange) {
    TempFolder folder;
    const auto file = folder / "data/history.tsv";
    // A file over the limit (as an older build might leave it) is cut to it on loading.
    std::vector<HistoryEntry> many;
    // This writes kHistoryEntries + 4 entries, times 0 upward. Loading keeps the newest
    // kHistoryEntries, so "kalimat 4" is the oldest left. One more add pushes that out, leaving
    // "kalimat 5" last.
    for (int i = 0; i < int(kHistoryEntries) + 4; ++i) {
        many.push_back({i, i % 2 ? "1" : "0", "kalimat " + std::to_string(i), "terjemah"});
    }
    std::filesystem::create_directories(file.parent_path());
    folder.write("data/history.tsv", encodeHistory(many));
    History history(file);
    ASSERT_EQ(history.load().outcome, History::LoadReport::Outcome::loaded);
    EXPECT_EQ(history.newestFirst().size(), kHistoryEntries);
    history.add({9999, "1", "kalimat " + std::to_string(kHistoryEntries + 4), "terjemah"});
    const auto newest = history.newestFirst();
    ASSERT_EQ(newest.size(), kHistoryEntries);
    EXPECT_EQ(newest.front().source, "kalimat " + std::to_string(kHistoryEntries + 4));
    EXPECT_EQ(newest.back().source, "kalimat 5");

    // A second History on the same file sees exactly the list the add produced, since each add is
    // written at once.
    History again(file);
    EXPECT_EQ(again.load().outcome, History::LoadReport::Outcome::loaded);
    EXPECT_EQ(again.newestFirst(), newest);

    // Huge texts (an opened document) push the oldest out by size, never the newest.
    const std::string big(kHistoryBytes / 3, 'a');
    for (int i = 0; i < 4; ++i) {
        again.add({1000 + i, "0", big, "b"});
    }
    const auto sized = again.newestFirst();
    EXPECT_EQ(sized.size(), 2u);
    EXPECT_EQ(sized.front().time, 1003);
    // An entry larger than the whole limit is still kept, alone, since the newest is never
    // dropped.
    again.add({2000, "0", std::string(kHistoryBytes + 10, 'c'), ""});
    EXPECT_EQ(again.newestFirst().size(), 1u);
}

// Matches ignore case and look in both source and translation, so "SAYA" finds entries 1 and 2.
// The empty query returns everything, newest first.
TEST(History, SearchesSourceAndTranslationNewestFirst) {
    TempFolder folder;
    History history(folder / "history.tsv");
    history.add({1, "0", "Saya makan", "nyak mengan"});
    history.add({2, "1", "nyak minum", "saya minum"});
    history.add({3, "0", "rumah", "lamban"});
    auto times = [](const std::vector<HistoryEntry>& entries) {
        std::vector<std::int64_t> t;
        for (const auto& e : entries) {
            t.push_back(e.time);
        }
        return t;
    };
    EXPECT_EQ(times(history.search("SAYA")), (std::vector<std::int64_t>{2, 1}));
    EXPECT_EQ(times(history.search("lamban")), (std::vector<std::int64_t>{3}));
    EXPECT_EQ(times(history.search("")), (std::vector<std::int64_t>{3, 2, 1}));
    EXPECT_TRUE(history.search("tidak ada").empty());
}

// Loading a damaged file must name the bad line, move the file to report.setAside with its bytes
// unchanged, leave nothing at the old path and start with an empty list.
TEST(History, ADamagedFileIsSetAsideAndNothingIsLost) {
    TempFolder folder;
    const auto file = folder / "history.tsv";
    const std::string damaged = "tarvo-history 1\nnot an entry\n";
    folder.write("history.tsv", damaged);
    History history(file);
    const auto report = history.load();
    EXPECT_EQ(report.outcome, History::LoadReport::Outcome::damaged);
    ASSERT_TRUE(report.damage.has_value());
    EXPECT_NE(problemText(*report.damage, Audience::window).find("baris 2"), std::string::npos);
    ASSERT_FALSE(report.setAside.empty());
    EXPECT_EQ(readWholeFile(report.setAside), damaged);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(history.newestFirst().empty());
    // The history goes on in a fresh file.
    history.add({5, "0", "a", "b"});
    // The fresh file written by that add loads cleanly with just the one entry.
    History again(file);
    EXPECT_EQ(again.load().outcome, History::LoadReport::Outcome::loaded);
    EXPECT_EQ(again.newestFirst().size(), 1u);
}

TEST(History, MissingAndUnwritableFilesAreReportedNotFatal) {
    TempFolder folder;
    History missing(folder / "none.tsv");
    // A missing file has its own outcome rather than being damaged or unreadable.
    EXPECT_EQ(missing.load().outcome, History::LoadReport::Outcome::missing);

    // A file that cannot be read is told in the window's words and never overwritten: it may
    // still hold every past translation.
    History folderInstead(folder.path());
    const auto unreadable = folderInstead.load();
    EXPECT_EQ(unreadable.outcome, History::LoadReport::Outcome::unreadable);
    ASSERT_TRUE(unreadable.readError.has_value());
    EXPECT_EQ(fileProblemText(*unreadable.readError, Audience::window),
              "yang dipilih adalah folder, bukan file");

    // A file where the folder should be: the write fails, the entry stays for this run.
    folder.write("blocker", "x");
    // "blocker" is a file, so the history's folder cannot be made there.
    History blocked(folder / "blocker/history.tsv");
    EXPECT_THROW(blocked.add({1, "0", "a", "b"}), FileError);
    EXPECT_EQ(blocked.newestFirst().size(), 1u);
}

TEST(History, AFileThatCannotBeReadIsNeverReplaced) {
    // Far larger than the history ever writes, so it is not read; it is still the user's file.
    TempFolder folder;
    const auto file = folder / "history.tsv";
    // One text twice kHistoryBytes long makes the file larger than load will read.
    const std::string kept =
        encodeHistory(std::vector<HistoryEntry>{{7, "1", std::string(2 * kHistoryBytes, 'a'), ""}});
    folder.write("history.tsv", kept);
    History history(file);
    const auto report = history.load();
    EXPECT_EQ(report.outcome, History::LoadReport::Outcome::unreadable);
    ASSERT_TRUE(report.readError.has_value());
    EXPECT_EQ(fileProblemText(*report.readError, Audience::window), "file terlalu besar");
    EXPECT_NO_THROW(history.add({8, "0", "saya", "nyak"}));
    EXPECT_EQ(history.newestFirst().size(), 1u);
    // The file is read with a limit large enough for its size, to show the add left it byte for
    // byte.
    EXPECT_EQ(readWholeFile(file, 4 * kHistoryBytes), kept);
}

// a and b both load an empty history before either adds. Because add takes in what the other wrote
// to the file, a ends with all three entries, newest first.
TEST(History, TwoWindowsAddingInTurnLoseNothing) {
    TempFolder folder;
    const auto file = folder / "data/history.tsv";
    History a(file);
    History b(file);
    a.load();
    b.load();
    a.add({1, "0", "saya", "nyak"});
    b.add({2, "0", "makan", "mengan"});
    a.add({3, "1", "nyak", "saya"});
    auto sources = [](const std::vector<HistoryEntry>& entries) {
        std::vector<std::string> out;
        for (const HistoryEntry& entry : entries) {
            out.push_back(entry.source);
        }
        return out;
    };
    const std::vector<std::string> all = {"nyak", "makan", "saya"};
    EXPECT_EQ(sources(a.newestFirst()), all);
    History again(file);
    again.load();
    EXPECT_EQ(sources(again.newestFirst()), all);
    // Reading again shows what the other window added meanwhile.
    b.load();
    EXPECT_EQ(sources(b.newestFirst()), all);
}

#ifndef _WIN32
// Two windows starting at once: one may read the history at the very moment the other writes
// it first, and must neither take it for unreadable nor lose what either adds. Several rounds,
// since the moment is short.
TEST(History, TwoProcessesAddingAtOnceLoseNothing) {
    // Adds per process in each round; the final check expects twice this many distinct sources.
    constexpr int kEach = 60;
    using Outcome = History::LoadReport::Outcome;
    // Whether every read and write saw the file as it is (none taken for unreadable).
    auto addMany = [&](const std::filesystem::path& file, const std::string& who) {
        History history(file);
        // Besides the load outcome, the history must still be saving to its file after loading.
        bool saw = history.load().outcome != Outcome::unreadable && history.savesToFile();
        for (int i = 0; i < kEach; ++i) {
            // The add comes first and `&& saw` last, so every add runs even after one has failed.
            saw = history.add({i, "0", who + std::to_string(i), "x"}).outcome !=
                      Outcome::unreadable &&
                  saw;
        }
        return saw;
    };
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TempFolder folder;
        const auto file = folder / "data/history.tsv";
        // The child runs the same adds and reports through its exit status: 0 for all seen, 2 for
        // a read taken as unreadable, 1 for an exception. _exit skips the test framework's exit
        // handling in the child process.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int status = 0;
            try {
                status = addMany(file, "anak ") ? 0 : 2;
            } catch (...) {
                status = 1;
            }
            ::_exit(status);
        }
        EXPECT_TRUE(addMany(file, "induk "));
        int status = -1;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        History again(file);
        ASSERT_EQ(again.load().outcome, Outcome::loaded);
        std::set<std::string> sources;
        for (const HistoryEntry& entry : again.newestFirst()) {
            sources.insert(entry.source);
        }
        // Every one of the 2 × kEach distinct sources must be in the file, so neither process
        // overwrote the other's adds.
        EXPECT_EQ(sources.size(), 2u * kEach);
    }
}

TEST(History, AFolderThatLeadsRoundInACircleIsToldNotTakenForNoHistory) {
    TempFolder folder;
    // The link named "loop" points to itself, so resolving any path through it fails rather than
    // finding no file.
    std::filesystem::create_symlink("loop", folder / "loop");
    History history(folder / "loop/tarvo/history.tsv");
    const auto report = history.load();
    EXPECT_EQ(report.outcome, History::LoadReport::Outcome::unreadable);
    ASSERT_TRUE(report.readError.has_value());
    EXPECT_EQ(fileProblemText(*report.readError, Audience::window),
              "tautan simbolik pada jalurnya berputar-putar atau terlalu banyak");
}
#endif

}  // namespace
}  // namespace tarvo
