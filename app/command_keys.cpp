/*
 * Reads the two key tables of the header: a linear search gives a command's key, the tool tip
 * appends that key, and the key list copies every command key before every other key.
 */
#include "app/command_keys.h"

namespace tarvo {

std::optional<std::string_view> keyOf(Command command) {
    for (const CommandKey& key : kCommandKeys) {
        if (key.command == command) {
            return key.keys;
        }
    }
    // A command with no entry in the table gives no key, so its tool tip is the text alone.
    return std::nullopt;
}

std::string toolTipWithKey(std::string_view text, Command command) {
    std::string tip(text);
    if (const std::optional<std::string_view> keys = keyOf(command)) {
        tip += " / tekan tombol ";
        tip += *keys;
    }
    return tip;
}

std::vector<KeyListLine> keyList() {
    std::vector<KeyListLine> lines;
    for (const CommandKey& key : kCommandKeys) {
        lines.push_back({std::string(key.keys), std::string(key.meaning)});
    }
    for (const OtherKey& key : kOtherKeys) {
        lines.push_back({std::string(key.keys), std::string(key.meaning)});
    }
    return lines;
}

}  // namespace tarvo
