// The invariant checker: a sound font passes, and each kind of damage is named.
#include <functional>
#include <string>
#include <vector>

#include "tests/unit/font_ui/font_fixture.h"

namespace {

using ft::P;

// Damages a sound font in one way at a time and checks that first_broken_invariant names exactly
// that damage, with an empty string for a font left whole. Each Damage changes the font through a
// function, and the test rebuilds the font before applying it. A second table does the same for a
// working list and its separate word count, using first_broken_list_invariant.
struct Damage {
    const char* what;
    std::function<void(SymbolFont&)> apply;
    const char* found;   // empty: the font stays sound
};

// The values fit the font the test builds: lists of 6, 2 and 10 bytes at offsets 0, 6 and 8, an
// area of 18 and a used size of 1294. Codes 0 to 255 make 256 symbols, one too many, and a first
// code of 9 with last code 3 makes -5. Sharing list 0 leaves bytes 8 to 17 without an owner.
// Taking 2 from the used size cuts off the end mark of list 2.
const Damage DAMAGES[] = {
    {"none", [](SymbolFont&) {}, ""},
    {"256 symbols", [](SymbolFont& f) { put_u8(f, hdr::FIRST_CODE, 0), put_u8(f, hdr::LAST_CODE, 255); },
     "symbol count out of range"},
    {"a negative count", [](SymbolFont& f) { put_u8(f, hdr::FIRST_CODE, 9); }, "symbol count out of range"},
    {"width table moved", [](SymbolFont& f) { put_u32(f, hdr::WIDTH_TABLE_START, 700); },
     "tables not at full room"},
    {"data start moved", [](SymbolFont& f) { put_u32(f, hdr::DATA_START, static_cast<std::uint32_t>(data_start(f) + 2)); },
     "tables not at full room"},
    {"used_size past the buffer", [](SymbolFont& f) { put_u32(f, hdr::USED_SIZE, FONT_BUFFER_SIZE); },
     "area out of the buffer"},
    {"used_size before the area", [](SymbolFont& f) { put_u32(f, hdr::USED_SIZE, 1000); },
     "area out of the buffer"},
    {"offset past the area", [](SymbolFont& f) { set_offset_entry(f, 1, 5000); },
     "list 1 starts outside the area"},
    {"last list's end mark overwritten",
     [](SymbolFont& f) { put_u16(f, used_size(f) - 2, 0x0101); }, "list 2 has no end mark in the area"},
    {"two symbols share a list", [](SymbolFont& f) { set_offset_entry(f, 2, offset_entry(f, 0)); },
     "area bytes outside every list, or shared"},
    {"used_size beyond the last list", [](SymbolFont& f) { put_u32(f, hdr::USED_SIZE, static_cast<std::uint32_t>(used_size(f) + 2)); },
     "used_size does not match the lists"},
    {"used_size short of the last list", [](SymbolFont& f) { put_u32(f, hdr::USED_SIZE, static_cast<std::uint32_t>(used_size(f) - 2)); },
     "list 2 has no end mark in the area"},
};

class FontInvariants : public ft::FontTest {};

TEST_F(FontInvariants, NamesTheFirstBrokenOne) {
    for (const Damage& d : DAMAGES) {
        SCOPED_TRACE(d.what);
        // Starts afresh for each entry, or the damage of one would still be there for the next and
        // be named in its place.
        new_font(current_font());
        add({P(1, 1), P(2, 2)});
        add({});
        // Added last, so its list also ends the area. The entries that touch the end of the area
        // rely on this when they expect list 2 to be named.
        add({P(3, 3), PEN_UP, P(4, 4), P(5, 5)});
        d.apply(font());
        EXPECT_EQ(first_broken_invariant(font()), d.found);
    }
}

struct ListCase {
    const char* what;
    std::vector<std::uint8_t> list;
    int count;
    const char* found;
};

TEST(WorkingListInvariants, CountAndEndMarkAgree) {
    // The count leaves out the end mark, so a list of two words needs six bytes. In the case of a
    // count past the span, four bytes hold two words and there is no room for an end mark at word
    // 2. Bytes behind the end mark are ignored, as the 9, 9 after the empty symbol shows.
    const ListCase cases[] = {
        {"empty symbol", {0xFF, 0xFF, 9, 9}, 0, ""},
        {"two words", {1, 1, 0xFF, 0xFE, 0xFF, 0xFF}, 2, ""},
        {"negative count", {0xFF, 0xFF}, -1, "working list count out of range"},
        {"count past the span", {1, 1, 0xFF, 0xFF}, 2, "working list count out of range"},
        {"end mark later than the count", {1, 1, 2, 2, 0xFF, 0xFF}, 1, "working list does not end at its count"},
        {"end mark before the count", {0xFF, 0xFF, 2, 2, 0xFF, 0xFF}, 2, "working list does not end at its count"},
        {"no end mark", {1, 1, 2, 2}, 1, "working list does not end at its count"},
    };
    for (const ListCase& c : cases) EXPECT_EQ(first_broken_list_invariant(c.list, c.count), c.found) << c.what;
}

}  // namespace
