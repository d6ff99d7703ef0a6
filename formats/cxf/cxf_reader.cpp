/*
 * Parses CXF text into an LffFont in one pass over its lines. read_cxf keeps the state: while
 * Reader's glyph pointer is set, lines go to body, which adds segments and arcs to that glyph;
 * while it is null, lines are read as headers or glyph lines. Problems fall into two kinds: a
 * note, after which reading goes on without the line, and a fault, which fills error and refuses
 * the whole font.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "formats/cxf/cxf.h"
#include "formats/common/text_lines.h"

namespace {

std::string_view trimmed(std::string_view s) {
    const std::size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

bool is_hex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// The first UTF-8 character of s, or 0.
char32_t first_utf8(std::string_view s) {
    if (s.empty()) return 0;
    const auto b = static_cast<unsigned char>(s[0]);
    // The lead byte tells how many bytes follow, or -1 where it cannot start a character.
    const int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0 || s.size() < static_cast<std::size_t>(extra) + 1) return 0;
    // The shift leaves just the lead byte's payload: C3 A9 has one byte to follow, so C3 & 1F = 3,
    // and 3 << 6 | 29 (hex) gives U+00E9.
    char32_t c = extra == 0 ? b : b & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        const auto t = static_cast<unsigned char>(s[static_cast<std::size_t>(i)]);
        if ((t & 0xC0) != 0x80) return 0;
        c = c << 6 | (t & 0x3F);
    }
    return c;
}

// The glyph's character as LibreCAD finds it: four hex digits anywhere on the line,
// else what stands between "[" and "]", else the character after "[".
char32_t glyph_code(std::string_view line, bool latin1) {
    // The search covers the whole line and comes first, so "[#00e9]" gives U+00E9, but "[A] face"
    // gives U+FACE and not A. The digits are checked before stoul, which therefore cannot throw.
    for (std::size_t i = 0; i + 4 <= line.size(); ++i)
        if (is_hex(line[i]) && is_hex(line[i + 1]) && is_hex(line[i + 2]) && is_hex(line[i + 3]))
            return static_cast<char32_t>(std::stoul(std::string(line.substr(i, 4)), nullptr, 16));
    if (line.size() < 2) return 0;
    return latin1 ? static_cast<unsigned char>(line[1]) : first_utf8(line.substr(1));
}

struct Reader {
    LffNotes& notes;
    TextError& error;
    // Points into the font's glyph vector, so it is set anew after each push_back and is null
    // between glyphs.
    LffGlyph* glyph = nullptr;

    bool fault(int line, int column, std::string message) { return refuse(error, {line, column, std::move(message)}); }

    // The numbers after the letter(s), at least count of them, each within the bound.
    bool numbers(const TextLine& l, std::size_t skip, std::size_t count, std::vector<double>& out, bool& ok) {
        // There are two results: false means the font is refused, while true with ok still false
        // means the line was noted and must be skipped by the caller.
        out.clear();
        ok = false;
        // Passing skip + 1 makes the reported columns count from the start of the line, not from
        // the cut text.
        const auto parts = lff_parts_of(l.text.substr(std::min(skip, l.text.size())), ',', static_cast<int>(skip) + 1);
        for (const auto& [text, column] : parts) {
            // Numbers beyond count are never looked at, so trailing extras neither fail nor draw a
            // note.
            if (out.size() == count) break;
            double v = 0;
            if (!lff_number_of(text, v)) {
                notes.add({l.number, column, "\"" + std::string(text) + "\" is no number: line left out"});
                return true;
            }
            if (std::fabs(v) > LFF_MAX_COORDINATE)
                return fault(l.number, column, "a coordinate past " + lff_number_text(LFF_MAX_COORDINATE));
            out.push_back(v);
        }
        if (out.size() < count) {
            notes.add({l.number, 1, "a line needs " + std::to_string(count) + " numbers: left out"});
            return true;
        }
        ok = true;
        return true;
    }

    // Appends a to the glyph, joined to the polyline it continues.
    void add(LffPolyline a) {
        auto& lines = glyph->polylines;
        // A dot stays a polyline of its own: it is neither joined to the one before nor continued
        // by the next segment.
        const bool dot = a.size() == 2 && a[0].x == a[1].x && a[0].y == a[1].y;
        if (!dot && !lines.empty()) {
            LffPolyline& last = lines.back();
            const bool last_dot = last.size() == 2 && last[0].x == last[1].x && last[0].y == last[1].y;
            if (!last_dot && std::fabs(last.back().x - a.front().x) < 1e-9 && std::fabs(last.back().y - a.front().y) < 1e-9) {
                // The shared point is skipped. No bulge goes with it, since an arc keeps its
                // bulges on the vertices after its first. "L 0,0,1,0" and "L 1,0,1,1" become one
                // polyline of three points.
                last.insert(last.end(), a.begin() + 1, a.end());
                return;
            }
        }
        lines.push_back(std::move(a));
    }

    bool body(const TextLine& l) {
        std::vector<double> v;
        bool ok = false;
        const std::string_view t = l.text;
        if (t.starts_with("L")) {
            if (!numbers(l, 2, 4, v, ok)) return false;
            if (ok) add({{v[0], v[1], 0}, {v[2], v[3], 0}});
            return true;
        }
        if (t.starts_with("A")) {
            if (!numbers(l, 2, 5, v, ok)) return false;
            if (!ok) return true;
            if (v[2] <= 0) {
                notes.add({l.number, 1, "an arc of no radius: left out"});
                return true;
            }
            // Measures the arc by its whole circle, so a short arc is refused too when only the
            // undrawn part reaches past the bound.
            if (std::max(std::fabs(v[0]), std::fabs(v[1])) + v[2] > LFF_MAX_COORDINATE)
                return fault(l.number, 3, "the arc reaches past " + lff_number_text(LFF_MAX_COORDINATE));
            const bool reversed = t.size() > 1 && t[1] == 'R';
            const double a1 = v[3] * std::numbers::pi / 180, a2 = v[4] * std::numbers::pi / 180;
            // remainder brings the difference into -180 to 180 degrees, and a negative or zero
            // result gains a full turn. From 350 to 10 the sweep is 20, from 0 to 270 it is -90
            // and then 270, and from 0 to 360 it is a full circle. For AR the angles are swapped
            // and the sign restored afterwards.
            double sweep = std::remainder(reversed ? a1 - a2 : a2 - a1, 2 * std::numbers::pi);
            if (sweep <= 1e-12) sweep += 2 * std::numbers::pi;
            if (reversed) sweep = -sweep;
            auto at = [&](double a) { return LffVertex{v[0] + v[2] * std::cos(a), v[1] + v[2] * std::sin(a), 0}; };
            // Pieces of at most a half turn, each one bulge.
            const int pieces = std::fabs(sweep) > std::numbers::pi ? 2 : 1;
            LffPolyline arc{at(a1)};
            for (int k = 1; k <= pieces; ++k) {
                LffVertex q = at(a1 + sweep * k / pieces);
                // A bulge is the tangent of a quarter of the piece's angle, negative when
                // clockwise: a half turn gives 1, a quarter turn about 0.414.
                q.bulge = std::tan(sweep / pieces / 4);
                arc.push_back(q);
            }
            add(std::move(arc));
            return true;
        }
        notes.add({l.number, 1, "a line that is no L or A: left out"});
        return true;
    }
};

}  // namespace

bool read_cxf(std::string_view text, LffFont& out, LffNotes& notes, TextError& error) {
    out = {};
    if (utf16_marked(text)) return refuse(error, {1, 1, UTF16_REFUSAL});
    text.remove_prefix(utf8_mark_size(text));
    Reader r{notes, error};
    bool latin1 = false;
    for (const TextLine& l : text_lines(text)) {
        if (l.text.empty()) {
            r.glyph = nullptr;   // a glyph ends at the first empty line
            continue;
        }
        // Inside a glyph even lines starting with "#" or "[" go to body, which notes them; just an
        // empty line ends the glyph.
        if (r.glyph) {
            if (!r.body(l)) return false;
            continue;
        }
        if (l.text.front() == '#') {
            const std::string_view rest = l.text.substr(1);
            const std::size_t colon = rest.find(':');
            if (colon == std::string_view::npos) continue;
            const std::string_view after = rest.substr(colon + 1);
            // The value stops at the next colon: "# Name: a: b" gives the value "a".
            const std::string key(trimmed(rest.substr(0, colon))), value(trimmed(after.substr(0, after.find(':'))));
            if (key.empty() || value.empty()) continue;
            out.header.emplace_back(key, value);
            std::string lower = value;
            std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
            // The encoding holds for the glyph lines after it, so it has to stand above them.
            if (key == "Encoding") latin1 = lower == "iso-8859-1" || lower == "latin1";
        } else if (l.text.front() == '[') {
            const char32_t code = glyph_code(l.text, latin1);
            if (code == 0) {
                notes.add({l.number, 2, "no character in the glyph line: glyph left out"});
                // With no glyph set, the body lines that follow are passed over without notes of
                // their own.
                continue;
            }
            out.glyphs.push_back({code, l.number, {}, {}});
            r.glyph = &out.glyphs.back();
        }
    }
    // LibreCAD keeps no empty letter.
    std::erase_if(out.glyphs, [](const LffGlyph& g) { return g.polylines.empty(); });
    if (out.glyphs.empty()) return refuse(error, {1, 1, "no glyph with a drawing: this is no CXF font"});
    return true;
}
