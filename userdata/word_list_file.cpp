#include "userdata/word_list_file.h"

#include <system_error>

#include "core/file_io.h"
#include "core/file_lock.h"
#include "core/file_queries.h"

namespace tarvo {

WordList loadWordList(const std::filesystem::path& path) {
    // Missing only when the system says so; a name it cannot resolve is read, and fails.
    if (!nameTaken(path)) {
        return {};
    }
    return WordList::parse(readWholeFile(path, kWordListByteLimit));
}

void saveWordList(const std::filesystem::path& path, const WordList& list) {
    createFolders(path.parent_path());
    writeFileAtomically(path, list.format());
}

WordList changeWordList(const std::filesystem::path& path,
                        const std::function<bool(WordList&)>& change) {
    createFolders(path.parent_path());
    FileLock lock(path);
    WordList list = loadWordList(path);
    if (change(list)) {
        saveWordList(path, list);
    }
    return list;
}

}  // namespace tarvo
