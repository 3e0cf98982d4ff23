#include "ribbon/qt/qt_ribbon_host.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

namespace tarvo::ribbon {
namespace {

TEST(QtRibbonHost, ActsOnTheRealWindowInTwips) {
    QWidget window;
    window.resize(660, 300);
    window.move(40, 50);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QtRibbonHost host(&window);
    EXPECT_FLOAT_EQ(host.ScaleWidth(), 9900);
    EXPECT_EQ(host.windowState(), RibbonHost::WindowState::Normal);

    host.Move(1500, 3000);
    EXPECT_EQ(window.pos(), QPoint(100, 200));
    EXPECT_FLOAT_EQ(host.Left(), 1500);
    EXPECT_FLOAT_EQ(host.Top(), 3000);

    host.setWindowState(RibbonHost::WindowState::Maximized);
    EXPECT_EQ(host.windowState(), RibbonHost::WindowState::Maximized);
    host.setWindowState(RibbonHost::WindowState::Normal);
    EXPECT_EQ(host.windowState(), RibbonHost::WindowState::Normal);
    host.setWindowState(RibbonHost::WindowState::Minimized);
    EXPECT_EQ(host.windowState(), RibbonHost::WindowState::Minimized);

    host.Unload();
    EXPECT_FALSE(window.isVisible());
}

TEST(QtRibbonHost, LeavesTheDragToTheWindowSystemOnlyWhereMovesAreRefused) {
    EXPECT_TRUE(QtRibbonHost::platformRefusesMoves("wayland"));
    EXPECT_TRUE(QtRibbonHost::platformRefusesMoves("wayland-egl"));
    for (const char* name : {"xcb", "offscreen", "windows", "cocoa", ""}) {
        EXPECT_FALSE(QtRibbonHost::platformRefusesMoves(QString::fromLatin1(name))) << name;
    }
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QtRibbonHost host(&window);
    EXPECT_FALSE(host.startSystemMove()) << "the ribbon's own arithmetic moves it here";
}

}  // namespace
}  // namespace tarvo::ribbon
