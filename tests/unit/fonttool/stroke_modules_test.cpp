// The modules the stroke-font formats share: code pages, a symbol's strokes, the
// source metrics that follow their drawings, glyph metrics and the stroke import.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "model/font_file.h"
#include "model/point_list.h"
#include "formats/common/code_page.h"
#include "fonttool/font_findings.h"
#include "formats/common/glyph_metrics.h"
#include "formats/common/font_record.h"
#include "formats/common/source_metrics.h"
#include "formats/common/stroke_import.h"
#include "formats/common/symbol_strokes.h"

namespace {

using Lists = std::vector<std::vector<std::uint8_t>>;
// The control pairs split into bytes, so that the point lists below can be written as flat x, y
// sequences.
constexpr std::uint8_t UP_X = PEN_UP.x, UP_Y = PEN_UP.y, END_X = END_MARK.x, END_Y = END_MARK.y;

// Builds a font whose first symbol has code 65. The third number passed to assemble_font leaves
// room for the source metrics of this many symbols, which write_source_metrics fills later. Every
// list must bring its own end mark.
std::unique_ptr<SymbolFont> font_of(const Lists& lists, Grid grid = {16, 16}) {
    auto f = std::make_unique<SymbolFont>();
    // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot stand in a
    // function that returns one.
    EXPECT_TRUE(assemble_font(*f, grid, 65, source_table_end(lists.size()), lists));
    return f;
}

// A stroke symbol, a block and an empty symbol. The block's corners are deliberately not in order,
// (9, 3) then (4, 8), so readers have to sort them into the box 4, 3, 9, 8.
const Lists THREE = {
    {1, 2, 5, 6, UP_X, UP_Y, 7, 7, END_X, END_Y},      // two strokes, the second a dot
    {BLOCK_MARK.x, BLOCK_MARK.y, 9, 3, 4, 8, END_X, END_Y},
    {END_X, END_Y},
};

TEST(CodePage, MapsCodesAndCharactersBothWays) {
    struct Case {
        Encoding e;
        int code;
        char32_t c;
    };
    const Case cases[] = {{Encoding::cp437, 'A', U'A'},  {Encoding::cp437, 0x80, U'\u00C7'},
                          {Encoding::cp437, 0xE1, U'\u00DF'}, {Encoding::cp437, 0xFB, U'\u221A'},
                          {Encoding::latin1, 0xE9, U'\u00E9'}, {Encoding::latin1, '~', U'~'}};
    for (const Case& c : cases) {
        EXPECT_EQ(unicode_of_code(c.e, c.code), c.c) << c.code;
        EXPECT_EQ(code_of_unicode(c.e, c.c), c.code) << c.code;
    }
    // Walks all 256 codes of both tables. Code 0 stands for "no character", so unmapped codes are
    // skipped; for the rest the way back must give the same code, which fails if two codes share a
    // character.
    for (const Encoding e : {Encoding::cp437, Encoding::latin1})
        for (int code = 0; code < 256; ++code)
            if (const char32_t c = unicode_of_code(e, code)) {
                EXPECT_EQ(code_of_unicode(e, c), code) << code;
            }
    // Both directions answer 0 for what they cannot map: codes without a character, and characters
    // the encoding lacks.
    EXPECT_EQ(unicode_of_code(Encoding::latin1, 0x80), 0u);
    EXPECT_EQ(unicode_of_code(Encoding::cp437, 0x10), 0u);
    EXPECT_EQ(code_of_unicode(Encoding::latin1, U'\u221A'), 0);
    EXPECT_EQ(encoding_named("latin1"), Encoding::latin1);
    EXPECT_EQ(encoding_named("cp437"), Encoding::cp437);
    EXPECT_FALSE(encoding_named("utf8"));
}

TEST(SymbolStrokes, SplitsAtPenUpsAndReportsBlocksAndTheInkBox) {
    // A copy, since THREE is shared by the other tests.
    Lists lists = THREE;
    lists[2] = {3, 3, 0xFF, 0x10, 4, 4, END_X, END_Y};   // an unknown control word lifts the pen
    const auto f = font_of(lists);
    const SymbolStrokes first = symbol_strokes(*f, 0);
    EXPECT_EQ(first.strokes, (std::vector<Polyline>{{{1, 2}, {5, 6}}, {{7, 7}}}));
    EXPECT_TRUE(first.blocks.empty());
    EXPECT_EQ(ink_box(first), (GridRect{1, 2, 7, 7}));
    const SymbolStrokes block = symbol_strokes(*f, 1);
    EXPECT_EQ(block.blocks, (std::vector<GridRect>{{4, 3, 9, 8}}));
    EXPECT_EQ(ink_box(block), (GridRect{4, 3, 9, 8}));
    const SymbolStrokes odd = symbol_strokes(*f, 2);
    EXPECT_EQ(odd.strokes.size(), 2u);
    // The unknown control pair is counted and also parts (3, 3) from (4, 4), so it is not taken
    // for a point.
    EXPECT_EQ(odd.odd_controls, 1);
    // A symbol without ink has no box at all, rather than one of zero size.
    EXPECT_FALSE(ink_box(symbol_strokes(*font_of({{END_X, END_Y}}), 0)));
}

// For each symbol of THREE the source's glyph number, then the left and right bounds as grid
// columns.
const std::vector<std::optional<SourceMetrics>> THREE_METRICS = {
    SourceMetrics{11, 0, 9}, SourceMetrics{12, 2, 12}, SourceMetrics{13, 0, 5}};

// Each entry follows its drawing through the editor's font operations, or goes.
TEST(SourceMetrics, FollowTheirDrawingsAndGoWhenTheyChange) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas below cannot capture; what they need has to
        // come from the font or from constants.
        void (*edit)(SymbolFont&);
        std::vector<std::optional<SourceMetrics>> expected;
    };
    // Deleting or inserting a symbol moves the entries along with their drawings. PointMoved
    // changes the block's corner column from 9 to 10, and only that symbol loses its entry. After
    // Rescaled even the empty third symbol has none, although it has no points to change, so the
    // grid counts as well as the point list.
    const Case cases[] = {
        {"Untouched", [](SymbolFont&) {}, THREE_METRICS},
        {"FirstDeleted", [](SymbolFont& f) { delete_symbol(f, 0, font_state()); }, {THREE_METRICS[1], THREE_METRICS[2]}},
        {"NewFirst",
         [](SymbolFont& f) {
             const std::uint8_t line[] = {0, 0, 3, 3, END_X, END_Y};
             insert_symbol(f, line, sizeof line, 0);
         },
         {std::nullopt, THREE_METRICS[0], THREE_METRICS[1], THREE_METRICS[2]}},
        {"PointMoved", [](SymbolFont& f) { put_u8(f, symbol_position(f, 1) + 2, 10); },
         {THREE_METRICS[0], std::nullopt, THREE_METRICS[2]}},
        {"Rescaled", [](SymbolFont& f) { rescale_font(f, 32, 32); }, {std::nullopt, std::nullopt, std::nullopt}},
    };
    for (const Case& c : cases) {
        const auto f = font_of(THREE);
        write_source_metrics(*f, THREE_METRICS, 31.746);
        c.edit(*f);
        const SourceTable t = read_source_metrics(*f);
        EXPECT_EQ(t.symbols, c.expected) << c.name;
        // The em belongs to the whole font: it survives edits to single symbols and is 0 once the
        // grid has changed. The name is made a string to compare text rather than pointers.
        EXPECT_NEAR(t.em, std::string(c.name) == "Rescaled" ? 0 : 31.746, 1e-9) << c.name;
    }
}

TEST(SourceMetrics, SameDrawingsShareTheirEntriesInOrderAndTheOldTableReadsByIndex) {
    const auto f = font_of({{END_X, END_Y}, {END_X, END_Y}});
    // Two identical empty drawings cannot be told apart by content, so their entries are handed
    // out in symbol order: the missing one first, then {1, 0, 8}.
    write_source_metrics(*f, std::vector<std::optional<SourceMetrics>>{std::nullopt, SourceMetrics{1, 0, 8}}, 0);
    EXPECT_EQ(read_source_metrics(*f).symbols,
              (std::vector<std::optional<SourceMetrics>>{std::nullopt, SourceMetrics{1, 0, 8}}));
    const std::uint8_t empty[] = {END_X, END_Y};
    insert_symbol(*f, empty, sizeof empty, 2);   // a copy gets the last entry of its drawing
    EXPECT_EQ(read_source_metrics(*f).symbols.back(), (SourceMetrics{1, 0, 8}));

    // "HERSHEY1", a count, per symbol a u32 number and the bounds as characters about the centre
    const auto old = font_of(THREE);
    // After the eight letters come the count 2, the number 7 as four bytes with the lowest first,
    // and the bounds J and Z of symbol 0.
    const std::uint8_t table[] = {'H', 'E', 'R', 'S', 'H', 'E', 'Y', '1', 2, 0, 7, 0, 0, 0, 'J', 'Z'};
    // The table sits directly after the font header, over whatever font_of left there.
    std::copy(std::begin(table), std::end(table), old->bytes.begin() + HEADER_SIZE);
    EXPECT_TRUE(read_source_metrics(*old).symbols[0] == std::nullopt);   // count 2 of 3: not this font's
    // Byte 8 is the count. With 3 it agrees with the font's symbols, and the table is accepted.
    old->bytes[HEADER_SIZE + 8] = 3;
    // Bounds are letters counted from R: J is -8 and Z is +8. About the centre column 8 of the
    // 16-unit grid they become 0 and 16.
    EXPECT_EQ(read_source_metrics(*old).symbols[0], (SourceMetrics{7, 0, 16}));
}

TEST(GlyphMetrics, SourceWhileItHoldsElseInkPlusSpacingOrTheGridPitch) {
    const auto f = font_of(THREE, {20, 30});
    write_source_metrics(*f, std::vector<std::optional<SourceMetrics>>{SourceMetrics{0, 1, 9}, std::nullopt, std::nullopt}, 0);
    // With no options the values come from the 30-unit grid height: the baseline at half, 15, the
    // spacing a tenth, 3, and the word space half, 15.
    const FontMetrics m = font_metrics(*f, {});
    EXPECT_EQ(m.baseline, 15);
    EXPECT_DOUBLE_EQ(m.spacing, 3);
    EXPECT_DOUBLE_EQ(m.word_space, 15);
    // Left edge, advance, and whether the source supplied them. Symbol 0 has bounds 1 and 9, so it
    // advances 8. The block's ink runs from 4 to 9, which gives 5 plus the spacing. The empty
    // symbol advances a word space.
    EXPECT_EQ(m.symbols, (std::vector<GlyphMetrics>{{1, 8, true}, {4, 5 + 3, false}, {0, 15, false}}));
    // The options are the spacing, the baseline and monospace, in that order. The given spacing
    // makes the block's advance 5 + 2.5.
    const FontMetrics given = font_metrics(*f, {2.5, 4.0, false});
    EXPECT_EQ(given.baseline, 4);
    EXPECT_EQ(given.symbols[1], (GlyphMetrics{4, 7.5, false}));
    const FontMetrics mono = font_metrics(*f, {std::nullopt, std::nullopt, true});
    // Monospace overrides the source metrics too: symbol 0 gets the grid width of 20 like the
    // others.
    for (const GlyphMetrics& g : mono.symbols) EXPECT_EQ(g, (GlyphMetrics{0, 20, false}));
}

// The name stays empty; a test that needs one sets it afterwards.
StrokeGlyph glyph(char32_t code, std::vector<std::vector<StrokeVertex>> strokes, double advance = 0) {
    return {code, "", std::move(strokes), advance};
}

std::vector<std::uint8_t> list_of(const SymbolFont& f, int i) {
    // The view from list_at can reach past this symbol, so it is cut to the length of the list,
    // end mark included. The bytes are copied out, which keeps the result valid when the font is
    // filled again.
    const auto all = list_at(f, symbol_position(f, i));
    const auto list = all.first(point_list_bytes(all));
    return {list.begin(), list.end()};
}

TEST(StrokeImport, FindsTheCommonUnitOfRoundedCoordinates) {
    // 31.5 units a step written with three digits, as the Inkscape fonts are
    StrokeSource s;
    s.units_per_em = 1000;
    // At 31.5 to the step, 662 is 21.02 and 220 is 6.98: rounding, not displacement, so nothing
    // counts as moved. The negative x in C shifts all columns right by 2.
    s.glyphs = {glyph('A', {{{0, 0}, {315, 662}, {630, 0}}, {{94.5, 220}, {536, 220}}}, 662),
                glyph('C', {{{-63, -126}, {31.5, 0}}}, 378), glyph(' ', {}, 378)};
    const auto f = std::make_unique<SymbolFont>();
    ImportReport report;
    std::string error;
    ASSERT_TRUE(font_of_strokes(s, {}, *f, report, error)) << error;
    EXPECT_TRUE(report.exact);
    EXPECT_EQ(report.moved, 0);
    EXPECT_EQ(h_resolution(*f), 22);   // x from -2 to 20 units
    EXPECT_EQ(v_resolution(*f), 42);   // y within 21 units of the baseline
    EXPECT_EQ(get_u8(*f, hdr::FIRST_CODE), ' ');
    EXPECT_EQ(symbol_count(*f), 'C' - ' ' + 1);
    // A's top (315, 662) is (10, 21) in steps; adding the shift of 2 and the baseline at 21 gives
    // (12, 42).
    EXPECT_EQ(list_of(*f, 'A' - ' '),
              (std::vector<std::uint8_t>{2, 21, 12, 42, 22, 21, UP_X, UP_Y, 5, 28, 19, 28, END_X, END_Y}));
    EXPECT_EQ(list_of(*f, 'C' - ' '), (std::vector<std::uint8_t>{0, 17, 3, 21, END_X, END_Y}));
    // B was not in the source. It fills the gap between A and C as an empty symbol and, as checked
    // below, has no source metrics.
    EXPECT_EQ(list_of(*f, 'B' - ' '), (std::vector<std::uint8_t>{END_X, END_Y}));
    const SourceTable t = read_source_metrics(*f);
    EXPECT_NEAR(t.em, 1000 / 31.5, 1e-3);
    // The left bound is the origin's column 2, and the right one adds the advance: 378 / 31.5 = 12
    // gives 14, and for A 662 / 31.5 rounds to 21 and gives 23.
    EXPECT_EQ(t.symbols[0], (SourceMetrics{0, 2, 14}));
    EXPECT_EQ(t.symbols['A' - ' '], (SourceMetrics{0, 2, 23}));
    EXPECT_FALSE(t.symbols['B' - ' ']);
    EXPECT_TRUE(font_findings(font_file_image(*f)).empty());
}

// Coordinates written to three digits, a quarter of them off the unit (glyphs added by
// another hand, each within a fiftieth of the capital height of a node): the unit of
// the rest is still found, and only the others move.
TEST(StrokeImport, FindsTheUnitMostRoundedCoordinatesSitOnBeyondChance) {
    StrokeSource s;
    s.rounded = true;
    s.glyphs = {glyph('A', {{{0, 0}, {315, 662}, {630, 0}}, {{94.5, 220}, {536, 220}}}, 662),
                glyph('B', {{{0, 0}, {0, 662}, {441, 662}, {504, 599}, {504, 63}, {441, 0}, {0, 0}}}, 567),
                glyph('C', {{{33.7805, 98.511}, {128.919, 60.2034}, {0.971243, 3.21479}, {2.11864, 66.3069}}})};
    const auto f = std::make_unique<SymbolFont>();
    ImportReport report;
    std::string error;
    ASSERT_TRUE(font_of_strokes(s, {}, *f, report, error)) << error;
    EXPECT_EQ(h_resolution(*f), 20);
    EXPECT_EQ(v_resolution(*f), 42);
    EXPECT_EQ(report.moved, 4);
    EXPECT_EQ(list_of(*f, 2), (std::vector<std::uint8_t>{1, 24, 4, 23, 0, 21, 0, 23, END_X, END_Y}));
}

TEST(StrokeImport, ChoosesAGridWhenNoneHoldsThePointsAndCountsWhatMoved) {
    // A row of points on a unit of 4 needs a 200 x 400 grid: twice the unit is taken,
    // so every odd point moves onto its neighbour's node; the second stroke, a quarter
    // unit long, rounds onto one node and stays a dot.
    std::vector<StrokeVertex> row;
    // At a unit of 4 the height would need y up to 400, more than one byte of a point list can
    // hold. At 8, x = 4i falls on a node for even i and halfway between two for odd i.
    for (int i = 0; i <= 200; ++i) row.push_back({4.0 * i, 0});
    row.push_back({800, 800});
    StrokeSource s;
    s.glyphs = {glyph('a', {row, {{2, 400}, {3, 400}}})};
    const auto f = std::make_unique<SymbolFont>();
    ImportReport report;
    std::string error;
    ASSERT_TRUE(font_of_strokes(s, {}, *f, report, error)) << error;
    EXPECT_FALSE(report.exact);
    EXPECT_EQ(h_resolution(*f), 100);
    EXPECT_EQ(v_resolution(*f), 200);
    // 100 odd points of the row and both ends of the short stroke move. The row's points then
    // merge into their neighbours, and the short stroke's ends into one another.
    EXPECT_EQ(report.moved, 100 + 2);
    EXPECT_EQ(report.merged, 100 + 1);
    const auto list = list_of(*f, 0);
    EXPECT_EQ(std::vector<std::uint8_t>(list.end() - 8, list.end()),
              (std::vector<std::uint8_t>{UP_X, UP_Y, 0, 150, 0, 150, END_X, END_Y}));

    // One step is now 80 units: the 201 points of the row collapse onto 11 nodes on the baseline
    // row 10, the point at y = 800 goes to row 20, and the dot at 400 to row 15.
    ImportOptions options;   // a grid given: the drawing scaled into it
    options.grid = Grid{10, 20};
    ASSERT_TRUE(font_of_strokes(s, options, *f, report, error)) << error;
    EXPECT_EQ(h_resolution(*f), 10);
    EXPECT_EQ(v_resolution(*f), 20);
    std::vector<std::uint8_t> expected;
    for (std::uint8_t x = 0; x <= 10; ++x) expected.insert(expected.end(), {x, 10});
    expected.insert(expected.end(), {10, 20, UP_X, UP_Y, 0, 15, 0, 15, END_X, END_Y});
    EXPECT_EQ(list_of(*f, 0), expected);
}

// Points of a curve as a format flattens it: not coordinates the source wrote.
std::vector<StrokeVertex> circle(double cx, double cy, double r, int points) {
    std::vector<StrokeVertex> out;
    for (int i = 0; i <= points; ++i) {
        const double a = 2 * 3.14159265358979 * i / points;
        out.push_back({cx + r * std::cos(a), cy + r * std::sin(a), false});
    }
    return out;
}

TEST(StrokeImport, JudgesTheRoundingByTheCapitalHeight) {
    struct Case {
        const char* what;
        std::vector<StrokeGlyph> glyphs;
        double height;
    };
    const std::vector<Case> cases = {
        {"the H's, foot to top", {glyph('B', {{{0, 0}, {0, 12}}}), glyph('H', {{{0, 1}, {0, 9}}, {{4, 1}, {4, 9}}})}, 8},
        {"else the tallest capital's", {glyph('a', {{{0, 0}, {0, 20}}}), glyph('B', {{{0, -1}, {0, 9}}}),
                                         glyph('C', {{{0, 0}, {3, 7}}})}, 10},
        {"else the highest ink", {glyph('a', {{{0, -3}, {2, 5}}}), glyph('b', {{{0, 0}, {1, 6}}})}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StrokeSource s;
        s.glyphs = c.glyphs;
        const auto f = std::make_unique<SymbolFont>();
        ImportReport report;
        std::string error;
        ASSERT_TRUE(font_of_strokes(s, {}, *f, report, error)) << error;
        EXPECT_DOUBLE_EQ(report.capital_height, c.height);
    }
}

// Letters on whole units with a round O whose points a format flattened: on the units'
// grid the O moves by up to 0.7 units, far more than a fiftieth of the H. The grid
// taken divides the units' grid, so the H stays in place, and the O moves little.
TEST(StrokeImport, KeepsCurvesOnAGridThatDividesTheUnits) {
    StrokeSource s;
    s.glyphs = {glyph('H', {{{0, 0}, {0, 9}}, {{6, 0}, {6, 9}}, {{0, 5}, {6, 5}}}),
                glyph('O', {circle(3, 4.5, 3, 48)})};
    const auto f = std::make_unique<SymbolFont>();
    ImportReport report;
    std::string error;
    ImportOptions units;   // the units' own grid, as it was chosen before
    units.grid = Grid{6, 18};
    ASSERT_TRUE(font_of_strokes(s, units, *f, report, error)) << error;
    EXPECT_GT(report.worst, 9.0 / 50);

    ASSERT_TRUE(font_of_strokes(s, {}, *f, report, error)) << error;
    EXPECT_LE(report.worst, 9.0 / 50);
    EXPECT_LE(v_resolution(*f), MAX_GRID);
    EXPECT_EQ(v_resolution(*f) % 18, 0);   // the units' grid divided: 18 rows of 9 units each way
    const int k = v_resolution(*f) / 18;
    EXPECT_GT(k, 1);
    EXPECT_EQ(h_resolution(*f), 6 * k);
    const auto d = static_cast<std::uint8_t>(k);
    const std::uint8_t mid = 9 * d;   // the baseline
    EXPECT_EQ(list_of(*f, 0), (std::vector<std::uint8_t>{0, mid, 0, static_cast<std::uint8_t>(mid + 9 * d), UP_X, UP_Y,
                                                         static_cast<std::uint8_t>(6 * d), mid, static_cast<std::uint8_t>(6 * d),
                                                         static_cast<std::uint8_t>(mid + 9 * d), UP_X, UP_Y, 0,
                                                         static_cast<std::uint8_t>(mid + 5 * d), static_cast<std::uint8_t>(6 * d),
                                                         static_cast<std::uint8_t>(mid + 5 * d), END_X, END_Y}));
}

// Many wavy lines of flattened points: on the units' grid they move too far; on grids
// that divide it three times or more, too few of them fall together for the font to
// fit. Twice as fine is taken.
TEST(StrokeImport, TakesTheFinestDividingGridWhoseFontFits) {
    StrokeSource s;
    for (char32_t c = '!'; c <= 'P'; ++c) {
        std::vector<StrokeVertex> wave;
        for (int i = 0; i <= 400; ++i) {
            const double x = 0.05 * i;
            wave.push_back({x, 10.37 + 8 * std::sin(1.3 * x + c), false});
        }
        s.glyphs.push_back(glyph(c, {{{0, 0}, {0, 20}, {20, 20}, {19, 1}}, wave}));
    }
    const auto f = std::make_unique<SymbolFont>();
    ImportReport report;
    std::string error;
    ASSERT_TRUE(font_of_strokes(s, {}, *f, report, error)) << error;
    EXPECT_LE(report.worst, report.capital_height / 50);
    EXPECT_EQ(h_resolution(*f), 40);   // twice as fine as the units' 20 x 40
    EXPECT_EQ(v_resolution(*f), 80);
    ImportOptions units;
    units.grid = Grid{20, 40};
    ASSERT_TRUE(font_of_strokes(s, units, *f, report, error)) << error;
    EXPECT_GT(report.worst, report.capital_height / 50);
    ImportOptions finer;   // three times: too many points stay apart
    finer.grid = Grid{60, 120};
    EXPECT_FALSE(font_of_strokes(s, finer, *f, report, error));
}

TEST(StrokeImport, ReportsGlyphsItLeavesOut) {
    StrokeSource s;
    // One glyph for each reason to leave out, between 'a' and 'z', which are kept. 'z' has no
    // strokes but still takes its code, so the font reaches to it. The reports below follow the
    // order of this list.
    s.glyphs = {glyph('a', {{{0, 0}, {1, 1}}}), glyph(0, {}), glyph('a', {}), glyph(U'\u4E00', {}),
                glyph('z', {}), glyph(U'\u00E9', {})};
    s.glyphs[1].name = "ligature";
    ImportOptions options;
    options.range = CodeRange{32, 126};
    options.encoding = Encoding::latin1;
    const auto f = std::make_unique<SymbolFont>();
    ImportReport report;
    std::string error;
    ASSERT_TRUE(font_of_strokes(s, options, *f, report, error)) << error;
    EXPECT_EQ(symbol_count(*f), 'z' - 'a' + 1);
    ASSERT_EQ(report.left_out.size(), 4u);
    EXPECT_EQ(report.left_out[0], "glyph \"ligature\" has no character: left out");
    EXPECT_EQ(report.left_out[1], "glyph (U+0061) repeats code 97: left out");
    EXPECT_EQ(report.left_out[2], "glyph (U+4E00) has no code in latin1: left out");
    EXPECT_EQ(report.left_out[3], "glyph (U+00E9) has code 233, outside --range: left out");
}

TEST(StrokeImport, RefusesWhatDoesNotFitNamingARangeThatWould) {
    StrokeSource s;
    for (char32_t c = 33; c < 127; ++c) {
        std::vector<StrokeVertex> zigzag;
        // 94 glyphs of 200 points make 37600 bytes of points, too much for one font, while a
        // shorter run of codes fits.
        for (int i = 0; i < 200; ++i) zigzag.push_back({static_cast<double>(i % 50), static_cast<double>(i % 7)});
        s.glyphs.push_back(glyph(c, {zigzag}));
    }
    const auto f = std::make_unique<SymbolFont>();
    ImportReport report;
    std::string error;
    ASSERT_FALSE(font_of_strokes(s, {}, *f, report, error));
    EXPECT_NE(error.find("94 symbols from code 33 to 126 need"), std::string::npos) << error;
    const std::size_t at = error.find("--range 33-");
    ASSERT_NE(at, std::string::npos) << error;
    ImportOptions options;
    // Skips the 8 characters of "--range " and takes the text up to the next space, so the message
    // must keep a space after the range. The import below then proves that the suggested range
    // really fits.
    options.range = range_named(error.substr(at + 8, error.find(' ', at + 8) - at - 8));
    ASSERT_TRUE(options.range) << error;
    EXPECT_TRUE(font_of_strokes(s, options, *f, report, error)) << error;
}

TEST(StrokeImport, ReadsGridAndRangeOptions) {
    // The first number is the width and the second the height, which is the field h.
    EXPECT_EQ(grid_named("32x40")->h, 40);
    EXPECT_EQ(range_named("32-126")->last, 126);
    for (const char* bad : {"32", "x40", "32x", "3 2x4"}) EXPECT_FALSE(grid_named(bad)) << bad;
    // A range needs both ends, in rising order and within one byte, so 256 is refused.
    for (const char* bad : {"32", "-5", "40-30", "0-256", "a-b"}) EXPECT_FALSE(range_named(bad)) << bad;
}

}  // namespace
