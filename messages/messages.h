#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/file_io.h"

namespace tarvo {

// Who reads a message: the command-line tool speaks English, the window Indonesian.
enum class Audience {
    commandLine,
    window,
};

// Every sentence the program shows a person, each worded once per audience. The layers below
// the window and the command-line tool report a problem's kind and its data; what the person
// reads is made here.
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
    // What is wrong with one side of a word pair, as a clause.
    wordNoTab,
    wordEmptySide,
    wordTabInSide,
    wordLineBreak,
    wordControlCharacter,
    wordNotUtf8,
    wordOneLetter,
    wordTooLong,
    wordNotCp1252,
    wordNotWordStart,
    // The user's word list.
    wordListLineSkipped,
    wordListUnreadable,
    wordListNotCombined,
    wordListNotUsed,
    wordListUnusable,
    wordListNotRead,
    wordListNotSaved,
    wordListSomeLinesUnusable,
    moreLines,
    moreNotices,
    // The word-database window: a field the user filled in, and its questions.
    fieldEmpty,
    fieldLineBreak,
    fieldControlCharacter,
    fieldNotText,
    fieldOneLetter,
    fieldTooLong,
    fieldNotCp1252,
    fieldNotWordStart,
    fieldNotSaved,
    wordExistsReplace,
    wordToSearchMissing,
    wordNotFound,
    wordDeleteQuestion,
    // The list of the user's words in the word-database window: its count, changes made from
    // it, import and export.
    userWordsShown,
    userWordsSomeShown,
    wordGone,
    wordImportNotRead,
    wordImportNothing,
    wordImportConflicts,
    wordImportConflict,
    wordImportReplaceQuestion,
    wordImported,
    wordImportSkippedLines,
    wordImportLineSkipped,
    wordImportLineRepeats,
    wordExported,
    wordListNotExported,
    // Why a history file is not one.
    historyTooManyColumns,
    historyTooFewColumns,
    historyBadTime,
    historyBadDirection,
    historyUnknownEscape,
    historyNotUtf8,
    historyLastLineCut,
    historyBadFirstLine,
    historyEmpty,
    // What the window says about the history.
    historyNotRead,
    historyNotOverwritten,
    historyThisRunOnly,
    historyDamagedKept,
    historyDamagedSetAside,
    historyStartsAgain,
    historyNotSavedBecause,
    historyNotSaved,
    // The history window.
    historyListEmpty,
    historyListCount,
    historyTextLength,
    userDataFolderUnknown,
    // The main window.
    sourceLimitReached,
    newTextQuestion,
    fontReset,
    documentReadOnly,
    documentReplaceQuestion,
    documentTooLarge,
    documentSizeLimit,
    ribbonIncomplete,
    temporaryFolderUnusable,
    temporaryFolderUnusableBecause,
    temporaryFolderBypassed,
    titleInformation,
    titleNotice,
    titleSettings,
    directionHint,
    directionHintToolTip,
    // The tool tips of the words in the text areas.
    unknownWordsCount,
    unknownWordsNotMarked,
    wordTipVariantOf,
    wordTipFromUserWords,
    wordTipOnlyIndonesianToLampung,
    wordTipOnlyLampungToIndonesian,
    wordTipVariants,
    wordTipNote,
    wordTipLetterLost,
    wordTipRespelled,
    // The windowing layer's errors, by number, and how a failed command is told.
    displayOverflow,
    displaySubscriptOutOfRange,
    displayTypeMismatch,
    displayFileNotFound,
    displayPathFileAccess,
    displayObjectNotSet,
    displayResourceNotFound,
    displayElementMissing,
    displayNotAnArray,
    displayAlreadyLoaded,
    displayCannotUnloadTemplate,
    displayInvalidPropertyValue,
    displayInvalidPicture,
    displayImageIndexOutOfBounds,
    displaySystemTemporaryFiles,
    displayUnexpected,
    displayErrorNumbered,
    commandNotRun,
    unknownWordTip,
    // The command-line tool.
    directionSwapped,
    lintIncomplete,
    outputNotWritten,
    outOfMemory,

    count,  // not a message: how many there are
};

// The message's words for the audience, with each {name} in it replaced by its value. A
// placeholder no field fills stays in the text as it is written, so the fault shows.
struct MessageField {
    std::string_view name;
    std::string_view value;
};
std::string messageText(Message message, Audience audience, std::span<const MessageField> fields);
inline std::string messageText(Message message, Audience audience,
                               std::initializer_list<MessageField> fields = {}) {
    return messageText(message, audience,
                       std::span<const MessageField>(fields.begin(), fields.size()));
}

// A problem as a lower layer reports it: the message that tells it and the values of its fields.
// The layer that shows it knows the audience and words it with problemText.
struct Problem {
    struct Field {
        std::string name;
        std::string value;
    };
    Problem(Message message, std::vector<Field> fields = {}, std::optional<Message> clause = {},
            std::optional<FileError> fileError = {})
        : message(message),
          fields(std::move(fields)),
          clause(clause),
          fileError(std::move(fileError)) {}

    Message message;
    std::vector<Field> fields;
    // Worded into {problem}: the clause that says what is wrong, filled from the same fields.
    std::optional<Message> clause;
    // Worded into {reason}: why a file failed, in the audience's words (fileProblemText).
    std::optional<FileError> fileError;
};
std::string problemText(const Problem& problem, Audience audience);

// The names of the fields the message takes, separated by spaces (the same for both audiences).
std::string_view messageFields(Message message);

// Why the file failed, in the audience's words. The command line keeps the system's own words.
std::string fileProblemText(const FileError& error, Audience audience);

// Lines of a message, joined by CR LF as the window's message boxes show them.
std::string messageLines(std::initializer_list<std::string_view> lines);

}  // namespace tarvo
