// Where each character of a sheet or a text line goes.
#include "fonttool/sheet.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "formats/common/printable_text.h"
#include "gk/text_font.h"

namespace {

// Pixels left free on all four sides of a sheet box, and of a text picture.
constexpr int PAD = 8;
constexpr int LABEL_GAP = 4;
constexpr std::size_t LABEL_CHARS = 7;   // "255:255"; longer for characters
constexpr int AUTO_GLYPH_PIXELS = 96;

// Without a given cell size the longer grid side comes to about AUTO_GLYPH_PIXELS, by a division
// rounded to nearest: a side of 36 gives 114 / 36 = 3, a side of 40 gives 116 / 40 = 2. Past 192
// the quotient is 0 and is raised to 1. Both sides must not be 0, which base_layout sees to.
int cell_of(const SheetStyle& style, int w, int h) {
    if (style.cell > 0) return style.cell;
    const int longest = std::max(w, h);
    return std::max(1, (AUTO_GLYPH_PIXELS + longest / 2) / longest);
}

// The pages share one grid: the first page's.
SheetLayout base_layout(const FontSet& set, const SheetStyle& style) {
    const SymbolFont& f = *set.pages.at(0).font;
    SheetLayout l;
    l.grid_w = std::max(h_resolution(f), 1);
    l.grid_h = std::max(v_resolution(f), 1);
    l.cell = cell_of(style, l.grid_w, l.grid_h);
    l.dots = style.dots;
    return l;
}

// Callers widen to long long before multiplying, so a size too large for int is refused here and
// not wrapped.
bool fits(long long width, long long height) { return width * height <= MAX_SHEET_PIXELS; }

// "index:code", or "index:U+HHHH" where the page's codes stand for characters of a
// Unicode base.
std::string label_of(const FontPage& page, int index, int code) {
    const char32_t c = page.characters.base ? character_of_code(page.characters, code) : 0;
    return std::to_string(index) + ":" + (c != 0 ? code_point_name(c) : std::to_string(code));
}

}  // namespace

// Grids reach 65535 nodes at 64 pixels, so sizes are measured before they are kept.
std::optional<SheetLayout> sheet_layout(const FontSet& set, const SheetStyle& style) {
    SheetLayout l = base_layout(set, style);
    std::size_t label_chars = LABEL_CHARS;
    for (std::size_t page = 0; page < set.pages.size(); ++page) {
        const SymbolFont& f = *set.pages[page].font;
        const int first = get_u8(f, hdr::FIRST_CODE);
        for (int i = 0; i < std::max(symbol_count(f), 0); ++i) {
            // Codes wrap within a byte: first code 250 and index 10 give code 4.
            const int code = (first + i) % 256;
            // The positions stay 0 in this pass, because the box size depends on the longest label
            // of all pages.
            l.placements.push_back({page, code, 0, 0, label_of(set.pages[page], i, code), 0, 0});
            label_chars = std::max(label_chars, l.placements.back().label.size());
        }
    }
    const int n = static_cast<int>(l.placements.size());
    // One pixel more than the cells take, for the closing grid line: 16 cells of 6 pixels need 97.
    const int glyph_w = l.grid_w * l.cell + 1, glyph_h = l.grid_h * l.cell + 1;
    const int box_w = std::max(glyph_w, static_cast<int>(label_chars) * gk::TEXT_GLYPH_W) + 2 * PAD;
    const int box_h = gk::TEXT_GLYPH_H + LABEL_GAP + glyph_h + 2 * PAD;
    // No more columns than symbols, yet at least one, so an empty font still gets a picture of one
    // box and the row count never divides by 0.
    const int columns = std::clamp(std::min(style.columns, n), 1, MAX_SYMBOLS);
    // Rounded up: 100 symbols in 16 columns take 7 rows.
    const int rows = std::max((n + columns - 1) / columns, 1);
    if (!fits(static_cast<long long>(columns) * box_w, static_cast<long long>(rows) * box_h)) return std::nullopt;
    l.width = columns * box_w;
    l.height = rows * box_h;
    for (int i = 0; i < n; ++i) {
        const int x = i % columns * box_w, y = i / columns * box_h;
        Placement& p = l.placements[static_cast<std::size_t>(i)];
        p.left = p.label_x = x + PAD;
        // The lowest grid row, since node (0, 0) is at the bottom left while picture rows count
        // downwards.
        p.bottom = y + PAD + gk::TEXT_GLYPH_H + LABEL_GAP + l.grid_h * l.cell;
        p.label_top = y + PAD;
    }
    return l;
}

std::optional<SheetLayout> text_layout(const FontSet& set, const std::vector<std::optional<GlyphPlace>>& text,
                                       const SheetStyle& style, const SetMetrics* metrics) {
    SheetLayout l = base_layout(set, style);
    l.grid = false;
    if (!metrics) {
        const int advance = l.grid_w * l.cell;   // the kit's advance: the character width
        if (!fits(2 * PAD + static_cast<long long>(text.size()) * advance + 1, 2 * PAD + l.grid_h * l.cell + 1))
            return std::nullopt;
        l.width = 2 * PAD + static_cast<int>(text.size()) * advance + 1;
        l.height = 2 * PAD + l.grid_h * l.cell + 1;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // A character without a place keeps its advance as an entry with code -1, which draws
            // nothing.
            const GlyphPlace place = text[i].value_or(GlyphPlace{0, -1});
            l.placements.push_back({place.page, place.code, PAD + static_cast<int>(i) * advance,
                                    PAD + l.grid_h * l.cell, "", 0, 0});
        }
        return l;
    }
    // Each symbol's grid column 0, in grid units along the line; the picture starts at
    // the leftmost grid and ends at the rightmost, so every symbol's grid is in it.
    const double word_space = metrics->of_page(measured_page(set)).word_space;
    std::vector<std::pair<GlyphPlace, double>> origins;
    double pen = 0, low = 0, high = 0;
    std::optional<GlyphPlace> before;   // for the kerning
    for (const std::optional<GlyphPlace>& place : text) {
        if (before && place) pen += metrics->kerning(*before, *place);
        // Set for missing characters too, so that no kerning is applied across one.
        before = place;
        const GlyphMetrics* m = place ? metrics->of(*place) : nullptr;
        if (!m) {
            pen += word_space;
            continue;
        }
        // The pen marks where the symbol's measured left edge goes, so column 0 lies m->left
        // before it: pen 10 and left 2 put it at 8. A first symbol with left 3 starts at -3, and
        // low then shifts the whole line right by 3.
        origins.push_back({*place, pen - m->left});
        low = std::min(low, pen - m->left);
        high = std::max(high, pen - m->left + l.grid_w);
        pen += m->advance;
    }
    // Word spaces at the end of the line count in the width as well.
    high = std::max(high, pen);
    const double span = (high - low) * l.cell;
    // The span cut to a whole number plus 2 is never less than its ceiling plus 1, so the width
    // kept below cannot exceed the one tested here.
    if (!fits(2 * PAD + static_cast<long long>(span) + 2, 2 * PAD + l.grid_h * l.cell + 1)) return std::nullopt;
    l.width = 2 * PAD + static_cast<int>(std::ceil(span)) + 1;
    l.height = 2 * PAD + l.grid_h * l.cell + 1;
    for (const auto& [place, x] : origins)
        l.placements.push_back({place.page, place.code, PAD + static_cast<int>(std::lround((x - low) * l.cell)),
                                PAD + l.grid_h * l.cell, "", 0, 0});
    return l;
}
