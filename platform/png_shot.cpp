// Screen shots as PNG files (the `shot` script command).
#include "platform/screen_image.h"

#include <png.h>

#include <vector>

namespace screen_image {

bool write_png(const char* path, const View& view) {
    std::size_t pixels = static_cast<std::size_t>(view.width) * view.height;
    if (view.width <= 0 || view.height <= 0 || view.index.size() < pixels) return false;
    std::vector<std::uint8_t> rgb_bytes(pixels * 3);
    for (std::size_t i = 0; i < pixels; ++i) {
        std::uint32_t c = rgb(view.index[i]);
        rgb_bytes[3 * i] = static_cast<std::uint8_t>(c >> 16);
        rgb_bytes[3 * i + 1] = static_cast<std::uint8_t>(c >> 8);
        rgb_bytes[3 * i + 2] = static_cast<std::uint8_t>(c);
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(view.width);
    image.height = static_cast<png_uint_32>(view.height);
    image.format = PNG_FORMAT_RGB;
    bool ok = png_image_write_to_file(&image, path, 0, rgb_bytes.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return ok;
}

}  // namespace screen_image
