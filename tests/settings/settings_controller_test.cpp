/*
 * Tests SettingsController through FakeSettingsView, a view that only records the dialect list,
 * the two captions, messages and whether it was closed. load fills the list and captions from the
 * settings file. save writes the language caption under Bahasa/Bahasa and the dialect caption
 * under Dialek/Dialek, then closes the view when writing succeeded. The cases follow load and save
 * through a missing file, the delivered contents, an unreachable path, and captions the file
 * cannot hold.
 */
#include "settings/settings_controller.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/file_io.h"
#include "core/utf8_path.h"
#include "tests/support/temp_folder.h"

namespace tarvo {
namespace {

using testing::TempFolder;

// The settings window without a screen: its captions, its list and what it was asked to show.
class FakeSettingsView : public SettingsView {
public:
    std::vector<std::string> dialects;
    // -1 and "(not set)" differ from anything load writes, so a test can tell whether load set
    // them.
    int dialect = -1;
    std::string language = "(not set)", dialectName = "(not set)";
    std::vector<std::string> messages;
    bool closed = false;

    void setDialects(const std::vector<std::string>& names, int selected) override {
        dialects = names;
        dialect = selected;
    }
    std::string languageCaption() const override { return language; }
    void setLanguageCaption(const std::string& text) override { language = text; }
    std::string dialectCaption() const override { return dialectName; }
    void setDialectCaption(const std::string& text) override { dialectName = text; }
    void showMessage(const std::string& text, const std::string& title) override {
        messages.push_back(title + ": " + text);
    }
    // Called only after a successful save; a failure leaves closed false.
    void closeSaved() override { closed = true; }
};

// Contents already in WriteINI's layout (CRLF, one blank line between sections), so a save of the
// same values leaves every byte as it was.
constexpr const char* kDelivered =
    "[Bahasa]\r\nBahasa=Bahasa Indonesia\r\n\r\n[Dialek]\r\nDialek=Dialek O\r\n";

TEST(SettingsController, WithoutAFileTheCaptionsAreEmptyAndOkWritesBothKeys) {
    TempFolder folder;
    const auto path = folder / "setting.ini";
    FakeSettingsView view;
    SettingsController settings(view, utf8FromPath(path));
    // load creates the missing file empty and still offers the single dialect, selected.
    settings.load();
    EXPECT_EQ(view.dialects, std::vector<std::string>{"Indonesia-Lampung"});
    EXPECT_EQ(view.dialect, 0);
    EXPECT_EQ(view.language, "");
    EXPECT_EQ(view.dialectName, "");
    EXPECT_EQ(readWholeFile(path), "");

    settings.save();
    // Both keys are written even though they are empty.
    EXPECT_EQ(readWholeFile(path), "[Bahasa]\r\nBahasa=\r\n\r\n[Dialek]\r\nDialek=\r\n");
    EXPECT_TRUE(view.closed);
    EXPECT_TRUE(view.messages.empty());
}

TEST(SettingsController, KeepsWhatTheCaptionsHoldAndReadsItBack) {
    TempFolder folder;
    folder.write("setting.ini", kDelivered);
    const std::string path = utf8FromPath(folder / "setting.ini");
    FakeSettingsView view;
    SettingsController settings(view, path);
    settings.load();
    EXPECT_EQ(view.language, "Bahasa Indonesia");
    EXPECT_EQ(view.dialectName, "Dialek O");
    settings.save();
    EXPECT_EQ(readWholeFile(folder / "setting.ini"), kDelivered);

    // Only the first option's caption is kept, whatever it says.
    view.language = "Bahasa Lampung \xC3\xA9";
    settings.save();
    FakeSettingsView again;
    // A fresh view and controller read the file again, so the check goes through the file rather
    // than through state held in memory.
    SettingsController(again, path).load();
    EXPECT_EQ(again.language, "Bahasa Lampung \xC3\xA9");
    EXPECT_EQ(again.dialectName, "Dialek O");
}

TEST(SettingsController, FileFailuresAreToldAndTheWindowStaysOpen) {
    TempFolder folder;
    folder.write("not-a-folder", "x");
    FakeSettingsView view;
    SettingsController settings(view, utf8FromPath(folder / "not-a-folder" / "setting.ini"));
    settings.load();
    ASSERT_EQ(view.messages.size(), 1u);
    // The text begins with the read-failure line and a CRLF, then the details; the title comes
    // first only because of the fake's formatting.
    EXPECT_TRUE(view.messages[0].starts_with("Pengaturan: Pengaturan tidak dapat dibaca:\r\n"))
        << view.messages[0];
    EXPECT_EQ(view.language, "");
    EXPECT_EQ(view.dialectName, "");

    settings.save();
    ASSERT_EQ(view.messages.size(), 2u);
    EXPECT_TRUE(view.messages[1].starts_with("Pengaturan: Pengaturan tidak dapat disimpan:\r\n"))
        << view.messages[1];
    // The view stays open, so the user can retry.
    EXPECT_FALSE(view.closed);
}

// A caption the file cannot hold (a line break would end the line and start a key of its own)
// is refused whole: the file keeps what it had and the window stays open with the choice.
TEST(SettingsController, ACaptionTheFileCannotHoldChangesNothing) {
    TempFolder folder;
    folder.write("setting.ini", kDelivered);
    FakeSettingsView view;
    SettingsController settings(view, utf8FromPath(folder / "setting.ini"));
    settings.load();
    // One caption holds a line break, and the other is UTF-8 text the file's encoding cannot hold.
    // Either one must fail the whole save, dialect key included.
    for (const std::string bad : {"Bahasa\r\n[Dialek]", "\xE6\x97\xA5\xE6\x9C\xAC"}) {
        SCOPED_TRACE(bad);
        view.messages.clear();
        view.language = bad;
        settings.save();
        ASSERT_EQ(view.messages.size(), 1u);
        EXPECT_TRUE(view.messages[0].starts_with("Pengaturan: Pengaturan tidak dapat disimpan:"));
        EXPECT_FALSE(view.closed);
        // The rejected caption stays in the view, so the choice is not lost.
        EXPECT_EQ(view.language, bad);
        // Nothing was written, not even the valid dialect key.
        EXPECT_EQ(readWholeFile(folder / "setting.ini"), kDelivered);
    }
}

}  // namespace
}  // namespace tarvo
