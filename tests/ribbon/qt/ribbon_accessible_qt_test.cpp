// The ribbon through Qt's accessibility tree: what a screen reader walks and presses.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <memory>

#include "resources/artwork/artwork.h"
#include "ribbon/qt/ribbon_window.h"
#include "ribbon/ribbon_bar.h"
#include "surface/qt/surface_widget.h"

namespace tarvo::ribbon {
namespace {

TEST(RibbonAccessibility, TheTreeNamesThePiecesAndPressesThem) {
    surface::FixedTextMetrics metrics;
    surface::ImageList images = artwork::mainImageList();
    RibbonBar bar(metrics, artwork::readResource);
    auto window = std::make_unique<RibbonWindow>(bar);
    window->resize(660, 400);
    bar.Theme(2);
    bar.ImageList(&images);
    bar.Caption("Tarvo Translator - [Lite]");
    bar.AddTab("1", "Beranda");
    bar.AddTab("3", "Tentang");
    bar.AddCat("2", "1", "Proses", false);
    bar.AddCat("5", "3", "Info", false);
    bar.AddButton("4", "2", "Terjemahkan", 4, false, "Terjemahkan teks");
    bar.AddButton("6", "5", "Tentang Kami", 6);
    bar.Refresh();
    std::vector<std::string> events;
    bar.events().ButtonClick = [&](const std::string& id, const std::string& caption) {
        events.push_back(id + " " + caption);
    };
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));

    QAccessibleInterface* ribbon = QAccessible::queryAccessibleInterface(window->ribbonWidget());
    ASSERT_NE(ribbon, nullptr);
    EXPECT_EQ(ribbon->text(QAccessible::Name), "Pita perintah");
    // The ribbon is reached from the window like any other child.
    QAccessibleInterface* top = QAccessible::queryAccessibleInterface(window.get());
    ASSERT_NE(top, nullptr);
    EXPECT_GE(top->indexOfChild(ribbon), 0);

    auto findChild = [&](const QString& name) -> QAccessibleInterface* {
        for (int i = 0; i < ribbon->childCount(); ++i) {
            QAccessibleInterface* child = ribbon->child(i);
            if (child != nullptr && child->text(QAccessible::Name) == name) {
                return child;
            }
        }
        return nullptr;
    };
    QAccessibleInterface* translate = findChild("Terjemahkan");
    ASSERT_NE(translate, nullptr);
    EXPECT_EQ(translate->role(), QAccessible::Button);
    EXPECT_EQ(translate->text(QAccessible::Description), "Terjemahkan teks");
    EXPECT_EQ(translate->parent(), ribbon);
    const QRect area = translate->rect();
    EXPECT_TRUE(area.isValid());
    EXPECT_EQ(ribbon->childAt(area.center().x(), area.center().y()), translate);
    for (const char* name : {"Minimalkan", "Maksimalkan atau pulihkan", "Tutup", "Menu utama"}) {
        EXPECT_NE(findChild(name), nullptr) << name;
    }

    QAccessibleActionInterface* action = translate->actionInterface();
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
    action->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(events, std::vector<std::string>{"4 Terjemahkan"});

    // Pressing a tab shows its buttons, and the tree follows.
    QAccessibleInterface* about = findChild("Tentang");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->role(), QAccessible::PageTab);
    EXPECT_FALSE(about->state().selected);
    about->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(findChild("Tentang")->state().selected);
    EXPECT_NE(findChild("Tentang Kami"), nullptr);
    EXPECT_EQ(findChild("Terjemahkan"), nullptr);
}

}  // namespace
}  // namespace tarvo::ribbon
