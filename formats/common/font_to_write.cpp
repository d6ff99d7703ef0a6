/*
 * Flattens an indexed set into the list of glyphs to write, and answers questions about a glyph by
 * looking back into the set. FontToWrite keeps a pointer to the set, not a copy, so the set must
 * outlive it and keep its page order.
 */
#include "formats/common/font_to_write.h"

#include <algorithm>

FontToWrite font_to_write(const FontSet& set) {
    FontToWrite out;
    out.set = &set;
    if (set.pages.size() != 1) {
        // Codes without a character are not in the index and drop out here. The symbol's index
        // counts from its page's first code: code 0x41 on a page starting at 0x20 is index 0x21.
        for (const SetCharacter& c : set.characters)
            out.glyphs.push_back({c.place.page, c.place.code - get_u8(*set.pages[c.place.page].font, hdr::FIRST_CODE),
                                  c.place.code, c.character});
        return out;
    }
    const FontPage& only = set.pages.front();
    const int first = get_u8(*only.font, hdr::FIRST_CODE);
    // Here a code without a character stays in the list, with character 0.
    for (int i = 0; i < symbol_count(*only.font); ++i)
        out.glyphs.push_back({0, i, first + i, character_of_code(only.characters, first + i)});
    return out;
}

const GlyphToWrite* FontToWrite::glyph_of(char32_t c) const {
    const auto place = find_character(*set, c);
    if (!place) return nullptr;
    const auto at = std::find_if(glyphs.begin(), glyphs.end(), [&](const GlyphToWrite& g) {
        return g.page == place->page && g.code == place->code;
    });
    return at == glyphs.end() ? nullptr : &*at;
}

std::string FontToWrite::page_prefix(const GlyphToWrite& g) const {
    return set->pages.size() == 1 ? "" : set->pages[g.page].name + ": ";
}

std::string FontToWrite::without_character(const GlyphToWrite& g) const {
    const PageCharacters& page = set->pages[g.page].characters;
    return page.base ? "stands for no character" : std::string("has no character in ") + encoding_name(page.encoding);
}

FontSet set_of_font(const SymbolFont& f, Encoding encoding) {
    FontSet set = one_page_set(f);
    set.pages.front().characters = {encoding, std::nullopt};
    // The index still follows the record's characters until it is rebuilt.
    index_pages(set);
    return set;
}
