/*
 * Gives the picture now on display, either the graphics framebuffer or the text screen rendered
 * into one static buffer that later calls reuse.
 */
#include "platform/screen_image.h"

#include "platform/gk.h"
#include "platform/text_screen.h"

#include <vector>

namespace screen_image {

View current() {
    if (gk::graphics_active()) return {gk::SCREEN_W, gk::SCREEN_H, gk::framebuffer()};
    static std::vector<std::uint8_t> text(static_cast<std::size_t>(TEXT_W) * TEXT_H);
    tscreen::render(text);
    return {TEXT_W, TEXT_H, text};
}

}  // namespace screen_image
