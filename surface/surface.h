#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "surface/picture.h"
#include "surface/text_metrics.h"
#include "surface/twips.h"

namespace tarvo::surface {

// 0x00BBGGRR, red in the low byte. A value with the top bit set names a system colour that the
// painter resolves when drawing.
using Colour = std::uint32_t;
inline constexpr Colour kSystemWindowText = 0x80000008;
inline constexpr Colour kSystemButtonFace = 0x8000000F;
inline constexpr bool isSystemColour(Colour c) {
    return (c & 0x80000000u) != 0;
}

enum class ElementKind { Picture, Label };
enum class Alignment { Left, Right, Center };

struct PointerEvent {
    enum class Type { Press, Move, Release, Click, DoubleClick };
    Type type;
    int button;  // the button pressed or released, or for a move those held: 1 left, 2 right, 4
                 // middle
    float x;     // twips from the left edge of the element that receives the event
    float y;     // twips from its top edge
};

// A rectangle in a surface's twips.
struct Rect {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    float right() const { return left + width; }
    float bottom() const { return top + height; }
    bool contains(float x, float y) const {
        return x >= left && x < left + width && y >= top && y < top + height;
    }
};

class ControlArray;
class Surface;

// One picture or label on a surface. Positions and sizes are twips.
class Element {
public:
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    ElementKind kind() const { return kind_; }
    ControlArray& array() const { return *array_; }
    const std::string& name() const;
    int index() const { return index_; }

    float left() const { return left_; }
    float top() const { return top_; }
    float width() const { return width_; }
    float height() const { return height_; }
    void setLeft(float left);
    void setTop(float top);
    // A negative (or not-a-number) size is refused with "Invalid property value" and changes
    // nothing.
    void setWidth(float width);
    void setHeight(float height);
    Rect box() const { return {left_, top_, width_, height_}; }
    // Whether the point lies in the part of the element that shows (inside its clip).
    bool contains(float x, float y) const;

    // Where the element may show: drawing and the pointer stop at this rectangle, so a label
    // longer than its room neither covers nor takes the pointer from its neighbours. Nothing
    // means the element's own box.
    const std::optional<Rect>& clip() const { return clip_; }
    void setClip(std::optional<Rect> clip);

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    const std::string& toolTip() const { return toolTip_; }
    void setToolTip(std::string toolTip) { toolTip_ = std::move(toolTip); }

    // Pictures: a stretched picture keeps the element's size and scales the picture to it; any
    // other takes the size of the picture assigned to it (no picture leaves the size as it is).
    const PictureRef& picture() const { return picture_; }
    void setPicture(PictureRef picture);
    bool stretch() const { return stretch_; }
    void setStretch(bool stretch);

    // Labels. An auto-sized label is as wide as its widest line and as high as its lines.
    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    const Font& font() const { return font_; }
    void setFont(Font font);
    Colour foreColor() const { return foreColor_; }
    void setForeColor(Colour colour);
    Colour backColor() const { return backColor_; }
    void setBackColor(Colour colour);
    // A transparent label paints only its text; what lies beneath shows through.
    bool transparent() const { return transparent_; }
    void setTransparent(bool transparent);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize);

    void bringToFront();
    void sendToBack();

private:
    friend class ControlArray;
    friend class Surface;
    Element(Surface& surface, ControlArray& array, ElementKind kind, int index);
    void copyFrom(const Element& other);
    void fitToContent();
    void changed();

    Surface* surface_;
    ControlArray* array_;
    ElementKind kind_;
    int index_;
    std::uint64_t serial_ = 0;
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    std::optional<Rect> clip_;
    bool visible_ = true;
    std::string tag_, toolTip_;
    PictureRef picture_;
    bool stretch_ = false;
    std::string caption_;
    Font font_;
    Colour foreColor_ = kSystemWindowText;
    Colour backColor_ = kSystemButtonFace;
    std::optional<Rect> focusFrame_;
    bool transparent_ = false;
    Alignment alignment_ = Alignment::Left;
    bool autoSize_ = false;
};

// A named control: either a single element, or a control array whose element 0 exists from
// creation and serves as the template for the elements loaded later.
class ControlArray {
public:
    using Handler = std::function<void(int index, const PointerEvent& event)>;

    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    const std::string& name() const { return name_; }
    ElementKind kind() const { return kind_; }
    bool isArray() const { return isArray_; }

    // Raises "Control array element doesn't exist" for an index that is not loaded.
    Element& operator[](int index) const;
    bool exists(int index) const { return elements_.count(index) != 0; }
    // Highest loaded index (0 when only the template exists).
    int ubound() const { return elements_.rbegin()->first; }
    std::vector<int> indices() const;

    // Creates element `index` as a hidden copy of element 0: picture, position, size, font,
    // colours, alignment, caption, tag and tool tip. It enters the stacking order at the front.
    Element& load(int index);
    // Destroys element `index`; element 0 cannot be unloaded.
    void unload(int index);

    // Pointer events for any element of this control.
    void setHandler(Handler handler) { handler_ = std::move(handler); }
    const Handler& handler() const { return handler_; }

private:
    friend class Surface;
    ControlArray(Surface& surface, std::string name, ElementKind kind, bool isArray);

    Surface* surface_;
    std::string name_;
    ElementKind kind_;
    bool isArray_;
    std::map<int, std::unique_ptr<Element>> elements_;
    Handler handler_;
};

// A retained set of elements in stacking order, with its own size, that a host paints and
// feeds with pointer input.
class Surface {
public:
    explicit Surface(const TextMetrics& metrics);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // Creates a control whose element 0 stands in front of everything created before it.
    ControlArray& create(std::string name, ElementKind kind, bool isArray = false);
    // Raises "Subscript out of range" for a name never created.
    ControlArray& control(const std::string& name) const;

    // Every element, from the back to the front.
    const std::vector<Element*>& stacking() const { return stacking_; }
    // The front-most visible element whose rectangle holds the point, or none.
    Element* elementAt(float x, float y) const;

    float width() const { return width_; }
    float height() const { return height_; }
    // Negative sizes are refused like an element's. Resize listeners run when the size changed.
    void setSize(float width, float height);
    void setWidth(float width) { setSize(width, height_); }
    void setHeight(float height) { setSize(width_, height); }
    // Returns a number that removes the listener again.
    int addResizeListener(std::function<void()> listener);
    void removeResizeListener(int id);

    // The surface's own background picture, drawn at its natural size at the top left.
    const PictureRef& picture() const { return picture_; }
    void setPicture(PictureRef picture);
    Colour backColor() const { return backColor_; }
    void setBackColor(Colour colour);

    const TextMetrics& metrics() const { return *metrics_; }

    // Where the keyboard focus stands, if on this surface: the host draws a focus frame round
    // it, above every element, so it shows on any picture beneath.
    const std::optional<Rect>& focusFrame() const { return focusFrame_; }
    void setFocusFrame(std::optional<Rect> frame);

    // Pointer input from the host, in twips from the surface's top left. A press captures the
    // element under the pointer: moves with a button held and the release go to it, and a
    // click follows the release when the pointer is still over it.
    void pointerPress(float x, float y, int button);
    void pointerMove(float x, float y, int buttons);
    void pointerRelease(float x, float y, int button);
    // The second press of a double click: raises DoubleClick instead of Press, and the release
    // that follows raises no click.
    void pointerDoubleClick(float x, float y, int button);
    // The pointer has left the surface: no element is under it any more. Told to the leave
    // handler, which puts out whatever the pointer had lit.
    void pointerLeave();
    void setLeaveHandler(std::function<void()> handler) { leaveHandler_ = std::move(handler); }

    // Lets the host handle the events waiting in its queue, once; nothing without a host.
    void setEventPump(std::function<void()> pump) { eventPump_ = std::move(pump); }
    void processWaitingEvents();

    // Told after any change that alters what is shown, so a host can repaint.
    void setChangeListener(std::function<void()> listener) {
        changeListener_ = std::move(listener);
    }

private:
    friend class Element;
    friend class ControlArray;

    struct Target {
        ControlArray* array = nullptr;
        int index = 0;
        std::uint64_t serial = 0;
    };

    void changed();
    void attach(Element& element);
    void detach(Element& element);
    void toFront(Element& element);
    void toBack(Element& element);
    Element* resolve(const Target& target) const;
    Target targetOf(Element* element) const;
    void deliver(const Target& target, PointerEvent::Type type, int button, float x, float y);

    const TextMetrics* metrics_;
    std::vector<std::unique_ptr<ControlArray>> controls_;
    std::map<std::string, ControlArray*> byName_;
    std::vector<Element*> stacking_;
    std::uint64_t nextSerial_ = 1;
    float width_ = 0, height_ = 0;
    PictureRef picture_;
    Colour backColor_ = kSystemButtonFace;
    std::optional<Rect> focusFrame_;
    std::map<int, std::function<void()>> resizeListeners_;
    int nextListener_ = 1;
    std::function<void()> eventPump_;
    std::function<void()> changeListener_;
    std::function<void()> leaveHandler_;
    Target captured_;
    int capturedButtons_ = 0;
    bool suppressClick_ = false;
};

}  // namespace tarvo::surface
