/*
 * Checks ReadINI and WriteINI against a settings file in a temporary folder. Each table case sets
 * the file's exact bytes with given, makes one call, then compares either the whole file or the
 * value read. The cases pin down the format both functions keep: CRLF line ends on writing,
 * case-insensitive section and key names, and one blank line between sections. They also cover
 * header lines that start with "[" after any blanks, and single Windows-1252 bytes in the file for
 * UTF-8 text in the program. Further tests cover file creation and attributes on reading,
 * non-ASCII folders, long values, refused values, and errors that reach the caller.
 */
#include "settings/ini.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <tuple>

#include "core/file_io.h"
#include "core/utf8_path.h"
#include "tests/support/temp_folder.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace tarvo {
namespace {

namespace fs = std::filesystem;

// path_ holds the settings file as UTF-8, the form ReadINI and WriteINI take. file() turns it back
// into a filesystem path for the helpers that read and write raw bytes.
class Ini : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = temp_.path();
        path_ = utf8FromPath(folder_ / "setting.ini");
        // Removes any file left at that path, so each test starts with the file missing.
        fs::remove(file());
    }
    testing::TempFolder temp_;
    // Puts the file into a known state: nullopt leaves it missing, and any string, the empty one
    // included, is written as its exact bytes.
    void given(const std::optional<std::string>& content) {
        fs::remove(file());
        if (content) {
            writeFileAtomically(file(), *content);
        }
    }
    // Raw bytes, so line ends, blank lines and the stored encoding all take part in the
    // comparison.
    std::string content() const { return readWholeFile(file()); }
    fs::path file() const { return pathFromUtf8(path_); }

    fs::path folder_;
    std::string path_;
};

// One WriteINI call: the bytes before, the section, key and value passed, and the exact bytes
// expected after.
struct WriteCase {
    const char* name;
    std::optional<std::string> before;  // nothing: the file is missing
    std::string section, key, value;
    std::string after;
};

TEST_F(Ini, WritesKeysAndTidiesBlankLines) {
    // Traced example, "second section after one blank line": the file holds [Bahasa] with
    // Pilihan=1, and writing Dialek/Nama=O appends a blank line, the new header and the key, each
    // ending in CRLF. A name matches in any case, but a rewritten key line takes the caller's
    // spelling. A new key goes right after its section's header. "[Bahasa] " with a trailing blank
    // does not match, so a new section is appended. In "control characters before the first
    // header", the explicit length keeps the leading NUL, which would end a string built from the
    // pointer alone.
    const WriteCase cases[] = {
        {"missing file", std::nullopt, "Bahasa", "Pilihan", "1", "[Bahasa]\r\nPilihan=1\r\n"},
        {"empty file", "", "Bahasa", "Pilihan", "1", "[Bahasa]\r\nPilihan=1\r\n"},
        {"second section after one blank line", "[Bahasa]\r\nPilihan=1\r\n", "Dialek", "Nama", "O",
         "[Bahasa]\r\nPilihan=1\r\n\r\n[Dialek]\r\nNama=O\r\n"},
        {"existing key takes the caller's case", "[Bahasa]\r\npilihan=1\r\nlain=2\r\n", "BAHASA",
         "Pilihan", "3", "[Bahasa]\r\nPilihan=3\r\nlain=2\r\n"},
        {"key only in another section", "[A]\r\nk=1\r\n[B]\r\nx=2\r\n", "b", "k", "9",
         "[A]\r\nk=1\r\n[B]\r\nk=9\r\nx=2\r\n"},
        {"header with trailing blank is another section", "[Bahasa] \r\nk=1\r\n", "Bahasa", "k",
         "2", "[Bahasa] \r\nk=1\r\n\r\n[Bahasa]\r\nk=2\r\n"},
        // A header line starts with "[" behind any blanks; a "[" further on belongs to a value.
        {"a bracket inside a value keeps the section", "[S]\r\na=x[y\r\nk=1\r\n", "S", "k", "2",
         "[S]\r\na=x[y\r\nk=2\r\n"},
        {"a value that opens with a bracket keeps the section", "[S]\r\na=[1]\r\nk=1\r\n", "S", "k",
         "2", "[S]\r\na=[1]\r\nk=2\r\n"},
        {"an indented header ends the section", "[S]\r\n  [T]\r\nk=1\r\n", "S", "k", "2",
         "[S]\r\nk=2\r\n  [T]\r\nk=1\r\n"},
        {"a bracketed value is replaced in place", "[S]\r\nBahasa=Ba[1]\r\n[T]\r\n", "S", "Bahasa",
         "Ba[2]", "[S]\r\nBahasa=Ba[2]\r\n[T]\r\n"},
        {"the last section without a line end", "[S]\r\na=[\r\nk=1", "S", "k", "2",
         "[S]\r\na=[\r\nk=2\r\n"},
        {"first of two equal keys is replaced", "[S]\r\nk=1\r\nk=2\r\n", "S", "k", "3",
         "[S]\r\nk=3\r\nk=2\r\n"},
        {"runs of blank lines shrink", "\r\n\r\n[S]\r\n\r\n\r\n\r\nk=1\r\n\r\n\r\n", "S", "k", "2",
         "[S]\r\n\r\nk=2\r\n"},
        {"last line without a line end", "[S]\r\nk=1", "S", "k", "2", "[S]\r\nk=2\r\n"},
        // Lone LF line ends (a file edited on this system) must not lose the lines after the key.
        {"LF line ends keep the following lines", "[S]\nk=1\nj=2\n", "S", "k", "5",
         "[S]\r\nk=5\r\nj=2\r\n"},
        {"control characters before the first header", std::string("\0\t[S]\r\nk=1\r\n", 13), "S",
         "k", "2", "[S]\r\nk=2\r\n"},
        {"accented names match in any case", "[B\xC4HASA]\r\nk=1\r\n", "b\u00E4hasa", "K", "\u00E9",
         "[B\xC4HASA]\r\nK=\xE9\r\n"},
    };
    // given rebuilds the file for every case, so no case sees another's result. The case name
    // identifies which one failed.
    for (const WriteCase& c : cases) {
        given(c.before);
        WriteINI(path_, c.section, c.key, c.value);
        EXPECT_EQ(content(), c.after) << c.name;
    }
}

// An empty expected value stands for a key that is missing or lies outside the asked section.
struct ReadCase {
    const char* name;
    std::string file;
    std::string section, key;
    std::string value;
};

TEST_F(Ini, ReadsKeysOfTheSection) {
    // Reading trims nothing: "k = 1" holds the key "k " rather than k, and trailing blanks stay in
    // a value. A lone CR and a lone LF each end a line, so "[S]\rj=0\nk=1" is three lines. An
    // indented "[S]" ends a section but does not open S for reading.
    const ReadCase cases[] = {
        {"plain", "[Bahasa]\r\nPilihan=1\r\n", "bahasa", "PILIHAN", "1"},
        {"other section", "[A]\r\nk=1\r\n[B]\r\nj=2\r\n", "B", "k", ""},
        {"before the first header", "k=0\r\n[S]\r\n", "S", "k", ""},
        {"header with trailing blank", "[S] \r\nk=1\r\n", "S", "k", ""},
        {"a bracket inside a value keeps the section", "[S]\r\na=x[y\r\nk=1\r\n", "S", "k", "1"},
        {"a value holding brackets", "[S]\r\nBahasa=Ba[1]\r\n", "S", "Bahasa", "Ba[1]"},
        {"a value that opens with a bracket", "[S]\r\nk=[1]\r\n", "S", "k", "[1]"},
        {"an indented header ends the section", "[S]\r\n \t[T]\r\nk=1\r\n", "S", "k", ""},
        {"an indented header is not the section's", " [S]\r\nk=1\r\n", "S", "k", ""},
        {"blanks around the equals sign", "[S]\r\nk = 1\r\n", "S", "k", ""},
        {"trailing blanks are kept", "[S]\r\nk=v  \r\n", "S", "k", "v  "},
        {"first of two equal keys", "[S]\r\nk=1\r\nk=2\r\n", "S", "k", "1"},
        {"lone CR and lone LF end lines", "[S]\rj=0\nk=1", "S", "k", "1"},
        {"value in Windows-1252", "[S]\r\nk=caf\xE9\r\n", "S", "k", "caf\u00E9"},
        {"missing key", "[S]\r\n", "S", "k", ""},
    };
    for (const ReadCase& c : cases) {
        given(c.file);
        EXPECT_EQ(ReadINI(path_, c.section, c.key), c.value) << c.name;
        // Reading must leave the bytes as they were, even where a write would tidy line ends or
        // blank lines.
        EXPECT_EQ(content(), c.file) << c.name << ": reading changed the file";
    }
}

TEST_F(Ini, ValuesWithBracketsReadBackAsWritten) {
    // Each value goes into S, between an existing S and T. Adding j next must not treat a bracket
    // in k's value as a header. Neither must the later reads of S and of T's k.
    for (const std::string value : {"Ba[1]", "[", "]", "[x]", " [T]", "a=[b]"}) {
        given("[S]\r\nk=0\r\n\r\n[T]\r\nk=9\r\n");
        WriteINI(path_, "S", "k", value);
        WriteINI(path_, "S", "j", "2");
        EXPECT_EQ(ReadINI(path_, "S", "k"), value) << value;
        EXPECT_EQ(ReadINI(path_, "S", "j"), "2") << value;
        EXPECT_EQ(ReadINI(path_, "T", "k"), "9") << value;
    }
}

TEST_F(Ini, ReadingCreatesAMissingFileAndMakesItWritable) {
    // ReadINI on a missing file creates it, empty.
    EXPECT_EQ(ReadINI(path_, "S", "k"), "");
    EXPECT_TRUE(fs::exists(file()));
    EXPECT_EQ(content(), "");

#ifdef _WIN32
    // Archive only: read-only, hidden and system all go, on reading and on writing.
    const DWORD unwelcome = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    // Read-only, hidden and system are set before each call; after one read, and again after one
    // write, only the archive attribute is left.
    ASSERT_TRUE(SetFileAttributesW(file().c_str(), unwelcome));
    ReadINI(path_, "S", "k");
    EXPECT_EQ(GetFileAttributesW(file().c_str()), DWORD{FILE_ATTRIBUTE_ARCHIVE});
    ASSERT_TRUE(SetFileAttributesW(file().c_str(), unwelcome));
    WriteINI(path_, "S", "k", "v");
    EXPECT_EQ(GetFileAttributesW(file().c_str()), DWORD{FILE_ATTRIBUTE_ARCHIVE});
    EXPECT_EQ(content(), "[S]\r\nk=v\r\n");
#else
    ::chmod(path_.c_str(), 0444);
    // The file was made read-only with mode 0444; one read must give the owner write permission
    // back.
    ReadINI(path_, "S", "k");
    struct stat info {};
    ASSERT_EQ(::stat(path_.c_str(), &info), 0);
    EXPECT_TRUE(info.st_mode & S_IWUSR);
#endif
}

// The path arrives as UTF-8; a folder named in more than one script still holds the settings.
TEST_F(Ini, ReadsAndWritesInAFolderNamedInAnyScript) {
    // A subfolder whose name holds non-ASCII letters, passed as UTF-8 in every call.
    const std::string folder = utf8FromPath(folder_) + "/Pengaturan é ŋ";
    fs::create_directories(pathFromUtf8(folder));
    const std::string settings = folder + "/setting.ini";
    WriteINI(settings, "Bahasa", "Program", "Indonesia");
    EXPECT_EQ(ReadINI(settings, "Bahasa", "Program"), "Indonesia");
    EXPECT_EQ(readWholeFile(pathFromUtf8(settings)), "[Bahasa]\r\nProgram=Indonesia\r\n");
}

TEST_F(Ini, WritesLongFilesWhole) {
    // A 40000-byte value is first written, then overwritten by a short one after b was added. Not
    // one byte of the old line may survive. b was placed at the section's top, ahead of a.
    const std::string longValue(40000, 'x');
    WriteINI(path_, "S", "a", longValue);
    WriteINI(path_, "S", "b", "2");
    WriteINI(path_, "S", "a", "short");
    EXPECT_EQ(content(), "[S]\r\nb=2\r\na=short\r\n");
    WriteINI(path_, "S", "c", longValue);
    EXPECT_EQ(ReadINI(path_, "S", "c"), longValue);
}

TEST_F(Ini, RefusesValuesTheFileCannotHoldAndKeepsTheFile) {
    given("[S]\r\nk=1\r\n");
    // A character outside the file's encoding throws FileError before anything is written.
    EXPECT_THROW(WriteINI(path_, "S", "k", "\u263A"), FileError);
    EXPECT_EQ(content(), "[S]\r\nk=1\r\n");
    // A line break would end the value's line and make the rest lines of their own: sections
    // and keys nobody set.
    for (const auto& [section, key, value] :
         {std::tuple{"S", "k", "evil\n[Tampilan]\nTema=black\nPerbesaran=400"},
          std::tuple{"S", "k", "a\rb"}, std::tuple{"S", "k\r\nx", "v"},
          std::tuple{"S]\n[T", "k", "v"}}) {
        SCOPED_TRACE(value);
        // A CR or LF in the section, key or value is refused with cannotEncode and the file's
        // path, and the file keeps its bytes.
        try {
            WriteINI(path_, section, key, value);
            ADD_FAILURE() << "a line break was written";
        } catch (const FileError& error) {
            EXPECT_EQ(error.kind(), FileProblem::cannotEncode);
            EXPECT_EQ(error.path(), file());
        }
        EXPECT_EQ(content(), "[S]\r\nk=1\r\n");
    }
    // The injected section never reached the file.
    EXPECT_EQ(ReadINI(path_, "Tampilan", "Tema"), "");
}

TEST_F(Ini, FailuresReachTheCaller) {
    const std::string inMissingFolder = utf8FromPath(folder_ / "no" / "setting.ini");
    // The parent folder is missing, so reading cannot create the file and throws, as writing does.
    EXPECT_THROW(ReadINI(inMissingFolder, "S", "k"), FileError);
    EXPECT_THROW(WriteINI(inMissingFolder, "S", "k", "v"), FileError);
    // A folder in place of the file fails as well.
    EXPECT_THROW(ReadINI(utf8FromPath(folder_), "S", "k"), FileError);
}

}  // namespace
}  // namespace tarvo
