// Shows the ribbon's pieces in each theme, arranged as the ribbon arranges them, with the
// resting, lit and pressed looks side by side:
//   tarvo-ribbon-demo [--theme 0|1|2] [--screenshot file.png]
// Run with QT_SCALE_FACTOR=2 to see the pictures at 200 %.

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>
#include <vector>

#include "resources/artwork/artwork.h"
#include "ribbon/qt/qt_ribbon_host.h"
#include "ribbon/ribbon_bar.h"
#include "surface/qt/surface_widget.h"

namespace {

using namespace tarvo;
using surface::Element;
using surface::ElementKind;
using surface::PictureRef;

constexpr float kWidth = 14250;  // 950 pixels

// Builds one themed strip on its own surface from the pictures and colours that the theme put
// on the ribbon's controls.
class Showcase {
public:
    Showcase(surface::Surface& s, const ribbon::RibbonBar& bar, const surface::ImageList& list,
             int theme)
        : s_(s), c_(bar.controls()), list_(list) {
        s_.setSize(kWidth, ribbon::RibbonBar::kHeight);
        const surface::Colour tabFore = bar.TabForeColor().value_or(0);
        const surface::Colour activeFore = bar.ActiveTabForeColor().value_or(0);

        stretched(c_.Barra2->picture(), 0, 0, kWidth, 2130);
        picture(c_.BarraLeft->picture(), 0, 0);
        picture(c_.BarraRight->picture(), kWidth - 105, 0);

        // Main-menu button: resting, lit or pressed by theme, with the logo on it.
        const Element* ball[] = {c_.ButtonRibbonover, c_.ButtonRibbonoff, c_.ButtonRibbonon};
        picture(ball[theme]->picture(), 0, 0);
        PictureRef logo = list.picture(8);
        picture(logo, (675 - 360) / 2.0f, (675 - 360) / 2.0f);

        // Quick-access strip with two buttons, the second lit, and the custom-menu arrow.
        stretched(c_.RibbonTop->picture(), 735, 0, 660, 390);
        picture(first(c_.RibbonTop_over)->picture(), 735 + 330, 0);
        for (int slot = 0; slot < 2; ++slot) {
            picture(list.picture(10), 735 + 330 * slot + 45, 75);
        }
        picture(c_.RibbonTopRight->picture(), 1395, 0);
        picture((theme == 2 ? c_.RibbonTopCustom_over : c_.RibbonTopCustom)->picture(), 1590, 0);

        // Title centred over the free part of the title bar.
        const float titleStart = 1815, titleWidth = kWidth - (titleStart + 1800);
        Element& titulo = label("Tarvo Translator - ", 9.75f, c_.Titulo->foreColor(), 0, 75);
        Element& titulo2 = label("[Lite]", 9.75f, c_.Titulo2->foreColor(), 0, 75);
        titulo.setLeft((titleWidth - (titulo.width() + titulo2.width())) / 2 + titleStart);
        titulo2.setLeft(titulo.left() + titulo.width());

        // Window buttons, one of them lit.
        const Element* min = theme == 1 ? c_.Minon : c_.Minoff;
        const Element* max = theme == 0 ? c_.Maxon : c_.Maxoff;
        const Element* end = theme == 2 ? c_.Endon : c_.Endoff;
        picture(min->picture(), kWidth - 1800, 0);
        picture(max->picture(), kWidth - 1200, 0);
        picture(end->picture(), kWidth - 600, 0);

        // Tabs: the current one, a lit one, a plain one.
        float left = 690;
        const char* tabs[] = {"Beranda", "Tentang", "Pengaturan"};
        for (int i = 0; i < 3; ++i) {
            Element& caption = label(tabs[i], 9.75f, i == 0 ? activeFore : tabFore, 0, 455);
            const float centre = caption.width();
            if (i == 0) {
                tabPieces(c_.Tab_left, c_.Tab_center, c_.Tab_right, left, centre);
            } else if (i == 1) {
                tabPieces(c_.Tab_left_over, c_.Tab_center_over, c_.Tab_right_over, left, centre);
            }
            caption.setLeft(left + 150);
            caption.bringToFront();
            left += 300 + centre;
        }

        // Groups and their buttons.
        left = 120;
        left = group("Standar", false, 0, left,
                     {{"Baru", 1, Look::Rest, false},
                      {"Simpan", 2, Look::Lit, false},
                      {"Buka", 3, Look::Pressed, false}});
        left = group(
            "Proses", true, 1, left,
            {{"Terjemahkan\r\n[F5]", 4, Look::Rest, false}, {"Tukar Bahasa", 5, Look::Lit, true}});
        left = group("", false, 2, left, {{"visit lampung", 17, Look::Rest, false}});
        left = group("Tentang", false, 0, left,
                     {{"Upgrade", 18, Look::Rest, true}, {"Tentang Kami", 6, Look::Rest, false}});
    }

private:
    enum class Look { Rest, Lit, Pressed };
    struct Button {
        const char* caption;
        int picture;
        Look look;
        bool more;
    };

    static const Element* first(const surface::ControlArray* array) { return &(*array)[0]; }

    Element& add(ElementKind kind) { return s_.create("piece" + std::to_string(next_++), kind)[0]; }
    Element& picture(const PictureRef& p, float left, float top) {
        Element& e = add(ElementKind::Picture);
        e.setPicture(p);
        e.setLeft(left);
        e.setTop(top);
        return e;
    }
    Element& stretched(const PictureRef& p, float left, float top, float width, float height) {
        Element& e = add(ElementKind::Picture);
        e.setStretch(true);
        e.setPicture(p);
        e.setLeft(left);
        e.setTop(top);
        e.setWidth(width);
        e.setHeight(height);
        return e;
    }
    Element& label(const std::string& text, float size, surface::Colour colour, float left,
                   float top, bool centred = false) {
        Element& e = add(ElementKind::Label);
        e.setTransparent(true);
        e.setFont(surface::Font{"Verdana", size, false});
        e.setAlignment(centred ? surface::Alignment::Center : surface::Alignment::Left);
        e.setAutoSize(true);
        e.setCaption(text);
        e.setForeColor(colour);
        e.setLeft(left);
        e.setTop(top);
        return e;
    }
    void tabPieces(const surface::ControlArray* l, const surface::ControlArray* m,
                   const surface::ControlArray* r, float left, float centre) {
        picture(first(l)->picture(), left, 395);
        stretched(first(m)->picture(), left + 150, 395, centre, 360);
        picture(first(r)->picture(), left + 150 + centre, 395);
    }

    // Lays out a group from `left`; returns where the next one starts.
    float group(const std::string& caption, bool lit, int launcherLook, float left,
                const std::vector<Button>& buttons) {
        const auto* l = lit ? c_.Cat_Left_on : c_.Cat_Left_off;
        const auto* m = lit ? c_.Cat_Center_on : c_.Cat_Center_off;
        const auto* r = lit ? c_.Cat_Right_on : c_.Cat_Right_off;
        picture(first(l)->picture(), left, 750);
        Element& centrePiece = stretched(first(m)->picture(), left + 60, 750, 0, 1335);
        Element& rightPiece = picture(first(r)->picture(), 0, 750);
        const float contentLeft = left + 60;

        // Buttons, side by side 30 twips apart.
        float x = contentLeft;
        for (const Button& b : buttons) {
            PictureRef icon = list_.picture(b.picture);
            Element& text =
                label(b.caption, 6.75f, first(c_.Button_Caption)->foreColor(), 0, 0, true);
            const float iconW = float(icon->width()) * 15, iconH = float(icon->height()) * 15;
            const float content = std::max(text.width(), iconW);
            const float width = 45 + content + 45;
            if (b.look != Look::Rest) {
                const bool pressed = b.look == Look::Pressed;
                picture(first(pressed ? c_.Button_left_over : c_.Button_left)->picture(), x, 810);
                stretched(first(pressed ? c_.Button_center_over : c_.Button_center)->picture(),
                          x + 45, 810, content, 990);
                picture(first(pressed ? c_.Button_right_over : c_.Button_right)->picture(),
                        x + 45 + content, 810);
            }
            const float free = 990 - (iconH + text.height());
            const float iconTop = b.more ? 810 + (free - text.height() / 2) / 2 : 810 + free / 2;
            picture(icon, x + 45 + (content - iconW) / 2, iconTop);
            text.setLeft(x + 45 + (content - text.width()) / 2);
            text.setTop(iconTop + iconH);
            text.bringToFront();
            if (b.more) {
                const Element* glyph = first(b.look == Look::Rest ? c_.Glip_off : c_.Glip_on);
                picture(glyph->picture(), text.left() + (text.width() - 75) / 2,
                        text.top() + text.height() + (text.height() - 60) / 2);
            }
            x += width + 30;
        }
        const float buttonsWidth = buttons.empty() ? -30 : x - 30 - contentLeft;

        Element& title =
            label(caption, 9.75f, first(c_.Cat_Caption)->foreColor(), contentLeft, 1800);
        float centre = title.width() + 225;
        if (centre < buttonsWidth) {
            centre = buttonsWidth;
            title.setLeft(contentLeft + (centre - title.width()) / 2);
        }
        centrePiece.setWidth(centre);
        rightPiece.setLeft(contentLeft + centre);
        title.bringToFront();
        const Element* launchers[] = {first(c_.Cat_Dlg), first(c_.Cat_Dlg_on),
                                      first(c_.Cat_Dlg_over)};
        picture(launchers[launcherLook]->picture(), rightPiece.left() - 225 + 15,
                750 + 1335 - (210 + 60));
        return rightPiece.left() + 75;
    }

    surface::Surface& s_;
    const ribbon::RibbonControls& c_;
    const surface::ImageList& list_;
    int next_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int only = -1;
    QString screenshot;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == "--theme") {
            only = args[i + 1].toInt();
        } else if (args[i] == "--screenshot") {
            screenshot = args[i + 1];
        }
    }

    surface::QtTextMetrics metrics;
    surface::ImageList images = artwork::mainImageList();
    // The surfaces outlive the window whose widgets paint them.
    std::vector<std::unique_ptr<ribbon::RibbonBar>> bars;
    std::vector<std::unique_ptr<surface::Surface>> surfaces;
    QWidget window;
    window.setWindowTitle("Tarvo ribbon pieces");
    QPixmap icon;
    auto iconBytes = artwork::windowIcon(1);
    icon.loadFromData(iconBytes.data(), uint(iconBytes.size()), "PNG");
    window.setWindowIcon(icon);
    window.setStyleSheet("background: #f4f4f4;");
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);

    const char* names[] = {"0: BLACK", "1: BLUE", "2: SILVER"};
    for (int theme = 0; theme < 3; ++theme) {
        if (only >= 0 && theme != only) {
            continue;
        }
        auto bar = std::make_unique<ribbon::RibbonBar>(metrics, artwork::readResource);
        bar->Theme(theme);
        auto strip = std::make_unique<surface::Surface>(metrics);
        Showcase(*strip, *bar, images, theme);
        auto* caption = new QLabel(QString("Theme %1").arg(names[theme]));
        caption->setContentsMargins(6, 2, 0, 0);
        layout->addWidget(caption);
        auto* widget = new surface::SurfaceWidget(*strip);
        widget->setFixedSize(widget->sizeHint());
        layout->addWidget(widget);
        bars.push_back(std::move(bar));
        surfaces.push_back(std::move(strip));
    }
    window.show();
    if (!screenshot.isEmpty()) {
        QTimer::singleShot(300, [&] {
            window.grab().save(screenshot);
            app.quit();
        });
    }
    return app.exec();
}
