// A font set: one font made of several .FNT pages, each an ordinary font file whose
// record (font_record.h) says which characters its codes stand for: a code page
// (cp437, the page of a font without a record, or Latin-1), or a Unicode base, code c
// standing for base + c. A single font is a set of one page. On disk a set is a
// folder of pages (fonttool/font_set_files.h); the converters group the characters in
// aligned blocks of 128 and name each page after its block's first character
// (U0000.FNT, U0100.FNT, U1F600.FNT), but only the records say what a page holds.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/symbol_font.h"
#include "formats/common/code_page.h"
#include "formats/common/font_record.h"

// What a page's codes stand for.
struct PageCharacters {
    Encoding encoding = DEFAULT_ENCODING;   // where there is no base
    std::optional<char32_t> base;           // the character of code 0
    friend bool operator==(const PageCharacters&, const PageCharacters&) = default;
};

// The character of a code; 0 for a code that stands for none (a control character,
// or past the page's characters).
char32_t character_of_code(const PageCharacters& page, int code);
// The code of a character on the page (whether or not the page has its symbol).
std::optional<int> code_of_character(const PageCharacters& page, char32_t c);

// Where a character's symbol is.
struct GlyphPlace {
    std::size_t page = 0;
    int code = 0;
    friend bool operator==(const GlyphPlace&, const GlyphPlace&) = default;
};

struct FontPage {
    std::string name;   // the file's name, for messages ("U0100.FNT")
    std::unique_ptr<SymbolFont> font = std::make_unique<SymbolFont>();   // as the editor holds it
    FontRecord record;                 // empty where the page has none
    PageCharacters characters;
};

// Each character of the set with its place: the codes of every page from its first
// code to its last that stand for a character.
struct SetCharacter {
    char32_t character = 0;
    GlyphPlace place;
};

struct FontSet {
    std::vector<FontPage> pages;   // in the order of their first characters
    // Every page's characters in character order, made by index_pages.
    std::vector<SetCharacter> characters;
};

// At most this many pages a set is read with (a page takes 32000 bytes in memory).
constexpr std::size_t MAX_SET_PAGES = 4096;

// What a page's record says its codes stand for: its base, else its code page, else
// (no record) cp437, or `unrecorded` where asked.
PageCharacters recorded_characters(const FontRecord& record, Encoding unrecorded = DEFAULT_ENCODING);

// A font held in memory as a set of one page (a copy), its record read as the page's;
// a damaged record is not trusted, the page read as one without a record.
FontSet one_page_set(const SymbolFont& f, std::string name = "");

// Sorts the pages by their first characters and makes the set's index of characters;
// "" when they can be one font, else why not, naming the page (both pages where two
// hold one character).
std::string index_pages(FontSet& set);

// The place of a character's symbol, or nothing where no page holds it.
std::optional<GlyphPlace> find_character(const FontSet& set, char32_t c);
// The character a place's code stands for.
char32_t character_at(const FontSet& set, const GlyphPlace& place);
