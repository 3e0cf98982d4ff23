#include "engine/messages.h"

#include <array>

#include "engine/translation.h"

namespace tarvo {
namespace {

struct Wording {
    Message message;
    std::string_view commandLine;
    std::string_view window;
};

// The only place either audience's sentences are written. The command line's file reasons are
// the system's own words, which the error carries as {reason}.
constexpr std::array kWordings = {
    Wording{Message::fileMissing, "{reason}", "file atau foldernya tidak ditemukan"},
    Wording{Message::fileNoPermission, "{reason}", "tidak ada izin untuk mengakses file ini"},
    Wording{Message::fileIsFolder, "{reason}", "yang dipilih adalah folder, bukan file"},
    Wording{Message::fileNotRegular, "{reason}",
            "ini bukan file biasa (misalnya perangkat atau pipa)"},
    Wording{Message::fileTooLarge, "{reason}", "file terlalu besar"},
    Wording{Message::fileDiskFull, "{reason}", "ruang penyimpanan sudah penuh"},
    Wording{Message::fileCannotEncode, "{reason}",
            "file ini tidak dapat menyimpan karakter {characters}"},
    Wording{Message::fileFolderRefusesNewFiles, "{reason}",
            "folder {characters} tidak mengizinkan file baru dibuat di dalamnya, padahal "
            "menyimpan memerlukannya"},
    Wording{Message::fileNoUserFolder, "{reason}",
            "sistem tidak menyebutkan folder pribadi (home) untuk pengguna ini"},
    Wording{Message::fileLinkLoop, "{reason}",
            "tautan simbolik pada jalurnya berputar-putar atau terlalu banyak"},
    Wording{Message::fileNameTooLong, "{reason}", "nama file atau foldernya terlalu panjang"},
    Wording{Message::fileBusy, "{reason}", "file sedang dipakai atau diubah program lain"},
    Wording{Message::fileDeviceError, "{reason}",
            "perangkat penyimpanan gagal membaca atau menulis"},
    Wording{Message::fileSystemError, "{reason}", "kesalahan sistem nomor {code}"},
    Wording{Message::fileOtherProblem, "{reason}", "file tidak dapat digunakan"},
    Wording{Message::dictionaryUnreadable, "cannot read dictionary {file}: {reason}",
            "kamus {file} tidak dapat dibaca: {reason}"},
    Wording{Message::dictionaryEndsInsideRecord,
            "{file} ends inside a record on line {line}; the records before it were applied",
            "kamus {file} berakhir di tengah entri (baris {line}); entri sebelumnya sudah "
            "diterapkan"},
    Wording{Message::translationTooLong,
            "the record on line {line} of {file} keeps multiplying the text; stopped",
            "entri pada baris {line} kamus {file} terus melipatgandakan teks; terjemahan "
            "dihentikan sebelum entri itu"},
    Wording{Message::translationIncomplete,
            "the translation may be incomplete:", "Terjemahan mungkin tidak lengkap:"},
    Wording{Message::documentNotSaved,
            "the document cannot be saved:", "Dokumen tidak dapat disimpan:"},
    Wording{Message::documentNotOpened,
            "the document cannot be opened:", "Dokumen tidak dapat dibuka:"},
    Wording{Message::documentBytesReplaced,
            "{count} bytes of {file} are not valid UTF-8 and show as \xEF\xBF\xBD",
            "{count} bita dalam {file} bukan UTF-8 yang sah dan ditampilkan sebagai "
            "\xEF\xBF\xBD"},
    Wording{Message::documentExists, "{file} already exists; replace it?",
            "File {file} sudah ada.\r\nTimpa file tersebut?"},
    Wording{Message::settingsNotRead,
            "the settings cannot be read:", "Pengaturan tidak dapat dibaca:"},
    Wording{Message::settingsNotSaved,
            "the settings cannot be saved:", "Pengaturan tidak dapat disimpan:"},
};

const Wording& wordingOf(Message message) {
    for (const Wording& wording : kWordings) {
        if (wording.message == message) {
            return wording;
        }
    }
    return kWordings.front();  // unreachable: the table tests hold every message
}

Message messageOf(FileProblem problem) {
    switch (problem) {
        case FileProblem::missing:
            return Message::fileMissing;
        case FileProblem::noPermission:
            return Message::fileNoPermission;
        case FileProblem::folder:
            return Message::fileIsFolder;
        case FileProblem::notRegularFile:
            return Message::fileNotRegular;
        case FileProblem::tooLarge:
            return Message::fileTooLarge;
        case FileProblem::diskFull:
            return Message::fileDiskFull;
        case FileProblem::cannotEncode:
            return Message::fileCannotEncode;
        case FileProblem::folderRefusesNewFiles:
            return Message::fileFolderRefusesNewFiles;
        case FileProblem::noUserFolder:
            return Message::fileNoUserFolder;
        case FileProblem::linkLoop:
            return Message::fileLinkLoop;
        case FileProblem::nameTooLong:
            return Message::fileNameTooLong;
        case FileProblem::busy:
            return Message::fileBusy;
        case FileProblem::deviceError:
            return Message::fileDeviceError;
        case FileProblem::other:
            break;
    }
    return Message::fileOtherProblem;
}

}  // namespace

std::string messageText(Message message, Audience audience,
                        std::initializer_list<MessageField> fields) {
    const Wording& wording = wordingOf(message);
    const std::string_view words =
        audience == Audience::window ? wording.window : wording.commandLine;
    std::string text;
    std::size_t pos = 0;
    while (pos < words.size()) {
        const std::size_t open = words.find('{', pos);
        const std::size_t close = open == std::string_view::npos ? open : words.find('}', open);
        if (close == std::string_view::npos) {
            text += words.substr(pos);
            break;
        }
        text += words.substr(pos, open - pos);
        const std::string_view name = words.substr(open + 1, close - open - 1);
        for (const MessageField& field : fields) {
            if (field.name == name) {
                text += field.value;
                break;
            }
        }
        pos = close + 1;
    }
    return text;
}

std::string fileProblemText(const FileError& error, Audience audience) {
    const std::string code = std::to_string(error.systemCode());
    const Message message = error.kind() == FileProblem::other && error.systemCode() != 0
                                ? Message::fileSystemError
                                : messageOf(error.kind());
    return messageText(
        message, audience,
        {{"reason", error.reason()}, {"characters", error.detail()}, {"code", code}});
}

std::string passProblemText(const TranslationPass& pass, std::string_view dictionary,
                            Audience audience, std::string_view userWords) {
    const std::string line = std::to_string(pass.line);
    switch (pass.end) {
        case PassEnd::complete:
            return {};
        case PassEnd::unreadable: {
            const FileError error =
                pass.errorCode != 0 ? FileError(std::string(dictionary), pass.error, pass.errorCode)
                                    : FileError(std::string(dictionary), pass.error, pass.errorKind,
                                                pass.errorDetail);
            return messageText(
                Message::dictionaryUnreadable, audience,
                {{"file", dictionary}, {"reason", fileProblemText(error, audience)}});
        }
        case PassEnd::endsInsideRecord:
            return messageText(Message::dictionaryEndsInsideRecord, audience,
                               {{"file", dictionary}, {"line", line}});
        case PassEnd::tooLong:
            return messageText(
                Message::translationTooLong, audience,
                {{"file", pass.lineIn == RecordSource::userWords ? userWords : dictionary},
                 {"line", line}});
    }
    return {};
}

std::string messageLines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) {
        if (!text.empty()) {
            text += "\r\n";
        }
        text += line;
    }
    return text;
}

}  // namespace tarvo
