#include "userdata/user_files.h"

#include <string>

#include "core/user_folders.h"
#include "engine/word_list.h"

namespace tarvo {

std::filesystem::path wordListPath() {
    return userDataFolder() / std::string(kWordListFileName);
}

std::filesystem::path userHistoryFile() {
    return userDataFolder() / "history.tsv";
}

}  // namespace tarvo
