/*
 * Tests reading whole files and replacing them atomically: contents, mode, owner and group,
 * read-only marks and symbolic links must carry through a replacement, and a failed step must
 * leave the old file with no temporary file beside it. FailingCalls stands between the writer and
 * the system: it forwards each call but fails a chosen one with a chosen code, caps the size of
 * each write, and counts opens, closes and owner requests. Each test works in its own TempFolder
 * and often counts the folder's entries to show that nothing extra was left. Windows and POSIX
 * differ in what can be checked, so some tests branch or skip on _WIN32.
 */
#include "core/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "core/file_calls.h"
#include "core/utf8_path.h"
#include "tests/support/file_modes.h"
#include "tests/support/forwarding_file_calls.h"
#include "tests/support/system_codes.h"
#include "tests/support/temp_folder.h"

#ifdef _WIN32
#include <windows.h>

#endif

namespace tarvo {
namespace {

namespace fs = std::filesystem;

class FileIo : public ::testing::Test {
protected:
    testing::TempFolder temp_;
    // Initialized from temp_, which is declared first and so is already constructed.
    fs::path folder_ = temp_.path();
};

TEST_F(FileIo, WritesAtomicallyAndKeepsPermissions) {
    fs::path file = folder_ / "a.txt";
    // The length 10 keeps the embedded NUL and the bytes after it; built from the literal alone,
    // the string would stop at the NUL.
    writeFileAtomically(file, std::string("one\r\n\0two", 10));
    EXPECT_EQ(readWholeFile(file), std::string("one\r\n\0two", 10));

#ifdef _WIN32
    // What the file carries stays with it: here, being hidden.
    ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_HIDDEN));
    writeFileAtomically(file, "replaced");
    EXPECT_EQ(readWholeFile(file), "replaced");
    EXPECT_TRUE(GetFileAttributesW(file.c_str()) & FILE_ATTRIBUTE_HIDDEN);
#else
    ::chmod(file.c_str(), 0640);
    writeFileAtomically(file, "replaced");
    EXPECT_EQ(readWholeFile(file), "replaced");
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The 0640 set before the replacement must be on the new file.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
#endif
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(FileIo, RefusesWhatIsNotARegularReadableFile) {
    EXPECT_THROW(readWholeFile(folder_ / "missing"), FileError);
    try {
        readWholeFile(folder_);
        FAIL() << "a folder was read";
    } catch (const FileError& error) {
        EXPECT_EQ(error.reason(), "is a folder, not a file");
    }
    fs::path big = folder_ / "big";
    std::ofstream(big) << std::string(100, 'x');
    // The limit is inclusive: a 100-byte file is refused under 99 and read under 100.
    EXPECT_THROW(readWholeFile(big, 99), FileError);
    EXPECT_EQ(readWholeFile(big, 100).size(), 100u);
}

TEST_F(FileIo, AFifoOrADeviceIsNeverReplaced) {
#ifdef _WIN32
    GTEST_SKIP() << "no FIFOs to make here";
#else
    const fs::path fifo = folder_ / "pipa.tm_";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink("pipa.tm_", folder_ / "link");
    // The FIFO is written both by its own name and through a symbolic link to it. Either way it
    // must stay a FIFO, and the folder must still hold only the FIFO and the link.
    for (const fs::path& name : {fifo, folder_ / "link"}) {
        SCOPED_TRACE(name.string());
        try {
            writeFileAtomically(name, "x");
            ADD_FAILURE() << "a FIFO was replaced";
        } catch (const FileError& error) {
            EXPECT_EQ(error.kind(), FileProblem::notRegularFile);
        }
        EXPECT_TRUE(fs::is_fifo(fifo));
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 2);
#endif
}

TEST_F(FileIo, AHardLinkKeepsTheOldBytesAndTheNameGetsTheNew) {
#ifdef _WIN32
    GTEST_SKIP() << "the C++ library for Windows used here makes no hard links";
#else
    // Writing is atomic: a new file takes the name, so another name for the old file still
    // holds the old bytes, as the README says.
    const fs::path file = folder_ / "a.tm_";
    writeFileAtomically(file, "old");
    fs::create_hard_link(file, folder_ / "b.tm_");
    writeFileAtomically(file, "new");
    EXPECT_EQ(readWholeFile(file), "new");
    EXPECT_EQ(readWholeFile(folder_ / "b.tm_"), "old");
#endif
}

TEST_F(FileIo, FailedWriteNamesTheFileAndLeavesNothing) {
    fs::path file = folder_ / "no-such-folder" / "a.txt";
    try {
        writeFileAtomically(file, "x");
        FAIL() << "writing into a missing folder succeeded";
    } catch (const FileError& error) {
        // The error carries the path asked for, not that of a temporary file.
        EXPECT_EQ(error.path(), file);
#ifdef _WIN32
        EXPECT_EQ(error.reason(), systemErrorText(ERROR_PATH_NOT_FOUND));
#else
        EXPECT_EQ(error.reason(), "No such file or directory");
#endif
    }
    // Zero entries: not even a temporary file was left in the test folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 0);
}

// Names outside the system's narrow code page ("ŋ" is in none of the Western ones) must reach
// the file system unchanged, and come back unchanged in messages.
TEST_F(FileIo, NamesInAnyScriptReachTheFileSystemIntact) {
    // Names are built from UTF-8 and read back as UTF-8, so the check is on the name's characters
    // whatever the platform's native path encoding is.
    const fs::path folder = folder_ / pathFromUtf8("berkas-é/kata Lampung ŋ");
    fs::create_directories(folder);
    const fs::path file = folder / pathFromUtf8("terjemahan-é ŋ.txt");
    writeFileAtomically(file, "isi berkas");
    writeFileAtomically(file, "isi baru");
    EXPECT_EQ(readWholeFile(file), "isi baru");

    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.push_back(utf8FromPath(entry.path().filename()));
    }
    // A single name: the second write replaced the file instead of adding another.
    EXPECT_EQ(names, std::vector<std::string>{"terjemahan-é ŋ.txt"});

    try {
        readWholeFile(folder / pathFromUtf8("hilang-ŋ.txt"));
        FAIL() << "a missing file was read";
    } catch (const FileError& error) {
        // The message holds the folder and file names as given.
        EXPECT_NE(std::string(error.what()).find("kata Lampung ŋ"), std::string::npos)
            << error.what();
        EXPECT_NE(std::string(error.what()).find("hilang-ŋ.txt"), std::string::npos);
    }
}

namespace code = testing::system_code;
using testing::fileMode;
using testing::keptMode;
using testing::setFileMode;

// The system's calls, except that the one named fails with the given code; writes go at most
// `writeLimit` bytes at a time, and the `failOnWrite`th write is the one that fails.
class FailingCalls final : public testing::ForwardingFileCalls {
public:
    // The name of the call to fail; empty means none fails.
    std::string failing;
    int code = 0;
    // Counted from 1, so by default the first write fails.
    int failOnWrite = 1;
    // Each write passes on at most this many bytes, which forces the writer to go on after short
    // writes.
    std::size_t writeLimit = SIZE_MAX;
    // Successful createNew calls, and every close call; the tests expect the two counts to be
    // equal.
    int opened = 0;
    int closed = 0;
    // Each owner and group pair setOwner was asked for, in order, whether or not it failed.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ownersAsked;

    int status(const fs::path& path, FileStatus& status) override {
        return fail("status") ? code : real_.status(path, status);
    }
    int canWrite(const fs::path& path) override {
        return fail("canWrite") ? code : real_.canWrite(path);
    }
    int createNew(const fs::path& path, std::uint32_t permissions, Handle& handle) override {
        if (fail("createNew")) {
            return code;
        }
        int result = real_.createNew(path, permissions, handle);
        opened += result == 0;
        return result;
    }
    int write(Handle handle, const char* data, std::size_t size, std::size_t& written) override {
        // writes_ counts only while write is the failing call, so failOnWrite 3 lets two writes
        // through and fails the third.
        if (failing == "write" && ++writes_ == failOnWrite) {
            return code;
        }
        // A short write: written reports how much of the capped size went out, and the writer must
        // send the rest in further calls.
        return real_.write(handle, data, std::min(size, writeLimit), written);
    }
    int setPermissions(Handle handle, std::uint32_t permissions) override {
        return fail("setPermissions") ? code : real_.setPermissions(handle, permissions);
    }
    int setOwner(Handle handle, std::uint32_t owner, std::uint32_t group) override {
        ownersAsked.push_back({owner, group});
        return fail("setOwner") ? code : real_.setOwner(handle, owner, group);
    }
    int sync(Handle handle) override { return fail("sync") ? code : real_.sync(handle); }
    int close(Handle handle) override {
        // The handle is released whatever close reports, as the system does.
        ++closed;
        int result = real_.close(handle);
        // The close is counted even when a failure is reported for it, so opened and closed still
        // match.
        return fail("close") ? code : result;
    }
    int rename(const fs::path& from, const fs::path& to) override {
        return fail("rename") ? code : real_.rename(from, to);
    }

private:
    bool fail(const char* call) const { return failing == call; }
    int writes_ = 0;
};

TEST_F(FileIo, AFailingStepKeepsTheOldFileAndReportsTheSystemsReason) {
    struct Case {
        const char* call;
        int code;
        int failOnWrite;
        bool fileExists;
    };
    // With writeLimit 4096, the 10000-byte replacement takes three writes of 4096, 4096 and 1808
    // bytes, so failing the third comes after 8192 bytes are already written.
    const Case cases[] = {
        {"createNew", code::accessDenied, 1, true},
        {"createNew", code::quotaExceeded, 1, false},
        {"setPermissions", code::notPermitted, 1, true},
        {"write", code::diskFull, 1, true},
        {"write", code::diskFull, 3, true},  // after part of the bytes are written
        {"write", code::ioError, 2, false},
        {"sync", code::ioError, 1, true},
        {"close", code::ioError, 1, true},
        {"rename", code::otherDevice, 1, true},
        {"rename", code::accessDenied, 1, false},
    };
    const fs::perms mode = fs::perms(0640);
    const std::string old = "the old text\r\n";
    const std::string replacement(10000, 'n');
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.call) + " fails with " + std::to_string(c.code) +
                     (c.fileExists ? " over an existing file" : " for a new file"));
        // The folder is rebuilt for each case, so entry counts start from zero.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        fs::path file = folder_ / "doc.tm_";
        if (c.fileExists) {
            // The old file is made with the real calls; only the replacement goes through
            // FailingCalls.
            writeFileAtomically(file, old);
            setFileMode(file, mode);
        }
        FailingCalls calls;
        calls.failing = c.call;
        calls.code = c.code;
        calls.failOnWrite = c.failOnWrite;
        calls.writeLimit = 4096;
        try {
            writeFileAtomically(file, replacement, calls);
            ADD_FAILURE() << "the write reported success";
        } catch (const FileError& error) {
            EXPECT_EQ(error.path(), file);
            // The error keeps the failed call's code, and its text contains the system's message
            // for that code.
            EXPECT_EQ(error.systemCode(), c.code);
            EXPECT_NE(error.reason().find(systemErrorText(c.code)), std::string::npos)
                << error.reason();
        }
        if (c.fileExists) {
            EXPECT_EQ(readWholeFile(file), old);
            EXPECT_EQ(fileMode(file), keptMode(mode));
        }
        // Nothing else is left in the folder, and every handle opened was closed once.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()),
                  c.fileExists ? 1 : 0);
        // Every handle that was opened was closed, whichever step failed, including close itself.
        EXPECT_EQ(calls.closed, calls.opened);
    }
}

TEST_F(FileIo, ShortWritesStillWriteEveryByte) {
    fs::path file = folder_ / "doc.tm_";
    std::string bytes;
    for (int i = 0; i < 5000; ++i) {
        // i * 7 wraps through many byte values, NUL at i = 0 among them, so nothing about text is
        // assumed.
        bytes += static_cast<char>(i * 7);
    }
    FailingCalls calls;
    calls.writeLimit = 3;
    // At three bytes a call, the 5000 bytes need 1667 writes; all must arrive, and the one handle
    // is closed once.
    writeFileAtomically(file, bytes, calls);
    EXPECT_EQ(readWholeFile(file), bytes);
    EXPECT_EQ(calls.closed, 1);
}

TEST_F(FileIo, WritesThroughSymbolicLinksToTheFileTheyLeadTo) {
#ifdef _WIN32
    GTEST_SKIP() << "the C++ library for Windows used here makes and reads no symbolic links";
#else
    const fs::path other = folder_ / "elsewhere";
    fs::create_directories(other);
    writeFileAtomically(other / "real.tm_", "old");
    // relative points by a relative name into elsewhere, chain points to that link, dangling
    // points to a file that does not yet exist, and loop points to itself.
    fs::create_symlink("elsewhere/real.tm_", folder_ / "relative");
    fs::create_symlink(folder_ / "relative", folder_ / "chain");
    fs::create_symlink(other / "new.tm_", folder_ / "dangling");
    fs::create_symlink("loop", folder_ / "loop");
    struct Case {
        const char* link;
        fs::path target;
    };
    const Case cases[] = {
        {"relative", other / "real.tm_"},
        {"chain", other / "real.tm_"},
        {"dangling", other / "new.tm_"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        const std::string text = std::string("through ") + c.link;
        writeFileAtomically(folder_ / c.link, text);
        // The link stays a link; the bytes land in the file it leads to, and for dangling that
        // file is created.
        EXPECT_TRUE(fs::is_symlink(folder_ / c.link));
        EXPECT_EQ(readWholeFile(c.target), text);
    }
    try {
        writeFileAtomically(folder_ / "loop", "x");
        ADD_FAILURE() << "a link to itself was written";
    } catch (const FileError& error) {
        // A link to itself cannot be followed, and the system's ELOOP comes through as the error's
        // code.
        EXPECT_EQ(error.systemCode(), ELOOP);
    }
    // Only the links and the files they lead to: no temporary file is left in either folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 5);
    // Five entries in the test folder: elsewhere, relative, chain, dangling and loop. Two in
    // elsewhere: real.tm_ and the newly made new.tm_.
    EXPECT_EQ(std::distance(fs::directory_iterator(other), fs::directory_iterator()), 2);
#endif
}

TEST_F(FileIo, KeepsOwnerGroupAndModeWhereTheSystemAllows) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows files have no owner and group numbers; their access rules go with "
                    "the replaced file's ACL";
#else
    const fs::path file = folder_ / "shared.tm_";
    writeFileAtomically(file, "old");
    // The tests run as the administrator, who may give files to anyone.
    ASSERT_EQ(::chown(file.c_str(), 1234, 2345), 0);
    // 02640 includes the set-group-id bit, which a change of owner can clear, so the mode is
    // checked after the owner is set.
    ASSERT_EQ(::chmod(file.c_str(), 02640), 0);
    FailingCalls calls;
    // A FailingCalls with nothing to fail still records the owner requests.
    writeFileAtomically(file, "new", calls);
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 1234u);
    EXPECT_EQ(info.st_gid, 2345u);
    EXPECT_EQ(info.st_mode & 07777, 02640u) << "set-group-id survives the change of owner";
    EXPECT_EQ(readWholeFile(file), "new");

    // Where the system refuses (another user's file, a group the writer is not in), the
    // group alone is tried, and the text is saved all the same.
    calls.failing = "setOwner";
    calls.code = EPERM;
    writeFileAtomically(file, "newer", calls);
    EXPECT_EQ(readWholeFile(file), "newer");
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> asked = {
        {1234, 2345}, {1234, 2345}, {FileCalls::kUnchanged, 2345}};
    // The first save asked once for 1234 and 2345. The second asked again and was refused, then
    // asked again with the owner left unchanged and the group 2345.
    EXPECT_EQ(calls.ownersAsked, asked);
#endif
}

TEST_F(FileIo, AFolderThatRefusesTheTemporaryFileIsNamed) {
    const fs::path file = folder_ / "doc.tm_";
    writeFileAtomically(file, "old");
    // Each refusal to make the temporary file gets a message naming the folder it was to be made
    // in, and the old text stays.
    for (int refusal : {code::accessDenied, code::readOnlyMedium, code::diskFull}) {
        FailingCalls calls;
        calls.failing = "createNew";
        calls.code = refusal;
        try {
            writeFileAtomically(file, "new", calls);
            ADD_FAILURE() << "saved into a folder that refused";
        } catch (const FileError& error) {
            EXPECT_EQ(error.path(), file);
            EXPECT_EQ(error.systemCode(), refusal);
            EXPECT_NE(error.reason().find("folder " + folder_.string()), std::string::npos)
                << error.reason();
            EXPECT_NE(error.reason().find(systemErrorText(refusal)), std::string::npos);
        }
        EXPECT_EQ(readWholeFile(file), "old");
    }
}

TEST_F(FileIo, ReadOnlyFilesAreThoseMarkedSoOrThatTheWriterMayNotWrite) {
    writeFileAtomically(folder_ / "plain", "x");
    writeFileAtomically(folder_ / "marked", "x");
    testing::makeReadOnly(folder_ / "marked");
    struct Case {
        const char* name;
        const char* failing;  // the access check fails as for another user's file
        bool readOnly;
    };
    // A missing file is not read-only, even when the access check would fail; an existing plain
    // file the writer may not write is.
    std::vector<Case> cases = {
        {"plain", "", false},   {"plain", "canWrite", true},    {"marked", "", true},
        {"missing", "", false}, {"missing", "canWrite", false},
    };
#ifndef _WIN32
    fs::create_symlink("marked", folder_ / "link-to-marked");
    // A link to the marked file counts as read-only, like the file it leads to.
    cases.push_back({"link-to-marked", "", true});
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.failing);
        FailingCalls calls;
        calls.failing = c.failing;
        calls.code = code::accessDenied;
        EXPECT_EQ(isReadOnlyFile(folder_ / c.name, calls), c.readOnly);
    }
    // The test folder itself is not reported as a read-only file.
    EXPECT_FALSE(isReadOnlyFile(folder_));
}

// Whoever saves over a read-only file has asked the user first (see isReadOnlyFile); the text is
// saved and the file stays read-only, although Windows itself refuses to replace such a file.
TEST_F(FileIo, AReadOnlyFileIsReplacedAndKeepsItsMark) {
    const fs::path file = folder_ / "dilindungi.tm_";
    writeFileAtomically(file, "lama");
    testing::makeReadOnly(file);
    // The save succeeds over the read-only file, and the new file carries the mark again; the
    // entry count of 1 shows that no temporary file was left.
    writeFileAtomically(file, "baru");
    EXPECT_EQ(readWholeFile(file), "baru");
    EXPECT_TRUE(isReadOnlyFile(file));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(FileIo, MakeOwnerWritableCreatesOrAddsOnlyTheOwnersWriteBit) {
    fs::path file = folder_ / "setting.ini";
    // A missing file is created, empty.
    makeOwnerWritable(file);
    EXPECT_TRUE(fs::is_regular_file(file));
    EXPECT_EQ(fs::file_size(file), 0u);
    testing::makeReadOnly(file);
    makeOwnerWritable(file);
    // Only the owner's write bit is added back, so the file has the mode 0644 as the platform
    // keeps it.
    EXPECT_EQ(fileMode(file), keptMode(fs::perms(0644)));
    // A folder is refused with a FileError.
    EXPECT_THROW(makeOwnerWritable(folder_), FileError);
}

}  // namespace
}  // namespace tarvo
