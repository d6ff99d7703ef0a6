// A font as the writers take it: the pages of its set (a single font is a set of one
// page) and the glyphs to write, each a page's symbol with the character it stands for.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "formats/common/font_set.h"

struct GlyphToWrite {
    std::size_t page = 0;
    int index = 0;            // the symbol's index on its page
    int code = 0;
    char32_t character = 0;   // 0: the code stands for none
};

struct FontToWrite {
    const FontSet* set = nullptr;
    // A single page's every symbol in code order; a set's characters in order, each once.
    std::vector<GlyphToWrite> glyphs;
    const FontPage& page(std::size_t i) const { return set->pages[i]; }
    const SymbolFont& font(const GlyphToWrite& g) const { return *set->pages[g.page].font; }
    // The page whose font-wide measures (grid, baseline, capital height, spacing) the
    // writers take: the set's first, as its pages share them.
    const SymbolFont& lead() const { return *set->pages.front().font; }
    // The glyph of a character, or null.
    const GlyphToWrite* glyph_of(char32_t c) const;
    // "" for a single page, else the page's name and ": ", to put before a note of its symbol.
    std::string page_prefix(const GlyphToWrite& g) const;
    // Why a glyph of no character is left out: "has no character in cp437".
    std::string without_character(const GlyphToWrite& g) const;
};

// The glyphs of an indexed set (index_pages), as FontToWrite::glyphs holds them.
FontToWrite font_to_write(const FontSet& set);

// A font as a set of one page whose codes stand for the characters of the code page.
FontSet set_of_font(const SymbolFont& f, Encoding encoding);
