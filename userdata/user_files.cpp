#include "userdata/user_files.h"

#include <string>

#include "core/file_queries.h"
#include "core/user_folders.h"
#include "engine/word_list.h"

namespace tarvo {

std::filesystem::path wordListPath() {
    return wordListIn(userDataFolder());
}

std::filesystem::path userHistoryFile() {
    return userDataFolder() / "history.tsv";
}

std::filesystem::path wordListIn(const std::filesystem::path& folder, FileCalls& calls) {
    const std::filesystem::path present = folder / std::string(kWordListFileName);
    const std::filesystem::path earlier = folder / std::string(kEarlierWordListFileName);
    if (nameTaken(present, calls) || !nameTaken(earlier, calls)) {
        return present;
    }
    // Two windows starting together may both try: the one that comes second finds the earlier
    // file gone and the present one in its place.
    if (calls.rename(earlier, present) == 0 || nameTaken(present, calls)) {
        return present;
    }
    return earlier;
}

}  // namespace tarvo
