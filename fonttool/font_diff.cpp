/*
 * Turns two fonts into lines of differences, by position or by character. font_differences walks
 * the header fields, the loose bytes and then the symbols by index, while set_differences merges
 * two character lists and compares the symbols of characters found in both. Both end in
 * word_differences, which trims the equal head and tail of two point lists and matches what
 * remains. Lines are appended in the order found, so an empty result means nothing compared here
 * differs.
 */
#include "fonttool/font_diff.h"

#include <algorithm>
#include <map>

#include "formats/common/printable_text.h"
#include "model/point_list.h"

namespace {

// Above this many cells the middle of two lists is shown as replaced rather than
// matched word by word.
constexpr std::size_t MAX_MATCH_CELLS = 4'000'000;

std::string field_shown(const FontText& t, const HeaderField& f) {
    if (f.kind == FieldKind::Text) return '"' + field_text(t.header, f) + '"';
    return std::to_string(field_value(t.header, f));
}

// Flattens the runs into one byte per offset, so two texts that split the same bytes into
// different runs compare equal. Where runs overlap, the later one wins.
std::map<std::size_t, std::uint8_t> loose_map(const FontText& t) {
    std::map<std::size_t, std::uint8_t> m;
    for (const ByteRun& r : t.loose)
        for (std::size_t i = 0; i < r.bytes.size(); ++i) m[r.offset + i] = r.bytes[i];
    return m;
}

void loose_differences(const FontText& a, const FontText& b, std::vector<std::string>& out) {
    const auto ma = loose_map(a), mb = loose_map(b);
    std::map<std::size_t, std::pair<std::uint8_t, std::uint8_t>> diff;   // a byte that is not given is 0
    for (const auto& [at, v] : ma) diff[at] = {v, mb.count(at) ? mb.at(at) : std::uint8_t{0}};
    for (const auto& [at, v] : mb) diff[at] = {ma.count(at) ? ma.at(at) : std::uint8_t{0}, v};
    // Drops the pairs that agree, among them a zero given on one side and not given on the other.
    std::erase_if(diff, [](const auto& d) { return d.second.first == d.second.second; });
    for (auto it = diff.begin(); it != diff.end();) {
        const std::size_t start = it->first;
        std::string from, to;
        std::size_t next = start;
        // Gathers consecutive offsets into one line and stops at the first hole: differences at
        // 10, 11 and 13 give a line for bytes 10 with two hex pairs on each side, and another for
        // bytes 13.
        for (; it != diff.end() && it->first == next; ++it, ++next) {
            from += hex_pair(it->second.first);
            to += hex_pair(it->second.second);
        }
        out.push_back("bytes " + std::to_string(start) + ": " + from + " -> " + to);
    }
}

// Compares two symbols at the same place in their fonts. The lines are named by the index and code
// of a, even when b has another code.
void symbol_differences(const SymbolText& a, const SymbolText& b, std::vector<std::string>& out) {
    const std::string name = "symbol " + std::to_string(a.index) + " code " + std::to_string(a.code);
    if (a.code != b.code) out.push_back(name + ": code -> " + std::to_string(b.code));
    if (a.width != b.width)
        out.push_back(name + ": width " + std::to_string(a.width) + " -> " + std::to_string(b.width));
    if (a.at != b.at) out.push_back(name + ": at " + std::to_string(a.at) + " -> " + std::to_string(b.at));
    if (a.words == b.words) return;
    out.push_back(name + ": " +
                  (a.words.size() == b.words.size()
                       ? "words differ"
                       : std::to_string(a.words.size()) + " words -> " + std::to_string(b.words.size())));
    for (const std::string& line : word_differences(a.words, b.words)) out.push_back("  " + line);
}

// A symbol's point words through the end mark, as the editor holds them.
std::vector<GridPoint> words_of(const SymbolFont& f, int code) {
    // The position is looked up by index, the code less the font's first code, so the code must
    // lie within the font's range.
    const auto all = list_at(f, symbol_position(f, code - get_u8(f, hdr::FIRST_CODE)));
    const auto list = all.first(point_list_bytes(all));
    std::vector<GridPoint> out;
    for (std::size_t w = 0; w < word_count(list); ++w) out.push_back(word_at(list, w));
    return out;
}

std::string place_text(const FontSet& set, const GlyphPlace& place) {
    return set.pages[place.page].name + " code " + std::to_string(place.code);
}

std::string grid_text(const SymbolFont& f) {
    return std::to_string(h_resolution(f)) + "x" + std::to_string(v_resolution(f));
}

// Compares one character held by both sets. A different page or code is no difference by itself:
// the places appear only in the name that starts a grid or words line.
void character_differences(const FontSet& a, const FontSet& b, const SetCharacter& in_a, const SetCharacter& in_b,
                           std::vector<std::string>& out) {
    const SymbolFont& fa = *a.pages[in_a.place.page].font;
    const SymbolFont& fb = *b.pages[in_b.place.page].font;
    const std::string name = code_point_name(in_a.character) + " (" + place_text(a, in_a.place) + " -> " +
                             place_text(b, in_b.place) + ")";
    if (grid_text(fa) != grid_text(fb)) out.push_back(name + ": grid " + grid_text(fa) + " -> " + grid_text(fb));
    const std::vector<GridPoint> wa = words_of(fa, in_a.place.code), wb = words_of(fb, in_b.place.code);
    if (wa == wb) return;
    out.push_back(name + ": " +
                  (wa.size() == wb.size() ? "words differ"
                                          : std::to_string(wa.size()) + " words -> " + std::to_string(wb.size())));
    for (const std::string& line : word_differences(wa, wb)) out.push_back("  " + line);
}

}  // namespace

std::vector<std::string> set_differences(const FontSet& a, const FontSet& b, const std::string& name_a,
                                         const std::string& name_b) {
    std::vector<std::string> out;
    auto only = [&](const FontSet& set, const SetCharacter& c, const std::string& name) {
        out.push_back(code_point_name(c.character) + " (" + place_text(set, c.place) + "): only in " + name);
    };
    // A merge of two lists, which relies on both being in ascending order of character. With A and
    // C in a, and B and C in b, it reports A only in a, B only in b, and then compares the two
    // symbols of C.
    auto ia = a.characters.begin(), ib = b.characters.begin();
    while (ia != a.characters.end() || ib != b.characters.end()) {
        if (ib == b.characters.end() || (ia != a.characters.end() && ia->character < ib->character)) {
            only(a, *ia++, name_a);
        } else if (ia == a.characters.end() || ib->character < ia->character) {
            only(b, *ib++, name_b);
        } else {
            character_differences(a, b, *ia++, *ib++, out);
        }
    }
    return out;
}

std::vector<std::string> word_differences(const std::vector<GridPoint>& a, const std::vector<GridPoint>& b) {
    std::size_t head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head]) ++head;
    // The bounds leave out the head, so no word is counted in both. For a = P P and b = P the head
    // is 1 and the tail must stay 0, which leaves one removed P.
    std::size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head &&
           a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
        ++tail;
    const std::size_t n = a.size() - head - tail, m = b.size() - head - tail;

    // Longest common subsequence of the middles, when small enough to match.
    std::vector<std::vector<int>> lcs;
    // The table takes time and memory in proportion to n * m. Middles of 2000 by 2000 words are
    // just within the limit; beyond it lcs stays empty, which the loop below takes as a sign not
    // to match.
    if (n * m <= MAX_MATCH_CELLS) {
        lcs.assign(n + 1, std::vector<int>(m + 1, 0));
        // lcs[i][j] is the length of the longest common subsequence of the middles from i and j
        // on. It is filled backwards because each cell needs its neighbours at i + 1 and j + 1;
        // the extra row and column of zeros stand for an exhausted list.
        for (std::size_t i = n; i-- > 0;)
            for (std::size_t j = m; j-- > 0;)
                lcs[i][j] = a[head + i] == b[head + j] ? lcs[i + 1][j + 1] + 1
                                                       : std::max(lcs[i + 1][j], lcs[i][j + 1]);
    }
    std::vector<std::string> out;
    if (head > 0) out.push_back("  " + word_text(a[head - 1]));   // one word of context
    std::size_t i = 0, j = 0;
    // Walks both middles forward, dropping from a when that keeps at least as long a match as
    // adding from b. A tie drops first, so X against Y gives "- X" and then "+ Y". Without a table
    // the whole middle of a is removed before that of b is added.
    while (i < n || j < m) {
        if (!lcs.empty() && i < n && j < m && a[head + i] == b[head + j]) {
            out.push_back("  " + word_text(a[head + i]));
            // The test order matters: j == m and the empty table are ruled out before lcs is
            // indexed, which keeps j + 1 within the row.
            ++i, ++j;
        } else if (i < n && (j == m || lcs.empty() || lcs[i + 1][j] >= lcs[i][j + 1])) {
            out.push_back("- " + word_text(a[head + i++]));
        } else {
            out.push_back("+ " + word_text(b[head + j++]));
        }
    }
    // The first word of the common tail, as context after the change; the rest of the tail is left
    // out.
    if (tail > 0) out.push_back("  " + word_text(a[a.size() - tail]));
    return out;
}

std::vector<std::string> font_differences(const FontText& a, const FontText& b, const std::string& name_a,
                                          const std::string& name_b) {
    std::vector<std::string> out;
    for (const HeaderField& f : HEADER_FIELDS)
        if (field_shown(a, f) != field_shown(b, f))
            out.push_back(std::string(f.name) + ": " + field_shown(a, f) + " -> " + field_shown(b, f));
    loose_differences(a, b, out);
    // Symbols are paired by position, not by code, so one inserted early shifts the pairs after
    // it. What the longer font has beyond the common count is reported as only in that font.
    const std::size_t common = std::min(a.symbols.size(), b.symbols.size());
    for (std::size_t i = 0; i < common; ++i) symbol_differences(a.symbols[i], b.symbols[i], out);
    for (std::size_t i = common; i < a.symbols.size(); ++i)
        out.push_back("symbol " + std::to_string(i) + ": only in " + name_a);
    for (std::size_t i = common; i < b.symbols.size(); ++i)
        out.push_back("symbol " + std::to_string(i) + ": only in " + name_b);
    return out;
}
