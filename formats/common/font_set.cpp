/*
 * Translates between codes and characters for a page, and keeps a set's index of characters sorted
 * so that a lookup is a binary search. A page's font and characters are filled in first;
 * index_pages then orders the pages and builds the index that find_character reads. The index
 * stores page positions, so reordering pages or changing what their codes stand for makes it stale
 * until index_pages runs again.
 */
#include "formats/common/font_set.h"

#include <algorithm>
#include <utility>

#include "formats/common/printable_text.h"

namespace {

// A page of a set holds a glyph for any code point but the C0 controls (line ends and
// tabs, which no text sets) and the surrogates; fonts do draw DEL and the C1 codes
// (LibreCAD's hold 60 such glyphs), so a set keeps them.
bool is_character(char32_t c) { return c >= 0x20 && !(c >= 0xD800 && c <= 0xDFFF) && c <= 0x10FFFF; }

}  // namespace

char32_t character_of_code(const PageCharacters& page, int code) {
    if (code < 0 || code > 0xFF) return 0;
    if (!page.base) return unicode_of_code(page.encoding, code);
    // With base 0x100, code 5 gives U+0105; with base 0, code 0x0A gives a control character and
    // so 0.
    const char32_t c = *page.base + static_cast<char32_t>(code);
    return is_character(c) ? c : 0;
}

std::optional<int> code_of_character(const PageCharacters& page, char32_t c) {
    if (!page.base) {
        // A result of 0 is taken as no code, so a page without a base never yields code 0 here.
        const int code = code_of_unicode(page.encoding, c);
        return code == 0 ? std::nullopt : std::optional(code);
    }
    // The test against the base comes before the subtraction, which is unsigned and would wrap for
    // a smaller character. With base 0x100, U+0141 gives 0x41, while U+0200 lies 0x100 past the
    // base and gives nothing.
    if (!is_character(c) || c < *page.base || c - *page.base > 0xFF) return std::nullopt;
    return static_cast<int>(c - *page.base);
}

PageCharacters recorded_characters(const FontRecord& record, Encoding unrecorded) {
    if (record.unicode_base) return {DEFAULT_ENCODING, record.unicode_base};
    return {record.encoding.value_or(unrecorded), std::nullopt};
}

FontSet one_page_set(const SymbolFont& f, std::string name) {
    FontSet set;
    FontPage& page = set.pages.emplace_back();
    page.name = std::move(name);
    *page.font = f;
    const FontRecordRead read = read_font_record(f);
    if (read.damage.empty()) page.record = read.record;
    page.characters = recorded_characters(page.record);
    index_pages(set);   // one page holds each of its characters once
    return set;
}

std::string index_pages(FontSet& set) {
    const auto first_character = [](const FontPage& p) {
        const int first = get_u8(*p.font, hdr::FIRST_CODE);
        for (int code = first; code < first + symbol_count(*p.font); ++code)
            if (const char32_t c = character_of_code(p.characters, code)) return c;
        return char32_t{0x110000};   // a page of no character goes last
    };
    std::stable_sort(set.pages.begin(), set.pages.end(), [&](const FontPage& a, const FontPage& b) {
        return first_character(a) < first_character(b);
    });
    // Filled only after the sort, since each place holds its page's position in the final order.
    set.characters.clear();
    for (std::size_t i = 0; i < set.pages.size(); ++i) {
        const SymbolFont& f = *set.pages[i].font;
        const int first = get_u8(f, hdr::FIRST_CODE);
        for (int code = first; code < first + symbol_count(f); ++code)
            if (const char32_t c = character_of_code(set.pages[i].characters, code))
                set.characters.push_back({c, {i, code}});
    }
    // Stable, so equal characters stay in page order and the message below names the earlier page
    // first. The index stays filled even when a duplicate is reported.
    std::stable_sort(set.characters.begin(), set.characters.end(),
                     [](const SetCharacter& a, const SetCharacter& b) { return a.character < b.character; });
    const auto twice = std::adjacent_find(set.characters.begin(), set.characters.end(),
                                          [](const SetCharacter& a, const SetCharacter& b) { return a.character == b.character; });
    if (twice == set.characters.end()) return "";
    return set.pages[twice->place.page].name + " and " + set.pages[(twice + 1)->place.page].name + " both hold " +
           code_point_name(twice->character);
}

std::optional<GlyphPlace> find_character(const FontSet& set, char32_t c) {
    const auto at = std::lower_bound(set.characters.begin(), set.characters.end(), c,
                                     [](const SetCharacter& a, char32_t b) { return a.character < b; });
    if (at == set.characters.end() || at->character != c) return std::nullopt;
    return at->place;
}

char32_t character_at(const FontSet& set, const GlyphPlace& place) {
    // Only the page is checked; the code need not have a symbol there.
    if (place.page >= set.pages.size()) return 0;
    return character_of_code(set.pages[place.page].characters, place.code);
}
