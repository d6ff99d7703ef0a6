// Screen shots and sheets as PNG files (the `shot` script command, `korva-font render`):
// colour-mapped in the 16 colours, four bits a pixel, so a picture of few colours
// stays small and quick to compress.
#include "platform/screen_image.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <vector>

namespace screen_image {
namespace {

using ColourMap = std::array<std::uint8_t, 3 * VGA_RGB.size()>;

// The view in libpng's description, its pixels as palette indices; false for a view
// without pixels.
bool mapped_image(const View& view, png_image& image, std::vector<std::uint8_t>& index, ColourMap& colour_map) {
    std::size_t pixels = static_cast<std::size_t>(view.width) * view.height;
    if (view.width <= 0 || view.height <= 0 || view.index.size() < pixels) return false;
    for (std::size_t i = 0; i < VGA_RGB.size(); ++i) {
        colour_map[3 * i] = static_cast<std::uint8_t>(VGA_RGB[i] >> 16);
        colour_map[3 * i + 1] = static_cast<std::uint8_t>(VGA_RGB[i] >> 8);
        colour_map[3 * i + 2] = static_cast<std::uint8_t>(VGA_RGB[i]);
    }
    // Indices past the palette are shown as rgb() shows them, never written out of range.
    index.assign(view.index.begin(), view.index.begin() + static_cast<std::ptrdiff_t>(pixels));
    std::for_each(index.begin(), index.end(), [](std::uint8_t& i) { i &= 0x0F; });
    image = {};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(view.width);
    image.height = static_cast<png_uint_32>(view.height);
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = VGA_RGB.size();
    image.flags = PNG_IMAGE_FLAG_FAST;
    return true;
}

}  // namespace

bool write_png(const char* path, const View& view) {
    png_image image;
    std::vector<std::uint8_t> index;
    ColourMap colour_map{};
    if (!mapped_image(view, image, index, colour_map)) return false;
    bool ok = png_image_write_to_file(&image, path, 0, index.data(), 0, colour_map.data()) != 0;
    png_image_free(&image);
    return ok;
}

std::vector<std::uint8_t> png_bytes(const View& view) {
    png_image image;
    std::vector<std::uint8_t> index;
    ColourMap colour_map{};
    if (!mapped_image(view, image, index, colour_map)) return {};
    png_alloc_size_t size = 0;
    std::vector<std::uint8_t> out;
    // The first call measures, the second writes.
    if (png_image_write_to_memory(&image, nullptr, &size, 0, index.data(), 0, colour_map.data()) != 0) {
        out.resize(size);
        if (png_image_write_to_memory(&image, out.data(), &size, 0, index.data(), 0, colour_map.data()) == 0)
            out.clear();
        else
            out.resize(size);
    }
    png_image_free(&image);
    return out;
}

}  // namespace screen_image
