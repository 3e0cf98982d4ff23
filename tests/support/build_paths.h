#pragma once

#include <filesystem>

namespace tarvo::testing {

// The folders of the build these tests belong to. Their absolute paths are compiled into one
// small source file that the build writes (build_paths.cpp.in), not given to every test source
// as macros: a path on every compiler command would tie each object to one clone of the project,
// and the compiler cache could not share the objects between clones.
std::filesystem::path sourceDir();   // the project's sources
std::filesystem::path buildDir();    // the build folder
std::filesystem::path programDir();  // the programs and the data files beside them

}  // namespace tarvo::testing
