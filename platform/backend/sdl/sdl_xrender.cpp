#include "platform/backend/sdl/sdl_xrender.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrender.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

namespace sdl_window {

struct ServerScaler {
    Display* display = nullptr;
    Window window = 0;
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    XImage* image = nullptr;
    Pixmap pixmap = 0;
    GC pixmap_gc = nullptr;
    GC window_gc = nullptr;
    Picture source = 0;
    Picture target = 0;
    unsigned long red_mask = 0, green_mask = 0, blue_mask = 0;
    double transform_scale = 0;   // the scale the source's transform was last set for
};

namespace {

// Xlib's own handler would end the program on an error, losing the user's work, where
// a server that refuses these requests should only mean presenting another way: each
// batch of them runs under a handler that notes errors, and ends with a round trip. (An
// error of an earlier request that arrives meanwhile counts too; then the window only
// goes over to its own buffer.)
bool refused = false;

int note_error(Display*, XErrorEvent*) {
    refused = true;
    return 0;
}

template <typename Requests>
bool server_takes(Display* display, Requests requests) {
    refused = false;
    auto* const previous = XSetErrorHandler(note_error);
    const bool made = requests();
    XSync(display, False);
    XSetErrorHandler(previous);
    return made && !refused;
}

void release(ServerScaler& s) {
    if (s.target) XRenderFreePicture(s.display, s.target);
    if (s.source) XRenderFreePicture(s.display, s.source);
    if (s.window_gc) XFreeGC(s.display, s.window_gc);
    if (s.pixmap_gc) XFreeGC(s.display, s.pixmap_gc);
    if (s.pixmap) XFreePixmap(s.display, s.pixmap);
    if (s.image) {
        s.image->data = nullptr;   // the pixels are ours
        XDestroyImage(s.image);
    }
}

bool x11_window_of(SDL_Window* window, Display*& display, Window& x_window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    display = info.info.x11.display;
    x_window = info.info.x11.window;
    return display && x_window;
}

bool build(ServerScaler& s) {
    int event_base = 0, error_base = 0;
    if (!XRenderQueryExtension(s.display, &event_base, &error_base)) return false;
    XWindowAttributes attributes;
    // Direct colour is what SDL picks where it can (for gamma ramps); its masks place
    // the channels just as true colour's do.
    if (!XGetWindowAttributes(s.display, s.window, &attributes) ||
        (attributes.visual->c_class != TrueColor && attributes.visual->c_class != DirectColor))
        return false;
    XRenderPictFormat* format = XRenderFindVisualFormat(s.display, attributes.visual);
    if (!format) return false;
    s.red_mask = attributes.visual->red_mask;
    s.green_mask = attributes.visual->green_mask;
    s.blue_mask = attributes.visual->blue_mask;
    s.pixels.assign(static_cast<std::size_t>(s.width) * s.height, 0);
    s.image = XCreateImage(s.display, attributes.visual, attributes.depth, ZPixmap, 0,
                           reinterpret_cast<char*>(s.pixels.data()), s.width, s.height, 32, s.width * 4);
    if (!s.image || s.image->bits_per_pixel != 32) return false;
    s.image->byte_order = SDL_BYTEORDER == SDL_LIL_ENDIAN ? LSBFirst : MSBFirst;   // Xlib converts if need be
    s.pixmap = XCreatePixmap(s.display, s.window, s.width, s.height, attributes.depth);
    s.pixmap_gc = XCreateGC(s.display, s.pixmap, 0, nullptr);
    s.window_gc = XCreateGC(s.display, s.window, 0, nullptr);
    s.source = XRenderCreatePicture(s.display, s.pixmap, format, 0, nullptr);
    s.target = XRenderCreatePicture(s.display, s.window, format, 0, nullptr);
    XRenderSetPictureFilter(s.display, s.source, const_cast<char*>(FilterNearest), nullptr, 0);
    return true;
}

std::uint32_t channel(std::uint32_t value, unsigned long mask) {
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const int bits = std::popcount(mask);
    const std::uint32_t scaled = bits >= 8 ? value << (bits - 8) : value >> (8 - bits);
    return scaled << shift & static_cast<std::uint32_t>(mask);
}

void set_scale(ServerScaler& s, double scale) {
    if (scale == s.transform_scale) return;
    // The transform maps window pixels to pixmap pixels.
    const XFixed inverse = XDoubleToFixed(1.0 / scale);
    XTransform t{{{inverse, 0, 0}, {0, inverse, 0}, {0, 0, XDoubleToFixed(1)}}};
    XRenderSetPictureTransform(s.display, s.source, &t);
    s.transform_scale = scale;
}

void paint_outside(ServerScaler& s, const ScreenPlace& p, int window_w, int window_h) {
    XSetForeground(s.display, s.window_gc, 0);
    const int right = p.x0 + p.width, bottom = p.y0 + p.height;
    XFillRectangle(s.display, s.window, s.window_gc, 0, 0, window_w, p.y0);
    XFillRectangle(s.display, s.window, s.window_gc, 0, bottom, window_w, std::max(0, window_h - bottom));
    XFillRectangle(s.display, s.window, s.window_gc, 0, p.y0, p.x0, p.height);
    XFillRectangle(s.display, s.window, s.window_gc, right, p.y0, std::max(0, window_w - right), p.height);
}

// The rectangles to the pixmap, then scaled into the window.
void send(ServerScaler& s, std::span<const PixelRect> rects, const ScreenPlace& place, int window_w, int window_h,
          bool whole) {
    set_scale(s, place.scale);
    if (whole) paint_outside(s, place, window_w, window_h);
    for (const PixelRect& r : rects) {
        XPutImage(s.display, s.pixmap, s.pixmap_gc, s.image, r.x, r.y, r.x, r.y, r.w, r.h);
        // The window pixels whose centres fall in the rectangle, with one to spare on
        // each side against rounding, kept inside the screen area.
        const int x0 = std::max(0, static_cast<int>(std::floor(r.x * place.scale)) - 1);
        const int y0 = std::max(0, static_cast<int>(std::floor(r.y * place.scale)) - 1);
        const int x1 = std::min(place.width, static_cast<int>(std::ceil((r.x + r.w) * place.scale)) + 1);
        const int y1 = std::min(place.height, static_cast<int>(std::ceil((r.y + r.h) * place.scale)) + 1);
        if (x1 <= x0 || y1 <= y0) continue;
        XRenderComposite(s.display, PictOpSrc, s.source, 0, s.target, x0, y0, 0, 0, place.x0 + x0, place.y0 + y0,
                         static_cast<unsigned>(x1 - x0), static_cast<unsigned>(y1 - y0));
    }
}

}  // namespace

void ServerScalerClose::operator()(ServerScaler* s) const {
    if (!s) return;
    if (s->display)
        server_takes(s->display, [s] {
            release(*s);
            return true;
        });
    delete s;
}

ServerScalerPtr server_scaler_open(SDL_Window* window, int width, int height) {
    ServerScalerPtr s(new ServerScaler);
    if (!x11_window_of(window, s->display, s->window)) return nullptr;
    s->width = width;
    s->height = height;
    XSync(s->display, False);   // the window's own requests settled first
    if (!server_takes(s->display, [&s] { return build(*s); })) return nullptr;
    return s;
}

std::span<std::uint32_t> server_pixels(ServerScaler& s) { return s.pixels; }

std::uint32_t server_pixel_of(const ServerScaler& s, std::uint32_t rgb) {
    return channel(rgb >> 16 & 0xFF, s.red_mask) | channel(rgb >> 8 & 0xFF, s.green_mask) |
           channel(rgb & 0xFF, s.blue_mask);
}

bool server_show(ServerScaler& s, std::span<const PixelRect> rects, const ScreenPlace& place, int window_w,
                 int window_h, bool whole) {
    return server_takes(s.display, [&] {
        send(s, rects, place, window_w, window_h, whole);
        return true;
    });
}

}  // namespace sdl_window
