// The comparison itself, on golden and actual folders of its own: a match writes
// nothing; a real screen with one pixel planted off its golden picture fails, says
// where in image coordinates, and leaves the picture it got and a difference picture
// where the message says, in a folder of the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/golden.h"
#include "support/test_support.h"

namespace {

// Fixture that gives each test a temporary directory of its own. SetUp creates just the golden
// folder; the actual folder is left missing on purpose, so a test can take its absence after a
// match as proof that nothing was written.
class GoldenSupport : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip raised in SetUp keeps the test body from running at all, so the planted and
        // wrongly sized pictures never reach matches_golden during an update.
        if (ts::golden_updating()) GTEST_SKIP() << "an update would take the altered pictures as golden";
        std::filesystem::create_directory(folders.golden);
    }
    // The picture written as a shot.
    std::filesystem::path shot(const ts::RgbImage& picture) const {
        // Each call writes the same shot.png, so a second shot in one test replaces the first. The
        // write is checked with EXPECT because ASSERT needs a function returning void.
        const auto p = dir.file("shot.png");
        EXPECT_TRUE(ts::write_png_rgb(p, picture));
        return p;
    }
    // Where this test's pictures of a mismatch go.
    std::filesystem::path left(const std::string& file) const {
        // The subfolder is named after the running suite and test, joined by a dot, which is where
        // the tests below expect matches_golden to leave its pictures.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        return folders.actual / (std::string(info->test_suite_name()) + "." + info->name()) / file;
    }
    // Must stay above folders, whose initialiser calls dir.file: members are initialised in order
    // of declaration.
    ts::TempDir dir;
    const ts::GoldenFolders folders{dir.file("golden"), dir.file("actual")};
};

// One dark blue with no red in it fills the picture, so magenta in a difference picture can only
// be a mark, never picture content.
ts::RgbImage plain(int width, int height) {
    ts::RgbImage picture{width, height, {}};
    for (int i = 0; i < width * height; ++i) picture.bytes.insert(picture.bytes.end(), {0x00, 0x00, 0xAA});
    return picture;
}

// Pixels are three bytes each, rows from the top. Nothing checks the range, so x and y must lie
// inside the picture.
bool magenta(const ts::RgbImage& picture, int x, int y) {
    const auto* p = &picture.bytes[3 * (static_cast<std::size_t>(y) * picture.width + x)];
    return p[0] == 0xFF && p[1] == 0x00 && p[2] == 0xFF;
}

TEST_F(GoldenSupport, ARealScreenMatchesAndOnePixelPlantedOffItFailsWithADifferencePicture) {
    const auto screen = dir.file("splash.png");
    const auto r = ts::run_korva(dir, "shot " + screen.string() + "\n");
    ASSERT_EQ(r.exit_status, 3) << r.stderr_text;
    // Reads the repository's golden pictures but writes any mismatch under the temporary
    // directory, so the planted failure leaves nothing in the source tree.
    const ts::GoldenFolders real{ts::repository_golden_folders().golden, folders.actual};
    EXPECT_TRUE(ts::matches_golden(screen, "splash", real));
    EXPECT_FALSE(std::filesystem::exists(folders.actual)) << "a match writes nothing";

    ts::RgbImage picture;
    ASSERT_TRUE(ts::read_png_rgb(screen, picture));
    const ts::RgbImage golden = picture;
    const int x = 200, y = 100;   // from the top-left
    // The + 1 picks the green byte and the XOR moves it by one level, the smallest change there
    // is, so a comparison with any tolerance would fail this test.
    picture.bytes[3 * (static_cast<std::size_t>(y) * picture.width + x) + 1] ^= 0x01;
    const auto planted = shot(picture);
    const ::testing::AssertionResult result = ts::matches_golden(planted, "splash", real);
    ASSERT_FALSE(result);
    const std::string message = result.message();
    EXPECT_NE(message.find("1 pixel differs, the first at (200, 100) from the top-left"), std::string::npos) << message;
    EXPECT_NE(message.find(ts::golden_path("splash").string()), std::string::npos) << message;
    EXPECT_NE(message.find(left("splash.actual.png").string()), std::string::npos) << message;
    EXPECT_NE(message.find(left("splash.diff.png").string()), std::string::npos) << message;
    EXPECT_EQ(ts::read_bytes(left("splash.actual.png")), ts::read_bytes(planted));

    ts::RgbImage diff;
    ASSERT_TRUE(ts::read_png_rgb(left("splash.diff.png"), diff));
    ASSERT_EQ(diff.width, golden.width);
    ASSERT_EQ(diff.height, golden.height);
    std::size_t marked = 0, dimmed = 0;
    for (int py = 0; py < diff.height; ++py)
        for (int px = 0; px < diff.width; ++px) {
            // Each pixel has to be either a mark or a third of the golden value, rounded down:
            // 0xAA (170) becomes 56. The two counts together then account for the whole picture.
            const std::size_t i = 3 * (static_cast<std::size_t>(py) * diff.width + px);
            if (magenta(diff, px, py)) ++marked;
            else if (diff.bytes[i] == golden.bytes[i] / 3 && diff.bytes[i + 1] == golden.bytes[i + 1] / 3 &&
                     diff.bytes[i + 2] == golden.bytes[i + 2] / 3)
                ++dimmed;
        }
    EXPECT_EQ(marked, 1u);
    EXPECT_TRUE(magenta(diff, x, y)) << "the planted pixel is the one marked";
    EXPECT_EQ(dimmed, static_cast<std::size_t>(diff.width) * diff.height - 1) << "the rest is the golden picture dimmed";
}

// The pictures are compared over 5 x 3, the larger of each dimension. They share 4 x 2 = 8 equal
// pixels, which leaves 15 - 8 = 7: column 4 and row 2. That count includes (4, 2), which lies in
// neither picture. Going row by row, the first one met is (4, 0).
TEST_F(GoldenSupport, APictureOfAnotherSizeFailsMarkingWhatOnlyOneOfThemCovers) {
    ASSERT_TRUE(ts::write_png_rgb(folders.golden / "box.png", plain(4, 3)));
    const auto result = ts::matches_golden(shot(plain(5, 2)), "box", folders);
    ASSERT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("size 5 x 2 instead of 4 x 3; 7 pixels differ, the first at (4, 0)"),
              std::string::npos)
        << result.message();
    ts::RgbImage diff;
    ASSERT_TRUE(ts::read_png_rgb(left("box.diff.png"), diff));
    EXPECT_EQ(diff.width, 5);
    EXPECT_EQ(diff.height, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(magenta(diff, x, y), x == 4 || y == 2) << x << ", " << y;
}

TEST_F(GoldenSupport, APictureWithoutAGoldenOneFailsAndKeepsTheActualOne) {
    const auto result = ts::matches_golden(shot(plain(2, 2)), "no_such_screen", folders);
    ASSERT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("no readable golden picture"), std::string::npos) << result.message();
    EXPECT_TRUE(std::filesystem::exists(left("no_such_screen.actual.png")));
    EXPECT_FALSE(std::filesystem::exists(left("no_such_screen.diff.png"))) << "nothing to mark differences on";
}

}  // namespace
