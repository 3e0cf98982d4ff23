#pragma once

#include <string_view>

namespace tarvo {

// The translation direction is a flag text: exactly "0" is Indonesian to Lampung, any other
// text is Lampung to Indonesian (the program itself only ever writes "1").
// `name` is how both the window's status bar and the command line name the direction.
struct Direction {
    std::string_view flag;
    std::string_view dictionaryFile;
    std::string_view name;
};

inline constexpr Direction kIndonesianToLampung{"0", "indonesia0.dic", "Indonesia - Lampung"};
inline constexpr Direction kLampungToIndonesian{"1", "lampung0.dic", "Lampung - Indonesia"};

inline bool isIndonesianToLampung(std::string_view flag) {
    return flag == "0";
}

inline const Direction& directionOf(std::string_view flag) {
    return isIndonesianToLampung(flag) ? kIndonesianToLampung : kLampungToIndonesian;
}

inline const Direction& oppositeOf(std::string_view flag) {
    return isIndonesianToLampung(flag) ? kLampungToIndonesian : kIndonesianToLampung;
}

}  // namespace tarvo
