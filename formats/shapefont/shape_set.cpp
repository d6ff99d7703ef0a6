/*
 * Gathers the characters of a font set into one shape font numbered by Unicode character.
 * shape_set_of first checks that the pages agree on grid and baseline row, because the shapes
 * share one unit and one header, then has symbol_shape write each character and builds the header
 * last. Characters too high for a shape number are counted by page and noted.
 */
#include "formats/shapefont/shape_set.h"

#include <cmath>

#include "formats/common/font_measures.h"
#include "formats/shapefont/shape_glyphs.h"

namespace {

constexpr char32_t LAST_SHAPE_CHARACTER = 0xFFFF;

std::string grid_text(const SymbolFont& f) {
    return std::to_string(h_resolution(f)) + " x " + std::to_string(v_resolution(f));
}

}  // namespace

bool shape_set_of(const FontSet& set, const std::string& name, std::optional<double> baseline, ShapeFont& out,
                  std::vector<std::string>& notes, std::string& error) {
    out = {};
    out.unifont = true;
    if (set.characters.empty()) return refuse(error, "the set holds no character");
    // Runs parallel to set.pages, so a character's place.page indexes both.
    std::vector<FontMetrics> metrics;
    for (const FontPage& p : set.pages) {
        metrics.push_back(font_metrics(*p.font, {std::nullopt, baseline, false}));
        const FontPage& first = set.pages.front();
        if (h_resolution(*p.font) != h_resolution(*first.font) || v_resolution(*p.font) != v_resolution(*first.font))
            return refuse(error, p.name + " is on a " + grid_text(*p.font) + " grid, " + first.name + " on " +
                                     grid_text(*first.font) + ": a shape font has one unit");
        // Compared after rounding, as symbol_shape uses them: 15.6 and 16.2 both stand on row 16.
        if (std::lround(metrics.back().baseline) != std::lround(metrics.front().baseline))
            return refuse(error, p.name + " stands on row " + std::to_string(std::lround(metrics.back().baseline)) +
                                     ", " + first.name + " on row " + std::to_string(std::lround(metrics.front().baseline)) +
                                     ": give --baseline ROW for them all");
    }
    std::vector<int> beyond(set.pages.size(), 0);
    int below = 0;
    out.shapes.emplace_back();
    for (const SetCharacter& c : set.characters) {
        const FontPage& page = set.pages[c.place.page];
        // Skipped before it is drawn, so it neither deepens below nor fails for its size.
        if (c.character > LAST_SHAPE_CHARACTER) {
            ++beyond[c.place.page];
            continue;
        }
        Shape s;
        // A place holds a code, while symbol_shape wants the position in the page: code 65 in a
        // page that starts at 32 is index 33.
        const int index = c.place.code - get_u8(*page.font, hdr::FIRST_CODE);
        if (!symbol_shape(*page.font, metrics[c.place.page], index, static_cast<int>(c.character), page.name + ": ", s,
                          below, notes, error))
            return false;
        out.shapes.push_back(std::move(s));
    }
    for (std::size_t i = 0; i < set.pages.size(); ++i)
        if (beyond[i] > 0)
            notes.push_back(set.pages[i].name + ": " + std::to_string(beyond[i]) +
                            " character(s) past U+FFFF, beyond a shape's number: left out");
    const SymbolFont& first = *set.pages.front().font;
    const int base = static_cast<int>(std::lround(metrics.front().baseline));
    // No encoding is kept, as the shape numbers are the characters themselves.
    out.shapes.front() = header_shape(name, {{h_resolution(first), v_resolution(first)}, base, std::nullopt},
                                      capital_height(first, metrics.front().baseline), below, true);
    return true;
}
