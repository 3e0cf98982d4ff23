// Loaded with LD_PRELOAD into a Qt program on X11: ends the program as soon as its first frame
// reaches a window it has mapped, and appends the program's peak memory to the file named by
// TARVO_FIRST_PAINT_REPORT. A program timed from start to exit with this loaded is timed from
// start to first paint, without any change to the program.

#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <set>

namespace {

std::set<xcb_window_t>& mapped() {
    static std::set<xcb_window_t> windows;
    return windows;
}

// Qt loads its X11 plugin, and the xcb libraries with it, as a local library, so their
// symbols are not always found by the next-in-line lookup; ask the library itself then.
template <typename Function>
Function next(const char* name, const char* library) {
    void* symbol = dlsym(RTLD_NEXT, name);
    if (symbol == nullptr) {
        if (void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD)) {
            symbol = dlsym(handle, name);
        }
    }
    if (symbol == nullptr) {
        std::fprintf(stderr, "first paint: %s not found\n", name);
        _exit(127);
    }
    return reinterpret_cast<Function>(symbol);
}

constexpr const char* kXcb = "libxcb.so.1";

[[noreturn]] void finish(xcb_connection_t* connection) {
    next<int (*)(xcb_connection_t*)>("xcb_flush", kXcb)(connection);
    if (const char* path = std::getenv("TARVO_FIRST_PAINT_REPORT")) {
        if (std::FILE* file = std::fopen(path, "a")) {
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            std::fprintf(file, "%ld\n", usage.ru_maxrss);
            std::fclose(file);
        }
    }
    _exit(0);
}

}  // namespace

extern "C" {

xcb_void_cookie_t xcb_map_window(xcb_connection_t* c, xcb_window_t window) {
    mapped().insert(window);
    return next<xcb_void_cookie_t (*)(xcb_connection_t*, xcb_window_t)>("xcb_map_window", kXcb)(
        c, window);
}

xcb_void_cookie_t xcb_copy_area(xcb_connection_t* c, xcb_drawable_t src, xcb_drawable_t dst,
                                xcb_gcontext_t gc, int16_t srcX, int16_t srcY, int16_t dstX,
                                int16_t dstY, uint16_t width, uint16_t height) {
    using Real =
        xcb_void_cookie_t (*)(xcb_connection_t*, xcb_drawable_t, xcb_drawable_t, xcb_gcontext_t,
                              int16_t, int16_t, int16_t, int16_t, uint16_t, uint16_t);
    xcb_void_cookie_t cookie =
        next<Real>("xcb_copy_area", kXcb)(c, src, dst, gc, srcX, srcY, dstX, dstY, width, height);
    if (mapped().count(dst) != 0) {
        finish(c);
    }
    return cookie;
}

struct xcb_image_t;
xcb_void_cookie_t xcb_image_put(xcb_connection_t* c, xcb_drawable_t draw, xcb_gcontext_t gc,
                                xcb_image_t* image, int16_t x, int16_t y, uint8_t leftPad) {
    using Real = xcb_void_cookie_t (*)(xcb_connection_t*, xcb_drawable_t, xcb_gcontext_t,
                                       xcb_image_t*, int16_t, int16_t, uint8_t);
    xcb_void_cookie_t cookie =
        next<Real>("xcb_image_put", "libxcb-image.so.0")(c, draw, gc, image, x, y, leftPad);
    if (mapped().count(draw) != 0) {
        finish(c);
    }
    return cookie;
}

xcb_void_cookie_t xcb_shm_put_image(xcb_connection_t* c, xcb_drawable_t drawable, xcb_gcontext_t gc,
                                    uint16_t totalWidth, uint16_t totalHeight, uint16_t srcX,
                                    uint16_t srcY, uint16_t srcWidth, uint16_t srcHeight,
                                    int16_t dstX, int16_t dstY, uint8_t depth, uint8_t format,
                                    uint8_t sendEvent, uint32_t segment, uint32_t offset) {
    using Real = xcb_void_cookie_t (*)(xcb_connection_t*, xcb_drawable_t, xcb_gcontext_t, uint16_t,
                                       uint16_t, uint16_t, uint16_t, uint16_t, uint16_t, int16_t,
                                       int16_t, uint8_t, uint8_t, uint8_t, uint32_t, uint32_t);
    xcb_void_cookie_t cookie = next<Real>("xcb_shm_put_image", "libxcb-shm.so.0")(
        c, drawable, gc, totalWidth, totalHeight, srcX, srcY, srcWidth, srcHeight, dstX, dstY,
        depth, format, sendEvent, segment, offset);
    if (mapped().count(drawable) != 0) {
        finish(c);
    }
    return cookie;
}

}  // extern "C"
