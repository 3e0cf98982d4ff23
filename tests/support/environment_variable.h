#pragma once

#include <stdlib.h>

#include <optional>
#include <string>

namespace tarvo::testing {

// The variable that moves the system's temporary folder (GetTempPathW's first choice on Windows).
#ifdef _WIN32
inline constexpr const char* kTemporaryFolderVariable = "TMP";
#else
inline constexpr const char* kTemporaryFolderVariable = "TMPDIR";
#endif

// The variables that move the program's per-user folders: the settings' and the user's data's
// (XDG's); on Windows %APPDATA%, which holds both.
#ifdef _WIN32
inline constexpr const char* kConfigHomeVariable = "APPDATA";
inline constexpr const char* kDataHomeVariable = "APPDATA";
#else
inline constexpr const char* kConfigHomeVariable = "XDG_CONFIG_HOME";
inline constexpr const char* kDataHomeVariable = "XDG_DATA_HOME";
#endif

#ifdef _WIN32
inline int setenv(const char* name, const char* value, int) {
    return ::_putenv_s(name, value);
}
inline int unsetenv(const char* name) {
    return ::_putenv_s(name, "");
}
#else
using ::setenv;
using ::unsetenv;
#endif

// Sets an environment variable for as long as it lives, then puts back what was there.
class EnvironmentVariable {
public:
    EnvironmentVariable(std::string name, const std::string& value) : name_(std::move(name)) {
        if (const char* old = ::getenv(name_.c_str())) {
            saved_ = old;
        }
        setenv(name_.c_str(), value.c_str(), 1);
    }
    // Unset for as long as it lives.
    EnvironmentVariable(std::string name, std::nullopt_t) : name_(std::move(name)) {
        if (const char* old = ::getenv(name_.c_str())) {
            saved_ = old;
        }
        unsetenv(name_.c_str());
    }
    ~EnvironmentVariable() {
        if (saved_) {
            setenv(name_.c_str(), saved_->c_str(), 1);
        } else {
            unsetenv(name_.c_str());
        }
    }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    std::string name_;
    std::optional<std::string> saved_;
};

}  // namespace tarvo::testing
