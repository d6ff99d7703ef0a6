// The stored-block PNG writer of the web build: libpng reads back every pixel in the
// palette's colour, for pictures of odd widths and of data past one stored block.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "gk/screen_image.h"

namespace {

// One byte for each pixel, rows packed without padding and running in the order of libpng's RGB
// rows, since the test walks both with one counter.
struct Picture {
    int width, height;
    std::vector<std::uint8_t> index;
};

Picture pattern(int width, int height) {
    Picture p{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height)};
    // A fixed seed gives the same picture in every run.
    std::uint32_t seed = 12345;
    for (std::uint8_t& i : p.index) {
        seed = seed * 1103515245u + 12345u;
        // The top byte is taken because the low bits of such a generator repeat after very few
        // steps.
        i = static_cast<std::uint8_t>(seed >> 24);   // past 15 too: shown as its low four bits
    }
    return p;
}

// RGB pixels as libpng reads the bytes; empty when it cannot.
std::vector<std::uint8_t> read_back(const std::vector<std::uint8_t>& bytes, int& width, int& height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return {};
    image.format = PNG_FORMAT_RGB;
    // The size follows from the format, so that has to be set first: 3 x 2 in RGB is 18 bytes.
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return rgb;
}

TEST(StoredPng, LibpngReadsBackEveryPixelInThePalette) {
    // The widths 1, 3 and 301 are odd. A stored block holds at most 65535 bytes, and 640 x 480
    // needs 153600 even at four bits a pixel, so its data must span several blocks.
    const int sizes[][2] = {{1, 1}, {3, 2}, {640, 480}, {640, 400}, {301, 250}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size[0]) + " x " + std::to_string(size[1]));
        const Picture p = pattern(size[0], size[1]);
        const std::vector<std::uint8_t> bytes = screen_image::png_bytes({p.width, p.height, p.index});
        int width = 0, height = 0;
        const std::vector<std::uint8_t> rgb = read_back(bytes, width, height);
        ASSERT_FALSE(rgb.empty());
        ASSERT_EQ(width, p.width);
        ASSERT_EQ(height, p.height);
        // Mismatches are counted and checked once, so a bad picture gives one failure and not
        // thousands.
        std::size_t wrong = 0;
        for (std::size_t i = 0; i < p.index.size(); ++i) {
            // The colour is 0xRRGGBB, split into the three bytes libpng delivers: 0xAA5500 is AA,
            // 55, 00.
            const std::uint32_t want = screen_image::rgb(p.index[i]);
            wrong += rgb[3 * i] != (want >> 16 & 0xFF) || rgb[3 * i + 1] != (want >> 8 & 0xFF) ||
                     rgb[3 * i + 2] != (want & 0xFF);
        }
        EXPECT_EQ(wrong, 0u);
    }
}

TEST(StoredPng, WritesTheSameBytesToAFileAndRefusesAViewWithoutItsPixels) {
    const Picture p = pattern(5, 4);
    const auto path = std::filesystem::temp_directory_path() / "korva-stored-png-test.png";
    ASSERT_TRUE(screen_image::write_png(path.c_str(), {p.width, p.height, p.index}));
    std::vector<std::uint8_t> file(std::filesystem::file_size(path));
    std::FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(std::fread(file.data(), 1, file.size(), f), file.size());
    std::fclose(f);
    // Removed before the comparison, so that the last check below starts with no file of that
    // name.
    std::filesystem::remove(path);
    EXPECT_EQ(file, screen_image::png_bytes({p.width, p.height, p.index}));

    // 19 indices for a picture of 20 pixels; both writers must refuse it.
    const std::span<const std::uint8_t> short_of_one(p.index.data(), p.index.size() - 1);
    EXPECT_TRUE(screen_image::png_bytes({p.width, p.height, short_of_one}).empty());
    EXPECT_TRUE(screen_image::png_bytes({0, 4, p.index}).empty());
    EXPECT_FALSE(screen_image::write_png(path.c_str(), {p.width, p.height, short_of_one}));
    // A refused write must not leave even an empty file behind.
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
