/*
 * Reads an SVG font into stroke glyphs with kerning, and writes a set of symbol fonts as an SVG
 * font. Reading works on a list of elements with their depths: the units per em are settled first,
 * because the coordinate bound and the curve tolerance derive from them, then the glyphs are read,
 * and last the kerning, which is resolved against the characters those glyphs have. The helpers
 * set only a fault's message, and read_svg_font adds the place from the element's offset. Writing
 * moves each symbol to its left edge and the baseline, and records which characters got a glyph,
 * so that kerning names no others.
 */
#include "formats/svgfont/svg_font.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <set>

#include "formats/common/glyph_metrics.h"
#include "formats/common/font_measures.h"
#include "formats/common/font_record.h"
#include "formats/common/font_to_write.h"
#include "formats/common/printable_text.h"
#include "formats/common/source_metrics.h"
#include "formats/svgfont/svg_kerning.h"
#include "formats/svgfont/svg_path.h"
#include "formats/common/symbol_strokes.h"
#include "formats/svgfont/xml_reader.h"
#include "formats/common/decimal.h"

namespace {

// The whole text must be one finite number once outer spaces and a leading plus are off: " +12 "
// gives 12, while "12px" fails because the parse stops before the end.
bool number_of(const std::string& text, double& out) {
    std::size_t from = 0;
    while (from < text.size() && text[from] == ' ') ++from;
    if (from < text.size() && text[from] == '+') ++from;
    std::size_t to = text.size();
    while (to > from && text[to - 1] == ' ') --to;
    const auto [end, ec] = decimal::from_chars(text.data() + from, text.data() + to, out);
    return ec == std::errc() && end == text.data() + to && std::isfinite(out);
}

// An optional number attribute; false when it is there but no number.
bool number_attribute(const XmlElement& e, const char* key, std::optional<double>& out, TextError& error) {
    const std::string* text = e.attribute(key);
    // An absent attribute leaves out as it was, so an empty optional stays empty and a value found
    // earlier survives.
    if (text == nullptr) return true;
    double v = 0;
    if (!number_of(*text, v)) {
        error.message = "<" + e.name + "> " + key + " \"" + *text + "\" is not a number";
        return false;
    }
    out = v;
    return true;
}

bool glyph_of(const XmlElement& e, double tolerance, std::optional<double> default_advance, StrokeGlyph& g,
              TextError& error) {
    // The name is settled before anything that can fail, since the messages for a bad path or a
    // point past the bound quote it.
    if (const std::string* name = e.attribute("glyph-name")) g.name = *name;
    std::u32string chars;
    if (const std::string* unicode = e.attribute("unicode")) {
        // Only a single character gives a code. A ligature such as "fi" gets none, but its text
        // can still become its name below.
        if (code_points_of(*unicode, chars) && chars.size() == 1) g.code = chars[0];
        if (g.name.empty()) g.name = printable(*unicode);   // a control character by its code point
    }
    std::optional<double> advance;
    if (!number_attribute(e, "horiz-adv-x", advance, error)) return false;
    // The glyph's own advance wins over the font's; with neither it stays empty.
    g.advance = advance ? advance : default_advance;
    const std::string* d = e.attribute("d");
    // A glyph without a path is valid, as a space is: it has an advance and no strokes.
    if (d == nullptr) return true;
    std::vector<PathPolyline> lines;
    std::string problem;
    if (!read_svg_path(*d, tolerance, lines, problem)) {
        error.message = "glyph \"" + g.name + "\": " + problem;
        return false;
    }
    for (PathPolyline& line : lines) g.strokes.push_back(std::move(line.points));
    return true;
}

// At most three decimals, without trailing zeros: 12.5 gives "12.5" and 3 gives "3".
std::string number_text(double v) {
    char text[32];
    if (std::abs(v) >= 1e15) {   // only a refused input's number: past what a whole number text holds
        std::snprintf(text, sizeof text, "%g", v);
        return text;
    }
    // Values within 1e-9 of a whole number are written as that number, so the small errors of
    // arithmetic leave no decimals behind. The size test above keeps the conversion to long long
    // in range.
    if (std::abs(v - std::round(v)) < 1e-9) return std::to_string(static_cast<long long>(std::llround(v)));
    std::snprintf(text, sizeof text, "%.3f", v);
    // The text has a decimal point here, which stops the stripping before it reaches the whole
    // part: 10.0004 becomes "10.000", then "10.", then "10".
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

// How far from the origin the font's numbers may lie.
struct Bound {
    // The limit itself. The test in past allows one unit more and is a negated comparison, so a
    // NaN counts as past too.
    double units = 0;
    // An em of 1000 gives 100000 units; an em of 2 would give 200 and is raised to 1000; an em of
    // 1e6 would give 1e8 and is cut to 1e7.
    explicit Bound(double units_per_em)
        : units(std::clamp(SVG_MAX_COORDINATE_EMS * units_per_em, SVG_LEAST_BOUND, SVG_MOST_BOUND)) {}
    // A point at the bound rounded onto a grid and written again by to-svgfont lies up to
    // about half a unit past it, and still reads.
    bool past(double v) const { return !(std::abs(v) <= units + 1); }
    std::string beyond() const { return ", which lies beyond " + number_text(units) + " units of the origin"; }
};

// false with a message naming the glyph when its advance or a point of its drawing lies
// past the bound.
bool within(const StrokeGlyph& g, const Bound& bound, TextError& error) {
    // An empty advance has nothing to check. One inherited from the font has already passed the
    // same test in read_svg_font.
    if (g.advance && bound.past(*g.advance)) {
        error.message = "glyph \"" + g.name + "\": horiz-adv-x is " + number_text(*g.advance) + bound.beyond();
        return false;
    }
    for (const auto& stroke : g.strokes)
        for (const StrokeVertex& v : stroke)
            for (const double c : {v.x, v.y})
                if (bound.past(c)) {
                    error.message = "glyph \"" + g.name + "\": the path has the coordinate " + number_text(c) +
                                    bound.beyond();
                    return false;
                }
    return true;
}

// One <hkern>'s pairs into the source; false with the fault.
bool hkern_of(const XmlElement& e, const Bound& bound, const FontCharacters& font, StrokeSource& out,
              TextError& error) {
    // Kept optional to tell a missing k, which is a fault, from a k of 0, which is accepted.
    std::optional<double> k;
    if (!number_attribute(e, "k", k, error)) return false;
    if (!k) {
        error.message = "<hkern> has no k";
        return false;
    }
    if (bound.past(*k)) {
        error.message = "<hkern> k is " + number_text(*k) + bound.beyond();
        return false;
    }
    // The characters of the font's glyphs are passed along to resolve the pair's sides, so this
    // may run only after all glyphs are read.
    return read_hkern(e, *k, font, out.kerning, error.message);
}

// Each character is replaced once as it is copied, so the ampersand of a new entity is not escaped
// again. Quotes are included because the results go into attributes in double quotes.
std::string escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// Printable ASCII stands for itself, escaped where XML needs it; the rest becomes a hexadecimal
// reference, so U+00E9 gives "&#xE9;" and the output does not depend on an encoding.
std::string character_text(char32_t c) {
    if (c >= 0x20 && c < 0x7F) return escaped(std::string(1, static_cast<char>(c)));
    char text[16];
    std::snprintf(text, sizeof text, "&#x%X;", static_cast<unsigned>(c));
    return text;
}

// At least four digits, more when needed: U+0041 gives "uni0041" and U+1F600 "uni1F600". Glyph
// elements and kerning_side both use it, so a pair named by glyph finds its glyph.
std::string glyph_name(char32_t c) {
    char text[16];
    std::snprintf(text, sizeof text, "uni%04X", static_cast<unsigned>(c));
    return text;
}

// One side of a pair: u1 or u2 names the character, but a comma separates their items
// and a space is trimmed off them, and readers take U+ forms for their characters one
// by one, so those two are named by their glyph's name (g1, g2).
std::string kerning_side(char side, char32_t c) {
    // A comma on the left side gives g1="uni002C".
    if (c == U',' || c == U' ') return std::string(" g") + side + "=\"" + glyph_name(c) + "\"";
    return std::string(" u") + side + "=\"" + character_text(c) + "\"";
}

// One <hkern> per pair between written glyphs, page by page: the pairs within the page,
// then those to characters of other pages; k closes the pair up by its units.
std::string hkern_text(const FontSet& set, const std::set<char32_t>& written) {
    std::string out;
    auto pair = [&](char32_t left, char32_t right, double adjust) {
        // A pair is dropped if either character got no glyph, since its element would name
        // something the font lacks.
        if (written.count(left) == 0 || written.count(right) == 0) return;
        // The sign turns over: adjust moves the glyphs apart when positive, k draws them together,
        // so an adjust of -2 is written as k="2".
        out += "<hkern" + kerning_side('1', left) + kerning_side('2', right) + " k=\"" + number_text(-adjust) +
               "\"/>\n";
    };
    for (const FontPage& page : set.pages) {
        for (const CodeKerning& k : page.record.kerning)
            pair(character_of_code(page.characters, k.left), character_of_code(page.characters, k.right), k.adjust);
        // Across pages only the left side is a code of this page; the right side is already a
        // character and needs no lookup.
        for (const KerningAcross& k : page.record.kerning_across)
            pair(character_of_code(page.characters, k.left), k.right, k.adjust);
    }
    return out;
}

// Builds the path data in grid units; the result is empty when the symbol has neither strokes nor
// blocks, and the caller then writes no d. A stroke must hold at least one point, as its first is
// read unasked.
std::string path_of(const SymbolStrokes& s, double left, double baseline) {
    std::string d;
    // With the left edge at 10.5 and the baseline at 4, the point 12, 9 becomes "1.5 5".
    auto at = [&](int x, int y) { return number_text(x - left) + " " + number_text(y - baseline); };
    for (const Polyline& line : s.strokes) {
        d += (d.empty() ? "M " : " M ") + at(line[0].x, line[0].y);
        for (std::size_t i = 1; i < line.size(); ++i) d += " L " + at(line[i].x, line[i].y);
        // A move alone draws nothing, so a single point gets a line to itself, as in "M 3 4 L 3
        // 4".
        if (line.size() == 1) d += " L " + at(line[0].x, line[0].y);   // a dot
    }
    // Three sides are drawn from the bottom left corner, and Z closes the fourth.
    for (const GridRect& r : s.blocks)
        d += (d.empty() ? "M " : " M ") + at(r.left, r.bottom) + " L " + at(r.right, r.bottom) + " L " +
             at(r.right, r.top) + " L " + at(r.left, r.top) + " Z";
    return d;
}

}  // namespace

bool read_svg_font(std::string_view text, StrokeSource& out, TextError& error) {
    // Cleared at the start, but filled as reading goes on: after a false result it may hold part
    // of the font.
    out = {};
    std::vector<XmlElement> elements;
    if (!read_xml(text, elements, error)) return false;
    std::size_t font = 0;
    while (font < elements.size() && elements[font].name != "font") ++font;
    if (font == elements.size()) {
        error = {1, 1, "no <font> element"};
        return false;
    }
    const XmlElement& f = elements[font];
    std::optional<double> default_advance, units;
    if (!number_attribute(f, "horiz-adv-x", default_advance, error)) {
        locate(text, f.offset, error);
        return false;
    }
    // The font's descendants are the run of deeper elements right after it, so the first element
    // at its own depth or above ends the range. A second font lies outside it.
    std::size_t end = font + 1;
    while (end < elements.size() && elements[end].depth > f.depth) ++end;
    // This needs a pass of its own, because a font-face may stand after glyphs whose curves
    // already need the em. If several give units-per-em, the last one counts.
    for (std::size_t i = font + 1; i < end; ++i)
        if (elements[i].name == "font-face" && !number_attribute(elements[i], "units-per-em", units, error)) {
            locate(text, elements[i].offset, error);
            return false;
        }
    // Zero and negative values are treated like a missing one, so the bound and the tolerance are
    // derived from a positive em.
    out.units_per_em = units && *units > 0 ? *units : 1000;   // the SVG default
    const Bound bound(out.units_per_em);
    // Tested once here, so a bad default is reported at the font element and not at the first
    // glyph that inherits it.
    if (default_advance && bound.past(*default_advance)) {
        error.message = "<font> horiz-adv-x is " + number_text(*default_advance) + bound.beyond();
        locate(text, f.offset, error);
        return false;
    }
    out.rounded = true;
    // For an em of 1000 this is 1 unit.
    const double tolerance = out.units_per_em * SVG_CURVE_TOLERANCE_OF_EM;
    std::size_t points = 0;
    for (std::size_t i = font + 1; i < end; ++i) {
        // Only direct children of the font count; a glyph nested deeper is passed over.
        if (elements[i].name != "glyph" || elements[i].depth != f.depth + 1) continue;
        StrokeGlyph g;
        if (!glyph_of(elements[i], tolerance, default_advance, g, error)) {
            locate(text, elements[i].offset, error);
            return false;
        }
        if (!within(g, bound, error)) {
            locate(text, elements[i].offset, error);
            return false;
        }
        // The total runs over all glyphs and is tested after each one, so reading stops at the
        // glyph that takes it past the limit.
        for (const auto& stroke : g.strokes) points += stroke.size();
        if (points > SVG_FONT_MAX_POINTS) {
            error.message = "the glyphs hold more than " + std::to_string(SVG_FONT_MAX_POINTS) + " points";
            locate(text, elements[i].offset, error);
            return false;
        }
        out.glyphs.push_back(std::move(g));
    }
    // Gathered once all glyphs are in, so an hkern placed before its glyphs still finds them.
    // Glyphs without a code are left out, and of two glyphs with the same name the first keeps it.
    FontCharacters characters;
    for (const StrokeGlyph& g : out.glyphs)
        if (g.code != 0) {
            characters.characters.insert(g.code);
            if (!g.name.empty()) characters.by_name.try_emplace(g.name, g.code);
        }
    for (std::size_t i = font + 1; i < end; ++i) {
        if (elements[i].name != "hkern" || elements[i].depth != f.depth + 1) continue;
        if (!hkern_of(elements[i], bound, characters, out, error)) {
            locate(text, elements[i].offset, error);
            return false;
        }
    }
    return true;
}

std::string svg_font_of_set(const FontToWrite& font, std::optional<double> baseline, const std::string& family,
                            std::vector<std::string>& notes) {
    // One entry per page, in page order, as glyph.page indexes it below. The set needs at least
    // one page, because the first entry is read at once.
    std::vector<FontMetrics> metrics;
    for (const FontPage& page : font.set->pages) metrics.push_back(font_metrics(*page.font, {std::nullopt, baseline, false}));
    const SymbolFont& lead = font.lead();
    const FontMetrics& m = metrics.front();
    // A capital height of 21 grid units gives 21 / 0.6615, an em of about 31.746 units.
    const double em = capital_height(lead, m.baseline) / CAPITAL_HEIGHT_OF_EM;
    // The word space serves as the advance of both the font and the missing glyph.
    const std::string space = number_text(m.word_space);
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\">\n<defs>\n"
        "<font id=\"" + escaped(family) + "\" horiz-adv-x=\"" + space + "\">\n"
        "<font-face font-family=\"" + escaped(family) + "\" units-per-em=\"" +
        number_text(em) + "\" ascent=\"" + number_text(v_resolution(lead) - m.baseline) +
        "\" descent=\"" + number_text(-m.baseline) + "\"/>\n"
        "<missing-glyph horiz-adv-x=\"" + space + "\"/>\n";
    std::set<char32_t> written;   // characters with a glyph, which the kerning may name
    for (const GlyphToWrite& glyph : font.glyphs) {
        const char32_t c = glyph.character;
        const SymbolStrokes s = symbol_strokes(font.font(glyph), glyph.index);
        const std::string symbol = font.page_prefix(glyph) + "symbol " + std::to_string(glyph.index) + " (code " +
                                   std::to_string(glyph.code) + ")";
        const bool empty = s.strokes.empty() && s.blocks.empty();
        const GlyphMetrics& g = metrics[glyph.page].symbols[static_cast<std::size_t>(glyph.index)];
        // Without a character there is no unicode value to write. A note is made only if a drawing
        // is lost.
        if (c == 0) {
            if (!empty) notes.push_back(symbol + " " + font.without_character(glyph) + ": left out");
            continue;
        }
        // An empty symbol is still written if its advance came from the source or if it is the
        // space, since its width then matters.
        if (empty && !g.from_source && c != U' ') continue;   // no glyph: the missing glyph stands in
        if (!s.blocks.empty()) notes.push_back(symbol + ": a block is written as its outline");
        if (s.odd_controls > 0) notes.push_back(symbol + ": a control word the format lacks lifts the pen");
        // The left edge is the symbol's own, but the baseline is the first page's for every page,
        // so that all glyphs stand on one line.
        const std::string d = path_of(s, g.left, m.baseline);
        out += "<glyph unicode=\"" + character_text(c) + "\" glyph-name=\"" + glyph_name(c) + "\" horiz-adv-x=\"" +
               number_text(g.advance) + "\"" + (d.empty() ? "" : " d=\"" + d + "\"") + "/>\n";
        // Reached only by characters whose glyph element has just been written; skipped symbols
        // stay out of the kerning.
        written.insert(c);
    }
    // This has to wait for the end of the loop, since a pair may name a character of a later page.
    out += hkern_text(*font.set, written);
    out += "</font>\n</defs>\n</svg>\n";
    return out;
}

std::string svg_font_text(const SymbolFont& f, Encoding encoding, std::optional<double> baseline,
                          const std::string& family, std::vector<std::string>& notes) {
    // The set is kept in a local for the whole call, because svg_font_of_set reaches the pages
    // through font.set.
    const FontSet set = set_of_font(f, encoding);
    return svg_font_of_set(font_to_write(set), baseline, family, notes);
}
