#pragma once

#include <string>
#include <string_view>

#include "core/file_io.h"
#include "engine/word_list.h"

namespace tarvo {

struct TranslationPass;

// Who reads a message: the command-line tool speaks English, the window Indonesian.
enum class Audience {
    commandLine,
    window,
};

// Every problem the program tells its users about, each worded once per audience.
enum class Message {
    // Why a file could not be read or written (one per FileProblem).
    fileMissing,
    fileNoPermission,
    fileIsFolder,
    fileNotRegular,
    fileTooLarge,
    fileDiskFull,
    fileCannotEncode,
    fileFolderRefusesNewFiles,
    fileNoUserFolder,
    fileLinkLoop,
    fileNameTooLong,
    fileBusy,
    fileDeviceError,
    fileSystemError,
    fileOtherProblem,  // a problem the system gave no number for
    // How a pass of a dictionary went wrong.
    dictionaryUnreadable,
    dictionaryEndsInsideRecord,
    translationTooLong,
    // What the window says around them.
    translationIncomplete,
    documentNotSaved,
    documentNotOpened,
    documentBytesReplaced,
    documentExists,
    settingsNotRead,
    settingsNotSaved,
};

// The message's words for the audience, with each {name} in it replaced by its value.
struct MessageField {
    std::string_view name;
    std::string_view value;
};
std::string messageText(Message message, Audience audience,
                        std::initializer_list<MessageField> fields = {});

// Why the file failed, in the audience's words. The command line keeps the system's own words.
std::string fileProblemText(const FileError& error, Audience audience);

// A sentence about a pass that did not end normally, naming `dictionary`, or `userWords` when
// the record at fault came from the user's word list; empty when it ended normally.
std::string passProblemText(const TranslationPass& pass, std::string_view dictionary,
                            Audience audience, std::string_view userWords = kWordListFileName);

// Lines of a message, joined by CR LF as the window's message boxes show them.
std::string messageLines(std::initializer_list<std::string_view> lines);

}  // namespace tarvo
