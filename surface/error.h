#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace tarvo {

// An error as the windowing layer and the ribbon raise it: a number, the routine that raised it
// (the source) and a description for people. Callers that pass an error on keep its number and
// description and may put their own name in as the source.
class NumberedError : public std::runtime_error {
public:
    NumberedError(std::int32_t number, std::string description, std::string source = {})
        : std::runtime_error(description),
          number_(number),
          description_(std::move(description)),
          source_(std::move(source)) {}

    std::int32_t number() const { return number_; }
    const std::string& description() const { return description_; }
    const std::string& source() const { return source_; }

private:
    std::int32_t number_;
    std::string description_;
    std::string source_;
};

// The numbers the windowing layer uses, so hosts can tell the failures apart.
namespace error_number {
inline constexpr std::int32_t kOverflow = 6;
inline constexpr std::int32_t kSubscriptOutOfRange = 9;
inline constexpr std::int32_t kTypeMismatch = 13;
inline constexpr std::int32_t kFileNotFound = 53;
inline constexpr std::int32_t kPathFileAccess = 75;
inline constexpr std::int32_t kObjectNotSet = 91;
inline constexpr std::int32_t kResourceNotFound = 326;
inline constexpr std::int32_t kElementMissing = 340;
inline constexpr std::int32_t kNotAnArray = 343;
inline constexpr std::int32_t kAlreadyLoaded = 360;
inline constexpr std::int32_t kCannotUnloadTemplate = 362;
inline constexpr std::int32_t kInvalidPropertyValue = 380;
inline constexpr std::int32_t kInvalidPicture = 481;
inline constexpr std::int32_t kImageIndexOutOfBounds = 35600;
}  // namespace error_number

}  // namespace tarvo
