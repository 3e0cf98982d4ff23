#pragma once

#include <string>
#include <vector>

namespace tarvo {

// The program's own arguments (without its name and the toolkit's options) in UTF-8, as the
// document reader takes file names. On Windows they come from the system's wide command line,
// since argv holds only what the ANSI code page can, so the application must exist; elsewhere
// they are argv's bytes, unchanged.
std::vector<std::string> commandLineArguments(int argc, char** argv);

// Makes standard output and standard error reach the console the program was started from,
// where it has none of its own (a Windows program with a window gets none), so --help, the
// version and usage errors are seen. Nothing elsewhere.
void reachStartingConsole();

}  // namespace tarvo
