#include "surface/qt/surface_widget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include "surface/error.h"
#include "surface/test_gif.h"

namespace tarvo::surface {
namespace {

struct Hit {
    std::string name;
    int index;
    PointerEvent event;
};

class SurfaceWidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        surface.setSize(300 * 15, 100 * 15);
        surface.setBackColor(0x00FFFFFF);
        // A red background picture stretched over the left half, a green 10 x 10 picture with
        // a transparent hole (its right half) at 20, 20, and a label over the picture.
        auto red = decodeGif(testing::plainGif(2, 2, 0xFF0000));
        auto green = decodeGif(
            testing::makeGif(10, 10, {0x00FF00, 0}, 1, [](int x, int) { return x < 5 ? 0 : 1; }));
        Element& background = surface.create("Background", ElementKind::Picture)[0];
        background.setStretch(true);
        background.setWidth(150 * 15);
        background.setHeight(100 * 15);
        background.setPicture(red);
        ControlArray& icons = surface.create("Icon", ElementKind::Picture, true);
        icons[0].setLeft(20 * 15);
        icons[0].setTop(20 * 15);
        icons[0].setPicture(green);
        Element& hidden = icons.load(1);
        hidden.setLeft(60 * 15);
        ControlArray& catcher = surface.create("Catcher", ElementKind::Label, true);
        catcher[0].setTransparent(true);
        catcher[0].setLeft(200 * 15);
        catcher[0].setTop(10 * 15);
        catcher[0].setWidth(50 * 15);
        catcher[0].setHeight(40 * 15);
        catcher[0].setToolTip("Buat dokumen baru");
        for (const char* name : {"Background", "Icon", "Catcher"}) {
            surface.control(name).setHandler([this, name](int index, const PointerEvent& e) {
                hits.push_back({name, index, e});
            });
        }
        widget = std::make_unique<SurfaceWidget>(surface);
        widget->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget.get()));
    }

    QtTextMetrics metrics;
    Surface surface{metrics};
    std::unique_ptr<SurfaceWidget> widget;
    std::vector<Hit> hits;
};

TEST_F(SurfaceWidgetTest, PaintsPicturesStretchedAndTransparentWhereTheyAre) {
    EXPECT_EQ(widget->size(), QSize(300, 100));
    QImage shot = widget->grab().toImage();
    EXPECT_EQ(shot.pixelColor(5, 90), QColor(255, 0, 0)) << "stretched picture";
    EXPECT_EQ(shot.pixelColor(200, 90), QColor(255, 255, 255)) << "surface background";
    EXPECT_EQ(shot.pixelColor(22, 25), QColor(0, 255, 0)) << "opaque part of the icon";
    EXPECT_EQ(shot.pixelColor(27, 25), QColor(255, 0, 0)) << "transparent part shows beneath";
    EXPECT_EQ(shot.pixelColor(62, 25), QColor(255, 0, 0)) << "hidden copy is not painted";
    surface.control("Icon")[1].show();
    shot = widget->grab().toImage();
    EXPECT_EQ(shot.pixelColor(62, 25), QColor(0, 255, 0));
}

TEST_F(SurfaceWidgetTest, AClippedElementPaintsOnlyInsideItsClip) {
    Element& background = surface.control("Background")[0];
    background.setClip(Rect{0, 0, 100 * 15, 50 * 15});
    QImage shot = widget->grab().toImage();
    EXPECT_EQ(shot.pixelColor(5, 40), QColor(255, 0, 0)) << "inside the clip";
    EXPECT_EQ(shot.pixelColor(120, 40), QColor(255, 255, 255)) << "right of the clip";
    EXPECT_EQ(shot.pixelColor(5, 60), QColor(255, 255, 255)) << "below the clip";
    background.setClip(Rect{0, 0, 0, 0});
    shot = widget->grab().toImage();
    EXPECT_EQ(shot.pixelColor(5, 40), QColor(255, 255, 255)) << "an empty clip shows nothing";
}

TEST_F(SurfaceWidgetTest, LabelsPaintTheirTextInTheirColour) {
    Element& label = surface.control("Catcher")[0];
    label.setFont(Font{"Verdana", 9.75f, false});
    label.setForeColor(0x000000FF);  // red in the surface's byte order
    label.setCaption("MMMM\r\nMMMM");
    label.setAutoSize(true);
    const float oneLine = metrics.lineHeight(label.font());
    EXPECT_EQ(label.height(), 2 * oneLine);
    EXPECT_GT(label.width(), 0);
    QImage shot = widget->grab().toImage();
    int reddish = 0;
    const QRect area(200, 10, int(label.width() / 15), int(label.height() / 15));
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            QColor c = shot.pixelColor(x, y);
            reddish += c.red() > 150 && c.green() < 100 && c.blue() < 100;
        }
    }
    EXPECT_GT(reddish, 10) << "text drawn in the label's colour";
    // Transparent: what lies beneath (the white surface) shows between the letters.
    EXPECT_EQ(shot.pixelColor(area.right(), area.bottom()), QColor(255, 255, 255));
}

TEST_F(SurfaceWidgetTest, MouseEventsArriveInTwipsAtTheTopmostVisibleElement) {
    QTest::mouseMove(widget.get(), QPoint(22, 25));
    QTest::mouseClick(widget.get(), Qt::LeftButton, {}, QPoint(210, 20));
    QTest::mouseClick(widget.get(), Qt::RightButton, {}, QPoint(5, 5));
    ASSERT_GE(hits.size(), 5u);
    EXPECT_EQ(hits[0].name, "Icon");
    EXPECT_EQ(hits[0].event.type, PointerEvent::Type::Move);
    EXPECT_FLOAT_EQ(hits[0].event.x, 2 * 15);
    EXPECT_FLOAT_EQ(hits[0].event.y, 5 * 15);
    std::vector<PointerEvent::Type> catcher;
    for (const Hit& h : hits) {
        if (h.name == "Catcher") {
            catcher.push_back(h.event.type);
            EXPECT_FLOAT_EQ(h.event.x, 10 * 15);
            EXPECT_FLOAT_EQ(h.event.y, 10 * 15);
        }
    }
    EXPECT_EQ(catcher, (std::vector<PointerEvent::Type>{PointerEvent::Type::Press,
                                                        PointerEvent::Type::Release,
                                                        PointerEvent::Type::Click}));
    EXPECT_EQ(hits.back().name, "Background");
    EXPECT_EQ(hits.back().event.button, 2);
}

TEST_F(SurfaceWidgetTest, AFailingHandlerIsReportedInIndonesianAndTheWindowGoesOn) {
    std::function<void()> fail;
    surface.control("Catcher").setHandler([&fail](int, const PointerEvent& e) {
        if (e.type == PointerEvent::Type::Click) {
            fail();
        }
    });
    struct Case {
        std::function<void()> fail;
        QString told;
    };
    const Case cases[] = {
        {[] {
             throw NumberedError(error_number::kObjectNotSet,
                                 "Object variable or With block variable not set");
         },
         "Perintah tidak dapat dijalankan: objek yang diperlukan belum ditentukan "
         "(kesalahan 91)"},
        {[] { throw std::runtime_error("Window action failed"); },
         "Perintah tidak dapat dijalankan: kesalahan yang tidak terduga"},
    };
    for (const Case& k : cases) {
        fail = k.fail;
        QTest::mouseClick(widget.get(), Qt::LeftButton, {}, QPoint(210, 20));
        QMessageBox* box = widget->findChild<QMessageBox*>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), k.told);
        delete box;
    }
    // Later events still arrive.
    QTest::mouseClick(widget.get(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.back().name, "Background");
    EXPECT_EQ(hits.back().event.type, PointerEvent::Type::Click);
}

TEST_F(SurfaceWidgetTest, ToolTipsShowForTheElementUnderThePointer) {
    QHelpEvent over(QEvent::ToolTip, QPoint(220, 30), widget->mapToGlobal(QPoint(220, 30)));
    QApplication::sendEvent(widget.get(), &over);
    EXPECT_EQ(QToolTip::text(), "Buat dokumen baru");
    QHelpEvent away(QEvent::ToolTip, QPoint(5, 5), widget->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(widget.get(), &away);
    // Qt hides a tool tip after a short delay.
    for (int i = 0; i < 100 && QToolTip::isVisible(); ++i) {
        QTest::qWait(20);
    }
    EXPECT_FALSE(QToolTip::isVisible());
}

TEST_F(SurfaceWidgetTest, TheWidgetFollowsTheSurfaceSizeAndTellsItsOwn) {
    surface.setSize(400 * 15, 142 * 15);
    EXPECT_EQ(widget->size(), QSize(400, 142));
    widget->resize(500, 142);
    EXPECT_FLOAT_EQ(surface.width(), 500 * 15);
    EXPECT_TRUE(widget->hasMouseTracking());
}

TEST_F(SurfaceWidgetTest, WaitingEventsRunWhenTheSurfaceAsksAndTheWidgetLetsGoOfIt) {
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    surface.processWaitingEvents();
    EXPECT_TRUE(ran);
    widget.reset();
    surface.setSize(10 * 15, 10 * 15);  // no widget left to follow it
    ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    surface.processWaitingEvents();
    EXPECT_FALSE(ran);
    QCoreApplication::processEvents();
}

}  // namespace
}  // namespace tarvo::surface
