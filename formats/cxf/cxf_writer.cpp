/*
 * Writes an LffFont as CXF text: padded header lines, then each drawn glyph as a blank line, its
 * glyph line and its segments.
 */
#include <array>
#include <charconv>

#include "formats/cxf/cxf.h"

namespace {

constexpr std::size_t KEY_COLUMNS = 20;

// "[x]" for printable ASCII, "[#hhhh]" for the rest, which LibreCAD and QCad both read.
std::string glyph_line(char32_t c) {
    if (c > 0x20 && c < 0x7F) return "[" + std::string(1, static_cast<char>(c)) + "]";
    std::array<char, 8> buf{};
    const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), static_cast<unsigned long>(c), 16);
    std::string digits(buf.data(), end);
    // Pads to four digits, so U+00E9 becomes "[#00e9]"; longer codes come out unshortened.
    return "[#" + std::string(digits.size() < 4 ? 4 - digits.size() : 0, '0') + digits + "]";
}

std::string point(const LffVertex& v) { return lff_number_text(v.x) + "," + lff_number_text(v.y); }

}  // namespace

std::string write_cxf(const LffFont& font) {
    std::string out;
    // The pair is a copy, so changing Format leaves the caller's header alone.
    for (auto [key, value] : font.header) {
        if (key == "Format") value = "QCad 2 Font";
        std::string head = key + ":";
        // Values line up after 20 columns, and a longer key still gets one space.
        head.resize(std::max(head.size() + 1, KEY_COLUMNS), ' ');
        out += "# " + head + value + "\n";
    }
    for (const LffGlyph& g : font.glyphs) {
        if (g.polylines.empty()) continue;   // LibreCAD keeps no empty letter; a space is WordSpacing
        // The blank line ends the glyph before, as the reader expects.
        out += "\n" + glyph_line(g.code) + "\n";
        for (const LffPolyline& p : g.polylines)
            for (std::size_t i = 1; i < p.size(); ++i) out += "L " + point(p[i - 1]) + "," + point(p[i]) + "\n";
    }
    return out;
}
