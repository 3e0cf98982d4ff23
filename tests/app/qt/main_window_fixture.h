#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/qt/form1.h"
#include "app/qt/main_ribbon.h"
#include "tests/support/environment_variable.h"
#include "tests/support/temp_folder.h"

namespace tarvo::testing {

// The main window over a program folder of its own, its settings and history in folders of the
// test's own, and every dialog answered by the test.
class MainWindowFixture : public ::testing::Test {
protected:
    MainWindowFixture() {
        folder.write("indonesia0.dic", "\"saya\",\"nyak\"\r\n\"makan\",\"mengan\"\r\n");
        folder.write("lampung0.dic", "\"nyak\",\"saya\"\r\n\"mengan\",\"makan\"\r\n");
        window = open();
    }

    // Another start of the program for the same user.
    std::unique_ptr<Form1> open() {
        auto made = std::make_unique<Form1>(windowFilesFor(folder.path()), ribbonBar());
        made->dialogs.message = [this](const std::string& text, const std::string& title) {
            log.push_back("message " + title + ": " + text);
        };
        made->dialogs.ask = [](const std::string&, const std::string&) { return true; };
        made->dialogs.about = [this] { log.push_back("about"); };
        made->dialogs.donation = [this] { log.push_back("donation"); };
        made->show();
        made->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(made.get()));
        return made;
    }

    void translate(const QString& text) {
        window->txtSource->setFocus();
        window->txtSource->selectAll();
        QTest::keyClicks(window->txtSource, text);
        QTest::keyClick(window->txtSource, Qt::Key_F5);
    }

    TempFolder folder;
    EnvironmentVariable config{kConfigHomeVariable, (folder / "config").string()};
    EnvironmentVariable data{kDataHomeVariable, (folder / "data").string()};
    std::unique_ptr<Form1> window;
    std::vector<std::string> log;
};

}  // namespace tarvo::testing
