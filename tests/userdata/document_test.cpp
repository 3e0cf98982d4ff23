/*
 * Checks the document format both ways against fixed byte tables, then the calls that save and
 * open files. A saved document is the text in double quotes followed by CRLF. The tables show it
 * stays in Windows-1252 when every character fits and no quote is inside; otherwise it gets a
 * leading mark, UTF-8, and doubled quotes. The reader must also take plain text and older files,
 * flag them as plainText and count replaced bytes. File failures surface as FileError with a kind.
 */
#include "userdata/document.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/file_io.h"
#include "tests/support/temp_folder.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;

// Every text the window can hold comes back whole, and the file holds the bytes the format says.
TEST(Document, SavedTextsComeBackWhole) {
    // Each case must round-trip. Encoding gives exactly these bytes, and decoding them gives the
    // text back as a document, not plain text, with no bytes replaced.
    struct Case {
        const char* name;
        std::string text;
        std::string bytes;  // the file
    };
    const Case cases[] = {
        {"classic", "saya makan nasi", "\"saya makan nasi\"\r\n"},
        {"empty", "", "\"\"\r\n"},
        {"several lines", "baris satu\r\nbaris, dua\r\n", "\"baris satu\r\nbaris, dua\r\n\"\r\n"},
        {"Windows-1252", "caf\u00E9 \u20AC", "\"caf\xE9 \x80\"\r\n"},
        {"double quotes", "Dia berkata \"halo\" ke saya\r\nbaris dua",
         "\xEF\xBB\xBF\"Dia berkata \"\"halo\"\" ke saya\r\nbaris dua\"\r\n"},
        {"only a quote", "\"", "\xEF\xBB\xBF\"\"\"\"\r\n"},
        {"quotes at both ends", "\"a\"", "\xEF\xBB\xBF\"\"\"a\"\"\"\r\n"},
        {"beyond Windows-1252", "senyum \u263A dan \u4E2D",
         "\xEF\xBB\xBF\"senyum \u263A dan \u4E2D\"\r\n"},
        {"quote beyond Windows-1252", "\u263A \"x\"", "\xEF\xBB\xBF\"\u263A \"\"x\"\"\"\r\n"},
        // Windows-1252 bytes that happen to be UTF-8 would read back as other letters.
        {"Windows-1252 that reads as UTF-8", "\u00C3\u00A9", "\xEF\xBB\xBF\"\u00C3\u00A9\"\r\n"},
        {"control characters", std::string("a\0b\x01", 4), std::string("\"a\0b\x01\"\r\n", 8)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The exact bytes matter, because the reader's rules depend on which of the two forms the
        // writer chose.
        EXPECT_EQ(encodeDocument(c.text), c.bytes);
        const OpenedText opened = decodeDocument(c.bytes);
        EXPECT_EQ(opened.text, c.text);
        EXPECT_FALSE(opened.plainText);
        EXPECT_EQ(opened.replacedBytes, 0u);
    }
}

// The one table of the reader's rules: files from this program, from its older builds and from
// elsewhere.
TEST(Document, OpensEveryFileByOneSetOfRules) {
    // replaced defaults to 0, so only the cases with broken UTF-8 name a count.
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
        bool plainText;
        std::size_t replaced = 0;
    };
    // Bytes count as a document only when one quoted span fills the file, followed by at most one
    // line end; anything else opens whole as plain text. Behind the mark, each invalid byte
    // becomes U+FFFD and is counted. In "broken UTF-8 behind a mark", the lone E9 and FF count 2,
    // while C3 A9 still reads as é. Without a mark, valid UTF-8 is read as UTF-8 and anything else
    // as Windows-1252. LF and lone CR become CRLF.
    const Case cases[] = {
        {"classic document", "\"saya\"\r\n", "saya", false},
        {"classic document without line end", "\"saya\"", "saya", false},
        {"classic document with LF", "\"a\nb\"\n", "a\r\nb", false},
        {"classic Windows-1252", "\"caf\xE9\"\r\n", "caf\u00E9", false},
        {"older build's UTF-8 behind a mark", "\xEF\xBB\xBF\"\u263A\"\r\n", "\u263A", false},
        // What an older build saved from a text with quotes: opened whole, the quotes shown.
        {"classic file with quotes inside", "\"a \"b\" c\"\r\n", "\"a \"b\" c\"\r\n", true},
        {"doubled quotes need the mark", "\"a \"\"b\"\"\"\r\n", "\"a \"\"b\"\"\"\r\n", true},
        {"UTF-8 without a mark", "\"caf\xC3\xA9\"\r\n", "caf\u00E9", false},
        {"plain UTF-8 text", "caf\xC3\xA9, lagi\nbaris dua\n", "caf\u00E9, lagi\r\nbaris dua\r\n",
         true},
        {"plain Windows-1252 text", "caf\xE9, lagi\r\n", "caf\u00E9, lagi\r\n", true},
        {"plain text behind a mark", "\xEF\xBB\xBFhalo, dunia", "halo, dunia", true},
        {"leading blanks", "   \"indented\"\r\n", "   \"indented\"\r\n", true},
        {"text after the closing quote", "\"a\"\r\nmore", "\"a\"\r\nmore", true},
        {"two line ends after the closing quote", "\"a\"\r\n\r\n", "\"a\"\r\n\r\n", true},
        {"never closed", "\"unclosed\r\ntext", "\"unclosed\r\ntext", true},
        {"empty file", "", "", true},
        {"only a mark", "\xEF\xBB\xBF", "", true},
        {"lone CR line ends", "satu\rdua\r", "satu\r\ndua\r\n", true},
        {"broken UTF-8 behind a mark", "\xEF\xBB\xBF\"caf\xE9 \xC3\xA9\xFF\"\r\n",
         "caf\uFFFD \u00E9\uFFFD", false, 2},
        {"a real replacement character is not counted", "\xEF\xBB\xBF\xEF\xBF\xBD\xC0",
         "\uFFFD\uFFFD", true, 1},
        {"broken UTF-8 without a mark is Windows-1252", "\"\xC3\xA9\xFF\"", "\u00C3\u00A9\u00FF",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every expected field is checked, including replacedBytes, so a case that reads the right
        // text by the wrong rule still fails.
        const OpenedText opened = decodeDocument(c.bytes);
        EXPECT_EQ(opened.text, c.text);
        EXPECT_EQ(opened.plainText, c.plainText);
        EXPECT_EQ(opened.replacedBytes, c.replaced);
    }
}

// Plain text is written as UTF-8 with CRLF turned into LF. Per the table, a mark is written in
// front only when the text itself starts with U+FEFF, because the reader drops one leading mark
// and would otherwise eat that character.
TEST(Document, PlainTextIsUtf8WithLfAndOpensWhole) {
    struct Case {
        std::string text;
        std::string bytes;
    };
    const Case cases[] = {
        {"\"halo\"", "\"halo\""},  // a text that looks like a document stays itself
        {"baris satu\r\nbaris \u263A\r\n", "baris satu\nbaris \u263A\n"},
        {"caf\u00E9", "caf\xC3\xA9"},
        {"\uFEFFawal",
         "\xEF\xBB\xBF\xEF\xBB\xBF"
         "awal"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(encodePlainText(c.text), c.bytes);
        // decodePlainText ignores quotes, so the first case keeps its quotes and comes back as
        // plainText.
        const OpenedText opened = decodePlainText(c.bytes);
        EXPECT_EQ(opened.text, c.text);
        EXPECT_TRUE(opened.plainText);
    }
}

// Runs against a fresh temporary folder: the document format by default, then plain text over the
// same path, then three paths that must fail.
TEST(Document, SavesAndOpensFiles) {
    const testing::TempFolder temp;
    const fs::path folder = temp.path();
    fs::path file = folder / "catatan";  // no extension is added
    // Saved with the default file type, the text gets quotes and a CRLF, as the next check shows.
    saveDocument(file, "baris satu\r\nbaris dua");
    EXPECT_EQ(readWholeFile(file), "\"baris satu\r\nbaris dua\"\r\n");
    EXPECT_EQ(openDocument(file).text, "baris satu\r\nbaris dua");
    // The same path is overwritten as plain text with LF line ends, and opening it as plain text
    // brings CRLF back.
    saveDocument(file, "\"kutip\"\r\n", FileType::plainText);
    EXPECT_EQ(readWholeFile(file), "\"kutip\"\n");
    EXPECT_EQ(openDocument(file, FileType::plainText).text, "\"kutip\"\r\n");
    // Each failure must arrive as FileError with a kind() telling a missing path from a folder;
    // ADD_FAILURE catches an open that returned normally.
    try {
        openDocument(folder / "missing.tm_");
        ADD_FAILURE() << "opened a missing file";
    } catch (const FileError& error) {
        EXPECT_EQ(error.kind(), FileProblem::missing);
    }
    try {
        openDocument(folder);
        ADD_FAILURE() << "opened a folder";
    } catch (const FileError& error) {
        EXPECT_EQ(error.kind(), FileProblem::folder);
    }
    // Saving into a folder that does not exist is refused with FileError.
    EXPECT_THROW(saveDocument(folder / "no" / "such.tm_", "x"), FileError);
}

}  // namespace
}  // namespace tarvo
