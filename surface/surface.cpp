/*
 * Implements elements, the control arrays that own them and the surface that owns the control
 * arrays. The surface also keeps `stacking_`, a back-to-front vector of raw element pointers that
 * hit-testing walks. Every setter that alters what shows ends in `changed()`, which reaches the
 * surface's change listener. Pointer input records its target as array, index and serial rather
 * than as a pointer, so a handler may unload elements without leaving a dangling reference.
 * Invalid property values throw a `NumberedError` before anything is stored.
 */
#include "surface/surface.h"

#include <algorithm>
#include <cmath>

#include "surface/error.h"

namespace tarvo::surface {

namespace {

// `!(value >= 0)` also rejects NaN, because every comparison with NaN is false; `isfinite` adds
// positive infinity. Zero passes.
void requireSize(float value) {
    if (!(value >= 0.0f) || !std::isfinite(value)) {
        throw NumberedError(error_number::kInvalidPropertyValue, "Invalid property value");
    }
}

// Positions may be negative, which puts an element partly off the left or top; only NaN and the
// infinities are refused.
void requirePosition(float value) {
    if (!std::isfinite(value)) {
        throw NumberedError(error_number::kInvalidPropertyValue, "Invalid property value");
    }
}

}  // namespace

// ---- Element ----

Element::Element(Surface& surface, ControlArray& array, ElementKind kind, int index)
    : surface_(&surface), array_(&array), kind_(kind), index_(index) {
    if (kind == ElementKind::Label) {
        transparent_ = false;
    }
}

const std::string& Element::name() const {
    return array_->name();
}

void Element::setLeft(float left) {
    requirePosition(left);
    left_ = left;
    changed();
}

void Element::setTop(float top) {
    requirePosition(top);
    top_ = top;
    changed();
}

// The width is stored as given, even for a picture or an auto-sized label; the next content setter
// that calls `fitToContent` overwrites it.
void Element::setWidth(float width) {
    requireSize(width);
    width_ = width;
    changed();
}

void Element::setHeight(float height) {
    requireSize(height);
    height_ = height;
    changed();
}

// The hit area is the intersection of box and clip, so a clip wider than the box never enlarges
// it. As in `Rect::contains`, the right and bottom edges are outside.
bool Element::contains(float x, float y) const {
    return box().contains(x, y) && (!clip_ || clip_->contains(x, y));
}

void Element::setClip(std::optional<Rect> clip) {
    clip_ = clip;
    changed();
}

// Unlike the other setters, this notifies only on a real change.
void Element::setVisible(bool visible) {
    if (visible_ != visible) {
        visible_ = visible;
        changed();
    }
}

// The size is refitted before `changed()`, so the change listener already sees the new size.
void Element::setPicture(PictureRef picture) {
    picture_ = std::move(picture);
    fitToContent();
    changed();
}

void Element::setStretch(bool stretch) {
    stretch_ = stretch;
    fitToContent();
    changed();
}

void Element::setCaption(std::string caption) {
    caption_ = std::move(caption);
    fitToContent();
    changed();
}

void Element::setFont(Font font) {
    font_ = std::move(font);
    fitToContent();
    changed();
}

void Element::setForeColor(Colour colour) {
    foreColor_ = colour;
    changed();
}

void Element::setBackColor(Colour colour) {
    backColor_ = colour;
    changed();
}

void Element::setTransparent(bool transparent) {
    transparent_ = transparent;
    changed();
}

void Element::setAlignment(Alignment alignment) {
    alignment_ = alignment;
    changed();
}

void Element::setAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    fitToContent();
    changed();
}

void Element::bringToFront() {
    surface_->toFront(*this);
}
void Element::sendToBack() {
    surface_->toBack(*this);
}

// Pictures: a picture of 32 by 16 pixels that is not stretched becomes 32 × `kTwipsPerPixel` by 16
// × `kTwipsPerPixel`. Labels: with `FixedTextMetrics()` at 8.25 points, "ab\r\nc" measures 165 and
// 90 wide, so the width is 165, and 2 lines of 210 give a height of 420. An empty caption is still
// one line: width 0, height one line.
void Element::fitToContent() {
    if (kind_ == ElementKind::Picture) {
        if (!stretch_ && picture_) {
            width_ = float(picture_->width()) * kTwipsPerPixel;
            height_ = float(picture_->height()) * kTwipsPerPixel;
        }
        return;
    }
    if (!autoSize_) {
        return;
    }
    const TextMetrics& metrics = surface_->metrics();
    float widest = 0;
    std::size_t lines = 0;
    for (std::string_view line : captionLines(caption_)) {
        widest = std::max(widest, metrics.lineWidth(font_, line));
        ++lines;
    }
    width_ = widest;
    height_ = float(lines) * metrics.lineHeight(font_);
}

// Identity (surface, array, kind, index, serial) and `focusFrame_` are not copied. The handler
// belongs to the array, so it is shared anyway. Neither `fitToContent` nor `changed` runs; `load`
// notifies through `attach`.
void Element::copyFrom(const Element& other) {
    left_ = other.left_;
    top_ = other.top_;
    width_ = other.width_;
    height_ = other.height_;
    clip_ = other.clip_;
    tag_ = other.tag_;
    toolTip_ = other.toolTip_;
    picture_ = other.picture_;
    stretch_ = other.stretch_;
    caption_ = other.caption_;
    font_ = other.font_;
    foreColor_ = other.foreColor_;
    backColor_ = other.backColor_;
    transparent_ = other.transparent_;
    alignment_ = other.alignment_;
    autoSize_ = other.autoSize_;
    visible_ = false;
}

void Element::changed() {
    surface_->changed();
}

// ---- ControlArray ----

ControlArray::ControlArray(Surface& surface, std::string name, ElementKind kind, bool isArray)
    : surface_(&surface), name_(std::move(name)), kind_(kind), isArray_(isArray) {}

// A missing index throws instead of inserting, so a lookup never creates an element.
Element& ControlArray::operator[](int index) const {
    auto it = elements_.find(index);
    if (it == elements_.end()) {
        throw NumberedError(
            error_number::kElementMissing,
            "Control array element '" + std::to_string(index) + "' doesn't exist (" + name_ + ")");
    }
    return *it->second;
}

// `std::map` iterates by key, so the indices come out ascending.
std::vector<int> ControlArray::indices() const {
    std::vector<int> result;
    result.reserve(elements_.size());
    for (const auto& entry : elements_) {
        result.push_back(entry.first);
    }
    return result;
}

Element& ControlArray::load(int index) {
    if (!isArray_) {
        throw NumberedError(error_number::kNotAnArray, "Object not an array (" + name_ + ")");
    }
    // Index 0 passes this range check but always exists, so `load(0)` fails as "already loaded".
    if (index < 0 || index > 32767) {
        throw NumberedError(
            error_number::kElementMissing,
            "Control array element '" + std::to_string(index) + "' doesn't exist (" + name_ + ")");
    }
    if (exists(index)) {
        throw NumberedError(error_number::kAlreadyLoaded, "Object already loaded (" + name_ + ")");
    }
    std::unique_ptr<Element> element(new Element(*surface_, *this, kind_, index));
    // Element 0 can never be unloaded, so `at(0)` always finds the template.
    element->copyFrom(*elements_.at(0));
    Element& added = *element;
    elements_.emplace(index, std::move(element));
    surface_->attach(added);
    return added;
}

// Index 0 is refused while it exists. A missing index makes `operator[]` throw "element doesn't
// exist" before anything changes.
void ControlArray::unload(int index) {
    if (index == 0 && exists(0)) {
        throw NumberedError(error_number::kCannotUnloadTemplate,
                            "Can't unload controls created at design time (" + name_ + ")");
    }
    Element& element = (*this)[index];
    // The element is detached before it is erased, so `stacking_` never holds a pointer to a freed
    // element.
    surface_->detach(element);
    elements_.erase(index);
}

// ---- Surface ----

Surface::Surface(const TextMetrics& metrics) : metrics_(&metrics) {}

Surface::~Surface() = default;

// `controls_` owns each array, while `byName_` and `stacking_` hold plain pointers. Nothing here
// removes a control, so those pointers live as long as the surface.
ControlArray& Surface::create(std::string name, ElementKind kind, bool isArray) {
    if (byName_.count(name) != 0) {
        throw NumberedError(error_number::kAlreadyLoaded, "Object already loaded (" + name + ")");
    }
    std::unique_ptr<ControlArray> control(new ControlArray(*this, name, kind, isArray));
    std::unique_ptr<Element> element(new Element(*this, *control, kind, 0));
    Element& first = *element;
    control->elements_.emplace(0, std::move(element));
    ControlArray& result = *control;
    // The key is the array's own copy of the name, made when the array was constructed.
    byName_[result.name()] = &result;
    controls_.push_back(std::move(control));
    attach(first);
    return result;
}

ControlArray& Surface::control(const std::string& name) const {
    auto it = byName_.find(name);
    if (it == byName_.end()) {
        throw NumberedError(error_number::kSubscriptOutOfRange,
                            "Subscript out of range (" + name + ")");
    }
    return *it->second;
}

// The walk runs from the vector's end, which is the front. The first visible element that holds
// the point wins, so hidden elements never take the pointer.
Element* Surface::elementAt(float x, float y) const {
    for (auto it = stacking_.rbegin(); it != stacking_.rend(); ++it) {
        if ((*it)->visible() && (*it)->contains(x, y)) {
            return *it;
        }
    }
    return nullptr;
}

void Surface::setSize(float width, float height) {
    requireSize(width);
    requireSize(height);
    // Setting an unchanged size returns here: no repaint notice and no listeners.
    if (width == width_ && height == height_) {
        return;
    }
    width_ = width;
    height_ = height;
    changed();
    // A listener may add or remove listeners or resize again; run over a snapshot, skipping
    // any that an earlier one removed.
    auto listeners = resizeListeners_;
    for (auto& [id, listener] : listeners) {
        if (resizeListeners_.count(id) != 0) {
            listener();
        }
    }
}

// Ids start at 1, rise with each call and are never reused, so removing an id that was already
// removed does nothing.
int Surface::addResizeListener(std::function<void()> listener) {
    resizeListeners_.emplace(nextListener_, std::move(listener));
    return nextListener_++;
}

void Surface::removeResizeListener(int id) {
    resizeListeners_.erase(id);
}

void Surface::setPicture(PictureRef picture) {
    picture_ = std::move(picture);
    changed();
}

void Surface::setBackColor(Colour colour) {
    backColor_ = colour;
    changed();
}

void Surface::setFocusFrame(std::optional<Rect> frame) {
    // `Rect` has no equality operator, so the fields are compared one by one. An equal frame, or
    // none replacing none, causes no repaint.
    const bool same =
        frame.has_value() == focusFrame_.has_value() &&
        (!frame || (frame->left == focusFrame_->left && frame->top == focusFrame_->top &&
                    frame->width == focusFrame_->width && frame->height == focusFrame_->height));
    if (same) {
        return;
    }
    focusFrame_ = frame;
    changed();
}

void Surface::processWaitingEvents() {
    if (eventPump_) {
        eventPump_();
    }
}

void Surface::changed() {
    if (changeListener_) {
        changeListener_();
    }
}

void Surface::attach(Element& element) {
    // Serials start at 1 and grow with every attach, so 0, the default in `Target`, never names an
    // element.
    element.serial_ = nextSerial_++;
    stacking_.push_back(&element);
    changed();
}

void Surface::detach(Element& element) {
    // Removes the pointer wherever it stands, using the erase-remove idiom.
    stacking_.erase(std::remove(stacking_.begin(), stacking_.end(), &element), stacking_.end());
    changed();
}

// Rotation keeps the order of the rest. For example, toFront(A) on [A,B,C] gives [B,C,A]. An
// element already at the front gives no notice.
void Surface::toFront(Element& element) {
    auto it = std::find(stacking_.begin(), stacking_.end(), &element);
    if (it != stacking_.end() && it + 1 != stacking_.end()) {
        std::rotate(it, it + 1, stacking_.end());
        changed();
    }
}

// For example, toBack(C) on [A,B,C] rotates [begin, C, end) into [C,A,B].
void Surface::toBack(Element& element) {
    auto it = std::find(stacking_.begin(), stacking_.end(), &element);
    if (it != stacking_.end() && it != stacking_.begin()) {
        std::rotate(stacking_.begin(), it, it + 1);
        changed();
    }
}

Surface::Target Surface::targetOf(Element* element) const {
    if (element == nullptr) {
        return {};
    }
    return {element->array_, element->index_, element->serial_};
}

// Suppose an element is unloaded and another is loaded at the same index. The new one has a larger
// serial, so the old target resolves to nothing and events aimed at the old element are dropped.
Element* Surface::resolve(const Target& target) const {
    if (target.array == nullptr || !target.array->exists(target.index)) {
        return nullptr;
    }
    Element& element = (*target.array)[target.index];
    return element.serial_ == target.serial ? &element : nullptr;
}

void Surface::deliver(const Target& target, PointerEvent::Type type, int button, float x, float y) {
    Element* element = resolve(target);
    if (element == nullptr || !target.array->handler()) {
        return;
    }
    // Coordinates become relative to the element's box. For example, x 1500 on an element at left
    // 1200 arrives as 300.
    PointerEvent event{type, button, x - element->left(), y - element->top()};
    // The handler may unload this very element; copy what it needs first.
    ControlArray::Handler handler = target.array->handler();
    handler(target.index, event);
}

void Surface::pointerPress(float x, float y, int button) {
    // Only the first button pressed picks the target. A second button goes to the same element
    // even if the pointer now lies elsewhere. `capturedButtons_` is a bit mask: left (1) then
    // right (2) makes 3.
    if (capturedButtons_ == 0) {
        captured_ = targetOf(elementAt(x, y));
        suppressClick_ = false;
    }
    capturedButtons_ |= button;
    deliver(captured_, PointerEvent::Type::Press, button, x, y);
}

void Surface::pointerDoubleClick(float x, float y, int button) {
    if (capturedButtons_ == 0) {
        captured_ = targetOf(elementAt(x, y));
    }
    capturedButtons_ |= button;
    // This flag is cleared only when the last held button is released, so it blocks the click of
    // that whole gesture.
    suppressClick_ = true;
    deliver(captured_, PointerEvent::Type::DoubleClick, button, x, y);
}

void Surface::pointerMove(float x, float y, int buttons) {
    // The captured element gets the move only while it still exists. Otherwise the move goes to
    // whatever lies under the pointer, or nowhere.
    if (capturedButtons_ != 0 && resolve(captured_) != nullptr) {
        deliver(captured_, PointerEvent::Type::Move, buttons, x, y);
        return;
    }
    deliver(targetOf(elementAt(x, y)), PointerEvent::Type::Move, buttons, x, y);
}

void Surface::pointerLeave() {
    if (leaveHandler_) {
        leaveHandler_();
    }
}

void Surface::pointerRelease(float x, float y, int button) {
    // With the pressed element gone, the release goes to what is under the pointer, and no
    // click follows: nothing there was pressed.
    bool captured = capturedButtons_ != 0 && resolve(captured_) != nullptr;
    Target target = captured ? captured_ : targetOf(elementAt(x, y));
    // Releasing one of several held buttons keeps the capture. For example, with 3 held, releasing
    // 1 leaves 2 and the same target.
    capturedButtons_ &= ~button;
    bool click = captured && !suppressClick_;
    if (capturedButtons_ == 0) {
        captured_ = {};
        suppressClick_ = false;
    }
    deliver(target, PointerEvent::Type::Release, button, x, y);
    // The release handler may have hidden or moved things; the click goes to the element only
    // when the pointer is still over it.
    Element* element = resolve(target);
    // The click needs a live capture, no double click in the gesture, and the same element still
    // front-most at the release point.
    if (click && element != nullptr && elementAt(x, y) == element) {
        deliver(target, PointerEvent::Type::Click, button, x, y);
    }
}

}  // namespace tarvo::surface
