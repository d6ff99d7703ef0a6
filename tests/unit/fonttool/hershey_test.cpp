// The Hershey reader and writer, and the way from glyphs to a font and back.
#include <gtest/gtest.h>

#include <memory>

#include "fonttool/font_findings.h"
#include "formats/hershey/hershey_font.h"
#include "tests/unit/fonttool/tool_fixture.h"

namespace {

using V = HersheyVertex;
// A pen-up as the expected lists spell it: the flag set and both coordinates zero.
constexpr V UP{0, 0, true};

// Our own small font: a glyph with a pen-up, one wrapped over two lines, a space.
constexpr const char* FIXTURE =
    "  501  6JZRFRT RRYQZ\n"
    "  502  5KYNBPD\n"
    "RGTK\n"
    "    3  1JZ\n";

// Each letter stands for its distance from 'R': J is -8, Z is 8, F is -12. A blank before R is a
// pen-up. The count includes the pair of bounds, so the 6 of glyph 501 means JZ and five vertices,
// and the 1 of glyph 3 means bounds with no drawing.
const std::vector<HersheyGlyph> FIXTURE_GLYPHS = {
    {501, -8, 8, {{0, -12}, {0, 2}, UP, {0, 7}, {-1, 8}}},
    {502, -7, 7, {{-4, -16}, {-2, -14}, {0, -11}, {2, -7}}},
    {3, -8, 8, {}},
};

TEST(HersheyReader, ReadsGlyphsWrappedOrNot) {
    struct Case {
        const char* name;
        std::string text;
    };
    // The count, not the line end, tells where a glyph stops. That is why 502 reads the same
    // wrapped after two vertices or whole, and why blank lines, trailing blanks and a missing last
    // newline change nothing.
    const Case cases[] = {
        {"AsWritten", FIXTURE},
        {"CrLfAndBlankLines", "  501  6JZRFRT RRYQZ\r\n\r\n  502  5KYNBPD\r\nRGTK\r\n    3  1JZ  \r\n"},
        {"OneLineEach", "  501  6JZRFRT RRYQZ\n  502  5KYNBPDRGTK\n    3  1JZ"},
    };
    for (const Case& c : cases) {
        std::vector<HersheyGlyph> glyphs;
        TextError error;
        ASSERT_TRUE(read_hershey(c.text, glyphs, error)) << c.name << ": " << error.message;
        EXPECT_EQ(glyphs, FIXTURE_GLYPHS) << c.name;
    }
}

TEST(HersheyReader, NamesLineAndColumnOfAFault) {
    struct Case {
        const char* text;
        int line, column;
        const char* message;
    };
    // The glyph number takes columns 1 to 5 and the count 6 to 8, so a bad count is reported at
    // column 6. Pairs start at column 9: "3JZRF" runs out after column 12 and "2JZRFRT" has its
    // first surplus letter at 13, so both are reported there. A count of 0 is refused since the
    // bounds alone need one pair.
    const Case cases[] = {
        {"  501  6JZRFRT RRYQZ\nabcde  1JZ\n", 2, 1, "glyph number"},
        {"  501  xJZ\n", 1, 6, "count"},
        {"  501  0\n", 1, 6, "count of at least 1"},
        {"  501  3JZRF\n", 1, 13, "should have 3"},
        {"  501  2JZRFRT\n", 1, 13, "should have 2"},
        {"  50", 1, 1, "glyph number"},
    };
    for (const Case& c : cases) {
        std::vector<HersheyGlyph> glyphs;
        TextError error;
        ASSERT_FALSE(read_hershey(c.text, glyphs, error)) << c.text;
        EXPECT_EQ(error.line, c.line) << c.text;
        EXPECT_EQ(error.column, c.column) << c.text;
        EXPECT_NE(error.message.find(c.message), std::string::npos) << error.message;
    }
}

TEST(HersheyWriter, WritesOneLineAGlyphAndRefusesWhatDoesNotFit) {
    std::string text, error;
    ASSERT_TRUE(write_hershey(FIXTURE_GLYPHS, text, error)) << error;
    // Glyph 502 was wrapped in the fixture and comes out on one line, so the text differs from the
    // input though the glyphs are equal.
    EXPECT_EQ(text, "  501  6JZRFRT RRYQZ\n  502  5KYNBPDRGTK\n    3  1JZ\n");
    // Each list holds one glyph with one fault. 45 past 'R' (82) is 127, one more than '~'; 50
    // before it is 32, a blank, and with y 0 that spells " R", the pen-up itself.
    const std::vector<HersheyGlyph> refused[] = {
        {{1, -8, 8, {{45, 0}}}},                                // past '~'
        {{1, -8, 8, {{-50, 0}}}},                               // would read as a pen-up
        {{100000, -8, 8, {}}},                                  // six digits
        {{1, -8, 8, std::vector<V>(HERSHEY_MAX_PAIRS, V{})}},   // 1000 pairs with the bounds
    };
    for (const auto& glyphs : refused) EXPECT_FALSE(write_hershey(glyphs, text, error)) << glyphs[0].number;
}

class HersheyFontTest : public ::testing::Test {
protected:
    // Font, report and error are shared by the calls within a test, so a second conversion has to
    // replace what the first one left.
    std::unique_ptr<SymbolFont> font = std::make_unique<SymbolFont>();
    HersheyReport report;
    std::string error;

    // The file image the editor's writer makes of the font.
    tt::Bytes file() { return font_file_image(*font); }
};

TEST_F(HersheyFontTest, WithoutAGridEveryPointKeepsItsPlace) {
    ASSERT_TRUE(font_of_glyphs(FIXTURE_GLYPHS, std::nullopt, *font, report, error)) << error;
    EXPECT_EQ(h_resolution(*font), 8);    // x reaches 4 either side
    EXPECT_EQ(v_resolution(*font), 32);   // y reaches 16
    EXPECT_EQ(get_u8(*font, hdr::FIRST_CODE), HERSHEY_FIRST_CODE);
    ASSERT_EQ(symbol_count(*font), 3);
    using ft::P;
    // The grid's centre is (4, 16) and Hershey's y grows downward, so a vertex (x, y) lands on (x
    // + 4, 16 - y): (0, -12) becomes (4, 28) and (-1, 8) becomes (3, 8).
    EXPECT_EQ(ft::symbol_words(*font, 0), (ft::Words{P(4, 28), P(4, 14), PEN_UP, P(4, 9), P(3, 8)}));
    EXPECT_EQ(ft::symbol_words(*font, 1), (ft::Words{P(0, 32), P(2, 30), P(4, 27), P(6, 23)}));
    EXPECT_EQ(ft::symbol_words(*font, 2), ft::Words{});
    EXPECT_EQ(report.joined, 0);
    const tt::Bytes image = file();
    EXPECT_EQ(tt::refusal(image), "");
    EXPECT_EQ(font_findings(image), std::vector<Finding>{});

    std::vector<std::string> notes;
    // The way back gives 501, 502 and 3 with bounds such as -8 to 8, although the grid is only 8
    // wide and would give -4 to 4. Numbers and bounds must therefore travel with the font and not
    // be worked out from it.
    EXPECT_EQ(glyphs_of_font(*font, notes), FIXTURE_GLYPHS);
    EXPECT_EQ(notes, std::vector<std::string>{});
}

TEST_F(HersheyFontTest, StrokesThatMeetAreJoinedAsTheTidyUpDoes) {
    const std::vector<HersheyGlyph> glyphs = {{7, -5, 5, {{0, -12}, {0, 2}, UP, {0, 2}, {3, 8}}}};
    ASSERT_TRUE(font_of_glyphs(glyphs, std::nullopt, *font, report, error)) << error;
    EXPECT_EQ(report.joined, 2);
    std::vector<std::string> notes;
    const std::vector<HersheyGlyph> back = glyphs_of_font(*font, notes);
    ASSERT_EQ(back.size(), 1u);
    // The second stroke starts where the first ends, at (0, 2), so the pen-up and the repeated
    // point both go: five vertices become three.
    EXPECT_EQ(back[0].vertices, (std::vector<V>{{0, -12}, {0, 2}, {3, 8}}));
}

TEST_F(HersheyFontTest, AGridRescalesAndCountsWhatMoved) {
    ASSERT_TRUE(font_of_glyphs(FIXTURE_GLYPHS, Grid{4, 16}, *font, report, error)) << error;
    EXPECT_EQ(h_resolution(*font), 4);
    EXPECT_EQ(v_resolution(*font), 16);
    // The grid is half the natural 8 x 32, so points with an odd coordinate land on a half: (4, 9)
    // would be (2, 4.5). The other points have even coordinates and stay exact.
    EXPECT_EQ(report.moved, 4);   // (3, 8), (4, 9), (4, 27), (6, 23) fall between nodes
    EXPECT_EQ(report.merged, 0);
    EXPECT_EQ(font_findings(file()), std::vector<Finding>{});

    // On this grid the first three points of 502 share y 2 after rounding, with x at 0, 0.5 and 1.
    // Whichever way the middle one rounds, it falls on a neighbour, so some merging is certain.
    ASSERT_TRUE(font_of_glyphs(FIXTURE_GLYPHS, Grid{2, 2}, *font, report, error)) << error;
    EXPECT_GT(report.merged, 0);
    EXPECT_EQ(font_findings(file()), std::vector<Finding>{});
}

TEST_F(HersheyFontTest, FontsThatDoNotFitAreRefused) {
    struct Case {
        std::vector<HersheyGlyph> glyphs;
        std::optional<Grid> grid;
        const char* message;
    };
    // The order of the checks matters. 255 glyphs would also overrun the 224 codes from 32 to 255,
    // yet the case with 60 points each expects the buffer message, so size has to be judged before
    // codes. An x of 128 fails because a grid reaching that far either side of its centre would be
    // 256 wide.
    const Case cases[] = {
        {std::vector<HersheyGlyph>(256), std::nullopt, "256 glyphs; a font holds at most 255"},
        {std::vector<HersheyGlyph>(225), std::nullopt, "225 glyphs; from code 32 to 255 a font holds 224"},
        {{{1, 0, 0, {{128, 0}, {0, 0}}}}, std::nullopt, "no grid holds"},
        {{{1, 0, 0, {{0, -130}, {0, 0}}}}, std::nullopt, "no grid holds"},
        {std::vector<HersheyGlyph>(255, {1, 0, 0, std::vector<V>(60, V{1, 1})}), std::nullopt,
         "a font buffer holds"},
        {FIXTURE_GLYPHS, Grid{1, 16}, "a grid runs from"},
        {FIXTURE_GLYPHS, Grid{16, 255}, "a grid runs from"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(font_of_glyphs(c.glyphs, c.grid, *font, report, error)) << c.message;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST_F(HersheyFontTest, AnyFontGoesOutNumberedFromOneAndBoundedByItsGrid) {
    const tt::Bytes image = tt::three_symbols();
    *font = *tt::buffer_of(image);
    expand_font_image(*font, image.size(), "THREE.FNT");
    std::vector<std::string> notes;
    const std::vector<HersheyGlyph> glyphs = glyphs_of_font(*font, notes);
    ASSERT_EQ(glyphs.size(), 3u);
    // This font never came from Hershey glyphs, so the number is the symbol's place plus one and
    // the bounds are the grid's edges about its centre, here -8 and 8.
    EXPECT_EQ(glyphs[0], (HersheyGlyph{1, -8, 8, {{-7, 6}, {-5, 4}}}));
    EXPECT_EQ(glyphs[1].vertices, (std::vector<V>{{-8, 8}, {-6, 6}, UP, {-3, 3}, {-2, 2}}));
    // The block turns into a closed outline: four corners and the first one again. The note calls
    // it symbol 2, counting from 0, while its glyph number is 3.
    EXPECT_EQ(glyphs[2].vertices, (std::vector<V>{{-7, 7}, {-4, 7}, {-4, 4}, {-7, 4}, {-7, 7}}));
    EXPECT_EQ(notes, std::vector<std::string>{"symbol 2: a block is written as its outline"});
}

}  // namespace
