#include "app/qt/main_ribbon.h"

#include "app/main_controller.h"
#include "resources/artwork/artwork.h"
#include "ribbon/qt/ribbon_accessible.h"

namespace tarvo {

RibbonFactory ribbonBar(ribbon::ResourceReader resources) {
    if (!resources) {
        resources = [](const std::string& type, int id, int scale) {
            return artwork::readResource(type, id, scale);
        };
    }
    return [resources](QWidget* window) { return std::make_unique<MainRibbon>(window, resources); };
}

MainRibbon::MainRibbon(QWidget* window, ribbon::ResourceReader resources)
    : images_(artwork::mainImageList()), host_(window) {
    bar_ = std::make_unique<ribbon::RibbonBar>(metrics_, std::move(resources));
    bar_->setHost(&host_);
    widget_ = new surface::SurfaceWidget(bar_->surface(), window);
    widget_->setObjectName(QStringLiteral("ribbon"));
    // The ribbon draws its own light artwork whatever the desktop's palette, so the system
    // colours its themes name (the black theme's captions are the window text) are read as the
    // designed light desktop gives them: a dark palette's light text would vanish on it.
    QPalette designed = widget_->palette();
    designed.setColor(QPalette::WindowText, Qt::black);
    designed.setColor(QPalette::ButtonText, Qt::black);
    designed.setColor(QPalette::Base, Qt::white);
    designed.setColor(QPalette::Button, QColor(0xF0, 0xF0, 0xF0));
    widget_->setPalette(designed);
    // Screen readers see the painted tabs and buttons as buttons they can read and press.
    ribbon::makeRibbonAccessible(widget_, *bar_);
    widget_->setAccessibleDescription(
        QStringLiteral("Tab, tombol perintah dan tombol jendela (kecilkan, besarkan, tutup)"));
}

MainRibbon::~MainRibbon() {
    delete widget_.data();
}

void MainRibbon::configure(MainController& controller,
                           const std::function<void(const std::exception& error)>& onError,
                           int theme) {
    ribbon::RibbonEvents& events = bar_->events();
    events.ButtonClick = [&controller](const std::string& id, const std::string& caption) {
        controller.ribbonButtonClick(id, caption);
    };
    events.MenuClick = [&controller](const std::string& id, const std::string& caption) {
        controller.ribbonMenuClick(id, caption);
    };
    events.MainMenuClick = [&controller] { controller.ribbonMainMenuClick(); };
    events.CatClick = [&controller](const std::string& id, const std::string& caption) {
        controller.ribbonCatClick(id, caption);
    };
    events.TabClick = [&controller](const std::string& id, const std::string& caption) {
        controller.ribbonTabClick(id, caption);
    };
    events.CustomClick = [&controller] { controller.ribbonCustomClick({}, {}); };
    RibbonSetup setup = mainRibbonSetup();
    setup.theme = theme;
    configureRibbon(*this, setup, onError);
}

// The ribbon sizes its surface to the window's width; the widget follows the surface.
void MainRibbon::resize() {
    bar_->Resize();
}

void MainRibbon::setTheme(int theme) {
    bar_->Theme(theme);
}

void MainRibbon::attachImageList() {
    bar_->ImageList(&images_);
}

void MainRibbon::setIcon(int picture) {
    bar_->Icon(std::int16_t(picture));
}

void MainRibbon::setCaption(const std::string& caption) {
    bar_->Caption(caption);
}

void MainRibbon::setShowCustomMenu(bool show) {
    bar_->ShowCustomMenu(show);
}

void MainRibbon::addTopButton(const RibbonTopButtonItem& item) {
    bar_->AddTopButton(item.id, item.caption, std::int16_t(item.picture));
}

void MainRibbon::addTab(const RibbonTabItem& item) {
    bar_->AddTab(item.id, item.caption);
}

void MainRibbon::addCat(const RibbonGroupItem& item) {
    bar_->AddCat(item.id, item.tab, item.caption, item.dialogButton);
}

void MainRibbon::addButton(const RibbonButtonItem& item) {
    bar_->AddButton(item.id, item.group, item.caption, std::int16_t(item.picture), item.more,
                    item.toolTip);
}

void MainRibbon::refresh() {
    bar_->Refresh();
}

}  // namespace tarvo
