/*
 * Turns an LffFont into the text of an LFF font file, returned as one string with nothing written
 * to disk. write_lff puts out the header as padded comment lines, then each glyph after a blank
 * line: its code in brackets, its references, then one line per polyline. Numbers pass through
 * lff_number_text, so coordinates and bulges share one format.
 */
#include <array>
#include <charconv>

#include "formats/lff/lff.h"
#include "formats/common/decimal.h"
#include "formats/svgfont/xml_reader.h"

namespace {

constexpr std::size_t KEY_COLUMNS = 19;   // "# Key:" padded so values line up, as LibreCAD's fonts do

#include "formats/common/decimal.h"
std::string hex_text(char32_t code) {
    std::array<char, 8> buf{};
    const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), static_cast<unsigned long>(code), 16);
    std::string digits = ec == std::errc() ? std::string(buf.data(), end) : "0";
    // At least four digits: 0x41 gives "0041", while 0x1F600 keeps its five.
    return std::string(digits.size() < 4 ? 4 - digits.size() : 0, '0') + digits;
}

// The character itself after the code, for a reader's eye; nothing for controls.
std::string shown(char32_t c) {
    if (c <= 0x20 || (c >= 0x7F && c <= 0x9F)) return "";
    const std::string text = utf8_of(c);
    return text.empty() ? "" : " " + text;
}

std::string polyline_text(const LffPolyline& p) {
    std::string out;
    for (const LffVertex& v : p) {
        if (!out.empty()) out += ';';
        out += lff_number_text(v.x) + ',' + lff_number_text(v.y);
        // A straight vertex is written as x,y alone; the A field appears only for a non-zero
        // bulge.
        if (v.bulge != 0) out += ",A" + lff_number_text(v.bulge);
    }
    return out;
}

}  // namespace

std::string lff_number_text(double v) {
    std::array<char, 32> buf{};
    const auto [end, ec] = decimal::to_chars(buf.data(), buf.data() + buf.size(), v);
    return ec == std::errc() ? std::string(buf.data(), end) : "0";
}

std::string write_lff(const LffFont& font) {
    std::string out;
    for (const auto& [key, value] : font.header) {
        std::string head = key + ":";
        // "Author:" is padded to 19 columns; a key too long for that still gets one space before
        // its value.
        head.resize(std::max(head.size() + 1, KEY_COLUMNS), ' ');
        out += "# " + head + value + "\n";
    }
    for (const LffGlyph& g : font.glyphs) {
        out += "\n[" + hex_text(g.code) + "]" + shown(g.code) + "\n";
        for (const char32_t r : g.references) out += "C" + hex_text(r) + "\n";
        for (const LffPolyline& p : g.polylines) out += polyline_text(p) + "\n";
    }
    return out;
}
