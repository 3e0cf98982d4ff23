#include "app/qt/command_line.h"

namespace tarvo {

std::vector<std::string> commandLineArguments(int argc, char** argv) {
    return {argv + 1, argv + argc};
}

void reachStartingConsole() {}

}  // namespace tarvo
