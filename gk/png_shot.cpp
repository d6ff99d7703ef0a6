// Screen shots and sheets as PNG files (the `shot` script command, `korva-font render`,
// which writes the bytes made in memory):
// colour-mapped in the 16 colours, four bits a pixel. Each row is filtered against the
// one above, which suits pictures of long runs and repeated rows: the files come out
// smaller and faster than unfiltered ones.
#include "gk/screen_image.h"

#include <png.h>

#include <array>
#include <csetjmp>
#include <cstdio>
#include <vector>

namespace screen_image {

namespace {

// libpng reports an error by jumping back to the setjmp here, so this function holds
// nothing that needs a destructor; the row buffer belongs to the caller. The bytes go
// to write(io, ...), or to io as a C file when write is null.
bool write_rows(png_voidp io, png_rw_ptr write, const View& view, std::vector<std::uint8_t>& row) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, io, write, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(view.width), static_cast<png_uint_32>(view.height), 4,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    std::array<png_color, VGA_RGB.size()> palette{};
    for (std::size_t i = 0; i < VGA_RGB.size(); ++i)
        palette[i] = {static_cast<png_byte>(VGA_RGB[i] >> 16), static_cast<png_byte>(VGA_RGB[i] >> 8),
                      static_cast<png_byte>(VGA_RGB[i])};
    png_set_PLTE(png, info, palette.data(), static_cast<int>(VGA_RGB.size()));
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_write_info(png, info);
    png_set_packing(png);
    const std::size_t width = static_cast<std::size_t>(view.width);
    for (std::size_t y = 0; y < static_cast<std::size_t>(view.height); ++y) {
        // An index past the palette is written as rgb() shows it, never out of range.
        for (std::size_t x = 0; x < width; ++x) row[x] = view.index[y * width + x] & 0x0F;
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

void append_bytes(png_structp png, png_bytep data, png_size_t count) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + count);
}

bool has_pixels(const View& view) {
    const std::size_t pixels = static_cast<std::size_t>(view.width) * view.height;
    return view.width > 0 && view.height > 0 && view.index.size() >= pixels;
}

}  // namespace

bool write_png(const char* path, const View& view) {
    if (!has_pixels(view)) return false;
    std::FILE* file = std::fopen(path, "wb");
    if (!file) return false;
    std::vector<std::uint8_t> row(static_cast<std::size_t>(view.width));
    const bool written = write_rows(file, nullptr, view, row);
    const bool closed = std::fclose(file) == 0;
    if (written && closed) return true;
    std::remove(path);
    return false;
}

std::vector<std::uint8_t> png_bytes(const View& view) {
    std::vector<std::uint8_t> out;
    if (!has_pixels(view)) return out;
    std::vector<std::uint8_t> row(static_cast<std::size_t>(view.width));
    if (!write_rows(&out, append_bytes, view, row)) out.clear();
    return out;
}

}  // namespace screen_image
