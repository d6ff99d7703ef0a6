#include <array>
#include <charconv>

#include "formats/lff/lff.h"
#include "formats/common/decimal.h"

namespace {

constexpr std::size_t KEY_COLUMNS = 19;   // "# Key:" padded so values line up, as LibreCAD's fonts do

std::string number_text(double v) {
    std::array<char, 32> buf{};
    const auto [end, ec] = decimal::to_chars(buf.data(), buf.data() + buf.size(), v);
    return ec == std::errc() ? std::string(buf.data(), end) : "0";
}

std::string hex_text(char32_t code) {
    std::array<char, 8> buf{};
    const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), static_cast<unsigned long>(code), 16);
    std::string digits = ec == std::errc() ? std::string(buf.data(), end) : "0";
    return std::string(digits.size() < 4 ? 4 - digits.size() : 0, '0') + digits;
}

// The character itself after the code, for a reader's eye; nothing for controls and
// what UTF-8 cannot hold.
std::string shown(char32_t c) {
    if (c <= 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0xD800 && c <= 0xDFFF) || c > LFF_MAX_CODE) return "";
    std::string out = " ";
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::string polyline_text(const LffPolyline& p) {
    std::string out;
    for (const LffVertex& v : p) {
        if (!out.empty()) out += ';';
        out += number_text(v.x) + ',' + number_text(v.y);
        if (v.bulge != 0) out += ",A" + number_text(v.bulge);
    }
    return out;
}

}  // namespace

std::string write_lff(const LffFont& font) {
    std::string out;
    for (const auto& [key, value] : font.header) {
        std::string head = key + ":";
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
