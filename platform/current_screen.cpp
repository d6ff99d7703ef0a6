/*
 * Chooses the picture by mode: graphics uses the kit's framebuffer directly, while text is
 * rendered afresh on every call into one shared buffer.
 */
#include "platform/current_screen.h"

#include "gk/gk.h"
#include "platform/platform_context.h"
#include "platform/text_screen.h"

#include <vector>

namespace screen_image {

View current() {
    if (gk::graphics_active()) return {gk::SCREEN_W, gk::SCREEN_H, gk::framebuffer()};
    std::vector<std::uint8_t>& text = platform_context().text_picture;
    tscreen::render(text);
    return {TEXT_W, TEXT_H, text};
}

}  // namespace screen_image
