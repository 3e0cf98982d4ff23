#include "settings/document_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/file_io.h"
#include "tests/support/temp_folder.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

TEST(DocumentFolder, DialogsStartInTheRememberedFolderThenDocumentsThenHome) {
    TempFolder folder;
    fs::create_directories(folder / "last");
    fs::create_directories(folder / "Documents");
    const fs::path last = folder / "last", documents = folder / "Documents", home = folder.path();
    const fs::path gone = folder / "gone";
    struct Case {
        fs::path remembered, documents, home, expected;
    } cases[] = {
        {last, documents, home, last},
        {{}, documents, home, documents},
        {gone, documents, home, documents},  // a remembered folder since removed
        {"relative", documents, home, documents},
        {gone, gone, home, home},
        {{}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(documentDialogFolder(c.remembered, c.documents, c.home), c.expected)
            << c.remembered << " " << c.documents;
    }
}

TEST(DocumentFolder, TheFolderOfTheLastDocumentIsRememberedInTheSettings) {
    TempFolder folder;
    const fs::path settings = folder / "setting.ini";
    folder.write("setting.ini", "[Bahasa]\r\nBahasa=Bahasa Indonesia\r\n");
    EXPECT_EQ(rememberedDocumentFolder(settings), fs::path());

    EXPECT_TRUE(rememberDocumentFolder(settings, folder / "surat" / "pagi.tm_"));
    EXPECT_EQ(rememberedDocumentFolder(settings), folder / "surat");
    EXPECT_TRUE(rememberDocumentFolder(settings, folder / "Café" / "b.tm_"));
    EXPECT_EQ(rememberedDocumentFolder(settings), folder / "Café");
    // The other settings stay.
    EXPECT_NE(readWholeFile(settings).find("Bahasa=Bahasa Indonesia\r\n"), std::string::npos);

    // A name the settings file cannot hold is not remembered; the last one stays.
    EXPECT_FALSE(rememberDocumentFolder(settings, folder / "文書" / "c.tm_"));
    EXPECT_EQ(rememberedDocumentFolder(settings), folder / "Café");
    // Nor is a folder whose name holds a line break: written raw, the rest of its name would
    // become settings of its own.
    EXPECT_FALSE(rememberDocumentFolder(
        settings, folder / "evil\n[Tampilan]\nTema=black\nPerbesaran=400" / "e.tm_"));
    EXPECT_EQ(rememberedDocumentFolder(settings), folder / "Café");
    EXPECT_EQ(readWholeFile(settings).find("Tampilan"), std::string::npos);
    // A settings file that cannot be written or read leaves nothing remembered, and no error.
    EXPECT_FALSE(rememberDocumentFolder(folder / "no" / "setting.ini", folder / "d.tm_"));
    EXPECT_EQ(rememberedDocumentFolder(folder / "no" / "setting.ini"), fs::path());
}

}  // namespace
}  // namespace tarvo
