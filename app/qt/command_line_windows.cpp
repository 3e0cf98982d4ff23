#include <windows.h>

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "app/qt/command_line.h"

namespace tarvo {

std::vector<std::string> commandLineArguments(int, char**) {
    // Qt maps what is left of argv after its own options back to the wide command line.
    std::vector<std::string> arguments;
    const QStringList all = QCoreApplication::arguments();
    for (qsizetype i = 1; i < all.size(); ++i) {
        arguments.push_back(all[i].toStdString());
    }
    return arguments;
}

void reachStartingConsole() {
    // Output that already goes somewhere (a pipe, a file, Wine's terminal) stays there.
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    if (output != nullptr && output != INVALID_HANDLE_VALUE) {
        return;
    }
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) {
        return;
    }
    std::FILE* ignored = nullptr;
    freopen_s(&ignored, "CONOUT$", "w", stdout);
    freopen_s(&ignored, "CONOUT$", "w", stderr);
}

}  // namespace tarvo
