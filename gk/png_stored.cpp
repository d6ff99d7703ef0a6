// Screen shots as PNG files where no libpng is at hand (the browser's page): the same
// colour-mapped four-bit picture, its data in deflate's stored blocks, uncompressed.
#include "gk/screen_image.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace screen_image {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Holds the CRC-32 remainder of each byte value, worked out lowest bit first, so that chunk folds
// in a byte with one lookup instead of eight shifts. For n = 128 seven plain shifts bring c to 1,
// and the eighth step gives 0xEDB88320.
constexpr std::array<std::uint32_t, 256> crc_table() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}
constexpr std::array<std::uint32_t, 256> CRC = crc_table();

// Top byte first, as PNG stores its numbers: 640 goes out as 00 00 02 80.
void put32(Bytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void chunk(Bytes& out, std::string_view type, const Bytes& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    // Taken after the length is written, because the CRC covers the type and the data but not the
    // length.
    const std::size_t from = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = from; i < out.size(); ++i) crc = CRC[(crc ^ out[i]) & 0xFF] ^ (crc >> 8);
    put32(out, crc ^ 0xFFFFFFFFu);
}

// The rows, each with filter byte 0 and two pixels a byte, as a zlib stream of stored
// blocks.
Bytes image_data(const View& view) {
    Bytes raw;
    const std::size_t width = static_cast<std::size_t>(view.width);
    for (std::size_t y = 0; y < static_cast<std::size_t>(view.height); ++y) {
        raw.push_back(0);
        for (std::size_t x = 0; x < width; x += 2) {
            const std::uint8_t hi = view.index[y * width + x] & 0x0F;
            // An odd width leaves the last low half zero: pixels 1, 2, 3 become the bytes 0x12,
            // 0x30.
            const std::uint8_t lo = x + 1 < width ? view.index[y * width + x + 1] & 0x0F : 0;
            raw.push_back(static_cast<std::uint8_t>(hi << 4 | lo));
        }
    }
    // The zlib header; read as one big-endian number it must be a multiple of 31, and 0x7801 is 31
    // * 991.
    Bytes z{0x78, 0x01};
    // The most a stored block's 16-bit length can say. A 640 x 400 view has 400 rows of 321 bytes,
    // 128400 in all, so it takes blocks of 65535 and 62865.
    constexpr std::size_t BLOCK = 65535;
    for (std::size_t at = 0; at < raw.size(); at += BLOCK) {
        const std::size_t n = std::min(BLOCK, raw.size() - at);
        // Only the last block carries the final mark. The length follows low byte first, then its
        // complement: 62865 (0xF591) gives 91 F5 6E 0A.
        z.push_back(at + n == raw.size() ? 1 : 0);
        z.push_back(static_cast<std::uint8_t>(n));
        z.push_back(static_cast<std::uint8_t>(n >> 8));
        z.push_back(static_cast<std::uint8_t>(~n));
        z.push_back(static_cast<std::uint8_t>(~n >> 8));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at), raw.begin() + static_cast<std::ptrdiff_t>(at + n));
    }
    // Adler-32 runs over the raw rows, not the block headers, and is stored high byte first,
    // unlike the block lengths.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    put32(z, b << 16 | a);
    return z;
}

bool has_pixels(const View& view) {
    const std::size_t pixels = static_cast<std::size_t>(view.width) * view.height;
    return view.width > 0 && view.height > 0 && view.index.size() >= pixels;
}

}  // namespace

// The palette chunk has to come before the image data, and the empty IEND closes the file.
std::vector<std::uint8_t> png_bytes(const View& view) {
    Bytes out;
    if (!has_pixels(view)) return out;
    out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    put32(header, static_cast<std::uint32_t>(view.width));
    put32(header, static_cast<std::uint32_t>(view.height));
    header.insert(header.end(), {4, 3, 0, 0, 0});   // four bits a pixel, colour-mapped
    chunk(out, "IHDR", header);
    Bytes palette;
    for (std::uint32_t rgb : VGA_RGB)
        palette.insert(palette.end(), {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                                       static_cast<std::uint8_t>(rgb)});
    chunk(out, "PLTE", palette);
    chunk(out, "IDAT", image_data(view));
    chunk(out, "IEND", {});
    return out;
}

bool write_png(const char* path, const View& view) {
    // Built before the file is opened, so a view without pixels leaves whatever is at path
    // untouched.
    const Bytes bytes = png_bytes(view);
    if (bytes.empty()) return false;
    std::FILE* file = std::fopen(path, "wb");
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // The close comes first in the test so that it happens even after a short write; it can also
    // be where buffered data fails to reach the disk.
    if (std::fclose(file) == 0 && written) return true;
    std::remove(path);
    return false;
}

}  // namespace screen_image
