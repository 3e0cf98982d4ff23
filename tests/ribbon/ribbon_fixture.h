#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "ribbon/ribbon_bar.h"
#include "surface/error.h"
#include "surface/test_gif.h"
#include "tests/support/environment_variable.h"
#include "tests/support/temp_folder.h"

namespace tarvo::ribbon::testing {

// Width and height in pixels of each theme picture, the same in every theme.
struct PictureSize {
    int id;
    int width;
    int height;
};
inline const PictureSize kPictureSizes[40] = {
    {101, 11, 142}, {102, 7, 142}, {103, 7, 142}, {104, 40, 23}, {105, 40, 23}, {106, 40, 23},
    {107, 40, 23},  {108, 40, 23}, {109, 40, 23}, {110, 49, 45}, {111, 49, 45}, {112, 49, 45},
    {113, 18, 26},  {114, 13, 26}, {115, 15, 26}, {116, 15, 26}, {117, 22, 26}, {118, 15, 14},
    {119, 15, 14},  {120, 15, 14}, {121, 4, 89},  {122, 5, 89},  {123, 5, 89},  {124, 4, 89},
    {125, 4, 89},   {126, 5, 89},  {127, 10, 24}, {128, 18, 24}, {129, 10, 24}, {130, 10, 24},
    {131, 37, 24},  {132, 10, 24}, {133, 5, 4},   {134, 5, 4},   {135, 3, 66},  {136, 49, 66},
    {137, 3, 66},   {138, 3, 66},  {139, 49, 66}, {140, 3, 66},
};

inline bool needsTransparency(const std::string& type, int id) {
    return (id >= 133 && id <= 135) || id == 137 || id == 138 || id == 140 ||
           (type == "BLACK" && (id == 110 || id == 111));
}

// Resources like the program's, made of plain pictures of the right sizes, each theme in its
// own colour so tests can tell which theme a picture came from.
class FakeResources {
public:
    std::optional<std::vector<std::uint8_t>> operator()(const std::string& type, int id,
                                                        int scale) {
        ++reads[type + ":" + std::to_string(id) + ":" + std::to_string(scale)];
        if (scale != 1 || missing.count(type + ":" + std::to_string(id)) != 0) {
            return std::nullopt;
        }
        if (damaged.count(type + ":" + std::to_string(id)) != 0) {
            return std::vector<std::uint8_t>{'G', 'I', 'F', '8', '9', 'a', 1, 0};
        }
        static const std::map<std::string, std::uint32_t> colours = {
            {"BLACK", 0x202020}, {"BLUE", 0x3366CC}, {"SILVER", 0xC0C4C8}};
        auto colour = colours.find(type);
        if (colour == colours.end() || id < 101 || id > 140) {
            return std::nullopt;
        }
        const PictureSize& size = kPictureSizes[id - 101];
        return tarvo::testing::plainGif(size.width, size.height, colour->second);
    }

    std::map<std::string, int> reads;
    std::set<std::string> missing;  // "BLACK:120"
    std::set<std::string> damaged;
};

// Points the system's temporary directory at a fresh folder for the test, so that files the
// code under test leaves behind can be seen and never touch anything else.
class PrivateTempDir {
public:
    PrivateTempDir()
        : variable_(tarvo::testing::kTemporaryFolderVariable, folder_.path().string()) {}
    const std::filesystem::path& path() const { return folder_.path(); }
    std::vector<std::string> filesStartingWith(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
            std::string name = entry.path().filename().string();
            if (name.rfind(prefix, 0) == 0) {
                names.push_back(name);
            }
        }
        return names;
    }

private:
    tarvo::testing::TempFolder folder_;
    tarvo::testing::EnvironmentVariable variable_;
};

inline int errorNumber(const std::function<void()>& action) {
    try {
        action();
    } catch (const NumberedError& e) {
        return e.number();
    }
    return 0;
}

}  // namespace tarvo::ribbon::testing
