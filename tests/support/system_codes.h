#pragma once

// Error codes as the system's file calls report them (errno values on POSIX, the system's own
// error numbers on Windows), so a test of how a failure is told serves both systems.

#ifndef _WIN32
#include <cerrno>
#endif

namespace tarvo::testing::system_code {

#ifdef _WIN32
// By number, so that tests need not take in <windows.h> and its macros.
inline constexpr int missing = 2;           // ERROR_FILE_NOT_FOUND
inline constexpr int accessDenied = 5;      // ERROR_ACCESS_DENIED
inline constexpr int notPermitted = 5;      // ERROR_ACCESS_DENIED, the nearest there is
inline constexpr int readOnlyMedium = 19;   // ERROR_WRITE_PROTECT
inline constexpr int diskFull = 112;        // ERROR_DISK_FULL
inline constexpr int quotaExceeded = 1295;  // ERROR_DISK_QUOTA_EXCEEDED
inline constexpr int ioError = 1117;        // ERROR_IO_DEVICE
inline constexpr int otherDevice = 17;      // ERROR_NOT_SAME_DEVICE
inline constexpr int notAFolder = 267;      // ERROR_DIRECTORY
inline constexpr int missingFolder = 267;   // ERROR_DIRECTORY, for a new file in a missing folder
inline constexpr int linkLoop = 1921;       // ERROR_CANT_RESOLVE_FILENAME
inline constexpr int nameTooLong = 206;     // ERROR_FILENAME_EXCED_RANGE
inline constexpr int inUse = 32;            // ERROR_SHARING_VIOLATION
#else
inline constexpr int missing = ENOENT;
inline constexpr int accessDenied = EACCES;
inline constexpr int notPermitted = EPERM;
inline constexpr int readOnlyMedium = EROFS;
inline constexpr int diskFull = ENOSPC;
inline constexpr int quotaExceeded = EDQUOT;
inline constexpr int ioError = EIO;
inline constexpr int otherDevice = EXDEV;
inline constexpr int notAFolder = ENOTDIR;
inline constexpr int missingFolder = ENOENT;
inline constexpr int linkLoop = ELOOP;
inline constexpr int nameTooLong = ENAMETOOLONG;
inline constexpr int inUse = EBUSY;
#endif

}  // namespace tarvo::testing::system_code
