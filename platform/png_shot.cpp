// Screen shots and sheets as PNG files (the `shot` script command, `korva-font render`):
// colour-mapped in the 16 colours, four bits a pixel, so a picture of few colours
// stays small and quick to compress.
#include "platform/screen_image.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <vector>

namespace screen_image {

bool write_png(const char* path, const View& view) {
    std::size_t pixels = static_cast<std::size_t>(view.width) * view.height;
    if (view.width <= 0 || view.height <= 0 || view.index.size() < pixels) return false;
    std::array<std::uint8_t, 3 * VGA_RGB.size()> colour_map{};
    for (std::size_t i = 0; i < VGA_RGB.size(); ++i) {
        colour_map[3 * i] = static_cast<std::uint8_t>(VGA_RGB[i] >> 16);
        colour_map[3 * i + 1] = static_cast<std::uint8_t>(VGA_RGB[i] >> 8);
        colour_map[3 * i + 2] = static_cast<std::uint8_t>(VGA_RGB[i]);
    }
    // Indices past the palette are shown as rgb() shows them, never written out of range.
    std::vector<std::uint8_t> index(view.index.begin(), view.index.begin() + static_cast<std::ptrdiff_t>(pixels));
    std::for_each(index.begin(), index.end(), [](std::uint8_t& i) { i &= 0x0F; });
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(view.width);
    image.height = static_cast<png_uint_32>(view.height);
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = VGA_RGB.size();
    image.flags = PNG_IMAGE_FLAG_FAST;
    bool ok = png_image_write_to_file(&image, path, 0, index.data(), 0, colour_map.data()) != 0;
    png_image_free(&image);
    return ok;
}

}  // namespace screen_image
