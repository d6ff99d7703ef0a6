// Screen shots as PNG files (the `shot` script command) and PNG pictures in memory.
#include "platform/screen_image.h"

#include <png.h>

namespace screen_image {
namespace {

// The view as RGB bytes in libpng's description; false for a view without pixels.
bool rgb_image(const View& view, png_image& image, std::vector<std::uint8_t>& rgb_bytes) {
    std::size_t pixels = static_cast<std::size_t>(view.width) * view.height;
    if (view.width <= 0 || view.height <= 0 || view.index.size() < pixels) return false;
    rgb_bytes.resize(pixels * 3);
    for (std::size_t i = 0; i < pixels; ++i) {
        std::uint32_t c = rgb(view.index[i]);
        rgb_bytes[3 * i] = static_cast<std::uint8_t>(c >> 16);
        rgb_bytes[3 * i + 1] = static_cast<std::uint8_t>(c >> 8);
        rgb_bytes[3 * i + 2] = static_cast<std::uint8_t>(c);
    }
    image = {};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(view.width);
    image.height = static_cast<png_uint_32>(view.height);
    image.format = PNG_FORMAT_RGB;
    return true;
}

}  // namespace

bool write_png(const char* path, const View& view) {
    png_image image;
    std::vector<std::uint8_t> rgb_bytes;
    if (!rgb_image(view, image, rgb_bytes)) return false;
    bool ok = png_image_write_to_file(&image, path, 0, rgb_bytes.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return ok;
}

std::vector<std::uint8_t> png_bytes(const View& view) {
    png_image image;
    std::vector<std::uint8_t> rgb_bytes;
    if (!rgb_image(view, image, rgb_bytes)) return {};
    png_alloc_size_t size = 0;
    std::vector<std::uint8_t> out;
    // The first call measures, the second writes.
    if (png_image_write_to_memory(&image, nullptr, &size, 0, rgb_bytes.data(), 0, nullptr) != 0) {
        out.resize(size);
        if (png_image_write_to_memory(&image, out.data(), &size, 0, rgb_bytes.data(), 0, nullptr) == 0)
            out.clear();
        else
            out.resize(size);
    }
    png_image_free(&image);
    return out;
}

}  // namespace screen_image
