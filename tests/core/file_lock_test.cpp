#include "core/file_lock.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "core/file_calls.h"
#include "core/file_io.h"
#include "tests/support/forwarding_file_calls.h"
#include "tests/support/system_codes.h"
#include "tests/support/temp_folder.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;
namespace code = testing::system_code;
using namespace std::chrono_literals;
using testing::TempFolder;

// A count kept in a file, raised by reading it and writing it back: two writers that overlap
// lose a raise, so the end count shows whether the lock kept them apart.
void raise(const fs::path& counter, int times) {
    for (int i = 0; i < times; ++i) {
        FileLock lock(counter, 20s);
        const std::string now = readWholeFile(counter);
        // A pause between reading and writing gives an unlocked rival every chance to slip in.
        std::this_thread::sleep_for(100us);
        writeFileAtomically(counter, std::to_string(std::stoi(now) + 1));
    }
}

TEST(FileLock, TwoHoldersInOneProcessExcludeEachOther) {
    TempFolder folder;
    const fs::path file = folder / "history.tsv";
    {
        FileLock first(file, 0ms);
        EXPECT_TRUE(fs::exists(folder / ".history.tsv.lock"));
        try {
            FileLock second(file, 50ms);
            FAIL() << "a second holder took a lock that was held";
        } catch (const FileError& error) {
            EXPECT_EQ(error.kind(), FileProblem::busy);
            EXPECT_EQ(error.path(), file);
        }
    }
    // Given up by the first, it is the second's at once, and a waiting holder gets it as soon as
    // it comes free.
    EXPECT_NO_THROW(FileLock(file, 0ms));
    std::atomic<bool> taken = false;
    std::thread waiter;
    {
        FileLock first(file, 0ms);
        waiter = std::thread([&] {
            FileLock second(file, 10s);
            taken = true;
        });
        std::this_thread::sleep_for(30ms);
        EXPECT_FALSE(taken);
    }
    waiter.join();
    EXPECT_TRUE(taken);
    // The lock file stays for the next holder; the file itself was never touched.
    EXPECT_FALSE(fs::exists(file));
}

TEST(FileLock, ThreadsRaisingACountInTurnLoseNoRaise) {
    TempFolder folder;
    const fs::path counter = folder / "count";
    writeFileAtomically(counter, "0");
    std::thread other(raise, counter, 100);
    raise(counter, 100);
    other.join();
    EXPECT_EQ(readWholeFile(counter), "200");
}

#ifndef _WIN32
TEST(FileLock, TwoProcessesRaisingACountInTurnLoseNoRaise) {
    TempFolder folder;
    const fs::path counter = folder / "count";
    writeFileAtomically(counter, "0");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int status = 0;
        try {
            raise(counter, 100);
        } catch (...) {
            status = 1;
        }
        ::_exit(status);
    }
    raise(counter, 100);
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(readWholeFile(counter), "200");
}
#endif

// The system's calls, except that taking a lock fails as asked; counts what was locked and
// given up.
class LockCalls final : public testing::ForwardingFileCalls {
public:
    int lockError = 0;
    int locked = 0;
    int unlocked = 0;
    int tryLock(const fs::path& path, Handle& handle) override {
        if (lockError != 0) {
            return lockError;
        }
        const int result = real_.tryLock(path, handle);
        locked += result == 0;
        return result;
    }
    int unlock(Handle handle) override {
        ++unlocked;
        return real_.unlock(handle);
    }
};

TEST(FileLock, ALockThatCannotBeTakenIsToldInTheUsualWords) {
    TempFolder folder;
    const fs::path file = folder / "wordlist.tsv";
    struct Case {
        int code;
        FileProblem kind;
    };
    const Case cases[] = {
        {kLockHeld, FileProblem::busy},
        {code::accessDenied, FileProblem::folderRefusesNewFiles},
        {code::diskFull, FileProblem::folderRefusesNewFiles},
        {code::ioError, FileProblem::deviceError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        LockCalls calls;
        calls.lockError = c.code;
        try {
            FileLock lock(file, 20ms, calls);
            ADD_FAILURE() << "a lock was taken";
        } catch (const FileError& error) {
            EXPECT_EQ(error.kind(), c.kind);
            EXPECT_EQ(error.path(), file);
        }
        EXPECT_EQ(calls.unlocked, 0);
    }
    // Something else in the lock file's place is named.
    fs::create_directories(FileLock::lockFileFor(file));
    try {
        FileLock lock(file, 20ms);
        ADD_FAILURE() << "a folder served as the lock file";
    } catch (const FileError& error) {
        EXPECT_EQ(error.kind(), FileProblem::notRegularFile);
        EXPECT_EQ(error.path(), FileLock::lockFileFor(file));
    }
    // Every lock taken is given up once.
    LockCalls calls;
    { FileLock lock(folder / "other", 0ms, calls); }
    EXPECT_EQ(calls.locked, 1);
    EXPECT_EQ(calls.unlocked, 1);
}

}  // namespace
}  // namespace tarvo
