#include "app/window_files.h"

#include "core/file_io.h"
#include "messages/messages.h"
#include "settings/user_settings.h"
#include "userdata/user_files.h"

namespace tarvo {

WindowFiles windowFilesFor(std::filesystem::path programFolder) {
    WindowFiles files;
    files.programFolder = std::move(programFolder);
    try {
        std::filesystem::path settings = userSettingsFile(currentUserEnvironment());
        files.settingsFile = settings;
        provideUserSettings(settings, files.programFolder / "setting.ini");
    } catch (const FileError&) {
    }
    try {
        files.wordList = wordListPath();
    } catch (const FileError& error) {
        files.wordListUnavailable = fileProblemText(error, Audience::window);
    }
    try {
        files.historyFile = userHistoryFile();
    } catch (const FileError&) {
        files.historyUnavailable = messageText(Message::userDataFolderUnknown, Audience::window);
    }
    return files;
}

}  // namespace tarvo
