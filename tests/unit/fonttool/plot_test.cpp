// Text set as pen paths and written for the machines: places in millimetres, blocks
// hatched, lines one under another, and each format's own words.
#include <gtest/gtest.h>

#include "formats/plot/plot_writers.h"
#include "formats/plot/text_setting.h"
#include "tests/unit/fonttool/tool_fixture.h"

namespace {

using tt::P;

class PlotTest : public ::testing::Test {
protected:
    std::unique_ptr<SymbolFont> font;
    void SetUp() override {
        const tt::Bytes image = tt::abc_font();
        font = tt::buffer_of(image);
        expand_font_image(*font, image.size(), "ABC.FNT");
    }
    static std::vector<int> codes(const std::string& s) { return {s.begin(), s.end()}; }
};

TEST_F(PlotTest, SymbolsSitAtTheirAdvancesInMillimetres) {
    TextStyle style;
    style.height = 16;   // 2 mm a grid unit
    style.monospace = true;
    const Plot plot = set_text(*font, {codes("AC")}, style);
    ASSERT_EQ(plot.groups.size(), 1u);
    const PlotLines want{{{0, 0}, {8, 16}, {16, 0}}, {{4, 8}, {12, 8}}, {{16 + 6, 6}}};
    EXPECT_EQ(plot.groups[0], want);
    EXPECT_EQ(plot.width, 32);
    EXPECT_EQ(plot.height, 16);

    style.monospace = false;   // by the ink: A 8 wide, then the spacing
    style.spacing = 1;
    const Plot set = set_text(*font, {codes("AC")}, style);
    EXPECT_EQ(set.groups[0][2], (PlotLine{{16 + 1, 6}})) << "C's ink starts one millimetre after A's";
    EXPECT_EQ(set.width, 16 + 1 + 0 + 1) << "the line ends at C's advance: its ink and the spacing";
}

TEST_F(PlotTest, LinesGoDownByTheLineSpacingAndMissingCodesAdvanceAWordSpace) {
    TextStyle style;
    style.height = 8;
    style.monospace = true;
    style.line_spacing = 10;
    const Plot plot = set_text(*font, {codes("C"), codes(" C")}, style);
    ASSERT_EQ(plot.groups.size(), 2u);
    EXPECT_EQ(plot.groups[0], (PlotLines{{{3, 13}}}));
    EXPECT_EQ(plot.groups[1], (PlotLines{{{4 + 3, 3}}})) << "a space the font lacks: half the grid height";
    EXPECT_EQ(plot.height, 18);
    EXPECT_EQ(plot.width, 12);
}

TEST_F(PlotTest, ABlockIsItsOutlineAndHatching) {
    TextStyle style;
    style.height = 8;
    style.monospace = true;
    style.pen = 1.5;
    const Plot plot = set_text(*font, {codes("B")}, style);
    ASSERT_EQ(plot.groups[0].size(), 2u);
    EXPECT_EQ(plot.groups[0][0], (PlotLine{{1, 1}, {5, 1}, {5, 7}, {1, 7}, {1, 1}}));
    EXPECT_EQ(plot.groups[0][1].size(), 2u * 3) << "6 mm high at 1.5 mm: three passes inside the outline";
}

// The count made before setting is what setting draws, however fine the pen: strokes, a
// dot, blocks of few passes, of many, and past the most a block has.
TEST_F(PlotTest, TheSegmentsCountedBeforehandAreTheSegmentsSet) {
    struct Case {
        double height, pen;
    };
    const Case cases[] = {{8, 0.3}, {8, 6}, {16, 1.5}, {10, 0.07}, {7.3, 0.011}, {10000, 0.01}};
    const std::vector<std::vector<int>> lines{codes("ABC"), codes("B BA"), {}, codes("CCB")};
    for (const Case& c : cases) {
        TextStyle style;
        style.height = c.height;
        style.pen = c.pen;
        std::uint64_t drawn = 0;
        for (const PlotLines& group : set_text(*font, lines, style).groups)
            for (const PlotLine& line : group) drawn += segments_of(line);
        EXPECT_EQ(text_segments(*font, lines, style), drawn) << c.height << " mm, pen " << c.pen;
        EXPECT_GT(drawn, 4u * 4) << "four blocks' outlines at least";
    }
}

// The whole text a writer puts, gathered.
std::string gathered(const std::function<void(const TextSink&)>& write) {
    std::string out;
    write([&](std::string_view piece) { out += piece; });
    return out;
}

Plot small_plot() {
    Plot p;
    p.width = 10;
    p.height = 5;
    p.groups = {{{{0, 0}, {1.25, 2.5}}, {{3, 3}}}, {}, {{{10, 5}, {0.0004, 4.9996}}}};
    return p;
}

TEST(PlotWriters, SvgInMillimetresStrokesOnlyOnePathAGroup) {
    const std::string svg = gathered([](const TextSink& put) { plot_svg(small_plot(), 0.3, put); });
    EXPECT_NE(svg.find("width=\"10.3mm\" height=\"5.3mm\" viewBox=\"-0.15 -0.15 10.3 5.3\""), std::string::npos)
        << "half the pen around the ink: " << svg;
    const std::string style = "style=\"fill:none;stroke:#000000;stroke-width:0.3;stroke-linecap:round;stroke-linejoin:round\"";
    EXPECT_NE(svg.find("<path " + style + " d=\"M 0 5 L 1.25 2.5 M 3 2 L 3 2\"/>"), std::string::npos) << svg;
    EXPECT_NE(svg.find("<path " + style + " d=\"M 10 0 L 0 0\"/>"), std::string::npos) << svg;
    std::size_t paths = 0;
    for (std::size_t at = svg.find("<path"); at != std::string::npos; at = svg.find("<path", at + 1)) ++paths;
    EXPECT_EQ(paths, 2u) << "the empty group draws nothing";
    EXPECT_EQ(svg.find("<rect"), std::string::npos);
    EXPECT_EQ(svg.find("fill:#"), std::string::npos);
}

TEST(PlotWriters, HpglPenMovesAtFortyUnitsAMillimetre) {
    EXPECT_EQ(gathered([](const TextSink& put) { plot_hpgl(small_plot(), put); }), "IN;SP1;PU0,0;PD50,100;PU120,120;PD120,120;PU400,200;PD0,200;PU;SP0;\n");
}

TEST(PlotWriters, GcodeByZOrByCommands) {
    GcodeStyle z;
    z.z_up = 2.5;
    z.z_down = -0.1;
    z.feed = 600;
    Plot p;
    p.groups = {{{{0, 0}, {1, 2}, {3, 4}}}};
    EXPECT_EQ(gathered([&](const TextSink& put) { plot_gcode(p, z, put); }),
              "G21 G90\nG0 Z2.5\nG0 X0 Y0\nG1 Z-0.1 F200\nG1 X1 Y2 F600\nG1 X3 Y4\nG0 Z2.5\nG0 X0 Y0\nM2\n");
    GcodeStyle servo;
    servo.pen_up = "M5";
    servo.pen_down = "M3 S1000";
    EXPECT_EQ(gathered([&](const TextSink& put) { plot_gcode(p, servo, put); }),
              "G21 G90\nM5\nG0 X0 Y0\nM3 S1000\nG1 X1 Y2 F1000\nG1 X3 Y4\nM5\nG0 X0 Y0\nM2\n");
}

}  // namespace
