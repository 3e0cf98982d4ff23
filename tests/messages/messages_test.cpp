#include "messages/messages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/support/system_codes.h"

namespace tarvo {
namespace {

// Each kind of file problem once, in both audiences' words. The command line keeps the system's
// own English; the window never shows it.
TEST(Messages, FileProblemsInBothLanguages) {
    namespace code = testing::system_code;
    struct Case {
        FileError error;
        std::string window;
    };
    const Case cases[] = {
        {FileError::fromSystem("/x", code::missing), "file atau foldernya tidak ditemukan"},
        {FileError::fromSystem("/x", code::accessDenied),
         "tidak ada izin untuk mengakses file ini"},
        {FileError::fromSystem("/x", code::readOnlyMedium),
         "tidak ada izin untuk mengakses file ini"},
        {FileError("/x", "is a folder, not a file", FileProblem::folder),
         "yang dipilih adalah folder, bukan file"},
        {FileError("/x", "is not a regular file", FileProblem::notRegularFile),
         "ini bukan file biasa (misalnya perangkat atau pipa)"},
        {FileError("/x", "is too large", FileProblem::tooLarge), "file terlalu besar"},
        {FileError::fromSystem("/x", code::diskFull), "ruang penyimpanan sudah penuh"},
        {FileError("/x", "cannot hold the characters U+263A \u263A", FileProblem::cannotEncode,
                   "U+263A \u263A"),
         "file ini tidak dapat menyimpan karakter U+263A \u263A"},
        {FileError("/x/f", "the folder /x does not let a new file be made in it",
                   FileProblem::folderRefusesNewFiles, "/x", code::accessDenied),
         "folder /x tidak mengizinkan file baru dibuat di dalamnya, padahal menyimpan "
         "memerlukannya"},
        {FileError("$HOME", "neither XDG_DATA_HOME nor HOME names an absolute folder",
                   FileProblem::noUserFolder),
         "sistem tidak menyebutkan folder pribadi (home) untuk pengguna ini"},
        {FileError::fromSystem("/x", code::linkLoop),
         "tautan simbolik pada jalurnya berputar-putar atau terlalu banyak"},
        {FileError::fromSystem("/x", code::nameTooLong),
         "nama file atau foldernya terlalu panjang"},
        {FileError::fromSystem("/x", code::inUse), "file sedang dipakai atau diubah program lain"},
        {FileError::fromSystem("/x", code::ioError),
         "perangkat penyimpanan gagal membaca atau menulis"},
        // A code no kind stands for still gets the window's words, with its number.
        {FileError::fromSystem("/x", code::otherDevice),
         "kesalahan sistem nomor " + std::to_string(code::otherDevice)},
        {FileError("/x", "damaged"), "file tidak dapat digunakan"},
    };
    std::set<std::string> seen;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error.reason());
        EXPECT_EQ(fileProblemText(c.error, Audience::commandLine), c.error.reason());
        EXPECT_EQ(fileProblemText(c.error, Audience::window), c.window);
        seen.insert(c.window);
    }
    EXPECT_EQ(seen.size(), std::size(cases) - 1);  // no two kinds share their words
}

TEST(Messages, EveryMessageHasWordsForBothAudiences) {
    std::set<std::string> window;
    for (int m = 0; m < static_cast<int>(Message::count); ++m) {
        const auto message = static_cast<Message>(m);
        SCOPED_TRACE(m);
        const std::initializer_list<MessageField> fields = {
            {"reason", "R"},     {"file", "F"},  {"line", "L"},    {"count", "N"},
            {"characters", "C"}, {"code", "E"},  {"problem", "P"}, {"field", "D"},
            {"limit", "M"},      {"word", "W"},  {"old", "O"},     {"new", "U"},
            {"byte", "B"},       {"first", "I"}, {"folder", "G"},  {"direction", "T"}};
        const std::string english = messageText(message, Audience::commandLine, fields);
        const std::string indonesian = messageText(message, Audience::window, fields);
        EXPECT_FALSE(english.empty());
        EXPECT_FALSE(indonesian.empty());
        EXPECT_NE(english, indonesian);
        EXPECT_TRUE(window.insert(indonesian).second) << indonesian;
    }
    EXPECT_EQ(messageText(Message::documentExists, Audience::window, {{"file", "a.tm_"}}),
              "File a.tm_ sudah ada.\r\nTimpa file tersebut?");
    EXPECT_EQ(messageText(Message::documentBytesReplaced, Audience::window,
                          {{"count", "3"}, {"file", "a"}}),
              "3 bita dalam a bukan UTF-8 yang sah dan ditampilkan sebagai \uFFFD");
}

// Walks every message there is, however many are added: each is worded for both audiences, and
// the fields it declares fill every placeholder either wording holds, so a caller that gives
// the declared fields leaves none unfilled.
TEST(Messages, EveryPlaceholderIsDeclaredAndFilled) {
    for (int m = 0; m < static_cast<int>(Message::count); ++m) {
        const auto message = static_cast<Message>(m);
        SCOPED_TRACE(m);
        // Each declared field filled with its name in angle brackets.
        std::vector<std::string> names;
        std::vector<std::string> values;
        for (std::string_view rest = messageFields(message); !rest.empty();) {
            const std::size_t space = rest.find(' ');
            names.emplace_back(rest.substr(0, space));
            values.push_back("<" + names.back() + ">");
            rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
        }
        std::vector<MessageField> fields;
        for (std::size_t i = 0; i < names.size(); ++i) {
            fields.push_back({names[i], values[i]});
        }
        for (Audience audience : {Audience::commandLine, Audience::window}) {
            // Every declared field: the text must hold no brace left over.
            const std::string text = messageText(message, audience, fields);
            EXPECT_FALSE(text.empty());
            EXPECT_EQ(text.find('{'), std::string::npos) << text;
            EXPECT_EQ(text.find('}'), std::string::npos) << text;
        }
    }
}

// A placeholder nobody filled is not dropped without a trace: it stays as written.
TEST(Messages, UnfilledPlaceholderStaysVisible) {
    EXPECT_EQ(messageText(Message::documentExists, Audience::commandLine),
              "{file} already exists; replace it?");
}

}  // namespace
}  // namespace tarvo
