/*
 * Expands one kerning element into explicit pairs of characters. Each side is gathered into a set
 * from two attributes, a list of characters or ranges and a list of glyph names, both cut at
 * commas by the same splitter. Characters are filtered against those the font holds and names are
 * looked up in its map, so entries unknown to the font drop out without an error. The product of
 * the two sets is measured against the limit before the output grows.
 */
#include "formats/svgfont/svg_kerning.h"

#include <charconv>
#include <string_view>

namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> items_of(std::string_view list) {
    std::vector<std::string_view> out;
    // The test is <= so that text after the last comma counts even when empty: "a,b," gives "a",
    // "b" and "". Empty items match nothing later on.
    for (std::size_t from = 0; from <= list.size();) {
        std::size_t to = list.find(',', from);
        if (to == std::string_view::npos) to = list.size();
        out.push_back(trimmed(list.substr(from, to - from)));
        from = to + 1;
    }
    return out;
}

bool hex_of(std::string_view s, char32_t& out) {
    unsigned v = 0;
    // Six digits are enough for 10FFFF and keep v from overflowing.
    if (s.empty() || s.size() > 6) return false;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, 16);
    if (ec != std::errc() || end != s.data() + s.size() || v > 0x10FFFF) return false;
    out = v;
    return true;
}

// "U+0041", "U+0041-005A" or "U+004?" (each ? any hex digit) as its first and last.
bool range_of(std::string_view item, char32_t& first, char32_t& last) {
    if (item.size() < 3 || (item[0] != 'U' && item[0] != 'u') || item[1] != '+') return false;
    item.remove_prefix(2);
    // A reversed range such as U+005A-0041 returns false here, and the caller then ignores the
    // item.
    if (const std::size_t dash = item.find('-'); dash != std::string_view::npos)
        return hex_of(item.substr(0, dash), first) && hex_of(item.substr(dash + 1), last) && first <= last;
    // U+004? becomes 0040 to 004F; without a ? both copies are equal and the range is one
    // character.
    std::string low(item), high(item);
    for (std::size_t i = 0; i < item.size(); ++i)
        if (item[i] == '?') low[i] = '0', high[i] = 'F';
    return hex_of(low, first) && hex_of(high, last);
}

void take_range(const std::set<char32_t>& font, char32_t first, char32_t last, std::set<char32_t>& out) {
    // Walking the font's set instead of the range keeps U+0-10FFFF as cheap as the font is small.
    for (auto it = font.lower_bound(first); it != font.end() && *it <= last; ++it) out.insert(*it);
}

// The characters of a u1 or u2 list that the font holds.
std::set<char32_t> characters_of_list(const std::string& list, const std::set<char32_t>& font) {
    std::set<char32_t> out;
    if (list == ",") {   // the comma alone, which no list could name otherwise
        take_range(font, U',', U',', out);
        return out;
    }
    for (const std::string_view item : items_of(list)) {
        char32_t first = 0, last = 0;
        std::u32string chars;
        if (range_of(item, first, last))
            take_range(font, first, last, out);
        else if (code_points_of(item, chars) && chars.size() == 1)   // longer: a ligature's, which no symbol is
            take_range(font, chars[0], chars[0], out);
    }
    return out;
}

std::set<char32_t> class_of(const XmlElement& e, const char* u, const char* g, const FontCharacters& font) {
    std::set<char32_t> out;
    if (const std::string* list = e.attribute(u)) out = characters_of_list(*list, font.characters);
    if (const std::string* names = e.attribute(g))
        for (const std::string_view name : items_of(*names))
            if (const auto found = font.by_name.find(std::string(name)); found != font.by_name.end())
                out.insert(found->second);
    return out;
}

}  // namespace

bool read_hkern(const XmlElement& e, double k, const FontCharacters& font, std::vector<KerningPair>& out,
               std::string& why) {
    const std::set<char32_t> left = class_of(e, "u1", "g1", font), right = class_of(e, "u2", "g2", font);
    // The unsigned subtraction needs out to be within the limit on entry, which this test
    // preserves. With out empty, 300 by 700 characters would make 210000 pairs and is refused
    // before one is appended.
    if (left.size() * right.size() > SVG_MAX_KERNING_PAIRS - out.size()) {
        why = "the <hkern> elements make more than " + std::to_string(SVG_MAX_KERNING_PAIRS) + " pairs";
        return false;
    }
    // The sign turns because a positive k narrows the gap: k = 40 is stored as -40.
    for (const char32_t l : left)
        for (const char32_t r : right) out.push_back({l, r, -k});
    return true;
}
