#include "ribbon/qt/ribbon_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <cmath>
#include <map>
#include <vector>

#include "ribbon/accessible_items.h"

namespace tarvo::ribbon {
namespace {

using surface::twipsToPixels;

constexpr const char* kBarProperty = "tarvoRibbonBar";

class RibbonAccessible;

// One item of the ribbon. It holds its place in the list, not the item itself: the ribbon is
// rebuilt as tabs change, and a stale place simply stops being valid.
class ItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    ItemAccessible(RibbonAccessible* parent, int index) : parent_(parent), index_(index) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    bool item(AccessibleItem& out) const;

    RibbonAccessible* parent_;
    int index_;
};

class RibbonAccessible : public QAccessibleWidget {
public:
    RibbonAccessible(QWidget* widget, RibbonBar& bar)
        : QAccessibleWidget(widget, QAccessible::ToolBar, QStringLiteral("Pita perintah")),
          bar_(&bar) {}
    ~RibbonAccessible() override {
        for (const auto& [index, id] : children_) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    int childCount() const override { return int(accessibleItems(*bar_).size()); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        auto found = children_.find(index);
        if (found == children_.end()) {
            auto* item = new ItemAccessible(const_cast<RibbonAccessible*>(this), index);
            found = children_.emplace(index, QAccessible::registerAccessibleInterface(item)).first;
        }
        return QAccessible::accessibleInterface(found->second);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (const auto& [index, id] : children_) {
            if (QAccessible::accessibleInterface(id) == child) {
                return index;
            }
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const int count = childCount();
        for (int i = count - 1; i >= 0; --i) {
            QAccessibleInterface* item = child(i);
            if (item != nullptr && item->rect().contains(x, y)) {
                return item;
            }
        }
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const int index = focusedItem(*bar_);
        return index < 0 ? nullptr : child(index);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description) {
            return QStringLiteral("Tab, tombol perintah dan tombol jendela");
        }
        return QAccessibleWidget::text(t);
    }

    RibbonBar& bar() const { return *bar_; }
    QWidget* ribbonWidget() const { return widget(); }

private:
    RibbonBar* bar_;
    mutable std::map<int, QAccessible::Id> children_;
};

bool ItemAccessible::item(AccessibleItem& out) const {
    if (!parent_->isValid()) {
        return false;
    }
    const std::vector<AccessibleItem> items = accessibleItems(parent_->bar());
    if (index_ >= int(items.size())) {
        return false;
    }
    out = items[std::size_t(index_)];
    return true;
}

bool ItemAccessible::isValid() const {
    AccessibleItem ignored;
    return item(ignored);
}

QWindow* ItemAccessible::window() const {
    return parent_->window();
}

QAccessibleInterface* ItemAccessible::parent() const {
    return parent_;
}

QString ItemAccessible::text(QAccessible::Text t) const {
    AccessibleItem it;
    if (!item(it)) {
        return {};
    }
    switch (t) {
        case QAccessible::Name:
            return QString::fromStdString(it.name);
        case QAccessible::Description:
            return QString::fromStdString(it.description);
        default:
            return {};
    }
}

QRect ItemAccessible::rect() const {
    AccessibleItem it;
    if (!item(it)) {
        return {};
    }
    const QWidget* widget = parent_->ribbonWidget();
    const QPoint topLeft =
        widget->mapToGlobal(QPoint(twipsToPixels(it.left), twipsToPixels(it.top)));
    return QRect(topLeft, QSize(twipsToPixels(it.width), twipsToPixels(it.height)));
}

QAccessible::Role ItemAccessible::role() const {
    AccessibleItem it;
    if (item(it) && it.role == AccessibleItem::Role::tab) {
        return QAccessible::PageTab;
    }
    return QAccessible::Button;
}

QAccessible::State ItemAccessible::state() const {
    QAccessible::State s;
    AccessibleItem it;
    if (!item(it)) {
        s.invalid = true;
        return s;
    }
    if (it.role == AccessibleItem::Role::tab) {
        s.selectable = true;
        s.selected = it.selected;
    }
    if (it.role == AccessibleItem::Role::tab || it.role == AccessibleItem::Role::button) {
        s.focusable = true;
        s.focused = it.focused;
    }
    return s;
}

void ItemAccessible::doAction(const QString& name) {
    AccessibleItem it;
    if (name == pressAction() && item(it)) {
        pressItem(parent_->bar(), it);
    }
}

QAccessibleInterface* ribbonFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    const QVariant bar = widget->property(kBarProperty);
    if (!bar.isValid()) {
        return nullptr;
    }
    return new RibbonAccessible(widget, *static_cast<RibbonBar*>(bar.value<void*>()));
}

}  // namespace

int focusedItem(const RibbonBar& bar) {
    const std::vector<AccessibleItem> items = accessibleItems(bar);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].focused) {
            return int(i);
        }
    }
    return -1;
}

void makeRibbonAccessible(QWidget* widget, RibbonBar& bar) {
    static const bool installed = [] {
        QAccessible::installFactory(ribbonFactory);
        return true;
    }();
    (void)installed;
    widget->setProperty(kBarProperty, QVariant::fromValue(static_cast<void*>(&bar)));
    widget->setAccessibleName(QStringLiteral("Pita perintah"));
}

}  // namespace tarvo::ribbon
