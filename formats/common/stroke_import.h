// Stroke glyphs of an outside format (coordinates in the source's units, y up, x from
// the glyph's left edge, y from the baseline) to a symbol font. The grid is found so
// that the points land unchanged where the coordinates sit on a common unit (within
// rounding to three significant digits), else chosen (at most 254 units, fine enough
// to keep curves, or as given) and the points rounded; or, for whole units about the
// glyph origin (Hershey), it is the smallest even grid centred on the origin. The font
// records the row of the source's baseline, its code page and capital height
// (font_record.h).
// Advances are kept as source metrics (source_metrics.h). Glyphs one font cannot hold
// become a font set (stroke_set_import.h) on the same placement search (stroke_placement.h).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/symbol_font.h"
#include "formats/common/code_page.h"

struct Grid {
    int w = 0;
    int h = 0;
    friend bool operator==(const Grid&, const Grid&) = default;
};

struct CodeRange {
    int first = 0;
    int last = 0;
};

struct StrokeVertex {
    double x = 0;
    double y = 0;
    bool given = true;   // a coordinate the source wrote, not a point of a flattened curve
};

struct StrokeGlyph {
    char32_t code = 0;    // Unicode; 0 for a glyph without a character
    std::string name;     // for reports
    std::vector<std::vector<StrokeVertex>> strokes;   // open polylines
    std::optional<double> advance;
    std::optional<double> left = std::nullopt;   // on a known grid, the column of x = 0
    // LibreCAD's rule: the advance runs to the rightmost ink plus this (the font's
    // letter spacing), kept so in grid units whatever the ink's rounding.
    std::optional<double> room = std::nullopt;
    double start = 0;             // x where the advance starts (Hershey's left bound)
    std::uint32_t number = 0;     // the source's glyph number, kept in the metrics (Hershey)
    int line = 0;                 // where a text source starts it (LibreCAD), naming it in reports
};

// The grid a source says it was drawn on (a font Korva wrote): grid x = the glyph's
// left + x * scale, grid y = baseline + y * scale.
struct KnownGrid {
    Grid grid;
    double scale = 1;
    double baseline = 0;
};

// Source units the advance from left to right changes by where the two characters meet
// (negative closes them up).
struct KerningPair {
    char32_t left = 0;
    char32_t right = 0;
    double adjust = 0;
    friend bool operator==(const KerningPair&, const KerningPair&) = default;
};

struct StrokeSource {
    std::vector<StrokeGlyph> glyphs;
    // Kept in the font's record for the pairs whose glyphs both become symbols (the
    // first of a repeated pair), at most MAX_KERNING_PAIRS (font_record.h).
    std::vector<KerningPair> kerning;
    double units_per_em = 0;   // 0 when the format has none
    double letter_height = 0;  // a LibreCAD font's: the units its text height stands for
    // Coordinates written to three significant digits (as the SVG fonts are): the unit
    // is the one most of them sit on beyond chance, since a few glyphs drawn by another
    // hand, or written rounded, must not hide the unit of the rest.
    bool rounded = false;
    double baseline = 0;   // the source's y the letters stand on, recorded with the font
};

struct ImportOptions {
    std::optional<Grid> grid;
    std::optional<CodeRange> range;   // symbol codes
    Encoding encoding = DEFAULT_ENCODING;
    std::optional<KnownGrid> known;   // taken as it is, before grid and search
    // Glyphs numbered in source order from this code instead of by their characters,
    // for a format whose glyphs have none (Hershey); refused past code 255.
    std::optional<int> first_code;
    // Coordinates in whole units about the glyph origin: the grid is the smallest even
    // one centred on the origin that holds every point in place, and a grid given
    // rescales that font as the editor rescales one (moved: the points the rescale
    // takes off their exact place; merged: those it drops).
    bool centred = false;
};

struct ImportReport {
    int symbols = 0;
    int joined = 0;   // pen-ups dropped where a stroke starts where the last one ended (on
                      // a centred grid, with the repeated point)
    int moved = 0;    // points rounded off their place
    int merged = 0;   // points that fell together with their neighbour
    bool exact = false;   // every point landed unchanged
    double scale = 0;     // grid units per source unit
    // Where the grid was found or given: the farthest a point moved, and the capital
    // height that is judged by, in source units.
    double worst = 0;
    double capital_height = 0;
    std::vector<std::string> left_out;   // one line per glyph not taken, saying why
    int kerning_kept = 0;
    int kerning_dropped = 0;   // pairs with a glyph that is not a symbol, or past the most kept
};

constexpr int MAX_GRID = 254;   // 0xFF would make a point a control word
// Where no common unit holds every point, the grid is the coarsest on which no point
// moves further than this share of the capital height (the H's, else the tallest
// capital's, else the ascent), so that curves stay curves, among those whose font
// fits; else the finest whose font fits.
constexpr double CURVE_TOLERANCE_OF_CAPITAL = 1.0 / 50;

// How many symbols a font holds from first_code to the last code, 255.
constexpr int codes_from(int first_code) { return MAX_SYMBOLS + 1 - first_code; }

// The font as the editor holds it in memory, name field empty. false with a message
// when the glyphs do not fit (naming what does not fit and, where suggest_range, a
// --range that would: found by importing narrower ranges, which takes a while).
bool font_of_strokes(const StrokeSource& source, const ImportOptions& options, SymbolFont& font,
                     ImportReport& report, std::string& error, bool suggest_range = true);

// How the reports name a glyph: by its line, else its name and character.
std::string glyph_label(const StrokeGlyph& g);
// The report's line for a glyph not taken, and why.
std::string left_out_line(const StrokeGlyph& g, const std::string& why);

// true with the message when the options ask for a grid no font has.
bool grid_asked_refused(const ImportOptions& options, std::string& error);

// Two decimal numbers and nothing else around the first of the separators.
bool number_pair(std::string_view text, std::string_view separators, int& a, int& b);
// "WxH" as in --grid; "FIRST-LAST" (decimal codes 0-255) as in --range.
std::optional<Grid> grid_named(std::string_view text);
std::optional<CodeRange> range_named(std::string_view text);

// What the converters share.
// Tidies a list of words ending in END_MARK until it stays as it is, as the editor
// keeps every list; returns the words removed and shortens the list.
int tidy_fully(std::vector<std::uint8_t>& list);
// A new font on the grid with room for a source table up to table_end behind the
// header and the lists as symbols from first_code; false when they do not fit.
bool assemble_font(SymbolFont& font, Grid grid, int first_code, std::size_t table_end,
                   const std::vector<std::vector<std::uint8_t>>& lists);
// Bytes such a font takes.
std::size_t assembled_size(std::size_t table_end, const std::vector<std::vector<std::uint8_t>>& lists);
