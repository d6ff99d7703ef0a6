// The writers' numbers and their buffer: millimetres to the micrometre as a rounding
// to the nearest would have them, and the text put on whole, in order, in few pieces.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "formats/plot/plot_text.h"
#include "formats/plot/plot_writers.h"

namespace {

TEST(PlotText, MillimetresToTheMicrometreWithoutTrailingZeros) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double mm;
        const char* text;
    } cases[] = {
        {0, "0"},           {-0.0, "0"},          {7, "7"},
        {12.3, "12.3"},     {-0.05, "-0.05"},     {2.005, "2.005"},
        {0.0004, "0"},      {-0.0004, "0"},       {0.0006, "0.001"},
        {-0.0006, "-0.001"}, {0.25, "0.25"},       {1.0005, "1.001"},   // half a micrometre away from zero
        {-2.5, "-2.5"},     {44123.4567, "44123.457"},
        {999999999999.999, "999999999999.999"},   // the last of the plottable
        {1e12, "0"},        {-1e12, "0"},         {1e300, "0"},
        {nan, "0"},         {inf, "0"},           {-inf, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(mm_text(c.mm), c.text) << c.mm;
}

// The text std::round and printf make of it: the form the writers have always had.
std::string rounded_by_the_library(double mm) {
    const double um = std::round(mm * 1000);
    if (!(std::abs(um) < 1e15)) return "0";
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", um / 1000);
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

TEST(PlotText, MillimetresAsTheLibraryRoundsThem) {
    // Halves of a micrometre either side of a whole one, and a spread of sizes and signs.
    std::vector<double> values;
    for (int k = -3000; k <= 3000; ++k) {
        const double half = (k + 0.5) / 1000;
        values.insert(values.end(), {k / 1000.0, half, std::nextafter(half, 0.0), std::nextafter(half, 1e9)});
    }
    for (double v = 1e-4; v < 1e11; v *= 1.37) values.insert(values.end(), {v, -v, v + 0.0005, -v - 0.0005});
    for (const double v : values) ASSERT_EQ(mm_text(v), rounded_by_the_library(v)) << v;
}

// What plot_gcode puts, gathered, and how many pieces it came in.
struct Gathered {
    std::string text;
    std::size_t pieces = 0;
};
Gathered gcode_of(const Plot& plot, const GcodeStyle& style) {
    Gathered g;
    plot_gcode(plot, style, [&](std::string_view piece) {
        g.text += piece;
        ++g.pieces;
    });
    return g;
}

TEST(PlotText, PutsEverythingInOrderInLargePieces) {
    const struct {
        int points;
        std::size_t pen_down_bytes;   // longer than the buffer goes on as a piece of its own
    } cases[] = {{20000, 8}, {3, 100 * 1024}, {0, 8}};
    for (const auto& c : cases) {
        Plot plot;
        PlotLines group;
        for (int i = 0; i < c.points; ++i) group.push_back({{i * 0.001, 1}, {i * 0.001 + 0.5, 2}});
        plot.groups = {group};
        GcodeStyle style;
        style.pen_up = "M5";
        style.pen_down = "M3 S" + std::string(c.pen_down_bytes - 4, '1');
        std::string expected = "G21 G90\nM5\n";
        for (int i = 0; i < c.points; ++i)
            expected += "G0 X" + mm_text(i * 0.001) + " Y1\n" + style.pen_down + "\nG1 X" + mm_text(i * 0.001 + 0.5) +
                        " Y2 F1000\nM5\n";
        expected += "G0 X0 Y0\nM2\n";
        const Gathered g = gcode_of(plot, style);
        EXPECT_TRUE(g.text == expected) << c.points << " points: " << g.text.size() << " bytes, not " << expected.size();
        // The text in pieces of 64 KiB but for the last, and each long command one more
        // piece with one for the text before it.
        const std::size_t most =
            expected.size() / (64 * 1024) + 1 + (c.pen_down_bytes > 64 * 1024 ? 2 * static_cast<std::size_t>(c.points) : 0);
        EXPECT_LE(g.pieces, most) << c.points << " points";
    }
}

}  // namespace
