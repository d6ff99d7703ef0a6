/*
 * Parses the text of a LibreCAD font into an LffFont, leaving references undrawn and arcs as
 * bulges. read_lff takes the text line by line: those starting with # go to the header, and a line
 * starting with [ opens a glyph whose body read_body_line and read_vertex fill. Body lines and
 * vertices that cannot be read become notes and reading goes on. UTF-16 text, a text without a
 * glyph line, and a coordinate or arc beyond LFF_MAX_COORDINATE end it with an error. Header
 * values stay text until lff_header_value or lff_header_number looks them up.
 */
#include <algorithm>
#include <charconv>
#include <cctype>
#include <cmath>

#include "formats/lff/lff.h"
#include "formats/lff/lff_glyphs.h"
#include "formats/common/printable_text.h"
#include "formats/common/text_lines.h"
#include "formats/common/decimal.h"

namespace {

// The result is a view into s and lives no longer than the text behind it. Once one character to
// keep is found, the search from the end finds one too, so the length is at least 1.
std::string_view trimmed(std::string_view s) {
    const std::size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// out is written only on success: read_vertex sets the bulge to 0 first and relies on it staying
// so when the field fails.
bool number_within(std::string_view field, double limit, double& out) {
    double value = 0;
    if (!lff_number_of(field, value) || std::fabs(value) > limit) return false;
    out = value;
    return true;
}

// A code point written in hex, as after "[" or "C".
bool code_of(std::string_view hex, char32_t& out) {
    unsigned long value = 0;
    const char* end = hex.data() + hex.size();
    const auto [stop, ec] = std::from_chars(hex.data(), end, value, 16);
    // from_chars takes no sign, blank or 0x here and stops at the first character that is no hex
    // digit, so stop must be the end: "0041" gives 65, "41 " fails.
    if (hex.empty() || hex.size() > 6 || ec != std::errc() || stop != end || value > LFF_MAX_CODE)
        return false;
    out = static_cast<char32_t>(value);
    return true;
}


// The text must start with #. It is split at its first colon, so later colons stay in the value. A
// key given twice is stored twice, and the lookup picks between them.
void read_header_line(std::string_view text, LffFont& font) {
    const std::string_view rest = text.substr(1);
    const std::size_t colon = rest.find(':');
    if (colon == std::string_view::npos) return;   // a comment
    const std::string_view key = trimmed(rest.substr(0, colon));
    if (key.empty()) return;
    font.header.emplace_back(std::string(key), std::string(trimmed(rest.substr(colon + 1))));
}

std::string bound_text() { return std::to_string(static_cast<int>(LFF_MAX_COORDINATE)); }

// How far from the origin the arc from p to q may reach: it lies within half the chord
// of the chord's middle, or the bulge's height past it for more than a half turn.
double arc_reach(const LffVertex& p, const LffVertex& q) {
    // An upper bound, not the exact reach: from (0,0) to (10,0) with bulge 2 the middle is 5 out
    // and the half chord 5, giving 5 + 5 * 2 = 15.
    const double half_chord = std::hypot(q.x - p.x, q.y - p.y) / 2;
    return std::hypot((p.x + q.x) / 2, (p.y + q.y) / 2) + half_chord * std::max(1.0, std::fabs(q.bulge));
}

// left_out drops the one vertex and the polyline goes on without it; refused ends the reading of
// the whole font.
enum class Vertex { kept, left_out, refused };

// One vertex "x,y" or "x,y,A<bulge>": left out (with a note) where LibreCAD leaves it
// out, refused past the coordinates' bound.
Vertex read_vertex(std::string_view text, int line, int column, char32_t code, LffVertex& v, LffNotes& notes,
                   TextError& error) {
    const auto fields = lff_parts_of(text, ',', column);
    if (fields.size() < 2 || !lff_number_of(fields[0].first, v.x) || !lff_number_of(fields[1].first, v.y)) {
        notes.add({line, column, "vertex \"" + std::string(text) + "\" is not two numbers: left out"});
        return Vertex::left_out;
    }
    for (std::size_t i = 0; i < 2; ++i)
        if (std::fabs(i == 0 ? v.x : v.y) > LFF_MAX_COORDINATE) {
            refuse(error, TextError{line, fields[i].second,
                                    "glyph " + code_point_name(code) + ": coordinate " +
                                        std::string(trimmed(fields[i].first)) + " lies beyond " + bound_text() +
                                        " units of the origin: refused"});
            return Vertex::refused;
        }
    v.bulge = 0;
    // lff_parts_of yields no empty field, so front() has a character to read. A fourth field makes
    // even a good bulge ignored, and the vertex stays with bulge 0.
    if (fields.size() == 3 && fields[2].first.front() == 'A' &&
        number_within(fields[2].first.substr(1), LFF_MAX_BULGE, v.bulge))
        return Vertex::kept;
    // Field columns count from the line's start, so taking off the vertex's own column gives the
    // offset in text: for "1,2,B3" at column 5 the third field is at 9, and 9 - 5 = 4 leaves "B3".
    if (fields.size() > 2)
        notes.add({line, fields[2].second, "\"" + std::string(text.substr(fields[2].second - column)) +
                                               "\" after the coordinates is no bulge: ignored"});
    return Vertex::kept;
}

// false with the error when a coordinate is refused.
bool read_body_line(const TextLine& l, LffGlyph& glyph, LffNotes& notes, TextError& error) {
    if (l.text.front() == 'C') {
        char32_t code = 0;
        if (code_of(l.text.substr(1), code))
            glyph.references.push_back(code);
        else
            notes.add({l.number, 2, "\"" + std::string(l.text) + "\" names no glyph: left out"});
        return true;
    }
    if (l.text.front() == '#') {
        notes.add({l.number, 1, "a comment inside a glyph: left out"});
        return true;
    }
    LffPolyline polyline;
    for (const auto& [text, column] : lff_parts_of(l.text, ';', 1)) {
        LffVertex v;
        const Vertex read = read_vertex(text, l.number, column, glyph.code, v, notes, error);
        if (read == Vertex::refused) return false;
        if (read != Vertex::kept) continue;
        // Two ends within the bound can still have an arc that swings past it. The arc starts at
        // the last vertex kept, which need not be the one written before it; a first vertex has
        // nothing to arc from, so its bulge is not checked.
        if (!polyline.empty() && v.bulge != 0 && arc_reach(polyline.back(), v) > LFF_MAX_COORDINATE)
            return refuse(error, TextError{l.number, column,
                                           "glyph " + code_point_name(glyph.code) + ": the arc ending here reaches " +
                                               std::to_string(std::lround(arc_reach(polyline.back(), v))) +
                                               " units from the origin, beyond " + bound_text() + ": refused"});
        polyline.push_back(v);
    }
    // Counts the vertices kept, so a line written with two can fall short when one was left out.
    if (polyline.size() >= 2)
        glyph.polylines.push_back(std::move(polyline));
    else
        notes.add({l.number, 1, "a polyline needs two vertices: left out"});
    return true;
}

}  // namespace

bool lff_number_of(std::string_view field, double& out) {
    field = trimmed(field);
    const char* end = field.data() + field.size();
    double value = 0;
    const auto [stop, ec] = decimal::from_chars(field.data(), end, value);
    // The whole field must be the number, so "1.5x" fails, and infinities and NaN are turned away,
    // which lets callers compare the value with a limit.
    if (field.empty() || ec != std::errc() || stop != end || !std::isfinite(value)) return false;
    out = value;
    return true;
}

// Empty parts are skipped but still count towards the columns: "1,,2" at column 5 gives "1" at 5
// and "2" at 8. The parts are views into s.
std::vector<std::pair<std::string_view, int>> lff_parts_of(std::string_view s, char separator, int column) {
    std::vector<std::pair<std::string_view, int>> out;
    std::size_t start = 0;
    while (start <= s.size()) {
        const std::size_t end = std::min(s.find(separator, start), s.size());
        if (end > start) out.emplace_back(s.substr(start, end - start), column + static_cast<int>(start));
        start = end + 1;
    }
    return out;
}

// Bounds what a badly damaged font can pile up: past KEPT notes only their number grows, which
// read_librecad_font reports as one last note.
void LffNotes::add(TextError note) {
    if (kept.size() < KEPT)
        kept.push_back(std::move(note));
    else
        ++more;
}

bool read_lff(std::string_view text, LffFont& out, LffNotes& notes, TextError& error) {
    out = {};
    notes = {};
    if (utf16_marked(text)) return refuse(error, TextError{1, 1, UTF16_REFUSAL});
    const std::vector<TextLine> lines = text_lines(text.substr(utf8_mark_size(text)));
    bool any_glyph_line = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TextLine& l = lines[i];
        if (l.text.empty()) continue;
        if (l.text.front() == '#') {
            read_header_line(l.text, out);
            continue;
        }
        if (l.text.front() != '[') {
            notes.add({l.number, 1, "a line outside any glyph: left out"});
            continue;
        }
        // Set before the code is read, so a font whose glyphs all lack a readable code still
        // succeeds, with notes and no glyphs.
        any_glyph_line = true;
        const std::size_t close = l.text.find(']');
        // Without a closing bracket hex is empty, which code_of turns down. Otherwise "[0041]" and
        // "[#0041]" both give "0041".
        std::string_view hex = l.text.substr(1, close == std::string_view::npos ? 0 : close - 1);
        if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
        LffGlyph glyph;
        glyph.line = l.number;
        const bool named = code_of(hex, glyph.code);
        if (!named) notes.add({l.number, 2, "no code point in \"" + std::string(l.text) + "\": glyph left out"});
        // The body runs to the next empty line or the end of the text. The lines of a glyph
        // without a code are passed over here too, or the outer loop would take them for header
        // lines or lines outside any glyph.
        for (; i + 1 < lines.size() && !lines[i + 1].text.empty(); ++i)
            if (named && !read_body_line(lines[i + 1], glyph, notes, error)) return false;
        if (named) out.glyphs.push_back(std::move(glyph));
    }
    if (!any_glyph_line) return refuse(error, TextError{1, 1, "no glyph line \"[hhhh]\": not a LibreCAD font"});
    return true;
}

std::string lff_header_value(const LffFont& font, std::string_view key) {
    const auto same = [&](const std::pair<std::string, std::string>& entry) {
        // With both ends given, std::equal also compares the lengths, so a key does not match one
        // it merely begins. tolower needs the cast, as a negative char is undefined for it.
        return std::equal(entry.first.begin(), entry.first.end(), key.begin(), key.end(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    };
    // The last one counts, as in LibreCAD.
    const auto it = std::find_if(font.header.rbegin(), font.header.rend(), same);
    // A missing key and one with nothing after its colon look the same to the caller.
    return it == font.header.rend() ? std::string() : it->second;
}

double lff_header_number(const LffFont& font, std::string_view key, double fallback) {
    double value = 0;
    // A missing key, text that is no number and a value past the bound all give the fallback. The
    // string looked up lasts until the end of this expression, long enough for the view of it.
    return number_within(lff_header_value(font, key), LFF_MAX_COORDINATE, value) ? value : fallback;
}
