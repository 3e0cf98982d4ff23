#include "messages/messages.h"

#include <iterator>

namespace tarvo {
namespace {

struct Wording {
    Message message;
    std::string_view fields;  // the placeholders it takes, separated by spaces
    std::string_view commandLine;
    std::string_view window;
};

// Every sentence of either audience is written here, in the order of Message. The command line's
// file reasons are the system's own words, which the error carries as {reason}.
constexpr Wording kWordings[] = {
    {Message::fileMissing, "reason", "{reason}", "file atau foldernya tidak ditemukan"},
    {Message::fileNoPermission, "reason", "{reason}", "tidak ada izin untuk mengakses file ini"},
    {Message::fileIsFolder, "reason", "{reason}", "yang dipilih adalah folder, bukan file"},
    {Message::fileNotRegular, "reason", "{reason}",
     "ini bukan file biasa (misalnya perangkat atau pipa)"},
    {Message::fileTooLarge, "reason", "{reason}", "file terlalu besar"},
    {Message::fileDiskFull, "reason", "{reason}", "ruang penyimpanan sudah penuh"},
    {Message::fileCannotEncode, "reason characters", "{reason}",
     "file ini tidak dapat menyimpan karakter {characters}"},
    {Message::fileFolderRefusesNewFiles, "reason characters", "{reason}",
     "folder {characters} tidak mengizinkan file baru dibuat di dalamnya, padahal "
     "menyimpan memerlukannya"},
    {Message::fileNoUserFolder, "reason", "{reason}",
     "sistem tidak menyebutkan folder pribadi (home) untuk pengguna ini"},
    {Message::fileLinkLoop, "reason", "{reason}",
     "tautan simbolik pada jalurnya berputar-putar atau terlalu banyak"},
    {Message::fileNameTooLong, "reason", "{reason}", "nama file atau foldernya terlalu panjang"},
    {Message::fileBusy, "reason", "{reason}", "file sedang dipakai atau diubah program lain"},
    {Message::fileDeviceError, "reason", "{reason}",
     "perangkat penyimpanan gagal membaca atau menulis"},
    {Message::fileSystemError, "reason code", "{reason}", "kesalahan sistem nomor {code}"},
    {Message::fileOtherProblem, "reason", "{reason}", "file tidak dapat digunakan"},
    {Message::dictionaryUnreadable, "file reason", "cannot read dictionary {file}: {reason}",
     "kamus {file} tidak dapat dibaca: {reason}"},
    {Message::dictionaryEndsInsideRecord, "file line",
     "{file} ends inside a record on line {line}; the records before it were applied",
     "kamus {file} berakhir di tengah entri (baris {line}); entri sebelumnya sudah "
     "diterapkan"},
    {Message::translationTooLong, "file line",
     "the record on line {line} of {file} keeps multiplying the text; stopped",
     "entri pada baris {line} kamus {file} terus melipatgandakan teks; terjemahan "
     "dihentikan sebelum entri itu"},
    {Message::translationIncomplete, "",
     "the translation may be incomplete:", "Terjemahan mungkin tidak lengkap:"},
    {Message::documentNotSaved, "",
     "the document cannot be saved:", "Dokumen tidak dapat disimpan:"},
    {Message::documentNotOpened, "",
     "the document cannot be opened:", "Dokumen tidak dapat dibuka:"},
    {Message::documentBytesReplaced, "count file",
     "{count} bytes of {file} are not valid UTF-8 and show as \xEF\xBF\xBD",
     "{count} bita dalam {file} bukan UTF-8 yang sah dan ditampilkan sebagai "
     "\xEF\xBF\xBD"},
    {Message::documentExists, "file", "{file} already exists; replace it?",
     "File {file} sudah ada.\r\nTimpa file tersebut?"},
    {Message::settingsNotRead, "",
     "the settings cannot be read:", "Pengaturan tidak dapat dibaca:"},
    {Message::settingsNotSaved, "",
     "the settings cannot be saved:", "Pengaturan tidak dapat disimpan:"},
    {Message::wordNoTab, "", "no tab between the word and its translation",
     "tidak ada tab di antara kata dan terjemahannya"},
    {Message::wordEmptySide, "", "the word or its translation is empty",
     "kata atau terjemahannya kosong"},
    {Message::wordTabInSide, "", "more than one tab", "ada lebih dari satu tab"},
    {Message::wordLineBreak, "", "the word or its translation holds a line break",
     "kata atau terjemahannya memuat baris baru"},
    {Message::wordControlCharacter, "", "the word or its translation holds a control character",
     "kata atau terjemahannya memuat karakter kendali"},
    {Message::wordNotUtf8, "", "the line is not UTF-8 text", "baris ini bukan teks UTF-8"},
    {Message::wordOneLetter, "", "the word or its translation is a single character",
     "kata atau terjemahannya hanya satu huruf"},
    {Message::wordTooLong, "limit", "the word or its translation is longer than {limit} characters",
     "kata atau terjemahannya lebih dari {limit} karakter"},
    {Message::wordNotCp1252, "",
     "the word or its translation holds a character Windows-1252 cannot hold",
     "kata atau terjemahannya memuat huruf yang tidak dapat disimpan di kamus (Windows-1252)"},
    {Message::wordNotWordStart, "",
     "the word or its translation does not start with a letter or digit",
     "kata atau terjemahannya tidak diawali huruf atau angka"},
    {Message::wordListLineSkipped, "file line problem",
     "{file} line {line}: {problem}; the line is skipped",
     "{file} baris {line}: {problem}; baris ini dilewati"},
    {Message::wordListUnreadable, "file reason", "cannot read your word list {file}: {reason}",
     "Kamus saya tidak dapat dibaca: {file}: {reason}"},
    {Message::wordListNotCombined, "file",
     "your word list is not applied: {file} is not laid out like the shipped dictionaries",
     "Kamus saya tidak dipakai: {file} tidak tersusun seperti kamus bawaan"},
    {Message::wordListNotUsed, "reason", "no word list of yours is used: {reason}",
     "Kamus saya tidak dipakai: {reason}"},
    {Message::wordListUnusable, "reason", "your word list cannot be used: {reason}",
     "Kamus saya tidak dapat dipakai: {reason}"},
    {Message::wordListNotRead, "",
     "your word list cannot be read:", "Kamus saya tidak dapat dibaca:"},
    {Message::wordListNotSaved, "",
     "your word list cannot be saved:", "Kamus saya tidak dapat disimpan:"},
    {Message::wordListSomeLinesUnusable, "file",
     "some lines of your word list ({file}) cannot be used:",
     "Beberapa baris kamus saya tidak dapat dipakai ({file}):"},
    {Message::moreLines, "count", "... and {count} more lines", "... dan {count} baris lainnya"},
    {Message::moreNotices, "count", "... and {count} more notices",
     "... dan {count} pemberitahuan lainnya"},
    {Message::fieldEmpty, "field", "{field} is still empty.", "{field} masih kosong."},
    {Message::fieldLineBreak, "field", "{field} may not hold a tab or a line break.",
     "{field} tidak boleh memuat tab atau baris baru."},
    {Message::fieldControlCharacter, "field", "{field} may not hold a control character.",
     "{field} tidak boleh memuat karakter kendali."},
    {Message::fieldNotText, "field", "{field} is not valid text.", "{field} bukan teks yang sah."},
    {Message::fieldOneLetter, "field",
     "{field} is a single character; a one-character word cannot be saved.",
     "{field} hanya satu huruf; kata satu huruf tidak dapat disimpan."},
    {Message::fieldTooLong, "field limit", "{field} is longer than {limit} characters.",
     "{field} lebih dari {limit} karakter."},
    {Message::fieldNotCp1252, "field characters",
     "{field} holds characters the dictionaries (Windows-1252) cannot hold: {characters}",
     "{field} memuat karakter yang tidak dapat disimpan di kamus (Windows-1252): {characters}"},
    {Message::fieldNotWordStart, "field", "{field} must start with a letter or digit.",
     "{field} harus diawali huruf atau angka."},
    {Message::fieldNotSaved, "field", "{field} cannot be saved.", "{field} tidak dapat disimpan."},
    {Message::wordExistsReplace, "word old new",
     "\"{word}\" is already in your word list, translated \"{old}\".\r\nReplace it with "
     "\"{new}\"?",
     "\"{word}\" sudah ada di kamus saya dengan terjemahan \"{old}\".\r\nGanti dengan "
     "\"{new}\"?"},
    {Message::wordToSearchMissing, "", "Type the word to look up in the word field.",
     "Tulis kata yang dicari di Teks Kata."},
    {Message::wordNotFound, "word",
     "\"{word}\" is neither in your word list nor in the shipped dictionaries.",
     "\"{word}\" tidak ada di kamus saya maupun di kamus bawaan."},
    {Message::wordDeleteQuestion, "word", "Delete \"{word}\" from your word list?",
     "Hapus \"{word}\" dari kamus saya?"},
    {Message::userWordsShown, "count", "{count} words", "{count} kata"},
    {Message::userWordsSomeShown, "count total", "the first {count} of {total} words",
     "{count} kata pertama dari {total}"},
    {Message::wordGone, "word",
     "\"{word}\" is no longer in your word list as shown; it was changed elsewhere. The list "
     "now shows the file as it stands.",
     "\"{word}\" sudah tidak ada di kamus saya seperti yang ditampilkan; kata itu diubah di "
     "tempat lain. Daftar kini menampilkan isi file yang sebenarnya."},
    {Message::wordImportNotRead, "",
     "the file to import cannot be read:", "File yang akan diimpor tidak dapat dibaca:"},
    {Message::wordImportNothing, "file", "{file} holds no word pair to import.",
     "{file} tidak memuat pasangan kata untuk diimpor."},
    {Message::wordImportConflicts, "count",
     "{count} words of the file are already in your word list with another translation:",
     "{count} kata dari file ini sudah ada di kamus saya dengan terjemahan lain:"},
    {Message::wordImportConflict, "word old new",
     "\"{word}\": yours \"{old}\", the file's \"{new}\"",
     "\"{word}\": milik Anda \"{old}\", dari file \"{new}\""},
    {Message::wordImportReplaceQuestion, "",
     "Replace them with the file's translations? (No keeps yours.)",
     "Ganti dengan terjemahan dari file? (Tidak: terjemahan Anda tetap dipakai.)"},
    {Message::wordImported, "file added replaced same kept",
     "Imported from {file}: {added} added, {replaced} replaced, {same} already there, {kept} "
     "kept as they were.",
     "Impor dari {file}: {added} kata ditambahkan, {replaced} diganti, {same} sudah ada, "
     "{kept} tetap seperti semula."},
    {Message::wordImportSkippedLines, "count",
     "{count} lines of the file were skipped:", "{count} baris file dilewati:"},
    {Message::wordImportLineSkipped, "line problem", "line {line}: {problem}",
     "baris {line}: {problem}"},
    {Message::wordImportLineRepeats, "line first",
     "line {line}: the same word as line {first}, which is taken",
     "baris {line}: kata yang sama dengan baris {first}, yang dipakai"},
    {Message::wordExported, "count file", "{count} words exported to {file}.",
     "{count} kata diekspor ke {file}."},
    {Message::wordListNotExported, "",
     "your word list cannot be exported:", "Kamus saya tidak dapat diekspor:"},
    {Message::historyTooManyColumns, "line", "line {line} holds more than four columns",
     "baris {line} memuat lebih dari empat kolom"},
    {Message::historyTooFewColumns, "line", "line {line} holds fewer than four columns",
     "baris {line} memuat kurang dari empat kolom"},
    {Message::historyBadTime, "line", "line {line} holds no valid time",
     "baris {line} tidak memuat waktu yang sah"},
    {Message::historyBadDirection, "line", "line {line} holds no valid direction",
     "baris {line} tidak memuat arah yang sah"},
    {Message::historyUnknownEscape, "line", "line {line} holds an unknown \\ escape",
     "baris {line} memuat tanda \\ yang tidak dikenal"},
    {Message::historyNotUtf8, "byte", "byte {byte} is not UTF-8", "bita ke-{byte} bukan UTF-8"},
    {Message::historyLastLineCut, "", "the last line is cut short", "baris terakhir terpotong"},
    {Message::historyBadFirstLine, "first", "the first line is not \"{first}\"",
     "baris pertama bukan \"{first}\""},
    {Message::historyEmpty, "", "the file is empty", "file kosong"},
    {Message::historyNotRead, "",
     "the translation history cannot be read:", "Riwayat terjemahan tidak dapat dibaca:"},
    {Message::historyNotOverwritten, "", "That file was not overwritten.",
     "File itu tidak ditimpa."},
    {Message::historyThisRunOnly, "", "The history is kept only while the program runs.",
     "Riwayat hanya disimpan selama program berjalan."},
    {Message::historyDamagedKept, "reason",
     "The translation history file is damaged ({reason}) and cannot be set aside:",
     "File riwayat terjemahan rusak ({reason}) dan tidak dapat disisihkan:"},
    {Message::historyDamagedSetAside, "reason",
     "The translation history file is damaged ({reason}) and was set aside as:",
     "File riwayat terjemahan rusak ({reason}) dan disisihkan sebagai:"},
    {Message::historyStartsAgain, "", "The history starts again from the beginning.",
     "Riwayat dimulai lagi dari awal."},
    {Message::historyNotSavedBecause, "reason", "the translation history cannot be saved: {reason}",
     "Riwayat terjemahan tidak dapat disimpan: {reason}"},
    {Message::historyNotSaved, "",
     "the translation history cannot be saved:", "Riwayat terjemahan tidak dapat disimpan:"},
    {Message::historyListEmpty, "", "The history is still empty", "Riwayat masih kosong"},
    {Message::historyListCount, "count", "{count} translations", "{count} terjemahan"},
    {Message::historyTextLength, "characters", "({characters} characters)",
     "({characters} karakter)"},
#ifdef _WIN32
    // Windows keeps a user's files under %APPDATA% and ignores the XDG variables.
    {Message::userDataFolderUnknown, "",
     "the user's data folder is unknown (%APPDATA% names no folder)",
     "folder data pengguna tidak diketahui (%APPDATA% tidak menunjuk folder)"},
#else
    {Message::userDataFolderUnknown, "",
     "the user's data folder is unknown (neither XDG_DATA_HOME nor HOME names a folder)",
     "folder data pengguna tidak diketahui (XDG_DATA_HOME dan HOME tidak menunjuk folder)"},
#endif
    {Message::sourceLimitReached, "limit", "Translating is still limited to {limit} characters",
     "Konversi masih terbatas sebanyak {limit} karakter"},
    {Message::newTextQuestion, "", "Discard the text written so far?",
     "Batalkan tulisan sebelumnya?"},
    {Message::fontReset, "", "The text style is back as it was",
     "Format penggaya tulisan sudah dikembalikan seperti semula"},
    {Message::documentReadOnly, "file", "{file} can only be read (read-only).",
     "File {file} hanya dapat dibaca (read-only)."},
    {Message::documentReplaceQuestion, "", "Replace that file?", "Timpa file tersebut?"},
    {Message::documentTooLarge, "",
     "the document is too large to open:", "Dokumen terlalu besar untuk dibuka:"},
    {Message::documentSizeLimit, "", "A document may be at most 1 MiB.",
     "Ukuran dokumen paling besar 1 MiB."},
    {Message::ribbonIncomplete, "",
     "the ribbon could not be loaded completely:", "Ribbon tidak dapat dimuat sepenuhnya:"},
    {Message::temporaryFolderUnusable, "folder", "the temporary folder {folder} cannot be used",
     "folder sementara {folder} tidak dapat dipakai"},
    {Message::temporaryFolderUnusableBecause, "folder reason",
     "the temporary folder {folder} cannot be used ({reason})",
     "folder sementara {folder} tidak dapat dipakai ({reason})"},
    {Message::temporaryFolderBypassed, "", "; the theme pictures are loaded without that folder",
     "; gambar tema tetap dimuat tanpa folder itu"},
    {Message::titleInformation, "", "Information", "Informasi"},
    {Message::titleNotice, "", "Notice", "Pemberitahuan"},
    {Message::titleSettings, "", "Settings", "Pengaturan"},
    {Message::directionHint, "language", "Written in {language}? Press F6",
     "Berbahasa {language}? Tekan F6"},
    {Message::directionHintToolTip, "language here",
     "Most words of the text are unknown in {here} but known in {language}. Press F6 or click "
     "here to translate it from {language}.",
     "Sebagian besar kata teks ini tidak dikenal dalam bahasa {here}, tetapi dikenal dalam "
     "bahasa {language}. Tekan F6 atau klik di sini untuk menerjemahkannya dari bahasa "
     "{language}."},
    {Message::unknownWordsCount, "count", "{count} unknown words", "{count} kata tidak dikenal"},
    {Message::unknownWordsNotMarked, "size",
     "This translation is larger than {size} KiB: unknown words are not marked.",
     "Terjemahan ini lebih dari {size} KiB: kata yang tidak dikenal tidak ditandai."},
    {Message::wordTipVariantOf, "lampung", "Lampung, a variant of {lampung}",
     "Lampung, varian dari {lampung}"},
    {Message::wordTipFromUserWords, "", "From my words", "Dari kamus saya"},
    {Message::wordTipOnlyIndonesianToLampung, "", "Only for translations Indonesian \u2192 Lampung",
     "Hanya untuk terjemahan Indonesia \u2192 Lampung"},
    {Message::wordTipOnlyLampungToIndonesian, "", "Only for translations Lampung \u2192 Indonesian",
     "Hanya untuk terjemahan Lampung \u2192 Indonesia"},
    {Message::wordTipVariants, "variants", "Variants: {variants}", "Varian: {variants}"},
    {Message::wordTipNote, "note", "Note: {note}", "Catatan: {note}"},
    {Message::wordTipLetterLost, "letter", "the letter {letter} merges", "huruf {letter} luluh"},
    {Message::wordTipRespelled, "stem respelled", "{stem} becomes {respelled}",
     "{stem} menjadi {respelled}"},
    {Message::displayOverflow, "", "a number too large", "angka terlalu besar"},
    {Message::displaySubscriptOutOfRange, "", "an index out of range", "nomor di luar jangkauan"},
    {Message::displayTypeMismatch, "", "a value of the wrong type", "jenis nilai tidak cocok"},
    {Message::displayFileNotFound, "", "a file not found", "file tidak ditemukan"},
    {Message::displayPathFileAccess, "", "a file or folder that cannot be reached",
     "file atau folder tidak dapat diakses"},
    {Message::displayObjectNotSet, "", "a needed object not set",
     "objek yang diperlukan belum ditentukan"},
    {Message::displayResourceNotFound, "", "a theme picture missing from the program",
     "gambar tema tidak ditemukan di dalam program"},
    {Message::displayElementMissing, "", "a part of the display that does not exist",
     "bagian tampilan yang diminta tidak ada"},
    {Message::displayNotAnArray, "", "a part of the display that is not repeated",
     "bagian tampilan ini tidak berulang"},
    {Message::displayAlreadyLoaded, "", "a part of the display that already exists",
     "bagian tampilan ini sudah ada"},
    {Message::displayCannotUnloadTemplate, "",
     "the first part of the display, which cannot be removed",
     "bagian tampilan pertama tidak dapat dihapus"},
    {Message::displayInvalidPropertyValue, "", "a size or value that is not valid",
     "ukuran atau nilai tidak sah"},
    {Message::displayInvalidPicture, "", "a damaged picture, or not a valid GIF",
     "gambar rusak atau bukan GIF yang sah"},
    {Message::displayImageIndexOutOfBounds, "", "a picture number not in the picture list",
     "nomor gambar tidak ada dalam daftar gambar"},
    {Message::displaySystemTemporaryFiles, "", "the system's temporary-file services failed",
     "layanan file sementara sistem gagal"},
    {Message::displayUnexpected, "", "an unexpected fault", "kesalahan yang tidak terduga"},
    {Message::displayErrorNumbered, "words number", "{words} (error {number})",
     "{words} (kesalahan {number})"},
    {Message::commandNotRun, "reason", "The command cannot be carried out: {reason}",
     "Perintah tidak dapat dijalankan: {reason}"},
    {Message::unknownWordTip, "word", "{word}: unknown, not translated",
     "{word}: tidak dikenal, tidak diterjemahkan"},
    {Message::directionSwapped, "direction",
     "the text came out unchanged, so the direction swapped to {direction}",
     "teks tidak berubah, jadi arah terjemahan ditukar menjadi {direction}"},
    {Message::lintIncomplete, "file",
     "{file} is too large to compare every record with every other; rewritten outputs and "
     "records that never match may be missing",
     "{file} terlalu besar untuk membandingkan setiap entri dengan entri lain; keluaran yang "
     "ditulis ulang dan entri yang tidak pernah cocok mungkin tidak tercantum"},
    {Message::outputNotWritten, "reason", "cannot write the output: {reason}",
     "keluaran tidak dapat ditulis: {reason}"},
    {Message::outOfMemory, "", "out of memory", "memori habis"},
};

constexpr bool inMessageOrder() {
    int index = 0;
    for (const Wording& wording : kWordings) {
        if (static_cast<int>(wording.message) != index++) {
            return false;
        }
    }
    return index == static_cast<int>(Message::count);
}
static_assert(inMessageOrder(), "one wording per message, in the order of Message");

const Wording& wordingOf(Message message) {
    const auto index = static_cast<std::size_t>(message);
    return index < std::size(kWordings) ? kWordings[index] : kWordings[0];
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

std::string messageText(Message message, Audience audience, std::span<const MessageField> fields) {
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
        const MessageField* filled = nullptr;
        for (const MessageField& field : fields) {
            if (field.name == name) {
                filled = &field;
                break;
            }
        }
        text += filled != nullptr ? filled->value : words.substr(open, close - open + 1);
        pos = close + 1;
    }
    return text;
}

std::string problemText(const Problem& problem, Audience audience) {
    std::vector<MessageField> fields;
    fields.reserve(problem.fields.size() + 2);
    for (const Problem::Field& field : problem.fields) {
        fields.push_back({field.name, field.value});
    }
    // Worded first, as they are read from: the fields only point into them.
    const std::string clause =
        problem.clause ? messageText(*problem.clause, audience, fields) : std::string();
    const std::string reason =
        problem.fileError ? fileProblemText(*problem.fileError, audience) : std::string();
    if (problem.clause) {
        fields.push_back({"problem", clause});
    }
    if (problem.fileError) {
        fields.push_back({"reason", reason});
    }
    return messageText(problem.message, audience, fields);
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

std::string_view messageFields(Message message) {
    return wordingOf(message).fields;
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
