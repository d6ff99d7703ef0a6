// Text set as pen paths and written for the machines: places in millimetres, blocks
// hatched, lines one under another, and each format's own words.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>

#include "formats/plot/pen_path.h"
#include "formats/plot/plot_writers.h"
#include "formats/plot/text_setting.h"
#include "tests/unit/fonttool/tool_fixture.h"

namespace {

using tt::P;

class PlotTest : public ::testing::Test {
protected:
    std::unique_ptr<SymbolFont> font;
    // The buffer holds the raw file image first; expand_font_image then works on it in place, and
    // it needs the image's own size rather than the buffer's.
    void SetUp() override {
        const tt::Bytes image = tt::abc_font();
        font = tt::buffer_of(image);
        expand_font_image(*font, image.size(), "ABC.FNT");
    }
    // For ASCII text: where char is signed, a byte from 0x80 up would become a negative code.
    static std::vector<int> codes(const std::string& s) { return {s.begin(), s.end()}; }
};

TEST_F(PlotTest, SymbolsSitAtTheirAdvancesInMillimetres) {
    TextStyle style;
    style.origin = Origin::bottom_left;   // the places below are from the picture's corner
    style.grid_height = 16;   // 2 mm a grid unit
    style.monospace = true;
    const Plot plot = set_text(one_page_set(*font), {codes("AC")}, style);
    ASSERT_EQ(plot.groups.size(), 1u);
    const PlotLines want{{{0, 0}, {8, 16}, {16, 0}}, {{4, 8}, {12, 8}}, {{16 + 6, 6}}};
    EXPECT_EQ(plot.groups[0], want);
    EXPECT_EQ(plot.width, 32);
    EXPECT_EQ(plot.height, 16);

    style.monospace = false;   // by the ink: A 8 wide, then the spacing
    style.spacing = 1;
    const Plot set = set_text(one_page_set(*font), {codes("AC")}, style);
    EXPECT_EQ(set.groups[0][2], (PlotLine{{16 + 1, 6}})) << "C's ink starts one millimetre after A's";
    EXPECT_EQ(set.width, 16 + 1 + 0 + 1) << "the line ends at C's advance: its ink and the spacing";
}

TEST_F(PlotTest, LinesGoDownByTheLineSpacingAndMissingCodesAdvanceAWordSpace) {
    TextStyle style;
    style.origin = Origin::bottom_left;   // the places below are from the picture's corner
    style.grid_height = 8;
    style.monospace = true;
    style.line_spacing = 10;
    const Plot plot = set_text(one_page_set(*font), {codes("C"), codes(" C")}, style);
    ASSERT_EQ(plot.groups.size(), 2u);
    EXPECT_EQ(plot.groups[0], (PlotLines{{{3, 13}}}));
    EXPECT_EQ(plot.groups[1], (PlotLines{{{4 + 3, 3}}})) << "a space the font lacks: half the grid height";
    EXPECT_EQ(plot.height, 18);
    EXPECT_EQ(plot.width, 12);
}

TEST_F(PlotTest, ABlockIsItsOutlineAndHatching) {
    TextStyle style;
    style.origin = Origin::bottom_left;   // the places below are from the picture's corner
    style.grid_height = 8;
    style.monospace = true;
    style.pen = 1.5;
    const Plot plot = set_text(one_page_set(*font), {codes("B")}, style);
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
    const std::vector<std::vector<int>> lines{codes("ABC"), codes("B BA"), {}, codes("CCB"), {BOX_CODE, 'A'}};
    for (const Case& c : cases) {
        TextStyle style;
        style.grid_height = c.height;
        style.pen = c.pen;
        std::uint64_t drawn = 0;
        for (const PlotLines& group : set_text(one_page_set(*font), lines, style).groups)
            for (const PlotLine& line : group) drawn += segments_of(line);
        EXPECT_EQ(text_segments(one_page_set(*font), lines, style), drawn) << c.height << " mm, pen " << c.pen;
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
    // Covers a dot, an empty group, and a point that lies within rounding distance of (0, 5).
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

TEST_F(PlotTest, WrappingBreaksAtSpacesAndNamesAWordTooLong) {
    TextStyle style;
    style.origin = Origin::bottom_left;   // the places below are from the picture's corner
    style.grid_height = 8;   // a grid unit a millimetre; A and B 8 wide, a space 4
    style.monospace = true;
    std::vector<LongWord> long_words;
    EXPECT_EQ(wrap_lines(one_page_set(*font), {codes("AB A  B")}, style, long_words), std::vector<std::vector<int>>{codes("AB A  B")}) << "no width";
    style.width = 20;
    struct Case {
        std::string line;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"AB A", {"AB", "A"}},            // 16 + 4 + 8 is 28
        {"A A", {"A A"}},                 // 20 fits
        {"A A ", {"A A "}},               // spaces at the end take no room
        {" A  B", {" A", "B"}},           // an indent stays, the spaces at the break go
        {"ABA B", {"ABA", "B"}},          // too long, alone
        {"", {""}},
    };
    for (const Case& c : cases) {
        long_words.clear();
        std::vector<std::vector<int>> want;
        for (const std::string& w : c.want) want.push_back(codes(w));
        EXPECT_EQ(wrap_lines(one_page_set(*font), {codes(c.line)}, style, long_words), want) << '"' << c.line << '"';
    }
    ASSERT_EQ(long_words.size(), 0u);
    wrap_lines(one_page_set(*font), {codes("A"), codes("B ABAB")}, style, long_words);
    ASSERT_EQ(long_words.size(), 1u);
    EXPECT_EQ(long_words[0].line, 1u);
    EXPECT_EQ(long_words[0].start, 2u);
    EXPECT_EQ(long_words[0].length, 4u);
    EXPECT_EQ(long_words[0].width, 32);
}

TEST_F(PlotTest, AlignmentPlacesEachLineInTheWidestOrTheWidth) {
    TextStyle style;
    style.origin = Origin::bottom_left;   // the places below are from the picture's corner
    style.grid_height = 8;
    style.monospace = true;
    struct Case {
        Align align;
        std::optional<double> width;
        double second;   // where the short line's dot (C at grid 3) stands
        double picture;
    };
    const Case cases[] = {{Align::left, {}, 3, 16},     {Align::centre, {}, 7, 16},     {Align::right, {}, 11, 16},
                          {Align::left, 30, 3, 30},     {Align::centre, 30, 14, 30},    {Align::right, 30, 25, 30}};
    for (const Case& c : cases) {
        style.align = c.align;
        style.width = c.width;
        const Plot plot = set_text(one_page_set(*font), {codes("CC"), codes("C")}, style);
        ASSERT_EQ(plot.groups.size(), 2u);
        EXPECT_EQ(plot.groups[1], (PlotLines{{{c.second, 3}}})) << static_cast<int>(c.align);
        EXPECT_EQ(plot.width, c.picture);
    }
}

// Strokes in a poor order: planned, they are drawn from the nearest end and the ones
// that meet become one run; in their own order only those that meet in it are joined.
TEST(PenPath, NearestEndsFirstAndStrokesThatMeetJoined) {
    const PlotLines strokes{{{5, 0}, {6, 0}}, {{0, 0}, {1, 0}}, {{2, 0}, {1, 0}}, {{9, 9}}, {{2, 0}, {3, 0}}};
    Plot plot;
    plot.groups = {strokes, {}};
    plan_pen_path(plot, {.reorder = true, .join_within = 1e-6});
    EXPECT_EQ(plot.groups[0], (PlotLines{{{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {{5, 0}, {6, 0}}, {{9, 9}}}));
    EXPECT_EQ(plot.groups[1], PlotLines{});

    plot.groups = {strokes};
    plan_pen_path(plot, {.reorder = false, .join_within = 1e-6});
    EXPECT_EQ(plot.groups[0], strokes) << "in their own order none meets the next";

    const PlotLines meeting{{{0, 0}, {1, 0}}, {{1.0000001, 0}, {2, 0}}, {{2, 0}}, {{2, 0}, {2, 5}}};
    plot.groups = {meeting};
    plan_pen_path(plot, {.reorder = false, .join_within = 1e-6});
    EXPECT_EQ(plot.groups[0], (PlotLines{{{0, 0}, {1, 0}, {2, 0}}, {{2, 0}}, {{2, 0}, {2, 5}}}))
        << "within the distance the ends are one point; a dot is never joined";
    plot.groups = {meeting};
    plan_pen_path(plot, {.reorder = false, .join_within = 0});
    EXPECT_EQ(plot.groups[0].size(), 4u) << "further apart than the distance: not joined";
}

// Many strokes along a line, each run of eight in a shuffled order, as a font's
// strokes lie: every one is drawn once, and the travel is the least there is, a unit
// from each stroke to the next (every other drawn backwards) and the way home.
TEST(PenPath, EveryStrokeOnceAndTheTravelShorter) {
    PlotLines strokes;
    for (int i = 0; i < 400; ++i) {
        const double x = (i / 8) * 8 + (i * 5) % 8;   // 0, 5, 2, 7, 4, 1, 6, 3, 8, 13 ...
        strokes.push_back({{x, 0}, {x + 0.5, 1}});
    }
    auto travel = [](const PlotLines& lines) {
        double sum = 0;
        PlotPoint at{};
        for (const PlotLine& l : lines) sum += std::hypot(l.front().x - at.x, l.front().y - at.y), at = l.back();
        return sum + std::hypot(at.x, at.y);
    };
    auto segments = [](const PlotLines& lines) {
        std::multiset<std::array<double, 4>> out;
        for (const PlotLine& l : lines)
            for (std::size_t i = 1; i < l.size(); ++i) {
                const std::array<double, 4> a{l[i - 1].x, l[i - 1].y, l[i].x, l[i].y}, b{a[2], a[3], a[0], a[1]};
                out.insert(std::min(a, b));
            }
        return out;
    };
    Plot plot;
    plot.groups = {strokes};
    plan_pen_path(plot, {.reorder = true, .join_within = 1e-6});
    EXPECT_EQ(segments(plot.groups[0]), segments(strokes));
    EXPECT_GT(travel(strokes), 2000);
    EXPECT_LE(travel(plot.groups[0]), 399 + 399.5 + 1e-9);
}

TEST(PlotWriters, DxfHasAPolylineARunAndAPointADot) {
    const std::string dxf = gathered([](const TextSink& put) { plot_dxf(small_plot(), put); });
    EXPECT_EQ(dxf.rfind("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n9\n$INSUNITS\n70\n4\n", 0), 0u) << dxf;
    EXPECT_NE(dxf.find("0\nPOLYLINE\n8\nPEN\n66\n1\n10\n0\n20\n0\n0\nVERTEX\n8\nPEN\n10\n0\n20\n0\n"
                       "0\nVERTEX\n8\nPEN\n10\n1.25\n20\n2.5\n0\nSEQEND\n8\nPEN\n"),
              std::string::npos)
        << dxf;
    EXPECT_NE(dxf.find("0\nPOINT\n8\nPEN\n10\n3\n20\n3\n"), std::string::npos);
    EXPECT_NE(dxf.find("10\n0\n20\n5\n0\nSEQEND"), std::string::npos) << "y up, as drawn";
    EXPECT_EQ(dxf.substr(dxf.size() - 15), "0\nENDSEC\n0\nEOF\n");
    std::size_t pairs = 0;   // group code and value lines: an even count
    for (const char c : dxf) pairs += c == '\n';
    EXPECT_EQ(pairs % 2, 0u);
}

}  // namespace
