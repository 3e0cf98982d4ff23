#include "app/start_arguments.h"

namespace tarvo {

StartArguments parseStartArguments(const std::vector<std::string>& arguments) {
    StartArguments result;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && (argument == "--help" || argument == "-h")) {
            result.help = true;
        } else if (!optionsEnded && argument == "--version") {
            result.version = true;
        } else if (!optionsEnded && argument.size() > 1 && argument[0] == '-') {
            result.error = "unknown option '" + argument + "'";
            return result;
        } else if (!result.document.empty()) {
            result.error = "only one document can be opened at a time";
            return result;
        } else if (argument.empty()) {
            result.error = "the document name is empty";
            return result;
        } else {
            result.document = argument;
        }
    }
    return result;
}

bool asksForHelpOrVersion(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        if (argument == "--") {
            return false;
        }
        if (argument == "--help" || argument == "-h" || argument == "--version") {
            return true;
        }
    }
    return false;
}

std::string startUsage() {
    return "Usage: tarvo [OPTION]... [FILE]\n"
           "The Indonesian-Lampung translator's window. With FILE, that document (.tm_) is opened\n"
           "and translated at start, as the Open command would.\n"
           "\n"
           "  -h, --help     show this help and exit\n"
           "      --version  show the version and exit\n"
           "\n"
           "The toolkit's own options (such as -platform NAME) are accepted too.\n"
#ifdef _WIN32
           "Settings: %APPDATA%\\tarvo\\setting.ini.\n"
#else
           "Settings: $XDG_CONFIG_HOME/tarvo/setting.ini (default ~/.config/tarvo/setting.ini).\n"
#endif
           "\n"
           "Exit status: 0 when the window was closed normally, 2 for a usage error.\n";
}

}  // namespace tarvo
