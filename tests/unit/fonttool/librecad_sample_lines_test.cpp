// The font sets' sample lines in three of Debian's LibreCAD fonts (librecad-data,
// installed by scripts/deps.sh test), through the real korva-font: from-lff makes the
// set, text plots each line that the font holds all the letters of, and every
// character's plotted segments are its own LFF glyph's strokes, scaled and placed as
// text places the symbol, within the import's rounding; a line the font lacks a letter
// of is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "fonttool/font_set_files.h"
#include "formats/common/printable_text.h"
#include "formats/common/source_metrics.h"
#include "formats/lff/lff.h"
#include "formats/svgfont/xml_reader.h"
#include "tests/support/test_support.h"
#include "tests/unit/fonttool/hpgl_segments.h"
#include "tests/unit/fonttool/stroke_distance.h"

namespace {

const std::filesystem::path FONTS = "/usr/share/librecad/fonts";
const char* const LINES[] = {"Zażółć gęślą jaźń", "Über Größe, 20 €", "Привет мир", "ΑΒΓΔ αβγδ"};

// Which lines each font holds every letter of: unicode.lff has no Greek and no euro
// sign, OpenGost no Polish letter but ó, iso3098 no Cyrillic and no ż, ś, ą, ź or €.
struct FontLines {
    const char* file;
    std::vector<bool> holds;   // by LINES
};
const FontLines FONT_LINES[] = {
    {"unicode.lff", {true, false, true, false}},
    {"OpenGostTypeA-Regular.lff", {false, true, true, true}},
    {"iso3098.lff", {false, false, false, true}},
};

using tt::Strokes;

std::u32string chars(const std::string& utf8) {
    std::u32string out;
    EXPECT_TRUE(code_points_of(utf8, out));
    return out;
}

// How the set's symbols stand on the plot: grid units per source unit (the letter
// height the pages record is the grid's measure of LibreCAD's 9), the grid, the
// baseline row.
struct SetScale {
    double scale = 0;
    Grid grid;
    double baseline = 0;
};

SetScale scale_of(const FontSet& set) {
    const FontPage& page = set.pages.front();
    const double letter_height = read_source_metrics(*page.font).letter_height;
    EXPECT_GT(letter_height, 0);
    EXPECT_TRUE(page.record.baseline);
    return {letter_height / LFF_LETTER_HEIGHT, {h_resolution(*page.font), v_resolution(*page.font)},
            page.record.baseline.value_or(0)};
}

// The glyph of c in source units, placed on the plot in grid units: with --monospace
// character i's grid starts at x = i times its width, the source's x = 0 at the
// symbol's recorded left bound, the baseline at y = 0.
Strokes placed_glyph(const StrokeGlyph& g, const FontSet& set, const SetScale& s, std::size_t i) {
    const auto place = find_character(set, g.code);
    if (!place) {
        ADD_FAILURE() << code_point_name(g.code) << " is on no page";
        return {};
    }
    const SymbolFont& font = *set.pages[place->page].font;
    const int index = place->code - get_u8(font, hdr::FIRST_CODE);
    const auto metrics = read_source_metrics(font).symbols.at(static_cast<std::size_t>(index));
    EXPECT_TRUE(metrics) << code_point_name(g.code);
    const double left = static_cast<double>(i) * s.grid.w + (metrics ? metrics->left : 0);
    Strokes out;
    for (const auto& stroke : g.strokes) {
        out.emplace_back();
        for (const StrokeVertex& v : stroke) out.back().push_back({left + v.x * s.scale, v.y * s.scale, v.given});
    }
    return out;
}

TEST(LibreCadSampleLines, EachCharacterIsDrawnWithItsOwnGlyphsStrokes) {
    if (!std::filesystem::is_directory(FONTS)) GTEST_SKIP() << FONTS << " is missing: install librecad-data";
    ts::TempDir dir;
    for (const FontLines& f : FONT_LINES) {
        SCOPED_TRACE(f.file);
        const auto bytes = ts::read_bytes(FONTS / f.file);
        const StrokeSource source = tt::lff_source_of(std::string(bytes.begin(), bytes.end()));
        std::map<char32_t, const StrokeGlyph*> glyphs;
        for (const StrokeGlyph& g : source.glyphs) glyphs[g.code] = &g;

        const ts::RunResult made = ts::run_program(dir, KORVA_FONT_BINARY, {"from-lff", (FONTS / f.file).string(), "-o", "SET/"});
        ASSERT_EQ(made.exit_status, 0) << made.stderr_text;
        FontSet set;
        ASSERT_TRUE(cli::load_font_set(dir.file("SET"), set));
        const SetScale s = scale_of(set);
        // A point rounds to its nearest node, an arc became chords within the arc
        // tolerance, and HPGL rounds each coordinate to a 40th of a grid unit.
        const double within = 0.5 * std::sqrt(2.0) + LFF_ARC_TOLERANCE * s.scale + 0.5 / 40 * std::sqrt(2.0) + 1e-9;

        for (std::size_t l = 0; l < std::size(LINES); ++l) {
            SCOPED_TRACE(LINES[l]);
            const std::u32string text = chars(LINES[l]);
            const bool holds = std::all_of(text.begin(), text.end(), [&](char32_t c) { return c == U' ' || glyphs.count(c); });
            EXPECT_EQ(holds, f.holds[l]);
            // A grid height of its rows in millimetres: a grid unit is a millimetre, 40 HPGL units.
            const ts::RunResult r = ts::run_program(dir, KORVA_FONT_BINARY,
                                                    {"text", "SET", LINES[l], "-o", "line.hpgl", "--monospace",
                                                     "--grid-height", std::to_string(s.grid.h)});
            if (!holds) {
                EXPECT_EQ(r.exit_status, 2) << r.stderr_text;
                EXPECT_NE(r.stderr_text.find("no symbol for line 1"), std::string::npos) << r.stderr_text;
                continue;
            }
            ASSERT_EQ(r.exit_status, 0) << r.stderr_text;

            // Each segment counted to the character whose grid holds its middle.
            std::vector<Strokes> drawn(text.size());
            for (const tt::Segment& seg : tt::hpgl_segments(ts::read_text(dir.file("line.hpgl")))) {
                const auto unit = [&](std::size_t k) { return static_cast<double>(seg[k]) / 40; };
                const double x0 = unit(0), y0 = unit(1), x1 = unit(2), y1 = unit(3);
                const double cell = std::floor((x0 + x1) / 2 / s.grid.w);
                ASSERT_TRUE(cell >= 0 && cell < static_cast<double>(text.size())) << x0 << "," << y0;
                drawn[static_cast<std::size_t>(cell)].push_back({{x0, y0, true}, {x1, y1, true}});
            }
            for (std::size_t i = 0; i < text.size(); ++i) {
                SCOPED_TRACE(code_point_name(text[i]));
                if (text[i] == U' ') {
                    EXPECT_TRUE(drawn[i].empty());
                    continue;
                }
                const Strokes want = placed_glyph(*glyphs.at(text[i]), set, s, i);
                ASSERT_FALSE(drawn[i].empty());
                EXPECT_LE(tt::farthest(drawn[i], want), within);
                EXPECT_LE(tt::farthest(want, drawn[i]), within);
            }
        }
        std::filesystem::remove_all(dir.file("SET"));
    }
}

}  // namespace
