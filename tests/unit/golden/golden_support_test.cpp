// The comparison itself: a picture one pixel off its golden one fails, says where,
// and leaves the picture it got where the message says.
#include <gtest/gtest.h>

#include <png.h>

#include <filesystem>
#include <string>

#include "support/golden.h"
#include "support/test_support.h"

namespace {

// Returns false when libpng cannot write the file. The bytes must be packed RGB rows, three bytes
// a pixel, with no padding.
bool write_rgb_png(const std::filesystem::path& p, const ts::RgbImage& picture) {
    png_image image{};
    // libpng refuses the structure unless the version is set before the call.
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGB;
    // The zero after the path asks for no conversion to 8 bits, and the zero after the data lets
    // libpng work out the row length from width and format.
    const bool ok = png_image_write_to_file(&image, p.c_str(), 0, picture.bytes.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return ok;
}

TEST(GoldenSupport, OnePixelOffFailsNamingBothPicturesAndKeepsTheActualOne) {
    if (ts::golden_updating()) GTEST_SKIP() << "an update would take the altered picture as golden";
    ts::RgbImage picture;
    ASSERT_TRUE(ts::read_png_rgb(ts::golden_path("splash"), picture));
    const ts::TempDir dir;
    // The unaltered picture goes through the same writer first, so the later failure can come only
    // from the changed pixel and not from the encoding.
    ASSERT_TRUE(write_rgb_png(dir.file("same.png"), picture));
    EXPECT_TRUE(ts::matches_golden(dir.file("same.png"), "splash"));

    // Flips the lowest bit of the green byte at column 200 of stored row 100, the smallest change
    // a pixel can have.
    picture.bytes[3 * (100 * static_cast<std::size_t>(picture.width) + 200) + 1] ^= 0x01;
    ASSERT_TRUE(write_rgb_png(dir.file("off.png"), picture));
    const ::testing::AssertionResult result = ts::matches_golden(dir.file("off.png"), "splash");
    EXPECT_FALSE(result);
    const std::string message = result.message();
    const auto actual = std::filesystem::path(KORVA_GOLDEN_ACTUAL_DIR) / "splash.actual.png";
    // The message counts y from the bottom: in a picture 480 high, stored row 100 would be y 379.
    EXPECT_NE(message.find("1 pixel differs, the first at (200, " + std::to_string(picture.height - 1 - 100) + ")"),
              std::string::npos)
        << message;
    EXPECT_NE(message.find(ts::golden_path("splash").string()), std::string::npos) << message;
    EXPECT_NE(message.find(actual.string()), std::string::npos) << message;
    // Compares whole files, so the kept picture must be an exact copy and not merely show the same
    // pixels.
    EXPECT_EQ(ts::read_bytes(actual), ts::read_bytes(dir.file("off.png")));
}

TEST(GoldenSupport, APictureWithoutAGoldenOneFails) {
    if (ts::golden_updating()) GTEST_SKIP() << "an update would add the picture as golden";
    const ts::TempDir dir;
    // The shot is a readable picture, so only the golden one's absence can make the comparison
    // fail.
    ASSERT_TRUE(std::filesystem::copy_file(ts::golden_path("splash"), dir.file("shot.png")));
    const ::testing::AssertionResult result = ts::matches_golden(dir.file("shot.png"), "no_such_screen");
    EXPECT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("no readable golden picture"), std::string::npos);
}

}  // namespace
