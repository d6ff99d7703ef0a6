// A font set's pages: what their codes stand for, one index of characters across
// them, and a set whose pages hold one character twice refused by both pages' names.
#include <gtest/gtest.h>

#include "formats/common/font_set.h"
#include "formats/common/stroke_import.h"

namespace {

FontPage page(const char* name, PageCharacters characters, int first_code, int count) {
    FontPage p;
    p.name = name;
    p.characters = characters;
    const std::vector<std::vector<std::uint8_t>> lists(count, {END_MARK.x, END_MARK.y});
    EXPECT_TRUE(assemble_font(*p.font, {16, 16}, first_code, HEADER_SIZE, lists));
    return p;
}

constexpr PageCharacters LATIN1{Encoding::latin1, std::nullopt};
PageCharacters based(char32_t base) { return {DEFAULT_ENCODING, base}; }

TEST(FontSet, CodesStandForTheirPagesCharacters) {
    struct Case {
        PageCharacters page;
        int code;
        char32_t character;   // 0: none
    };
    const Case cases[] = {
        {LATIN1, 'A', U'A'},         {LATIN1, 0xE9, U'é'},          {LATIN1, 0x85, 0},
        {{}, 0x82, U'é'},            // cp437, the page of a font without a record
        {based(0x0080), 0x80, U'Ā'}, {based(0x0080), 0xFF, U'ſ'},   {based(0x0080), 0x00, U'\u0080'},   // C1: drawn by some fonts
        {based(0), 0x0D, 0},   // C0: a line end, never a glyph
        {based(0x0400), 0x10, U'А'}, {based(0x10FF00), 0xFF, U'\U0010FFFF'}, {based(0xD780), 0x80, 0},   // a surrogate
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(character_of_code(c.page, c.code), c.character);
        if (c.character != 0) {
            EXPECT_EQ(code_of_character(c.page, c.character), c.code);
        }
    }
    EXPECT_EQ(code_of_character(based(0x0080), U'a'), std::nullopt);
    EXPECT_EQ(code_of_character(based(0x0080), U'\u0180'), std::nullopt);
}

TEST(FontSet, OneIndexFindsEveryCharacterOnItsPage) {
    FontSet set;
    set.pages.push_back(page("U0100.FNT", based(0x0080), 0x80, 0x80));   // U+0100 to U+017F
    set.pages.push_back(page("U0000.FNT", LATIN1, 0x20, 0xE0));           // U+0020 to U+00FF
    ASSERT_EQ(index_pages(set), "");
    EXPECT_EQ(set.pages[0].name, "U0000.FNT") << "pages in the order of their first characters";
    EXPECT_EQ(find_character(set, U'Ł'), (GlyphPlace{1, 0xC1}));
    EXPECT_EQ(character_at(set, *find_character(set, U'Ł')), U'Ł');
    EXPECT_EQ(find_character(set, U'z'), (GlyphPlace{0, 'z'}));
    EXPECT_EQ(find_character(set, U'Ɓ'), std::nullopt);
    EXPECT_EQ(set.characters.size(), 0xE0u - 33u + 0x80u) << "the Latin-1 page's controls (U+007F to U+009F) stand for nothing";
}

TEST(FontSet, PagesHoldingOneCharacterAreRefusedByName) {
    FontSet set;
    set.pages.push_back(page("U0000.FNT", LATIN1, 0x20, 0xE0));
    set.pages.push_back(page("EXTRA.FNT", based(0x0080), 0xC0, 0x10));   // U+0140 to U+014F
    set.pages.push_back(page("ROMANS.FNT", {}, 0x20, 0x60));               // cp437: ASCII again
    EXPECT_EQ(index_pages(set), "U0000.FNT and ROMANS.FNT both hold U+0020");
}

}  // namespace
