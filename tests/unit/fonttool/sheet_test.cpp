// Sheets and text lines drawn from a small font, checked pixel by pixel, and the
// same layout as SVG.
#include <gtest/gtest.h>

#include "fonttool/sheet.h"
#include "gk/screen_image.h"
#include "support/test_support.h"
#include "tests/unit/fonttool/tool_fixture.h"

namespace {

using tt::P;

// On a 4 x 4 grid: 'A' a diagonal from corner to corner, 'B' a block; a set of one page.
std::unique_ptr<FontSet> small_font(int grid = 4) {
    ft::FileLayout l;
    l.lists = {{P(0, 0), P(4, 4)}, {BLOCK_MARK, P(0, 0), P(2, 1)}};
    l.h_resolution = l.v_resolution = grid;
    l.first_code = 'A';
    const tt::Bytes file = ft::build_file(l);
    auto f = tt::buffer_of(file);
    expand_font_image(*f, file.size(), "SMALL.FNT");
    return std::make_unique<FontSet>(one_page_set(*f));
}

// The text's characters by the pages that hold them.
std::optional<SheetLayout> text_layout(const FontSet& set, const std::string& text, const SheetStyle& style) {
    std::vector<std::optional<GlyphPlace>> places;
    for (const char c : text) places.push_back(find_character(set, static_cast<unsigned char>(c)));
    return text_layout(set, places, style);
}

struct Picture {
    SheetLayout layout;
    std::vector<std::uint8_t> pixels;
    int at(int x, int y) const { return pixels[static_cast<std::size_t>(y * layout.width + x)]; }
};

Picture draw(const SheetLayout& layout, const FontSet& f) { return {layout, sheet_pixels(f, layout)}; }

// Cell 4: a box is 72 x 53 pixels; symbol i's node (0, 0) lies at (8 + 72 i, 44).
TEST(SheetPixels, EverySymbolOnItsGridWithItsLabel) {
    const auto f = small_font();
    const Picture p = draw(*sheet_layout(*f, {4, false, 16}), *f);
    ASSERT_EQ(p.layout.width, 144);
    ASSERT_EQ(p.layout.height, 53);
    for (int k = 0; k <= 16; ++k) EXPECT_EQ(p.at(8 + k, 44 - k), SHEET_STROKE) << k;   // the diagonal
    for (int y = 40; y <= 44; ++y)
        for (int x = 80; x <= 88; ++x) EXPECT_EQ(p.at(x, y), SHEET_STROKE) << x << "," << y;   // the block
    EXPECT_EQ(p.at(89, 42), SHEET_BACKGROUND);
    EXPECT_EQ(p.at(81, 39), SHEET_BACKGROUND);
    EXPECT_EQ(p.at(24, 36), SHEET_FRAME);   // right edge of the first grid
    EXPECT_EQ(p.at(16, 28), SHEET_FRAME);   // its top edge
    EXPECT_EQ(p.at(20, 40), SHEET_BACKGROUND);
    int label = 0;
    for (int y = 8; y < 24; ++y)
        for (int x = 8; x < 32; ++x) label += p.at(x, y) == SHEET_LABEL;
    EXPECT_GT(label, 20);   // "0:65"
}

TEST(SheetPixels, DotsMarkTheNodesAndTheCentreLines) {
    const auto f = small_font();
    const Picture p = draw(*sheet_layout(*f, {4, true, 16}), *f);
    EXPECT_EQ(p.at(20, 40), SHEET_DOT);          // node (3, 1)
    EXPECT_EQ(p.at(16, 40), SHEET_CENTRE_DOT);   // node (2, 1): the centre column
    EXPECT_EQ(p.at(13, 40), SHEET_BACKGROUND);   // between nodes
}

TEST(SheetPixels, TextIsSetAtTheCharacterWidthAcrossScreenTiles) {
    const auto f = small_font();
    const std::string text(50, 'A');
    const Picture p = draw(*text_layout(*f, text + "B", {4, false, 16}), *f);
    ASSERT_EQ(p.layout.width, 16 + 51 * 16 + 1);   // wider than one screen
    ASSERT_EQ(p.layout.height, 33);
    for (int i : {0, 39, 49})
        for (int k = 0; k <= 16; ++k) EXPECT_EQ(p.at(8 + 16 * i + k, 24 - k), SHEET_STROKE) << i << " " << k;
    EXPECT_EQ(p.at(8 + 16 * 50 + 8, 22), SHEET_STROKE);   // the block of B
    EXPECT_EQ(p.at(8 + 16 * 50 + 9, 22), SHEET_BACKGROUND);
    EXPECT_EQ(p.at(8 + 16 * 50 + 8, 19), SHEET_BACKGROUND);
}

// Four bits a pixel in the 16 colours, and every pixel decodes to the colour it is
// shown in, across more than one screen tile.
TEST(SheetPng, ColourMappedFileDecodesToTheSheetsColours) {
    const auto f = small_font();
    const Picture p = draw(*text_layout(*f, std::string(50, 'A') + "B", {4, true, 16}), *f);
    ts::TempDir dir;
    const std::vector<std::uint8_t> png = sheet_png(p.layout, p.pixels);
    ASSERT_FALSE(png.empty());
    ts::write_bytes(dir.file("sheet.png"), png);
    const auto file = ts::read_bytes(dir.file("sheet.png"));
    ASSERT_GT(file.size(), 26u);
    EXPECT_EQ(file[24], 4) << "bit depth";
    EXPECT_EQ(file[25], 3) << "colour type: palette";
    ts::RgbImage decoded;
    ASSERT_TRUE(ts::read_png_rgb(dir.file("sheet.png"), decoded));
    ASSERT_EQ(decoded.width, p.layout.width);
    ASSERT_EQ(decoded.height, p.layout.height);
    int wrong = 0;
    for (std::size_t i = 0; i < p.pixels.size(); ++i) {
        const std::uint32_t want = screen_image::rgb(p.pixels[i]);
        const std::uint32_t got = decoded.bytes[3 * i] << 16 | decoded.bytes[3 * i + 1] << 8 | decoded.bytes[3 * i + 2];
        wrong += got != want;
    }
    EXPECT_EQ(wrong, 0);
}

TEST(SheetLayout, PicturesTooLargeAreNotLaidOut) {
    const auto f = small_font(8000);
    EXPECT_FALSE(sheet_layout(*f, {64, false, 16}));
    EXPECT_FALSE(text_layout(*f, std::string(1000, 'A'), {64, false, 16}));
    EXPECT_TRUE(text_layout(*f, "A", {1, false, 16}));
}

TEST(SheetSvg, OpenPolylinesAndBlockRectanglesOnTheSameLayout) {
    const auto f = small_font();
    const std::string svg = sheet_svg(*f, *sheet_layout(*f, {4, false, 16}));
    EXPECT_NE(svg.find("width=\"144\" height=\"53\""), std::string::npos);
    EXPECT_NE(svg.find("<polyline points=\"8.5,44.5 24.5,28.5\" fill=\"none\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("<rect x=\"80\" y=\"40\" width=\"9\" height=\"5\" fill=\"#FFFFFF\"/>"),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.find(">1:66</text>"), std::string::npos);
    EXPECT_EQ(svg.find("<polygon"), std::string::npos);
    EXPECT_EQ(svg.find(" Z\""), std::string::npos);
}

}  // namespace
