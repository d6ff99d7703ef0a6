/*
 * Reads the text of a LibreCAD font into header entries and glyphs, dropping what it cannot use.
 * read_lff walks the lines: those with "#" go to read_header_line, and one with "[" opens a glyph
 * whose following lines, up to an empty one, go to read_body_line and from there vertex by vertex
 * to read_vertex. Bad glyph data leaves a note with its line and column; the one failure is a text
 * without any "[" line. The header functions search the entries gathered this way.
 */
#include <algorithm>
#include <charconv>
#include <cctype>
#include <cmath>

#include "fonttool/lff.h"
#include "fonttool/text_lines.h"

namespace {

// The result points into the text behind s and lasts no longer than it.
std::string_view trimmed(std::string_view s) {
    const std::size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// Writes out only on success, so callers keep their preset value otherwise. The whole field must
// be the number: " 2.5 " passes, "2.5mm" and "+2.5" do not. from_chars also accepts "inf" and
// "nan", hence the isfinite test.
bool number_of(std::string_view field, double& out) {
    field = trimmed(field);
    const char* end = field.data() + field.size();
    double value = 0;
    const auto [stop, ec] = std::from_chars(field.data(), end, value);
    if (field.empty() || ec != std::errc() || stop != end || !std::isfinite(value) ||
        std::fabs(value) > LFF_MAX_COORDINATE)
        return false;
    out = value;
    return true;
}

// A code point written in hex, as after "[" or "C".
bool code_of(std::string_view hex, char32_t& out) {
    unsigned long value = 0;
    const char* end = hex.data() + hex.size();
    const auto [stop, ec] = std::from_chars(hex.data(), end, value, 16);
    // Six digits are the most, so "0000041" is refused whatever its value.
    if (hex.empty() || hex.size() > 6 || ec != std::errc() || stop != end || value > LFF_MAX_CODE)
        return false;
    out = static_cast<char32_t>(value);
    return true;
}

// The parts of s between separators, empty ones skipped as LibreCAD skips them, each
// with its column (1-based) in the line.
std::vector<std::pair<std::string_view, int>> parts_of(std::string_view s, char separator, int column) {
    // "1,2;;3,4" split at ";" from column 1 gives "1,2" at column 1 and "3,4" at column 6.
    std::vector<std::pair<std::string_view, int>> out;
    std::size_t start = 0;
    while (start <= s.size()) {
        const std::size_t end = std::min(s.find(separator, start), s.size());
        if (end > start) out.emplace_back(s.substr(start, end - start), column + static_cast<int>(start));
        start = end + 1;
    }
    return out;
}

// Splits at the first colon, so a value may hold colons itself. Repeated keys are all stored, in
// file order, which the lookup relies on.
void read_header_line(std::string_view text, LffFont& font) {
    const std::string_view rest = text.substr(1);
    const std::size_t colon = rest.find(':');
    if (colon == std::string_view::npos) return;   // a comment
    const std::string_view key = trimmed(rest.substr(0, colon));
    if (key.empty()) return;
    font.header.emplace_back(std::string(key), std::string(trimmed(rest.substr(colon + 1))));
}

// One vertex "x,y" or "x,y,A<bulge>"; false (with a note) when it is left out.
bool read_vertex(std::string_view text, int line, int column, LffVertex& v, LffNotes& notes) {
    // Empty fields vanish here, so "1,,2" reads as the vertex 1,2.
    const auto fields = parts_of(text, ',', column);
    if (fields.size() < 2 || !number_of(fields[0].first, v.x) || !number_of(fields[1].first, v.y)) {
        notes.add({line, column, "vertex \"" + std::string(text) + "\" is not two numbers: left out"});
        return false;
    }
    v.bulge = 0;
    // Counts as a bulge only as the last of exactly three fields; "1,2,A0.5,7" keeps its
    // coordinates but becomes a straight segment.
    if (fields.size() == 3 && fields[2].first.front() == 'A' && number_of(fields[2].first.substr(1), v.bulge))
        return true;
    if (fields.size() > 2)
        notes.add({line, fields[2].second, "\"" + std::string(text.substr(fields[2].second - column)) +
                                               "\" after the coordinates is no bulge: ignored"});
    return true;
}

// The line must not be empty. A vertex left out joins its neighbours directly: "0,0;x;4,0" still
// gives a line from 0,0 to 4,0.
void read_body_line(const TextLine& l, LffGlyph& glyph, LffNotes& notes) {
    if (l.text.front() == 'C') {
        char32_t code = 0;
        if (code_of(l.text.substr(1), code))
            glyph.references.push_back(code);
        else
            notes.add({l.number, 2, "\"" + std::string(l.text) + "\" names no glyph: left out"});
        return;
    }
    if (l.text.front() == '#') {
        notes.add({l.number, 1, "a comment inside a glyph: left out"});
        return;
    }
    LffPolyline polyline;
    for (const auto& [text, column] : parts_of(l.text, ';', 1)) {
        LffVertex v;
        if (read_vertex(text, l.number, column, v, notes)) polyline.push_back(v);
    }
    if (polyline.size() >= 2)
        glyph.polylines.push_back(std::move(polyline));
    else
        notes.add({l.number, 1, "a polyline needs two vertices: left out"});
}

}  // namespace

// Past KEPT notes only the count grows, which bounds the memory a badly broken font can take.
void LffNotes::add(TextError note) {
    if (kept.size() < KEPT)
        kept.push_back(std::move(note));
    else
        ++more;
}

bool read_lff(std::string_view text, LffFont& out, LffNotes& notes, TextError& error) {
    out = {};
    notes = {};
    const std::vector<TextLine> lines = text_lines(text);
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
        // Set before the code is read, so a font whose glyph lines all lack a usable code succeeds
        // with notes and no glyphs.
        any_glyph_line = true;
        const std::size_t close = l.text.find(']');
        // Without a "]" the code is empty, which code_of refuses.
        std::string_view hex = l.text.substr(1, close == std::string_view::npos ? 0 : close - 1);
        if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
        LffGlyph glyph;
        glyph.line = l.number;
        const bool named = code_of(hex, glyph.code);
        if (!named) notes.add({l.number, 2, "no code point in \"" + std::string(l.text) + "\": glyph left out"});
        // Moves i itself, so the outer loop never sees these lines. Those of an unnamed glyph are
        // skipped here too, or each would be noted as outside any glyph.
        for (; i + 1 < lines.size() && !lines[i + 1].text.empty(); ++i)
            if (named) read_body_line(lines[i + 1], glyph, notes);
        if (named) out.glyphs.push_back(std::move(glyph));
    }
    if (!any_glyph_line) return refuse(error, TextError{1, 1, "no glyph line \"[hhhh]\": not a LibreCAD font"});
    return true;
}

// Keys match in any letter case. A missing key and one with an empty value both give an empty
// string.
std::string lff_header_value(const LffFont& font, std::string_view key) {
    const auto same = [&](const std::pair<std::string, std::string>& entry) {
        return std::equal(entry.first.begin(), entry.first.end(), key.begin(), key.end(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    };
    // The last one counts, as in LibreCAD.
    const auto it = std::find_if(font.header.rbegin(), font.header.rend(), same);
    return it == font.header.rend() ? std::string() : it->second;
}

double lff_header_number(const LffFont& font, std::string_view key, double fallback) {
    double value = 0;
    return number_of(lff_header_value(font, key), value) ? value : fallback;
}
