#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/main_controller.h"
#include "core/file_io.h"
#include "tests/support/fake_main_view.h"
#include "tests/support/file_modes.h"
#include "tests/support/temp_folder.h"
#include "userdata/document.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;
using testing::dictionariesFrom;
using testing::FakeMainView;

class DocumentCommands : public ::testing::Test {
protected:
    DocumentCommands()
        : controller(view, dictionariesFrom({{"indonesia0.dic", "\"saya\",\"nyak\"\r\n"},
                                             {"lampung0.dic", "\"nyak\",\"saya\"\r\n"}})) {
        view.controller = &controller;
        controller.start();
    }

    std::string pathOf(const std::string& name) const { return (folder / name).string(); }
    static std::string bytesOf(const std::string& path) { return readWholeFile(path); }
    static void write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    FakeMainView view;
    MainController controller;
    testing::TempFolder temp;
    fs::path folder = temp.path();
};

TEST_F(DocumentCommands, SaveWithAnEmptySourceShowsNoDialog) {
    view.log.clear();
    controller.save();
    EXPECT_TRUE(view.log.empty());
}

TEST_F(DocumentCommands, CancellingEitherDialogChangesNothing) {
    view.type("saya");
    view.target = "nyak";
    view.log.clear();
    controller.save();
    controller.open();
    EXPECT_EQ(view.log, (std::vector<std::string>{"save dialog", "open dialog"}));
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_EQ(view.source, "saya");
}

TEST_F(DocumentCommands, SavedTextsComeBackWhole) {
    struct Row {
        const char* name;
        FileType type;
        std::string text;
        std::string fileBytes;
    };
    const Row rows[] = {
        {"one line", FileType::document, "saya", "\"saya\"\r\n"},
        {"several lines", FileType::document, "satu\r\ndua\r\n", "\"satu\r\ndua\r\n\"\r\n"},
        {"double quotes", FileType::document, "Dia berkata \"halo\" ke saya\r\nbaris dua",
         "\xEF\xBB\xBF\"Dia berkata \"\"halo\"\" ke saya\r\nbaris dua\"\r\n"},
        {"more than 254 characters", FileType::document, std::string(300, 'k'),
         "\"" + std::string(300, 'k') + "\"\r\n"},
        {"Windows-1252", FileType::document, "caf\xC3\xA9", "\"caf\xE9\"\r\n"},
        {"plain text", FileType::plainText, "\"caf\xC3\xA9\",\r\nlagi", "\"caf\xC3\xA9\",\nlagi"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string path = pathOf("doc");  // no extension: used as typed
        fs::remove(path);
        view.fileType = row.type;
        view.type(row.text);
        view.saveNames = {path};
        view.answers = {true};
        controller.save();
        EXPECT_EQ(bytesOf(path), row.fileBytes);

        view.type("lain");
        view.openNames = {path};
        controller.open();
        EXPECT_EQ(view.source, row.text);
    }
    EXPECT_EQ(fs::directory_iterator(folder)->path().filename(), "doc");
}

TEST_F(DocumentCommands, SaveAsksBeforeReplacingAFile) {
    const std::string path = pathOf("ada.tm_");
    write(path, "\"lama\"\r\n");
    view.type("baru");

    view.saveNames = {path};
    view.answers = {false};
    controller.save();
    EXPECT_EQ(bytesOf(path), "\"lama\"\r\n");
    EXPECT_EQ(view.entries("ask").size(), 1u);

    view.saveNames = {path};
    view.answers = {true};
    controller.save();
    EXPECT_EQ(bytesOf(path), "\"baru\"\r\n");
}

TEST_F(DocumentCommands, SaveNamesAReadOnlyFileBeforeReplacingIt) {
    const std::string path = pathOf("dilindungi.tm_");
    write(path, "\"lama\"\r\n");
    const fs::perms mode = fs::perms::owner_read | fs::perms::group_read;
    testing::setFileMode(path, mode);
    view.type("baru");

    view.saveNames = {path};
    view.answers = {false};
    view.log.clear();
    controller.save();
    EXPECT_EQ(bytesOf(path), "\"lama\"\r\n");
    EXPECT_EQ(
        view.entries("ask"),
        (std::vector<std::string>{"ask Pemberitahuan: File " + path +
                                  " hanya dapat dibaca (read-only).\r\nTimpa file tersebut?"}));

    view.saveNames = {path};
    view.answers = {true};
    controller.save();
    EXPECT_EQ(bytesOf(path), "\"baru\"\r\n");
    EXPECT_EQ(testing::fileMode(path), testing::keptMode(mode)) << "the document stays read-only";
}

TEST_F(DocumentCommands, AFailedSaveTellsTheUser) {
    view.type("saya");
    const std::string path = pathOf("no-such-folder/doc.tm_");
    view.saveNames = {path};
    view.log.clear();
    controller.save();
    const auto told = view.entries("message");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], "message Informasi: Dokumen tidak dapat disimpan:\r\n" + path +
                           "\r\nfile atau foldernya tidak ditemukan");
    EXPECT_EQ(view.source, "saya");
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(DocumentCommands, AFifoOrALoopOfLinksIsRefusedWithoutAQuestion) {
#ifdef _WIN32
    GTEST_SKIP() << "no FIFOs or symbolic links to make here";
#else
    const std::string fifo = pathOf("pipa.tm_");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string loop = pathOf("lingkar.tm_");
    fs::create_symlink("lingkar.tm_", loop);
    struct Case {
        std::string path;
        std::string reason;
    };
    const Case cases[] = {
        {fifo, "ini bukan file biasa (misalnya perangkat atau pipa)"},
        {loop, "tautan simbolik pada jalurnya berputar-putar atau terlalu banyak"},
    };
    view.type("saya");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        view.saveNames = {c.path};
        view.answers = {true};
        view.log.clear();
        controller.save();
        EXPECT_TRUE(view.entries("ask").empty());
        EXPECT_EQ(view.entries("message"),
                  std::vector<std::string>{"message Informasi: Dokumen tidak dapat disimpan:\r\n" +
                                           c.path + "\r\n" + c.reason});
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_symlink(loop));
#endif
}

TEST_F(DocumentCommands, AFolderThatRefusesNewFilesIsNamedInTheMessage) {
    // The kernel's own folders refuse new files even to the administrator the tests run as.
    view.type("saya");
    view.saveNames = {"/sys/doc.tm_"};
    view.log.clear();
    controller.save();
    const auto told = view.entries("message");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("/sys/doc.tm_\r\nfolder /sys tidak mengizinkan file baru dibuat"),
              std::string::npos)
        << told[0];
}

TEST_F(DocumentCommands, AFailedOpenKeepsTheTextAndSaysWhy) {
    view.type("teks yang berharga");
    view.target = "terjemahan";
    const std::string path = pathOf("hilang.tm_");
    view.openNames = {path};
    view.log.clear();
    controller.open();
    EXPECT_EQ(view.source, "teks yang berharga");
    EXPECT_EQ(view.target, "terjemahan");
    const auto told = view.entries("message");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], "message Informasi: Dokumen tidak dapat dibuka:\r\n" + path +
                           "\r\nfile atau foldernya tidak ditemukan");

    // A folder is no document either.
    view.openNames = {folder.string()};
    controller.open();
    EXPECT_EQ(view.source, "teks yang berharga");
    EXPECT_EQ(view.entries("message").back(), "message Informasi: Dokumen tidak dapat dibuka:\r\n" +
                                                  folder.string() +
                                                  "\r\nyang dipilih adalah folder, bukan file");
}

TEST_F(DocumentCommands, DocumentsOverOneMebibyteAreRefusedAndTheTextStays) {
    view.type("teks yang berharga");
    const std::string atLimit = pathOf("batas.tm_");
    const std::string overLimit = pathOf("besar.tm_");
    const std::string text(kMaxDocumentBytes - 4, 's');  // with two quotes and CR LF
    write(atLimit, "\"" + text + "\"\r\n");
    write(overLimit, "\"" + text + "s\"\r\n");
    ASSERT_EQ(fs::file_size(atLimit), std::uintmax_t{1} << 20);

    view.openNames = {overLimit};
    view.log.clear();
    controller.open();
    EXPECT_EQ(view.source, "teks yang berharga");
    const auto told = view.entries("message");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], "message Informasi: Dokumen terlalu besar untuk dibuka:\r\n" + overLimit +
                           "\r\nUkuran dokumen paling besar 1 MiB.");

    view.openNames = {atLimit};
    controller.open();
    EXPECT_EQ(view.source, text);
}

TEST_F(DocumentCommands, OpenReadsFilesFromElsewhereWholeAndTranslates) {
    const std::string path = pathOf("plain.txt");
    write(path, "saya, kamu\nlagi caf\xC3\xA9\n");
    view.openNames = {path};
    controller.open();
    EXPECT_EQ(view.source, "saya, kamu\r\nlagi caf\xC3\xA9\r\n");
    EXPECT_EQ(view.target, "nyak, kamu\r\nlagi caf\xC3\xA9\r\n");
    EXPECT_TRUE(view.entries("message").empty());
}

TEST_F(DocumentCommands, OpenSaysWhatItReplaced) {
    const std::string path = pathOf("rusak.tm_");
    write(path, "\xEF\xBB\xBF\"saya \xFF\xFE\"\r\n");
    view.openNames = {path};
    view.log.clear();
    controller.open();
    EXPECT_EQ(view.source, "saya \xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(view.entries("message"),
              (std::vector<std::string>{"message Informasi: 2 bita dalam " + path +
                                        " bukan UTF-8 yang sah dan ditampilkan sebagai "
                                        "\xEF\xBF\xBD"}));
    EXPECT_EQ(view.target, "nyak \xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST_F(DocumentCommands, OpeningALongDocumentWarnsBeforeTranslating) {
    const std::string path = pathOf("long.tm_");
    write(path, "\"" + std::string(260, 's') + "\"\r\n");
    view.openNames = {path};
    view.log.clear();
    controller.open();
    EXPECT_EQ(view.source, std::string(260, 's'));
    EXPECT_EQ(view.counter, "Count : -6");
    const auto& log = view.log;
    auto at = [&](const std::string& entry) {
        return std::find(log.begin(), log.end(), entry) - log.begin();
    };
    EXPECT_LT(at("donation"), at("target=" + std::string(260, 's')));
    // The text is in neither dictionary: the direction swaps once.
    EXPECT_EQ(controller.directionFlag(), "1");
}

}  // namespace
}  // namespace tarvo
