// The ribbon in a real borderless window on Qt's offscreen platform, driven by mouse events.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <memory>

#include "qt_app.h"
#include "resources/artwork/artwork.h"
#include "ribbon/qt/ribbon_window.h"
#include "ribbon/ribbon_bar.h"
#include "surface/qt/surface_widget.h"

namespace tarvo::ribbon {
namespace {

using testing::app;

class RibbonWidgetTest : public ::testing::Test {
protected:
    RibbonWidgetTest() {
        app();
        bar = std::make_unique<RibbonBar>(metrics, artwork::readResource);
        window = new RibbonWindow(*bar);
        window->resize(660, 400);
        window->move(40, 50);
        widget = window->ribbonWidget();

        bar->Theme(1);
        bar->ImageList(&images);
        bar->Icon(8);
        bar->Caption("Tarvo Translator - [Lite]");
        bar->AddTopButton("15", "Simpan", 10);
        bar->AddTab("1", "Beranda");
        bar->AddTab("3", "Tentang");
        bar->AddCat("1", "1", "Standar", false);
        bar->AddCat("2", "1", "Proses", true);
        bar->AddCat("5", "3", "Tentang", false);
        bar->AddButton("1", "1", "Baru", 1);
        bar->AddButton("2", "1", "Simpan", 2, false, "Simpan teks");
        bar->AddButton("4", "2", "Terjemahkan", 4);
        bar->AddButton("6", "5", "Tentang Kami", 6);
        bar->Refresh();
        RibbonEvents& e = bar->events();
        e.ButtonClick = [this](const std::string& id, const std::string& caption) {
            events.push_back("ButtonClick(" + id + "," + caption + ")");
        };
        e.TabClick = [this](const std::string& id, const std::string& caption) {
            events.push_back("TabClick(" + id + "," + caption + ")");
        };
        e.CatClick = [this](const std::string& id, const std::string& caption) {
            events.push_back("CatClick(" + id + "," + caption + ")");
        };
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    ~RibbonWidgetTest() override { delete window; }

    // The middle of an element, in the widget's pixels.
    static QPoint centre(const surface::Element& e) {
        return QPoint(int((e.left() + e.width() / 2) / 15), int((e.top() + e.height() / 2) / 15));
    }
    surface::Element& at(surface::ControlArray* array, int i) { return (*array)[i]; }

    surface::FixedTextMetrics metrics;
    surface::ImageList images = artwork::mainImageList();
    std::unique_ptr<RibbonBar> bar;
    RibbonWindow* window = nullptr;
    surface::SurfaceWidget* widget = nullptr;
    std::vector<std::string> events;
};

TEST_F(RibbonWidgetTest, TheRibbonSpansTheWindow) {
    EXPECT_EQ(widget->width(), 660);
    EXPECT_EQ(widget->height(), 142);
    EXPECT_EQ(bar->controls().Endoff->left(), 9300);
    window->resize(800, 400);
    EXPECT_EQ(widget->width(), 800);
    EXPECT_EQ(bar->controls().Endoff->left(), 11400);
}

TEST_F(RibbonWidgetTest, ContentFillsTheWindowBelowAndTheRibbonOutlivesIt) {
    auto* content = new QWidget;
    window->setContent(content);
    EXPECT_EQ(content->geometry(), QRect(0, 142, 660, 258));
    delete window;
    window = nullptr;
    EXPECT_EQ(bar->host(), nullptr) << "no window left to act on";
    bar->Resize();
    EXPECT_EQ(bar->controls().Endoff->left(), 9300) << "the width stays that of the last window";
}

TEST_F(RibbonWidgetTest, HoverPressClickAndToolTipOfACommandButton) {
    const RibbonControls& c = bar->controls();
    const QPoint button = centre(at(c.ButMouse, 2));
    QTest::mouseMove(widget, button);
    EXPECT_TRUE(at(c.Button_left, 2).visible());
    EXPECT_FALSE(at(c.Button_left, 1).visible());
    QTest::mousePress(widget, Qt::LeftButton, {}, button);
    EXPECT_TRUE(at(c.Button_center_over, 2).visible());
    QTest::mouseRelease(widget, Qt::LeftButton, {}, button);
    EXPECT_FALSE(at(c.Button_center_over, 2).visible());
    EXPECT_EQ(events, std::vector<std::string>{"ButtonClick(2,Simpan)"});

    QHelpEvent help(QEvent::ToolTip, button, widget->mapToGlobal(button));
    QApplication::sendEvent(widget, &help);
    EXPECT_EQ(QToolTip::text(), "Simpan teks");
}

// The pointer goes from a lit button down to the window's text: nothing stays lit.
TEST_F(RibbonWidgetTest, LeavingTheRibbonPutsOutItsLitLooks) {
    const RibbonControls& c = bar->controls();
    auto leave = [this] {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(widget, &event);
    };
    QTest::mouseMove(widget, centre(at(c.TabMouse, 1)));
    ASSERT_TRUE(at(c.Tab_center_over, 1).visible());
    leave();
    EXPECT_FALSE(at(c.Tab_center_over, 1).visible());
    EXPECT_TRUE(at(c.Tab_center, 0).visible()) << "the current tab keeps its selected look";

    const surface::Element& body = at(c.CatMouse, 1);
    QTest::mouseMove(widget, QPoint(int(body.left() / 15) + 1, 55));
    QTest::mouseMove(widget, centre(at(c.ButMouse, 3)));
    ASSERT_TRUE(at(c.Button_left, 3).visible());
    ASSERT_TRUE(at(c.Cat_Center_on, 1).visible()) << "the group of the button stays lit";
    leave();
    EXPECT_FALSE(at(c.Button_left, 3).visible());
    EXPECT_FALSE(at(c.Cat_Center_on, 1).visible());
}

TEST_F(RibbonWidgetTest, ASecondTabAndALauncher) {
    const RibbonControls& c = bar->controls();
    QTest::mouseClick(widget, Qt::LeftButton, {}, centre(at(c.TabMouse, 1)));
    EXPECT_EQ(bar->tables().ActiveTab, "3");
    EXPECT_TRUE(at(c.Tab_center, 1).visible());
    EXPECT_EQ(at(c.ButMouse, 1).tag(), "6");

    QTest::mouseClick(widget, Qt::LeftButton, {}, centre(at(c.TabMouse, 0)));
    // Light the group, then its launcher, then click it.
    const surface::Element& body = at(c.CatMouse, 1);
    QTest::mouseMove(widget, QPoint(int(body.left() / 15) + 1, 55));
    ASSERT_TRUE(at(c.Cat_Dlg_on, 1).visible());
    const QPoint launcher = centre(at(c.Cat_Dlg, 1));
    QTest::mouseMove(widget, launcher);
    ASSERT_TRUE(at(c.Cat_Dlg_over, 1).visible());
    QTest::mouseClick(widget, Qt::LeftButton, {}, launcher);
    const std::vector<std::string> expected = {"TabClick(3,Tentang)", "TabClick(1,Beranda)",
                                               "CatClick(2,Proses)"};
    EXPECT_EQ(events, expected);
}

TEST_F(RibbonWidgetTest, TheTitleBarDragsTheWindowWithAnyButton) {
    const QPoint start = window->pos();
    const QPoint grip(int(bar->controls().Barra->left() / 15) + 40, 12);
    QTest::mousePress(widget, Qt::RightButton, {}, grip);
    QTest::mouseMove(widget, grip + QPoint(30, 20));
    QTest::mouseRelease(widget, Qt::RightButton, {}, grip + QPoint(30, 20));
    EXPECT_EQ(window->pos(), start + QPoint(30, 20));
    EXPECT_FALSE(bar->tables().Dragging);
}

TEST_F(RibbonWidgetTest, AMaximisedWindowStaysPutWhenItsTitleBarIsDragged) {
    window->showMaximized();
    // Not QTRY_VERIFY: in a gtest body its failure only returns, and the test would pass.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->windowState() & Qt::WindowMaximized; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->width() > 660; }));
    const QRect maximised = window->geometry();
    const QPoint grip(int(bar->controls().Barra->left() / 15) + 40, 12);
    QTest::mousePress(widget, Qt::LeftButton, {}, grip);
    QTest::mouseMove(widget, grip + QPoint(30, 20));
    QTest::mouseRelease(widget, Qt::LeftButton, {}, grip + QPoint(30, 20));
    QTest::qWait(20);
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(window->geometry(), maximised);
    EXPECT_FALSE(bar->tables().Dragging);

    // Restored, it drags again and keeps its own size.
    window->showNormal();
    QTRY_COMPARE(window->width(), 660);
    const QPoint start = window->pos();
    QTest::mousePress(widget, Qt::LeftButton, {}, grip);
    QTest::mouseMove(widget, grip + QPoint(30, 20));
    QTest::mouseRelease(widget, Qt::LeftButton, {}, grip + QPoint(30, 20));
    EXPECT_EQ(window->pos(), start + QPoint(30, 20));
    EXPECT_EQ(window->width(), 660);
}

TEST_F(RibbonWidgetTest, MaximiseRestoreMinimiseAndClose) {
    const RibbonControls& c = bar->controls();
    QTest::mouseMove(widget, centre(*c.Maxoff));
    ASSERT_TRUE(c.Maxon->visible());
    QTest::mouseClick(widget, Qt::LeftButton, {}, centre(*c.Maxon));
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    // The window takes its new size when the windowing system says so; the resize then lays
    // the ribbon out at the new width.
    QTRY_VERIFY(window->width() > 660);
    QTRY_COMPARE(widget->width(), window->width());
    EXPECT_EQ(c.Endoff->left(), float(window->width() - 40) * 15);

    // A double click on the title bar restores.
    const QPoint title(int(c.Barra->left() / 15) + 40, 12);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, title);
    // A real double click ends with a release, which the test helper leaves out.
    QTest::mouseRelease(widget, Qt::LeftButton, {}, title);
    EXPECT_FALSE(window->windowState() & Qt::WindowMaximized);
    QTRY_COMPARE(window->width(), 660);
    EXPECT_EQ(c.Endoff->left(), 9300);

    QTest::mouseMove(widget, centre(*c.Minoff));
    QTest::mouseClick(widget, Qt::LeftButton, {}, centre(*c.Minon));
    EXPECT_TRUE(window->windowState() & Qt::WindowMinimized);
    window->showNormal();

    QTest::mouseMove(widget, centre(*c.Endoff));
    QTest::mouseClick(widget, Qt::LeftButton, {}, centre(*c.Endon));
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace tarvo::ribbon
