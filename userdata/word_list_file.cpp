#include "userdata/word_list_file.h"

#include <system_error>

#include "core/file_io.h"
#include "core/file_lock.h"

namespace tarvo {

WordList loadWordList(const std::filesystem::path& path) {
    std::error_code error;
    // Missing only when the system says so; a name it cannot resolve is read, and fails.
    if (std::filesystem::symlink_status(path, error).type() ==
        std::filesystem::file_type::not_found) {
        return {};
    }
    return WordList::parse(readWholeFile(path, kWordListByteLimit));
}

void saveWordList(const std::filesystem::path& path, const WordList& list) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) {
        throw FileError::fromErrorCode(path.parent_path(), error);
    }
    writeFileAtomically(path, list.format());
}

WordList changeWordList(const std::filesystem::path& path,
                        const std::function<bool(WordList&)>& change) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) {
        throw FileError::fromErrorCode(path.parent_path(), error);
    }
    FileLock lock(path);
    WordList list = loadWordList(path);
    if (change(list)) {
        saveWordList(path, list);
    }
    return list;
}

}  // namespace tarvo
