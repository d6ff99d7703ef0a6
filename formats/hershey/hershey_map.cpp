/*
 * Reads the text that pairs glyph numbers with characters, then applies the pairs to a stroke
 * source. The text is taken line by line: cut into words, both numbers parsed whole, the pair
 * checked and stored, and the first fault ends the reading with its line and column. Applying sets
 * a glyph's code or drops the glyph with a message.
 */
#include "formats/hershey/hershey_map.h"

#include <charconv>
#include <cstdint>

#include "formats/common/stroke_set_pages.h"

namespace {

constexpr long MOST_GLYPH_NUMBER = 99999;   // the .jhf's five columns

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The line's words before its comment, each with its column (from 1).
std::vector<std::pair<std::string_view, int>> words_of(std::string_view line) {
    std::vector<std::pair<std::string_view, int>> out;
    std::size_t at = 0;
    while (at < line.size() && line[at] != '#') {
        if (blank(line[at])) {
            ++at;
            continue;
        }
        // A '#' ends a word even without a blank before it: "65 U+41#x" gives 65 and U+41.
        const std::size_t from = at;
        while (at < line.size() && !blank(line[at]) && line[at] != '#') ++at;
        out.emplace_back(line.substr(from, at - from), static_cast<int>(from) + 1);
    }
    return out;
}

// from_chars stops at the first character that is no digit, so the end test is what refuses "12x";
// a number too large for Number fails by ec.
template <class Number>
bool whole(std::string_view text, Number& out, int base) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out, base);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

bool read_glyph_map(std::string_view text, GlyphMap& out, TextError& error) {
    out.clear();
    std::map<long, int> line_of;   // where each number was mapped
    int number = 0;
    // The <= lets a last line without a newline be read, even an empty one; start then becomes
    // size + 1 and ends the loop. The loop header counts the line, so blank and comment lines
    // count too.
    for (std::size_t start = 0; start <= text.size(); ++number) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const auto words = words_of(text.substr(start, end - start));
        start = end + 1;
        if (words.empty()) continue;
        const auto fault = [&](int column, std::string message) {
            error = {number + 1, column, std::move(message)};
            return false;
        };
        long glyph = 0;
        if (!whole(words[0].first, glyph, 10) || glyph < 0 || glyph > MOST_GLYPH_NUMBER)
            return fault(words[0].second, "a glyph number from 0 to 99999 is expected");
        std::uint32_t c = 0;
        if (words.size() < 2 || words[1].first.size() < 3 || words[1].first.substr(0, 2) != "U+" ||
            !whole(words[1].first.substr(2), c, 16))
            return fault(words.size() < 2 ? 1 : words[1].second, "U+HHHH is expected after the glyph number");
        if (!page_can_hold(c))
            return fault(words[1].second, std::string(words[1].first) +
                                              " is no character a page holds (a control, a surrogate, past U+10FFFF)");
        if (words.size() > 2) return fault(words[2].second, "nothing but a comment may follow the code point");
        // A number may appear only once, even with the same character; two numbers may share a
        // character.
        if (const auto before = line_of.find(glyph); before != line_of.end())
            return fault(words[0].second, "glyph " + std::to_string(glyph) + " is mapped already, on line " +
                                              std::to_string(before->second));
        line_of[glyph] = number + 1;
        out[glyph] = c;
    }
    return true;
}

void map_glyphs(const GlyphMap& map, StrokeSource& source, std::vector<std::string>& left_out) {
    std::erase_if(source.glyphs, [&](StrokeGlyph& g) {
        const auto found = map.find(static_cast<long>(g.number));
        if (found != map.end()) {
            g.code = found->second;
            return false;
        }
        left_out.push_back("glyph " + std::to_string(g.number) + " is not in the map: left out");
        return true;
    });
}
