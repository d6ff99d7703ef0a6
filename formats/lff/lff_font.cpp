/*
 * Converts a font to LibreCAD glyphs and carries the grid it stood on through one extra header
 * line, so that a later import can put the glyphs back. lff_of_set takes the pages' metrics, fixes
 * one scale and baseline, maps the symbols' strokes to polylines, and derives the spacing values
 * from the rooms it gathers on the way, along with the line's left columns. Reading back goes
 * through korva_line_of, which checks the line's text, and then place_on_korva_grid, which fits
 * the source to it or leaves it alone.
 */
#include "formats/lff/lff_font.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>

#include "formats/common/font_measures.h"
#include "formats/common/glyph_metrics.h"
#include "formats/common/source_metrics.h"
#include "formats/lff/lff_glyphs.h"
#include "formats/common/symbol_polylines.h"
#include "formats/common/decimal.h"
#include "formats/common/font_to_write.h"

namespace {

// Six significant digits, as LibreCAD's own fonts are written.
double six_digits(double v) {
    // A sign, six digits, a point and an exponent stay well within 32 characters; 1/3 comes back
    // as 0.333333.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    double out = 0;
    decimal::from_chars(buf, buf + std::char_traits<char>::length(buf), out);
    return out;
}

template <typename T>
bool whole_text(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    const auto [stop, ec] = decimal::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && stop == end;
}

// Empty parts are kept: "a,,b" gives three and empty text one, so a doubled space in the korva
// line upsets the word count and is refused. The views point into text, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> out;
    while (true) {
        const std::size_t at = text.find(separator);
        out.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return out;
        text.remove_prefix(at + 1);
    }
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    // With an even count this is the upper of the middle two, so the result is a value that
    // occurs: 2,3,3,5 gives 3.
    return v[v.size() / 2];
}

// Where a symbol's points go: x from its ink's left edge, y from the baseline.
struct Mapping {
    double scale = 1;
    double baseline = 0;
    LffVertex at(double x, double y, double left) const {
        // The shift comes before the scale and the rounding last: x 14, left 4 and scale 0.5 give
        // 5. The final 0 makes the segment straight.
        return {six_digits((x - left) * scale), six_digits((y - baseline) * scale), 0};
    }
};

std::vector<LffPolyline> polylines_of(const SymbolStrokes& s, const Mapping& m, double left) {
    std::vector<LffPolyline> out;
    for (const PlotLine& line : symbol_polylines(s)) {
        LffPolyline p;
        for (const PlotPoint& q : line) p.push_back(m.at(q.x, q.y, left));
        out.push_back(std::move(p));
    }
    return out;
}

// LibreCAD units per grid unit: a font from a LibreCAD font keeps its own (the letter
// height it kept, 9 units); any other has its capital height made 9.
double scale_of(const SymbolFont& f, double baseline, double letter_height) {
    // A kept letter height of 18 grid units gives 0.5; 0 or less falls through to the capital
    // height.
    if (letter_height > 0) return LFF_LETTER_HEIGHT / letter_height;
    return LFF_LETTER_HEIGHT / capital_height(f, baseline);
}

}  // namespace

// Writes six key and value pairs, the twelve words korva_line_of expects, with a dash for a symbol
// without a column, as in "left 4,-,0".
std::string korva_line_text(const KorvaLine& line) {
    std::string left;
    for (const auto& column : line.left) {
        if (!left.empty()) left += ',';
        left += column ? std::to_string(*column) : "-";
    }
    return "grid " + std::to_string(line.grid.w) + "x" + std::to_string(line.grid.h) + " scale " +
           lff_number_text(line.scale) + " baseline " + lff_number_text(line.baseline) + " encoding " +
           encoding_name(line.encoding) + " first " + std::to_string(line.first_code) + " left " + left;
}

std::optional<KorvaLine> korva_line_of(const std::string& text) {
    const std::vector<std::string_view> words = split(text, ' ');
    std::map<std::string_view, std::string_view> fields;
    // Pairs may come in any order. A missing number looks up as empty text, which whole_text
    // refuses.
    for (std::size_t i = 0; i + 1 < words.size(); i += 2) fields[words[i]] = words[i + 1];
    KorvaLine line;
    const auto grid = grid_named(fields["grid"]);
    const auto encoding = encoding_named(fields["encoding"]);
    // The grid is tested before it is dereferenced. Comparisons are written as !(a > b) so that a
    // NaN is refused too, and the scale must be positive because place_on_korva_grid divides by
    // it.
    if (words.size() != 12 || !grid || grid->w < 2 || grid->h < 2 || grid->w > MAX_GRID || grid->h > MAX_GRID ||
        !encoding || !whole_text(fields["scale"], line.scale) || !(line.scale > 0) || !std::isfinite(line.scale) ||
        !whole_text(fields["baseline"], line.baseline) || !(line.baseline >= 0 && line.baseline <= grid->h) ||
        !whole_text(fields["first"], line.first_code) || line.first_code < 0 || line.first_code > 255)
        return std::nullopt;
    line.grid = *grid;
    line.encoding = *encoding;
    const std::vector<std::string_view> columns = split(fields["left"], ',');
    if (columns.size() > static_cast<std::size_t>(MAX_SYMBOLS)) return std::nullopt;
    // A column's position stands for its symbol, so one bad entry refuses the whole line; skipping
    // it would shift the rest.
    for (const std::string_view c : columns) {
        int column = 0;
        if (c == "-")
            line.left.emplace_back();
        else if (whole_text(c, column) && column >= 0 && column <= line.grid.w)
            line.left.emplace_back(column);
        else
            return std::nullopt;
    }
    return line;
}

// Builds the result in a copy and touches source and options only after the last glyph fits, so on
// false both are as they came in. An inked glyph needs a recorded column; an empty one within the
// range is kept without.
bool place_on_korva_grid(const KorvaLine& line, StrokeSource& source, ImportOptions& options) {
    std::vector<StrokeGlyph> placed;
    for (const StrokeGlyph& g : source.glyphs) {
        // With first code 32, code 65 is index 33 in left.
        const int index = code_of_unicode(line.encoding, g.code) - line.first_code;
        const bool inside = index >= 0 && index < static_cast<int>(line.left.size());
        const bool inked = std::any_of(g.strokes.begin(), g.strokes.end(), [](const auto& s) { return !s.empty(); });
        if (!inked) {
            // An empty glyph beyond the font's symbols (the space LibreCAD always has) stays out.
            if (inside) placed.push_back(g);
            continue;
        }
        if (!inside || !line.left[static_cast<std::size_t>(index)]) return false;
        placed.push_back(g);
        placed.back().left = *line.left[static_cast<std::size_t>(index)];
    }
    source.glyphs = std::move(placed);
    // The line's scale is LibreCAD units per grid unit; the importer is given the inverse, 0.5
    // becoming 2.
    options.known = KnownGrid{line.grid, 1 / line.scale, line.baseline};
    options.encoding = line.encoding;
    return true;
}

LffFont lff_of_set(const FontToWrite& font, const std::string& name, std::optional<double> baseline,
                   std::vector<std::string>& notes) {
    const SymbolFont& lead = font.lead();
    std::vector<FontMetrics> metrics;
    std::vector<SourceTable> sources;
    for (const FontPage& page : font.set->pages) {
        metrics.push_back(font_metrics(*page.font, {std::nullopt, baseline, false}));
        sources.push_back(read_source_metrics(*page.font));
    }
    // One mapping serves the whole set, so characters from different pages keep a common scale and
    // baseline.
    const Mapping m{scale_of(lead, metrics.front().baseline, sources.front().letter_height), metrics.front().baseline};
    // Only a font in a code page goes back onto its grid by the line, which counts its codes.
    const FontPage& only = font.page(0);
    const bool coded = font.set->pages.size() == 1 && !only.characters.base;
    KorvaLine line{{h_resolution(lead), v_resolution(lead)}, m.scale, m.baseline, only.characters.encoding,
                   get_u8(lead, hdr::FIRST_CODE), {}};

    LffFont out;
    std::vector<double> rooms;   // between a symbol's ink and the next one's, in LibreCAD units
    for (const GlyphToWrite& glyph : font.glyphs) {
        const SymbolFont& f = font.font(glyph);
        const auto i = static_cast<std::size_t>(glyph.index);
        const std::string symbol = font.page_prefix(glyph) + "symbol " + std::to_string(i);
        const SymbolStrokes strokes = symbol_strokes(f, glyph.index);
        const std::optional<GridRect> box = ink_box(strokes);
        // Added before a symbol can be skipped: the place in left stands for the symbol's index,
        // and a missing slot would move the later ones.
        line.left.emplace_back();
        if (glyph.character == 0) {
            if (box)
                notes.push_back(symbol + " (code " + std::to_string(glyph.code) + ") " + font.without_character(glyph) +
                                ": left out");
            continue;
        }
        LffGlyph g;
        g.code = glyph.character;
        if (box) {
            // x = 0 where the source's advance starts (its left bearing kept), else at the ink.
            const GlyphMetrics& own = metrics[glyph.page].symbols[i];
            // The bearing must lie within 0 to the grid width, the range korva_line_of accepts for
            // a column.
            const bool bearing = own.from_source && own.left >= 0 && own.left <= h_resolution(f);
            const int origin = bearing ? static_cast<int>(own.left) : box->left;
            g.polylines = polylines_of(strokes, m, origin);
            line.left.back() = origin;
            // A LibreCAD glyph's own room, exact; else what the advance leaves after the ink.
            const auto& kept = sources[glyph.page].symbols[i];
            // A kept room is in LibreCAD units already; the other is scaled. Advance 20, origin 4
            // and right edge 20 leave 20 - 16 = 4 grid units, 2 at scale 0.5.
            rooms.push_back(six_digits(kept && kept->room ? *kept->room : (own.advance - (box->right - origin)) * m.scale));
        }
        if (strokes.odd_controls > 0)
            notes.push_back(symbol + ": " + std::to_string(strokes.odd_controls) +
                            " control word(s) the format does not know lift the pen");
        out.glyphs.push_back(std::move(g));
    }

    const double letter_spacing = median(rooms);
    const auto off = std::count_if(rooms.begin(), rooms.end(), [&](double r) { return std::fabs(r - letter_spacing) > 1e-6; });
    if (off > 0)
        notes.push_back(std::to_string(off) + " of " + std::to_string(rooms.size()) +
                        " symbols have their own room after the ink; LibreCAD sets every one " +
                        lff_number_text(letter_spacing) + " after it");
    const GlyphToWrite* space = font.glyph_of(U' ');
    const auto& kept_space = space ? sources[space->page].symbols[static_cast<std::size_t>(space->index)] : std::nullopt;
    // All three cases are in grid units, as the header multiplies by the scale: a kept 6.75 at
    // scale 0.5 is 13.5 here and 6.75 again there.
    const double word_space = kept_space && kept_space->room ? *kept_space->room / m.scale   // LibreCAD's own
                              : space ? metrics[space->page].symbols[static_cast<std::size_t>(space->index)].advance
                                      : metrics.front().word_space;
    out.header = {{"Format", "LibreCAD Font 1"},
                  {"Creator", "Korva"},
                  {"Version", "1"},
                  {"Name", name},
                  {"Encoding", "UTF-8"},
                  {"LetterSpacing", lff_number_text(letter_spacing)},
                  {"WordSpacing", lff_number_text(six_digits(word_space * m.scale))},
                  {"LineSpacingFactor", "1"}};
    if (coded) out.header.emplace_back(KORVA_LINE_KEY, korva_line_text(line));
    return out;
}

LffFont lff_of_font(const SymbolFont& f, const std::string& name, Encoding encoding, std::optional<double> baseline,
                    std::vector<std::string>& notes) {
    const FontSet set = set_of_font(f, encoding);
    return lff_of_set(font_to_write(set), name, baseline, notes);
}
