#pragma once

#include <filesystem>

namespace tarvo {

// The folder the document dialogs open in: the last folder a document was opened from or saved
// to, kept in the user's settings across restarts; before that, the user's documents folder;
// the home folder when neither exists any more.
std::filesystem::path documentDialogFolder(const std::filesystem::path& remembered,
                                           const std::filesystem::path& documents,
                                           const std::filesystem::path& home);

// The folder remembered in `settingsFile`, or an empty path when none is or the file cannot be
// read (the dialogs then start in the documents folder; the settings window reports the file).
std::filesystem::path rememberedDocumentFolder(const std::filesystem::path& settingsFile);

// Remembers the folder of `document`. Returns false when the settings cannot hold it (a file
// that cannot be written, a name Windows-1252 cannot hold or one with a line break in it, which
// the settings file cannot keep on one line): the next dialog then simply starts
// where it would have started anyway.
bool rememberDocumentFolder(const std::filesystem::path& settingsFile,
                            const std::filesystem::path& document);

}  // namespace tarvo
