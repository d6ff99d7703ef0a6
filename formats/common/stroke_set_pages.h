// How a set's glyphs are packed into pages: characters in aligned blocks of 128
// (block B = c & ~0x7F); U+0000-U+00FF one page with codes the characters where it
// fits, else its two blocks; a block from U+0100 on with the Unicode base B - 128, its
// characters taking codes 128-255; a block whose symbols, tables, record and kerning
// do not fit a font halved (64, 32, ...) keeping its base. A kerning pair goes into
// its left character's page: among the page's own pairs where the right one is there
// too, else among the pairs across pages.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "formats/common/font_set.h"
#include "formats/common/stroke_page.h"

struct SetGlyph {
    const StrokeGlyph* glyph = nullptr;
    std::vector<std::uint8_t> list;   // on the set's placement
};
using SetGlyphs = std::map<char32_t, SetGlyph>;
// Source units by left and right character, both in the set.
using SetKerning = std::map<std::pair<char32_t, char32_t>, double>;

// A page: the characters from first, count of them, code c standing for base + c.
struct PagePlan {
    char32_t first = 0;
    char32_t count = 0;
    char32_t base = 0;
    friend bool operator==(const PagePlan&, const PagePlan&) = default;
};

// The Unicode base of the page of the character's block: 0 below U+0100, else B - 128.
char32_t block_base(char32_t c);
// Whether a page's code can stand for the character (font_set.h): no control
// character, no surrogate, nothing past U+10FFFF.
bool page_can_hold(char32_t c);

// "U0100.FNT": the page's file name, after its first character.
std::string page_name(const PagePlan& plan);

// The page's symbols from its lowest code present to its highest, and its record's
// Unicode base and kerning (in source units).
struct PageContent {
    PageGlyphs glyphs;
    FontRecord record;
};
PageContent page_content(const PagePlan& plan, const SetGlyphs& glyphs, const SetKerning& kerning);

// The pages, in character order; each glyph that fits no page, even alone, is put in
// left_out (the pages' kerning then still names it: take it out and plan again).
std::vector<PagePlan> plan_pages(const SetGlyphs& glyphs, const SetKerning& kerning, std::vector<char32_t>& left_out);
