// Runs the real tarvo-translate as a user would: bytes in, bytes out, exit status.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <thread>

#include "core/file_io.h"
#include "core/version.h"
#include "tests/support/build_paths.h"
#include "tests/support/temp_folder.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;

// What a finished child left: its exit status, or -1 when it did not exit normally or could not be
// started, and everything it wrote to standard output and standard error.
struct ProcessResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Reads until end of file or a failed read, then closes the descriptor. A pipe reaches end of file
// only once every write end is closed, which is why run closes the parent's copies of the child's
// ends before draining.
std::string drain(int fd) {
    std::string bytes;
    char chunk[4096];
    ssize_t n;
    while ((n = ::read(fd, chunk, sizeof chunk)) > 0) {
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

// Where the child's standard input comes from or its standard output goes, instead of a pipe.
struct Redirect {
    const char* inputFrom = nullptr;  // a file to read instead of `input`
    const char* outputTo = nullptr;   // a file to write instead of the captured pipe
    bool closeOutput = false;         // standard output closed
};

// Starts program with args as argv[1] onward, feeds it input and collects both outputs, then waits
// for it. Three threads keep the pipes moving at once: the writer fills standard input, a reader
// empties standard error and the calling thread empties standard output. The child therefore never
// blocks on one full pipe while the test waits on another. If the pipes cannot be made, the test
// fails and the default result comes back.
ProcessResult run(const fs::path& program, std::vector<std::string> args, const std::string& input,
                  Redirect redirect = {}) {
    // A child that ends without reading all its input (a missing dictionary, say) closes the pipe
    // the writer thread may still be writing to: that write must fail with EPIPE, not end the
    // test process. The child, the program under test, gets the default back.
    ::signal(SIGPIPE, SIG_IGN);
    int in[2], out[2], err[2];
    if (::pipe(in) || ::pipe(out) || ::pipe(err)) {
        ADD_FAILURE() << "pipe";
        return {};
    }
    // A program that does not read its input may end before the writer below is done: the
    // write must fail with EPIPE here, not end the test program. The child gets the default.
    ::signal(SIGPIPE, SIG_IGN);
    pid_t pid = ::fork();
    // In the child, the pipe ends become descriptors 0, 1 and 2, and all six original descriptors
    // are closed, so each pipe is held only by the child's standard descriptor and the parent's
    // end.
    if (pid == 0) {
        ::signal(SIGPIPE, SIG_DFL);
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) {
            ::close(fd);
        }
        // These come after the pipes are connected, so a file named here replaces the pipe on that
        // descriptor.
        if (redirect.inputFrom != nullptr) {
            ::dup2(::open(redirect.inputFrom, O_RDONLY), 0);
        }
        if (redirect.outputTo != nullptr) {
            ::dup2(::open(redirect.outputTo, O_WRONLY), 1);
        }
        // With descriptor 1 closed, the program's writes to standard output fail with EBADF, which
        // the closed-output cases expect to see reported.
        if (redirect.closeOutput) {
            ::close(1);
        }
        // execv wants pointers to mutable characters, which is why args is taken by value and the
        // child points into its own copy; argv[0] is the program's path, and the list ends with a
        // null pointer.
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (std::string& a : args) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    // The parent has just closed its copies of the child's ends; otherwise drain would never see
    // end of file on out[0] and err[0]. Closing in[1] once the input is written, or once a write
    // fails because the child stopped reading, ends the child's standard input.
    std::thread writer([&] {
        std::size_t done = 0;
        while (done < input.size()) {
            ssize_t n = ::write(in[1], input.data() + done, input.size() - done);
            if (n <= 0) {
                break;
            }
            done += static_cast<std::size_t>(n);
        }
        ::close(in[1]);
    });
    ProcessResult result;
    std::thread errReader([&] { result.err = drain(err[0]); });
    result.out = drain(out[0]);
    errReader.join();
    writer.join();
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child killed by a signal has no exit status and is reported as -1.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

class Cli : public ::testing::Test {
protected:
    // Each test gets its own data folder and its own copy of the program, with two small
    // dictionaries beside it: indonesia0.dic maps saya and makan to nyak and mengan, and
    // lampung0.dic does the reverse.
    void SetUp() override {
        folder_ = temp_.path();
        // The user's data folder of this test alone.
        ::setenv("XDG_DATA_HOME", (folder_ / "data").c_str(), 1);
        // A program folder of our own, so the tests never depend on the shipped dictionaries.
        program_ = folder_ / "tarvo-translate";
        // The copy runs from the temporary folder, so the dictionaries next to it are the ones
        // written below.
        fs::copy_file(testing::programDir() / "tarvo-translate", program_);
        write("indonesia0.dic", "\"saya\",\"nyak\"\r\n\"makan\",\"mengan\"\r\n");
        write("lampung0.dic", "\"nyak\",\"saya\"\r\n\"mengan\",\"makan\"\r\n");
    }
    // Writes through the program's own atomic writer and returns the path, so a test can pass it
    // straight on as an argument.
    fs::path write(const std::string& name, const std::string& bytes) {
        writeFileAtomically(folder_ / name, bytes);
        return folder_ / name;
    }
    ProcessResult translate(std::vector<std::string> args, const std::string& input,
                            Redirect redirect = {}) {
        return run(program_, std::move(args), input, redirect);
    }

    testing::TempFolder temp_;
    fs::path folder_;
    fs::path program_;
};

TEST_F(Cli, DictionaryModeAppliesExactlyThatFile) {
    fs::path dic = write("d.dic", "\"a\",\"b\"\r\n\"b\",\"c\"\r\n007,\"tujuh\"\r\n\"x\",\"\"");
    ProcessResult r = translate({"--dictionary", dic.string()}, "ab 007\nx");
    EXPECT_EQ(r.status, 0);
    // Records apply in file order, each to the result of those before it, so "ab" becomes "bb" and
    // then "cc". The record "x" to "" removes the last x, leaving the input's own line end as the
    // last byte.
    EXPECT_EQ(r.out, "cc 00tujuh\n");  // nothing added, nothing stripped
    EXPECT_EQ(r.err, "");

    // No automatic swap in this mode, even when nothing changed.
    r = translate({"--dictionary", dic.string()}, "zzz");
    // zzz comes out unchanged and nothing is swapped: with --dictionary that one file is the whole
    // translation.
    EXPECT_EQ(r.out, "zzz");
    EXPECT_EQ(r.err, "");
}

TEST_F(Cli, ExplainListsTheRecordsThatChangedTheText) {
    fs::path dic = write("d.dic", "\"a\",\"b\"\r\n\"q\",\"r\"\r\n\"b\",\"c\"\r\n");
    ProcessResult r = translate({"--dictionary", dic.string(), "--explain"}, "aab");
    // In "aab" the first record turns two a's into b, making "bbb", and the third turns all three
    // b's into c. The q record matched nothing and is not listed.
    EXPECT_EQ(r.out, "ccc");
    EXPECT_EQ(r.err,
              dic.string() + ":1: \"a\" -> \"b\" x2\n" + dic.string() + ":3: \"b\" -> \"c\" x3\n");
}

TEST_F(Cli, ExplainShowsWordRecordsEscapedAndAllOfThemOnRequest) {
    // Bracket the letters a and b, join the brackets, translate the word "ab", clear the marks.
    fs::path dic = write("marked.dic",
                         "\"a\",\"\x01"
                         "a\x02\"\r\n\"b\",\"\x01"
                         "b\x02\"\r\n\"\x02\x01\",\"\"\r\n"
                         "\"\x01"
                         "ab\x02\",\"x\\y\"\r\n\"\x01\",\"\"\r\n\"\x02\",\"\"\r\n");
    const std::string path = dic.string();
    ProcessResult r = translate({"--dictionary", path, "--explain"}, "ab ba");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "x\\y ba");
    // Plain --explain names only the record that turned "ab" into "x\y". Control bytes are shown
    // as \x escapes and the backslash is doubled.
    EXPECT_EQ(r.err, path + ":4: \"\\x01ab\\x02\" -> \"x\\\\y\" x1\n");

    // =all lists all six records in file order, with how often each matched.
    r = translate({"--dictionary", path, "--explain=all"}, "ab ba");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, path + ":1: \"a\" -> \"\\x01a\\x02\" x2\n" +      //
                         path + ":2: \"b\" -> \"\\x01b\\x02\" x2\n" +  //
                         path + ":3: \"\\x02\\x01\" -> \"\" x2\n" +    //
                         path + ":4: \"\\x01ab\\x02\" -> \"x\\\\y\" x1\n" + path +
                         ":5: \"\\x01\" -> \"\" x1\n" +  //
                         path + ":6: \"\\x02\" -> \"\" x1\n");

    r = translate({"--dictionary", path, "--explain=some"}, "ab");
    // An unknown --explain value is refused before any output is written.
    EXPECT_NE(r.status, 0);
    EXPECT_EQ(r.out, "");
}

TEST_F(Cli, UnknownListsUntranslatedWordsMostFrequentFirst) {
    ProcessResult r = translate({"--unknown"}, "saya makan ikan, nasi nasi. ikan nasi");
    EXPECT_EQ(r.status, 0);
    // A count, a tab and the word, most frequent first: nasi three times, ikan twice. saya and
    // makan are in the dictionary and are never listed, and the comma and full stop are not part
    // of a word.
    EXPECT_EQ(r.out, "3\tnasi\n2\tikan\n");
    EXPECT_EQ(r.err, "");

    // Text in the other language: listed against the dictionary the direction swapped to.
    r = translate({"--unknown"}, "nyak mengan durian");
    EXPECT_EQ(r.status, 0);
    // "nyak" and "mengan" are no keys of indonesia0.dic, so nothing changes and the direction
    // swaps; against lampung0.dic only durian is unknown.
    EXPECT_EQ(r.out, "1\tdurian\n");

    // With one dictionary file: the words that came out unchanged.
    fs::path dic = write("d.dic", "\"makan\",\"mengan\"\r\n");
    r = translate({"--dictionary", dic.string(), "--unknown"}, "saya makan");
    EXPECT_EQ(r.status, 0);
    // makan is d.dic's only record, so saya, which came out unchanged, is listed.
    EXPECT_EQ(r.out, "1\tsaya\n");

    r = translate({"--unknown"}, "saya makan");
    EXPECT_EQ(r.status, 0);
    // With every word known the output is empty, with no header and no zero count.
    EXPECT_EQ(r.out, "");

    // Numbers are never unknown words (the window leaves them unmarked too).
    r = translate({"--unknown"}, "saya 3 makan, 10.30 nasi");
    EXPECT_EQ(r.status, 0);
    // 3 and 10.30 are left out, so only nasi is listed.
    EXPECT_EQ(r.out, "1\tnasi\n");
}

TEST_F(Cli, TranslatesWithTheProgramFolderDictionariesAndSwapsOnce) {
    ProcessResult r = translate({}, "saya makan");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "nyak mengan");
    EXPECT_EQ(r.err, "");

    r = translate({}, "nyak mengan");
    EXPECT_EQ(r.out, "saya makan");
    EXPECT_NE(r.err.find("Lampung - Indonesia"), std::string::npos) << r.err;

    // With --to the direction is fixed, so nothing is said about it on standard error.
    r = translate({"--to", "indonesia"}, "nyak");
    EXPECT_EQ(r.out, "saya");
    EXPECT_EQ(r.err, "");
}

TEST_F(Cli, ReadsNamedFilesAsOneText) {
    fs::path one = write("one.txt", "saya ");
    fs::path two = write("two.txt", "makan\n");
    // The files are joined in order before translating, so the space ending one.txt still
    // separates the words, and the line end of two.txt is kept.
    ProcessResult r = translate({one.string(), two.string()}, "");
    EXPECT_EQ(r.out, "nyak mengan\n");
}

TEST_F(Cli, ProblemsAreOneClearLine) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string input;
        int status;
        std::string errContains;
        std::string out;
    };
    fs::path shifted = write("shifted.dic", "\"saya\",\"nyak\"\r\n\r\n");
    const std::string missing = (folder_ / "missing.dic").string();
    // Status 1 is for a failure while working and 2 for a wrong command line. In "abc\xE9" the
    // letters take offsets 0 to 2, and the byte 0xE9 at offset 3 begins a multi-byte UTF-8
    // sequence that the input ends before completing.
    const Case cases[] = {
        {"missing dictionary",
         {"--dictionary", missing},
         "saya",
         1,
         "cannot read dictionary " + missing + ": No such file or directory",
         ""},
        {"dictionary is a folder",
         {"--dictionary", folder_.string()},
         "saya",
         1,
         "is a folder, not a file",
         ""},
        {"input not UTF-8",
         {},
         "abc\xE9",
         1,
         "standard input is not UTF-8 text (byte offset 3)",
         ""},
        {"input file missing", {missing}, "", 1, "cannot read " + missing, ""},
        {"dictionary ends inside a record",
         {"--dictionary", shifted.string()},
         "saya",
         0,
         "warning: " + shifted.string() + " ends inside a record on line 2",
         "nyak"},
        {"file name holding a line break",
         {"--dictionary", missing + "\nsecond line"},
         "saya",
         1,
         "cannot read dictionary " + missing + "\\nsecond line: No such file",
         ""},
        {"text argument not UTF-8",
         {"--text", "abc\xE9"},
         "",
         1,
         "the text given with --text is not UTF-8 text (byte offset 3)",
         ""},
        // Usage errors: exit status 2, one line.
        {"unknown direction", {"--to", "jawa"}, "saya", 2, "--to: jawa not in", ""},
        {"empty dictionary name", {"--dictionary", ""}, "saya", 2, "--dictionary: an empty", ""},
        {"empty lint name", {"--lint", ""}, "saya", 2, "--lint: an empty file name", ""},
        {"empty input file name", {""}, "saya", 2, "an empty file name", ""},
        {"unknown option", {"--frobnicate"}, "saya", 2, "--frobnicate", ""},
        {"text and files together", {"--text", "saya", "in.txt"}, "", 2, "--text", ""},
        {"lint and text together", {"--lint", "d.dic", "--text", "x"}, "", 2, "--", ""},
        // Checking a file translates nothing: a listing asked for beside it is refused.
        {"lint and unknown together", {"--lint", "d.dic", "--unknown"}, "", 2, "--unknown", ""},
        {"lint and explain together", {"--lint", "d.dic", "--explain"}, "", 2, "--explain", ""},
        {"option without its value", {"--dictionary"}, "saya", 2, "--dictionary", ""},
    };
    for (const Case& c : cases) {
        ProcessResult r = translate(c.args, c.input);
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_NE(r.err.find(c.errContains), std::string::npos) << c.name << ": " << r.err;
        EXPECT_EQ(r.out, c.out) << c.name;
        // Exactly one line end: even a file name holding a line break must be shown escaped, as
        // \n, rather than splitting the message.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.name << ": " << r.err;
    }
}

TEST_F(Cli, TextArgumentIsTranslatedWithALineEnd) {
    struct Case {
        std::vector<std::string> args;
        std::string out;
    };
    fs::path dic = write("d.dic", "\"a\",\"b\"\r\n");
    // A line end is added after the translation unless the text already ends with one, so an empty
    // --text prints only a line end.
    const Case cases[] = {
        {{"-t", "saya makan"}, "nyak mengan\n"},
        {{"--text", "saya makan"}, "nyak mengan\n"},
        {{"--text=saya\n"}, "nyak\n"},  // a line end of its own is not doubled
        {{"--text", ""}, "\n"},
        {{"--dictionary", dic.string(), "-t", "aa"}, "bb\n"},
    };
    for (const Case& c : cases) {
        // Standard input is given but must not be read when -t is used; its words would show up in
        // the output if it were.
        ProcessResult r = translate(c.args, "standard input is not read");
        // The last argument labels each case, since that is where the cases differ.
        EXPECT_EQ(r.status, 0) << c.args.back() << ": " << r.err;
        EXPECT_EQ(r.out, c.out) << c.args.back();
    }
}

// Output that cannot be written is never a success; input too large to translate is refused
// before it is read whole.
TEST_F(Cli, FailingOutputAndEndlessInputAreErrors) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string input;
        Redirect redirect;
        int status;
        std::string err;
    };
    // Over 300 000 bytes, so its output is far longer than that of the short cases.
    const std::string big = write("big.txt", std::string(300'000, 's') + " saya\n").string();
    const std::string full = "cannot write the output: No space left on device";
    const std::string closed = "cannot write the output: Bad file descriptor";
    // /dev/full refuses every write with ENOSPC, so the failure has to be caught whether it comes
    // on the first write or a later one, and for help, version and lint output too.
    const Case cases[] = {
        {"short output to a full disk", {}, "saya", {nullptr, "/dev/full"}, 1, full},
        {"long output to a full disk", {big}, "", {nullptr, "/dev/full"}, 1, full},
        {"--text to a full disk", {"-t", "saya"}, "", {nullptr, "/dev/full"}, 1, full},
        {"help to a full disk", {"--help"}, "", {nullptr, "/dev/full"}, 1, full},
        {"version to a full disk", {"--version"}, "", {nullptr, "/dev/full"}, 1, full},
        {"lint findings to a full disk",
         {"--lint", write("e.dic", ",x\r\n").string()},
         "",
         {nullptr, "/dev/full"},
         2,
         full},
        {"closed output", {}, "saya", {nullptr, nullptr, true}, 1, closed},
        {"closed output, long text", {big}, "", {nullptr, nullptr, true}, 1, closed},
        {"endless standard input",
         {},
         "",
         {"/dev/zero"},
         1,
         "the input is larger than 256 MiB, the most one run translates"},
        {"endless standard input among files",
         {big, "-"},
         "",
         {"/dev/zero"},
         1,
         "the input is larger than 256 MiB"},
    };
    // /dev/zero never ends, so the program has to stop at its 256 MiB limit instead of reading on;
    // "-" names standard input among the files, after big.txt.
    for (const Case& c : cases) {
        ProcessResult r = translate(c.args, c.input, c.redirect);
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_TRUE(r.err.starts_with("tarvo-translate: " + c.err)) << c.name << ": " << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.name << ": " << r.err;
        // Nothing reaches standard output in any case, not even part of a translation.
        EXPECT_EQ(r.out, "") << c.name;
    }
}

#if defined(__SANITIZE_ADDRESS__)
// Set when the build uses AddressSanitizer, detected through GCC's macro or Clang's __has_feature.
#define TARVO_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARVO_ADDRESS_SANITIZER 1
#endif
#endif

TEST_F(Cli, OneLineForAnyFailureOfMemory) {
#ifdef TARVO_ADDRESS_SANITIZER
    GTEST_SKIP() << "the sanitizer needs more address space than the limit leaves";
#endif
    // A limit on the address space makes the allocation for the text fail.
    const std::string big = write("big.txt", std::string(64 << 20, 'a')).string();
    // Every a becomes aaaa, so the 64 MiB text would grow to 256 MiB, on top of the input held in
    // memory. ulimit -v caps the process's address space before exec, so an allocation fails, and
    // the program must report that in one line.
    fs::path dic = write("grow.dic", "\"a\",\"aaaa\"\r\n");
    const std::string command = "ulimit -v 400000; exec '" + program_.string() +
                                "' --dictionary '" + dic.string() + "' '" + big + "'";
    // exec replaces the shell, so the exit status and output are the program's own.
    ProcessResult r = run("/bin/sh", {"-c", command}, "");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "tarvo-translate: out of memory\n");
    EXPECT_EQ(r.out, "");
}

TEST_F(Cli, ProgramFolderDictionaryMissing) {
    fs::remove(folder_ / "indonesia0.dic");
    ProcessResult r = translate({}, "saya");
    // Without its dictionaries beside it the program exits with 1, names the missing file and
    // translates nothing.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("cannot read dictionary " + (folder_ / "indonesia0.dic").string()),
              std::string::npos);
    EXPECT_EQ(r.out, "");
}

TEST_F(Cli, RunawayDictionaryStopsWithAnError) {
    std::string file;
    // Forty records that each double every a would turn one byte into 2^40 bytes, one TiB; the
    // program must stop with an error instead.
    for (int i = 0; i < 40; ++i) {
        file += "\"a\",\"aa\"\r\n";
    }
    fs::path dic = write("grow.dic", file);
    ProcessResult r = translate({"--dictionary", dic.string()}, "a");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("keeps multiplying the text"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
}

TEST_F(Cli, UserWordsJoinTheShippedDictionariesUnlessLeftOut) {
    // The shipped dictionaries replace the small ones, so the user's word joins real data.
    for (const char* name : {"indonesia0.dic", "lampung0.dic"}) {
        fs::copy_file(testing::programDir() / name, folder_ / name,
                      fs::copy_options::overwrite_existing);
    }
    fs::create_directories(folder_ / "data/tarvo");
    write("data/tarvo/user_words.tsv", "zorglub\tbliksem\nbroken line\n");
    const std::string warning =
        "tarvo-translate: warning: user_words.tsv line 2: no tab between the word and its "
        "translation; the line is skipped\n";

    ProcessResult r = translate({}, "Zorglub ZORGLUB");
    EXPECT_EQ(r.status, 0);
    // The replacement follows the case of the text: Zorglub gives Bliksem and ZORGLUB gives
    // BLIKSEM.
    EXPECT_EQ(r.out, "Bliksem BLIKSEM");
    EXPECT_EQ(r.err, warning);

    r = translate({"--to", "indonesia"}, "bliksem");
    EXPECT_EQ(r.out, "zorglub");

    // Unchanged in the starting direction, so it swaps and the other direction knows it.
    r = translate({}, "bliksem");
    EXPECT_EQ(r.out, "zorglub");
    EXPECT_NE(r.err.find("Lampung - Indonesia"), std::string::npos) << r.err;

    r = translate({"--no-user-words"}, "zorglub");
    EXPECT_EQ(r.status, 0);
    // With --no-user-words the user's list is left out, so zorglub is unknown again.
    EXPECT_EQ(r.out, "zorglub");
    EXPECT_EQ(r.err.find("wordlist"), std::string::npos) << r.err;

    r = translate({"--dictionary", (folder_ / "indonesia0.dic").string()}, "zorglub");
    EXPECT_EQ(r.out, "zorglub");
    // With --dictionary only that file applies; standard error stays empty, with no warning from
    // the list.
    EXPECT_EQ(r.err, "");

    // Explaining names the user's own records by the list and its line.
    r = translate({"--explain"}, "zorglub");
    EXPECT_EQ(r.out, "bliksem");
    const std::string list = (folder_ / "data/tarvo/user_words.tsv").string();
    EXPECT_NE(r.err.find(list + ":1: \""), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("zorglub\\x02\" -> \"bliksem\" x1"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("indonesia0.dic:0:"), std::string::npos) << r.err;
}

TEST_F(Cli, HelpAndVersion) {
    ProcessResult r = translate({"--version"}, "");
    EXPECT_EQ(r.status, 0);
    // The version the build was given, the same the About window shows.
    EXPECT_EQ(r.out.rfind("tarvo-translate " TARVO_VERSION "\n", 0), 0u) << r.out;
    r = translate({"--help"}, "");
    EXPECT_EQ(r.status, 0);
    for (const char* wanted : {"--dictionary", "-t,--text", "Exit status: 0 success",
                               "2 a usage error", "With --lint: 0 no findings"}) {
        EXPECT_NE(r.out.find(wanted), std::string::npos) << wanted;
    }
    EXPECT_NE(r.out.find("--no-user-words"), std::string::npos);
}

}  // namespace
}  // namespace tarvo
