/*
 * Rewrites text for messages one UTF-8 character or stray byte at a time, naming controls by code
 * point and escaping bytes a terminal might act on.
 */
#include "formats/common/printable_text.h"

#include <cstdio>
#include <string>

namespace {

bool continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The length of the UTF-8 character at the start of text, or 0 when none starts there.
std::size_t character_length(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    // Bytes 0x80 to 0xC1 cannot start a character: they are continuation bytes or the leads of
    // overlong forms.
    const std::size_t n = lead > 0xF4 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (n == 0 || n > text.size()) return 0;
    for (std::size_t i = 1; i < n; ++i)
        if (!continuation(static_cast<unsigned char>(text[i]))) return 0;
    return n;
}

}  // namespace

std::string glyph_at_line(int line, char32_t code) { return "line " + std::to_string(line) + ": " + code_point_name(code); }

std::string code_point_name(char32_t code) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(code));
    return buf;
}

std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const auto b = static_cast<unsigned char>(text[0]);
        const std::size_t n = b < 0x80 ? 1 : character_length(text);
        // U+0080 to U+009F are encoded as C2 followed by a byte equal to the code point, so C2 9B
        // is named U+009B.
        const bool c1 = n == 2 && b == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0;
        if (b < 0x20 || b == 0x7F || c1) {
            out += code_point_name(c1 ? static_cast<unsigned char>(text[1]) : b);
        } else if (n == 0 && b < 0xA0) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned>(b));
            out += buf;
        } else {
            out += text.substr(0, n == 0 ? 1 : n);
        }
        // At least one byte goes each round, so a malformed one cannot stall the loop.
        text.remove_prefix(n == 0 ? 1 : n);
    }
    return out;
}
