// LibreCAD glyphs drawn as LibreCAD draws them, a symbol font written as a LibreCAD
// font, and the header line that takes it back onto its grid.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "formats/common/glyph_metrics.h"
#include "formats/lff/lff_font.h"
#include "formats/lff/lff_glyphs.h"
#include "formats/common/symbol_strokes.h"
#include "tests/unit/fonttool/tool_fixture.h"

namespace {

double distance(StrokeVertex a, StrokeVertex b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST(LffArcs, ChordsStayOnTheCircleWithinTheToleranceAndTurnAsTheBulgeSays) {
    struct Case {
        StrokeVertex p, q;
        double bulge;
        StrokeVertex centre;   // of the arc's circle
        StrokeVertex middle;   // the arc's point halfway
    };
    const double r2 = std::numbers::sqrt2;
    const Case cases[] = {
        {{1, 0}, {-1, 0}, 1, {0, 0}, {0, 1}},                          // half turn counter-clockwise
        {{1, 0}, {-1, 0}, -1, {0, 0}, {0, -1}},                        // and clockwise
        {{1, 0}, {0, 1}, std::tan(std::numbers::pi / 8), {0, 0}, {1 / r2, 1 / r2}},   // a quarter
        {{0, 0}, {2, 0}, 1 + r2, {1, -1}, {1, -1 - r2}},               // three quarters
    };
    for (const Case& c : cases) {
        const std::vector<StrokeVertex> arc = arc_points(c.p, c.q, c.bulge, LFF_ARC_TOLERANCE);
        ASSERT_GE(arc.size(), 4u) << c.bulge;
        EXPECT_EQ(arc.back().x, c.q.x);
        EXPECT_EQ(arc.back().y, c.q.y);
        const double radius = distance(c.p, c.centre);
        StrokeVertex from = c.p;
        double nearest_middle = 1e9;
        for (const StrokeVertex& v : arc) {
            EXPECT_NEAR(distance(v, c.centre), radius, 1e-9) << c.bulge;
            const StrokeVertex half{(from.x + v.x) / 2, (from.y + v.y) / 2};
            EXPECT_LE(radius - distance(half, c.centre), LFF_ARC_TOLERANCE + 1e-12) << c.bulge;
            EXPECT_EQ(v.given, &v == &arc.back());
            nearest_middle = std::min(nearest_middle, distance(v, c.middle));
            from = v;
        }
        EXPECT_LT(nearest_middle, 0.1) << c.bulge;   // it goes round the side the bulge says
    }
    // No further from its chord than the tolerance: the chord itself.
    EXPECT_EQ(arc_points({0, 0}, {1, 0}, 0.01, LFF_ARC_TOLERANCE).size(), 1u);
    EXPECT_EQ(arc_points({3, 3}, {3, 3}, 1, LFF_ARC_TOLERANCE).size(), 1u);
    EXPECT_EQ(arc_points({0, 0}, {1e6, 0}, 1e6, LFF_ARC_TOLERANCE).size(), static_cast<std::size_t>(LFF_MAX_ARC_CHORDS));
}

LffFont font_of(const std::string& text) {
    LffFont f;
    LffNotes notes;
    TextError error;
    EXPECT_TRUE(read_lff(text, f, notes, error)) << error.message;
    return f;
}

TEST(LffGlyphs, ReferencesAreDrawnInAsLibreCadDrawsThem) {
    const LffFont f = font_of(
        "# LetterSpacing: 2\n# WordSpacing: 5\n"
        "[0041] A\n0,0;1,9\n\n"
        "[00c5] \xc3\x85\nC0041\nC0042\n1,10;2,10\n\n"      // B missing
        "[0043] C\nC0043\nC00c5\n\n"                       // itself
        "[0044] D\nC0045\n\n[0045] E\nC0044\n4,0;5,0\n\n"  // a loop of two
        "[0041] A\n0,0;3,9\n");                            // A again: this one counts
    StrokeSource s;
    std::vector<std::string> notes;
    std::string error;
    ASSERT_TRUE(stroke_source_of(f, s, notes, error)) << error;
    ASSERT_EQ(s.glyphs.size(), 6u);   // A once, and the space LibreCAD always has
    auto strokes = [&](char32_t c) {
        for (const StrokeGlyph& g : s.glyphs)
            if (g.code == c) {
                std::vector<std::vector<std::pair<double, double>>> out;
                for (const auto& stroke : g.strokes) {
                    out.emplace_back();
                    for (const StrokeVertex& v : stroke) out.back().emplace_back(v.x, v.y);
                }
                return out;
            }
        return std::vector<std::vector<std::pair<double, double>>>{};
    };
    using S = std::vector<std::vector<std::pair<double, double>>>;
    EXPECT_EQ(strokes(0x41), (S{{{0, 0}, {3, 9}}}));
    EXPECT_EQ(strokes(0xC5), (S{{{0, 0}, {3, 9}}, {{1, 10}, {2, 10}}}));
    EXPECT_EQ(strokes(0x43), (S{{{0, 0}, {3, 9}}, {{1, 10}, {2, 10}}}));
    EXPECT_EQ(strokes(0x44), strokes(0x45));   // the loop broken once: E's own stroke
    const std::vector<std::string> said = {"given again", "lacks", "leads back", "leads back"};
    ASSERT_EQ(notes.size(), said.size());
    for (std::size_t i = 0; i < said.size(); ++i) EXPECT_NE(notes[i].find(said[i]), std::string::npos) << notes[i];
    for (const StrokeGlyph& g : s.glyphs) {
        if (g.code == U' ') {
            EXPECT_EQ(g.advance, 5);
        } else if (g.code == 0xC5) {
            EXPECT_EQ(g.advance, 3 + 2);   // rightmost ink and the letter spacing
        }
    }
}

TEST(LffGlyphs, ReferencesThatDoubleStopAtTheFontsLimit) {
    std::string text = "[0001]\n0,0;1,1\n\n";
    for (int i = 2; i < 260; ++i) {
        char line[64];
        std::snprintf(line, sizeof line, "[%04x]\nC%04x\nC%04x\n\n", i, i - 1, i - 1);
        text += line;
    }
    StrokeSource s;
    std::vector<std::string> notes;
    std::string error;
    EXPECT_FALSE(stroke_source_of(font_of(text), s, notes, error));
    EXPECT_NE(error.find("more than"), std::string::npos);
    EXPECT_NE(error.find("line 848: U+00D5: the glyphs draw more than 4000000 points"), std::string::npos) << error;
    EXPECT_NE(notes.back().find("cut there"), std::string::npos);
}

// A polyline of n points on one line.
std::string zigzag(int n) {
    std::string line = "0,0";
    for (int i = 1; i < n; ++i) line += ";" + std::to_string(i % 9) + "," + std::to_string(i % 7);
    return line + "\n";
}

// A glyph stops where it passes its limit, whatever follows: the cut names the
// reference or polyline it stopped at, and the glyph holds what came before. A code it
// names again and again is noted once.
TEST(LffGlyphs, AGlyphStopsAtItsLimitAndSaysWhere) {
    std::string thousands = "[0042] B\n" + zigzag(10001) + "\n[0041] A\n";
    for (int i = 0; i < 1000; ++i) thousands += "C0099\nC0041\n";
    for (int i = 0; i < 60000; ++i) thousands += "C0042\n";
    const std::string own_lines = "[0041] A\n" + zigzag(8000) + zigzag(8000) + zigzag(8000) + zigzag(2);
    struct Case {
        const char* name;
        std::string text;
        std::size_t points;   // of A
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {"References", thousands, 10001,
         {"line 4: U+0041 draws U+0099, which the font lacks: left out",
          "line 4: U+0041 draws U+0041, which leads back to it: left out",
          "line 4: U+0041 has more than 20000 points: cut there, at its reference 2002 of 62000 (U+0042)"}},
        {"OwnPolylines", own_lines, 16000,
         {"line 1: U+0041 has more than 20000 points: cut there, at its polyline 3 of 4"}},
    };
    for (const Case& c : cases) {
        StrokeSource s;
        std::vector<std::string> notes;
        std::string error;
        ASSERT_TRUE(stroke_source_of(font_of(c.text), s, notes, error)) << c.name << ": " << error;
        std::size_t points = 0;
        for (const StrokeGlyph& g : s.glyphs)
            if (g.code == U'A')
                for (const auto& stroke : g.strokes) points += stroke.size();
        EXPECT_EQ(points, c.points) << c.name;
        ASSERT_EQ(notes.size(), c.said.size()) << c.name;
        for (std::size_t i = 0; i < notes.size(); ++i)
            EXPECT_EQ(notes[i].substr(0, c.said[i].size()), c.said[i]) << c.name;
    }
}

TEST(KorvaLine, ReadsWhatItWritesAndRefusesWhatNoFontHas) {
    const KorvaLine line{{32, 24}, 0.75, 8, Encoding::latin1, 65, {3, std::nullopt, 0}};
    const std::string text = korva_line_text(line);
    EXPECT_EQ(text, "grid 32x24 scale 0.75 baseline 8 encoding latin1 first 65 left 3,-,0");
    const auto back = korva_line_of(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->grid.w, 32);
    EXPECT_EQ(back->scale, 0.75);
    EXPECT_EQ(back->left, line.left);
    for (const char* bad : {"", "grid 32x24 scale 0.75 baseline 8 encoding latin1 first 65",
                            "grid 300x24 scale 0.75 baseline 8 encoding latin1 first 65 left 3",
                            "grid 32x24 scale -1 baseline 8 encoding latin1 first 65 left 3",
                            "grid 32x24 scale 0.75 baseline 30 encoding latin1 first 65 left 3",
                            "grid 32x24 scale 0.75 baseline 8 encoding ebcdic first 65 left 3",
                            "grid 32x24 scale 0.75 baseline 8 encoding latin1 first 65 left 3,40"})
        EXPECT_FALSE(korva_line_of(bad)) << bad;
}

// Three symbols on the 16 x 16 grid from code 1: a stroke, a stroke and a dot, a block.
std::unique_ptr<SymbolFont> three_symbols(int first_code) {
    tt::Bytes file = tt::three_symbols();
    file[hdr::FIRST_CODE] = static_cast<std::uint8_t>(first_code);
    file[hdr::LAST_CODE] = static_cast<std::uint8_t>(first_code + 2);
    auto f = tt::buffer_of(file);
    expand_font_image(*f, file.size(), "THREE.FNT");
    return f;
}

TEST(LffExport, ScalesToTheCapitalHeightStartsInkAtZeroAndHatchesBlocks) {
    const auto f = three_symbols('F');   // F G H: the H is the block from (1,1) to (4,4)
    std::vector<std::string> notes;
    const LffFont lff = lff_of_font(*f, "THREE", Encoding::cp437, std::nullopt, notes);
    // The H, rows 1 to 4, becomes 9 units high; the baseline is the grid's middle row, 8.
    const double s = 9.0 / 3;
    ASSERT_EQ(lff.glyphs.size(), 3u);
    EXPECT_EQ(lff.glyphs[0].code, U'F');
    EXPECT_EQ(lff.glyphs[0].polylines, (std::vector<LffPolyline>{{{0, -6 * s}, {2 * s, -4 * s}}}));
    EXPECT_EQ(lff.glyphs[1].polylines[1].size(), 2u);   // after the pen-up, a stroke of its own
    const LffPolyline& outline = lff.glyphs[2].polylines.front();
    EXPECT_EQ(outline.front(), (LffVertex{0, -7 * s, 0}));
    EXPECT_EQ(outline.size(), 5u);
    EXPECT_EQ(lff.glyphs[2].polylines.size(), 2u);   // and the hatching across it
    EXPECT_EQ(lff.glyphs[2].polylines[1].size(), 4u);   // rows 2 and 3
    EXPECT_EQ(lff_header_value(lff, "Name"), "THREE");
    EXPECT_EQ(lff_header_value(lff, "Encoding"), "UTF-8");
    // Derived advances: the letter spacing after every symbol's ink.
    EXPECT_DOUBLE_EQ(lff_header_number(lff, "LetterSpacing", 0), 16 * SPACING_OF_HEIGHT * s);
    EXPECT_TRUE(notes.empty());
    const auto line = korva_line_of(lff_header_value(lff, KORVA_LINE_KEY));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->left, (std::vector<std::optional<int>>{1, 0, 1}));
}

TEST(LffExport, WithoutAnHTheGridAboveTheBaselineIsTheCapitalHeight) {
    const auto f = three_symbols('a');
    std::vector<std::string> notes;
    const LffFont at_middle = lff_of_font(*f, "THREE", Encoding::cp437, std::nullopt, notes);
    EXPECT_EQ(at_middle.glyphs[0].polylines[0][0], (LffVertex{0, (2 - 8) * 9.0 / 8, 0}));   // rows 8 to 16
    const LffFont at_row_2 = lff_of_font(*f, "THREE", Encoding::cp437, 2.0, notes);
    EXPECT_EQ(at_row_2.glyphs[0].polylines[0][0], (LffVertex{0, 0, 0}));   // rows 2 to 16: 14 rows
    EXPECT_EQ(at_row_2.glyphs[0].polylines[0][1], (LffVertex{1.28571, 1.28571, 0}));   // six digits
}

TEST(LffExport, LeavesOutWhatTheCodePageHasNoCharacterFor) {
    const auto f = three_symbols(0x7F - 1);   // 126 to 128 in latin1: only the first has one
    std::vector<std::string> notes;
    const LffFont lff = lff_of_font(*f, "THREE", Encoding::latin1, std::nullopt, notes);
    ASSERT_EQ(lff.glyphs.size(), 1u);
    EXPECT_EQ(lff.glyphs[0].code, U'~');
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_NE(notes[0].find("no character in latin1"), std::string::npos);
}

// Written out and read back with the Korva line, a font is the same file.
TEST(LffExport, TheKorvaLineBringsAFontBackOntoItsGrid) {
    const auto f = three_symbols('a');
    std::vector<std::string> notes;
    const LffFont lff = lff_of_font(*f, "THREE", Encoding::cp437, std::nullopt, notes);
    LffFont read;
    LffNotes read_notes;
    TextError text_error;
    ASSERT_TRUE(read_lff(write_lff(lff), read, read_notes, text_error));
    StrokeSource source;
    std::string error;
    ASSERT_TRUE(stroke_source_of(read, source, notes, error)) << error;
    ImportOptions options;
    const auto line = korva_line_of(lff_header_value(read, KORVA_LINE_KEY));
    ASSERT_TRUE(line);
    ASSERT_TRUE(place_on_korva_grid(*line, source, options));
    auto back = std::make_unique<SymbolFont>();
    ImportReport report;
    ASSERT_TRUE(font_of_strokes(source, options, *back, report, error)) << error;
    EXPECT_TRUE(report.exact);
    ASSERT_EQ(symbol_count(*back), 3);
    EXPECT_EQ(get_u8(*back, hdr::FIRST_CODE), 'a');
    for (int i = 0; i < 2; ++i) EXPECT_EQ(symbol_strokes(*back, i), symbol_strokes(*f, i)) << i;
    // The block comes back as its outline and hatching, on its corners' rows and columns.
    const SymbolStrokes block = symbol_strokes(*back, 2);
    EXPECT_TRUE(block.blocks.empty());
    EXPECT_EQ(ink_box(block), (GridRect{1, 1, 4, 4}));
    EXPECT_EQ(h_resolution(*back), 16);
    EXPECT_EQ(v_resolution(*back), 16);
    // A glyph the line has no column for (added in another program): the grid is found anew.
    source.glyphs.push_back({U'z', "", {{{0, 0}, {1, 1}}}, 2.0});
    ImportOptions fresh;
    EXPECT_FALSE(place_on_korva_grid(*line, source, fresh));
    EXPECT_FALSE(fresh.known);
}

}  // namespace
