// The working ribbon on a borderless window, configured like the translator's main window:
//   tarvo-ribbon-demo [--theme 0|1|2] [--width pixels] [--custom-menu]
//                     [--pose rest|lit-button|pressed-button|lit-group|lit-launcher|lit-tab|
//                             second-tab|lit-close|pressed-menu]
//                     [--screenshot file.png]
// --pose puts the pointer where that look shows before the first paint; --screenshot saves the
// window and quits. Run with QT_SCALE_FACTOR=2 to see the pictures at 200 %.

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <memory>
#include <string_view>

#include "app/ribbon_bar_target.h"
#include "resources/artwork/artwork.h"
#include "ribbon/qt/ribbon_window.h"
#include "ribbon/ribbon_bar.h"
#include "surface/qt/surface_widget.h"

namespace {

using namespace tarvo;

constexpr const char* kUsage =
    "usage: tarvo-ribbon-demo [--theme 0|1|2] [--width pixels] [--custom-menu]\n"
    "                         [--pose rest|lit-button|pressed-button|lit-group|lit-launcher|\n"
    "                                 lit-tab|second-tab|lit-close|pressed-menu]\n"
    "                         [--screenshot file.png]\n"
    "Shows the ribbon alone on a borderless window, configured like the translator's.\n"
    "  --theme        0 black, 1 blue, 2 silver (the default); any other number keeps the\n"
    "                 colours and draws the black pictures\n"
    "  --width        the window's width in pixels (800)\n"
    "  --custom-menu  show the custom-menu arrow\n"
    "  --pose         put the pointer where that look shows before the first paint\n"
    "  --screenshot   save the window to the file and quit\n"
    "  --help         show this and quit\n";

// The window's own ribbon table, so the demo shows what the window shows.
void configure(ribbon::RibbonBar& bar, const surface::ImageList& images, int theme,
               bool customMenu) {
    RibbonSetup setup = mainRibbonSetup();
    setup.theme = theme;
    setup.showCustomMenu = customMenu;
    RibbonBarTarget target(bar, images);
    configureRibbon(target, setup, [](const std::exception& error) {
        std::fprintf(stderr, "tarvo-ribbon-demo: %s\n", error.what());
    });
}

// Moves, presses and clicks in the ribbon's own twips, through its hit testing.
void pose(ribbon::RibbonBar& bar, const QString& name) {
    const ribbon::RibbonControls& c = bar.controls();
    surface::Surface& s = bar.surface();
    auto mid = [](const surface::Element& e) {
        return std::pair<float, float>(e.left() + e.width() / 2, e.top() + e.height() / 2);
    };
    auto moveOver = [&](const surface::Element& e) {
        auto [x, y] = mid(e);
        s.pointerMove(x, y, 0);
    };
    auto click = [&](const surface::Element& e) {
        auto [x, y] = mid(e);
        s.pointerPress(x, y, 1);
        s.pointerRelease(x, y, 1);
    };
    auto groupBody = [&](int k) {
        const surface::Element& body = (*c.CatMouse)[k];
        s.pointerMove(body.left() + 20, 1000, 0);
    };
    if (name == "lit-button") {
        moveOver((*c.ButMouse)[4]);
    } else if (name == "pressed-button") {
        moveOver((*c.ButMouse)[4]);
        auto [x, y] = mid((*c.ButMouse)[4]);
        s.pointerPress(x, y, 1);
    } else if (name == "lit-group") {
        groupBody(1);
    } else if (name == "lit-launcher") {
        groupBody(1);
        moveOver((*c.Cat_Dlg_on)[1]);
    } else if (name == "lit-tab") {
        moveOver((*c.TabMouse)[1]);
    } else if (name == "second-tab") {
        click((*c.TabMouse)[1]);
        moveOver((*c.ButMouse)[1]);
    } else if (name == "lit-close") {
        moveOver(*c.Endoff);
    } else if (name == "pressed-menu") {
        auto [x, y] = mid(*c.ButtonRibbon);
        s.pointerPress(x, y, 1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Before any window: the usage needs no display.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
    }
    QApplication app(argc, argv);
    int theme = 2;
    int width = 800;
    bool customMenu = false;
    QString poseName;
    QString screenshot;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "--theme" && hasValue) {
            theme = args[++i].toInt();
        } else if (args[i] == "--width" && hasValue) {
            width = args[++i].toInt();
        } else if (args[i] == "--pose" && hasValue) {
            poseName = args[++i];
        } else if (args[i] == "--screenshot" && hasValue) {
            screenshot = args[++i];
        } else if (args[i] == "--custom-menu") {
            customMenu = true;
        } else {
            std::fprintf(stderr, "tarvo-ribbon-demo: unknown or incomplete option %s\n%s",
                         qPrintable(args[i]), kUsage);
            return 2;
        }
    }

    surface::QtTextMetrics metrics;
    const surface::ImageList images = artwork::mainImageList();
    ribbon::RibbonBar bar(metrics, artwork::readResource);

    // Frameless like the main window: the ribbon draws its title bar and window buttons.
    auto* window = new ribbon::RibbonWindow(bar);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle("Tarvo ribbon");
    QPixmap icon;
    const auto iconBytes = artwork::windowIcon(1);
    icon.loadFromData(iconBytes.data(), uint(iconBytes.size()), "PNG");
    window->setWindowIcon(icon);
    auto* events = new QLabel("Klik sesuatu di pita.");
    events->setStyleSheet("color: #333; padding: 8px;");
    events->setWordWrap(true);
    window->setContent(events);
    window->resize(width, 360);

    auto show = [events](const QString& text) { events->setText(text); };
    auto twoTexts = [show](const char* name) {
        return [show, name](const std::string& id, const std::string& caption) {
            show(QString("%1(\"%2\", \"%3\")")
                     .arg(name, QString::fromStdString(id),
                          QString::fromStdString(caption).replace("\r\n", "\\r\\n")));
        };
    };
    ribbon::RibbonEvents& e = bar.events();
    e.MainMenuClick = [show] { show("MainMenuClick()"); };
    e.MenuClick = twoTexts("MenuClick");
    e.TabClick = twoTexts("TabClick");
    e.CatClick = twoTexts("CatClick");
    e.ButtonClick = twoTexts("ButtonClick");
    e.CustomClick = [show] { show("CustomClick()"); };

    configure(bar, images, theme, customMenu);
    window->show();
    pose(bar, poseName);

    // The ribbon's surface outlives the window: closing it from the ribbon ends the program.
    QObject::connect(window, &QObject::destroyed, &app, &QApplication::quit);
    if (!screenshot.isEmpty()) {
        QTimer::singleShot(300, window, [window, screenshot] {
            window->grab().save(screenshot);
            window->close();
        });
    }
    return app.exec();
}
