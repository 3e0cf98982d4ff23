#pragma once

#include "core/file_calls.h"

namespace tarvo::testing {

// The running system's calls, one by one, for a test's stand-in to override only the calls it
// makes fail or counts.
class ForwardingFileCalls : public FileCalls {
public:
    int status(const std::filesystem::path& path, FileStatus& status) override {
        return real_.status(path, status);
    }
    int entryStatus(const std::filesystem::path& path, FileStatus& status) override {
        return real_.entryStatus(path, status);
    }
    int linkTarget(const std::filesystem::path& path, std::filesystem::path& target) override {
        return real_.linkTarget(path, target);
    }
    int canWrite(const std::filesystem::path& path) override { return real_.canWrite(path); }
    int createNew(const std::filesystem::path& path, std::uint32_t permissions,
                  Handle& handle) override {
        return real_.createNew(path, permissions, handle);
    }
    int write(Handle handle, const char* data, std::size_t size, std::size_t& written) override {
        return real_.write(handle, data, size, written);
    }
    int setPermissions(Handle handle, std::uint32_t permissions) override {
        return real_.setPermissions(handle, permissions);
    }
    int setOwner(Handle handle, std::uint32_t owner, std::uint32_t group) override {
        return real_.setOwner(handle, owner, group);
    }
    int sync(Handle handle) override { return real_.sync(handle); }
    int close(Handle handle) override { return real_.close(handle); }
    int rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return real_.rename(from, to);
    }
    int remove(const std::filesystem::path& path) override { return real_.remove(path); }
    int createFolder(const std::filesystem::path& path, std::uint32_t permissions) override {
        return real_.createFolder(path, permissions);
    }
    int tryLock(const std::filesystem::path& path, Handle& handle) override {
        return real_.tryLock(path, handle);
    }
    int unlock(Handle handle) override { return real_.unlock(handle); }

protected:
    FileCalls& real_ = systemFileCalls();
};

}  // namespace tarvo::testing
