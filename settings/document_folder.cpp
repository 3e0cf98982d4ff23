#include "settings/document_folder.h"

#include <string>
#include <system_error>

#include "core/file_io.h"
#include "core/file_queries.h"
#include "core/utf8_path.h"
#include "settings/ini.h"

namespace tarvo {
namespace {

constexpr const char* kSection = "Dokumen";
constexpr const char* kKey = "Folder";

bool isFolder(const std::filesystem::path& path) {
    return !path.empty() && path.is_absolute() && nameKind(path) == NameKind::folder;
}

}  // namespace

std::filesystem::path documentDialogFolder(const std::filesystem::path& remembered,
                                           const std::filesystem::path& documents,
                                           const std::filesystem::path& home) {
    for (const std::filesystem::path& candidate : {remembered, documents, home}) {
        if (isFolder(candidate)) {
            return candidate;
        }
    }
    return {};
}

std::filesystem::path rememberedDocumentFolder(const std::filesystem::path& settingsFile) {
    try {
        const std::string value = ReadINI(utf8FromPath(settingsFile), kSection, kKey);
        return pathFromUtf8(value);
    } catch (const FileError&) {
        return {};
    }
}

bool rememberDocumentFolder(const std::filesystem::path& settingsFile,
                            const std::filesystem::path& document) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::absolute(document, error).parent_path();
    if (error || folder.empty() || rememberedDocumentFolder(settingsFile) == folder) {
        return true;
    }
    try {
        WriteINI(utf8FromPath(settingsFile), kSection, kKey, utf8FromPath(folder));
        return true;
    } catch (const FileError&) {
        return false;
    }
}

}  // namespace tarvo
