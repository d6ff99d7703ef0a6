// The font model: the empty font, insertion, removal with the paste buffer, rescaling.
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "tests/unit/font_ui/font_fixture.h"

namespace {

using ft::P;
using ft::Words;

// Lets a test make the next nothrow array allocation fail (the paste buffer's).
bool fail_next_array_new = false;

}  // namespace

// Replaces the global nothrow array form for the whole test program, which is why it stands
// outside the unnamed namespace. Unless a failure is asked for, it forwards to the throwing form
// and turns an exception into null, so the memory can still be released with the ordinary
// delete[].
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    if (fail_next_array_new) {
        // The flag clears itself, so one request fails one allocation and later tests are not
        // affected.
        fail_next_array_new = false;
        return nullptr;
    }
    try {
        return ::operator new[](size);
    } catch (...) {
        return nullptr;
    }
}

namespace {

class SymbolFontTest : public ft::FontTest {};

TEST_F(SymbolFontTest, NewFontIsEmptyWithTheNewHeader) {
    SymbolFont& f = font();
    f.bytes.fill(0xAA);   // new_font must not rely on a clean buffer
    new_font(current_font());
    EXPECT_EQ(symbol_count(f), 0);
    EXPECT_EQ(get_u8(f, hdr::FIRST_CODE), 1);
    // The tables are laid out in full even for an empty font: 255 offsets and 255 widths of two
    // bytes each. So 256 + 510 = 766 is where the widths start, and 766 + 510 = 1276 is where the
    // lists start.
    EXPECT_EQ(used_size(f), 1276u);
    EXPECT_EQ(offset_table_start(f), 256u);
    EXPECT_EQ(width_table_start(f), 766u);
    EXPECT_EQ(data_start(f), 1276u);
    EXPECT_EQ(get_u8(f, hdr::VERSION), 0x22);
    EXPECT_EQ(get_u16(f, hdr::FLAGS), 2);
    EXPECT_EQ(h_resolution(f), 16);
    EXPECT_EQ(v_resolution(f), 16);
    EXPECT_EQ(get_u16(f, hdr::CENTRE_X), 8);
    EXPECT_EQ(get_u16(f, 0x4C), 0xFFFF);
    EXPECT_EQ(get_u8(f, 0x31), 0x3F);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&f.bytes[hdr::SIGNATURE]), 8), "METAFONT");
    EXPECT_EQ(get_u8(f, hdr::NAME_LENGTH), 0);
    for (std::size_t i = 0; i < hdr::NAME_SIZE; ++i) EXPECT_EQ(f.bytes[hdr::NAME + i], 0);
    const auto* id = reinterpret_cast<const char*>(&f.bytes[hdr::WRITER_ID]);
    // The bounded search keeps a field without a nul from running on into the bytes behind it.
    const std::size_t id_length = strnlen(id, hdr::WRITER_ID_SIZE);
    EXPECT_GT(id_length, 0u);
    EXPECT_LE(id_length, 29u);
    // The buffer was filled with 0xAA, so these zeros must have been written by new_font.
    for (std::size_t i = 0xC0; i < HEADER_SIZE; ++i) EXPECT_EQ(f.bytes[i], 0) << i;
    expect_sound();
}

// An empty list still takes two bytes for its end mark, hence 1278 after 1276. Offsets count from
// the start of the data area, so the first one is 0, and the width starts out equal to the grid's
// resolution of 16.
TEST_F(SymbolFontTest, FirstInsertionOfAnEmptyList) {
    ASSERT_EQ(add({}), 0);
    EXPECT_EQ(symbol_count(font()), 1);
    EXPECT_EQ(offset_entry(font(), 0), 0);
    EXPECT_EQ(used_size(font()), 1278u);
    EXPECT_EQ(get_u16(font(), width_table_start(font())), 16);
    expect_sound();
}

// Three symbols a, b, c; one more inserted at the given index lands where.
struct IndexCase {
    int index;
    int lands_at;
};

class InsertIndexTest : public ft::FontTest, public ::testing::WithParamInterface<IndexCase> {};

// With three symbols the valid indices are 0 to 3, where 3 appends. Anything else, such as 4 or
// -1, is not refused but goes to the front. The expected order is built in a plain vector and
// compared symbol by symbol.
TEST_P(InsertIndexTest, InsertsAtTheIndexOrAtZeroWhenOutOfRange) {
    const Words a{P(1, 1), P(2, 2)}, b{P(3, 3), P(4, 4)}, c{P(5, 5), P(6, 6)}, d{P(7, 7), P(8, 8)};
    add(a), add(b), add(c);
    ASSERT_EQ(add(d, GetParam().index), 0);
    std::vector<Words> expected{a, b, c};
    expected.insert(expected.begin() + GetParam().lands_at, d);
    ASSERT_EQ(symbol_count(font()), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ft::symbol_words(font(), i), expected[i]) << i;
    // The width entry is written at the old count, whatever the index.
    EXPECT_EQ(get_u16(font(), width_table_start(font()) + 6), 16);
    expect_sound();
}

INSTANTIATE_TEST_SUITE_P(Indices, InsertIndexTest,
                         ::testing::Values(IndexCase{0, 0}, IndexCase{1, 1}, IndexCase{3, 3},
                                           IndexCase{4, 0}, IndexCase{-1, 0}, IndexCase{200, 0}));

TEST_F(SymbolFontTest, RefusesWhenUsedSizeWouldReachTheBufferEnd) {
    add({P(1, 1), P(2, 2)});
    // Two points and their end mark bring the used size to 1282, so room is 30718 bytes. A list
    // that long would end at exactly 32000.
    const std::size_t room = FONT_BUFFER_SIZE - used_size(font());
    std::vector<std::uint8_t> big(room, 0x01);
    // The end mark sits in the last two bytes, so the second attempt can shorten the list by
    // starting two bytes later and still pass a list that is properly ended.
    big[room - 2] = big[room - 1] = 0xFF;
    const SymbolFont before = font();
    EXPECT_EQ(insert_symbol(current_font(), big.data(), big.size(), 1), 1);   // would be exactly 32000
    EXPECT_EQ(font().bytes, before.bytes);
    EXPECT_EQ(insert_symbol(current_font(), big.data() + 2, big.size() - 2, 1), 0);   // 31998 fits
    EXPECT_EQ(used_size(font()), FONT_BUFFER_SIZE - 2);
    expect_sound();
}

// The count is last code minus first code plus one, so 255 and 254 give an empty font. After one
// insertion the last code is 255, and the next is refused although the font holds a single symbol,
// because the code is stored in one byte.
TEST_F(SymbolFontTest, RefusesWhenLastCodeIs255WhateverTheCount) {
    put_u8(font(), hdr::FIRST_CODE, 255);
    put_u8(font(), hdr::LAST_CODE, 254);   // empty font starting at code 255
    ASSERT_EQ(add({}), 0);
    ASSERT_EQ(get_u8(font(), hdr::LAST_CODE), 255);
    const SymbolFont before = font();
    EXPECT_EQ(add({}), 1);
    EXPECT_EQ(font().bytes, before.bytes);
}

TEST_F(SymbolFontTest, InsertsAListHeldInTheScratchArea) {
    add({P(9, 9), P(8, 8)});
    // The working copy starts right at used_size, so source and destination overlap.
    const Words edited{P(1, 2), P(3, 4), PEN_UP, P(5, 6), P(7, 8)};
    const auto b = ft::bytes_of(edited);
    const std::size_t scratch = used_size(font());
    std::copy(b.begin(), b.end(), font().bytes.begin() + scratch);
    // The new list is appended at used_size, the very address it is read from. An insertion that
    // changed those bytes before copying them would corrupt its own source.
    ASSERT_EQ(insert_symbol(font(), font().bytes.data() + scratch, b.size(), 1), 0);
    EXPECT_EQ(ft::symbol_words(font(), 1), edited);
    expect_sound();
}

TEST_F(SymbolFontTest, AcceptedEditReplacesTheSymbolFromTheScratchCopy) {
    const Words old_version{P(1, 1), P(2, 2)};
    add({P(9, 9), P(8, 8)});
    add(old_version);
    add({P(7, 7), P(6, 6), P(5, 5)});
    // The editor's copy lies at used_size and may grow up to the buffer's end.
    Words edited;
    const std::size_t scratch = used_size(font());
    // One word is held back for the end mark that bytes_of adds, so the copy runs exactly to the
    // end of the buffer. Here scratch is 1296, which gives 15351 points and a copy of 30704 bytes.
    const std::size_t room_words = (FONT_BUFFER_SIZE - scratch) / 2 - 1;
    for (std::size_t i = 0; i < room_words; ++i) edited.push_back(P(static_cast<int>(i % 16), 3));
    const auto copy = ft::bytes_of(edited);
    std::copy(copy.begin(), copy.end(), font().bytes.begin() + scratch);
    // The old version has to go first. With it in place the insertion would reach 1296 + 30704 =
    // 32000 and be refused; without its 6 bytes it ends at 31994. The deletion must also leave the
    // bytes past used_size alone, since the copy lies there and is inserted afterwards from its
    // old address.
    delete_symbol(current_font(), 1, font_state());
    ASSERT_EQ(insert_symbol(font(), font().bytes.data() + scratch, copy.size(), 1), 0);
    EXPECT_EQ(ft::symbol_words(font(), 1), edited);
    EXPECT_EQ(ft::symbol_words(font(), 2), (Words{P(7, 7), P(6, 6), P(5, 5)}));
    // Two points of two bytes each and the end mark: the paste buffer holds the old version, not
    // the edited one.
    ASSERT_EQ(font_state().paste_length, 6);
    EXPECT_EQ(std::memcmp(font_state().paste.get(), ft::bytes_of(old_version).data(), 6), 0);
    expect_sound();
}

// Five symbols inserted in the given order of indices, so that the area order differs
// from the index order; one of them deleted.
struct DeleteCase {
    const char* name;
    // Each entry is the index given to that insertion. Lists are appended to the area in the order
    // they arrive, whatever their index.
    std::vector<int> insert_at;
    int deleted;
};

class DeleteTest : public ft::FontTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteTest, RemovesTheSymbolRenumbersTheRestAndFillsThePasteBuffer) {
    std::vector<Words> symbols;
    for (std::size_t k = 0; k < GetParam().insert_at.size(); ++k) {
        const int index = GetParam().insert_at[k];
        Words w;   // lists of different lengths
        // List number k gets k + 2 points that all carry k as first coordinate, so a list that was
        // mixed up or moved by a wrong length cannot pass for another.
        for (std::size_t j = 0; j <= k + 1; ++j) w.push_back(P(static_cast<int>(k), static_cast<int>(j)));
        ASSERT_EQ(add(w, index), 0);
        // The vector repeats each insertion, so it holds the expected index order while the font's
        // area keeps the order of arrival.
        symbols.insert(symbols.begin() + index, w);
    }
    const int del = GetParam().deleted;
    const std::size_t used = used_size(font());
    delete_symbol(current_font(), del, font_state());
    const auto removed = ft::bytes_of(symbols[del]);
    symbols.erase(symbols.begin() + del);
    ASSERT_EQ(symbol_count(font()), static_cast<int>(symbols.size()));
    for (int i = 0; i < symbol_count(font()); ++i) EXPECT_EQ(ft::symbol_words(font(), i), symbols[i]) << i;
    // Only the list with its end mark is given back, because the offset and width tables have a
    // fixed size.
    EXPECT_EQ(used_size(font()), used - removed.size());
    ASSERT_NE(font_state().paste, nullptr);
    ASSERT_EQ(font_state().paste_length, removed.size());
    EXPECT_EQ(std::memcmp(font_state().paste.get(), removed.data(), removed.size()), 0);
    expect_sound();
}

// Inserting at 0 each time reverses the index order, so index 4 is the first list in the area and
// all the others have to move down, while index 0 is the last and none do. In Mixed the arrivals
// end up in the index order 1, 2, 4, 0, 3, so index 2 is the list that arrived last.
INSTANTIATE_TEST_SUITE_P(
    Orders, DeleteTest,
    ::testing::Values(DeleteCase{"InOrderMiddle", {0, 1, 2, 3, 4}, 1},
                      DeleteCase{"InOrderLast", {0, 1, 2, 3, 4}, 4},
                      DeleteCase{"ReversedFirstInArea", {0, 0, 0, 0, 0}, 4},
                      DeleteCase{"ReversedLastInArea", {0, 0, 0, 0, 0}, 0},
                      DeleteCase{"Mixed", {0, 0, 1, 3, 2}, 2},
                      DeleteCase{"Only", {0}, 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(SymbolFontTest, DeleteStillRemovesWhenThePasteBufferCannotBeAllocated) {
    add({P(1, 1), P(2, 2)});
    add({P(3, 3), P(4, 4), P(5, 5)});
    delete_symbol(current_font(), 0, font_state());
    ASSERT_EQ(font_state().paste_length, 6);
    fail_next_array_new = true;
    delete_symbol(current_font(), 0, font_state());
    // The flag falls only when the replaced operator runs, so this proves that the deletion did
    // ask for memory and was refused.
    EXPECT_FALSE(fail_next_array_new);
    // After a failed allocation the pointer is null while the length is not, so the length alone
    // does not tell whether there is anything to paste.
    EXPECT_EQ(font_state().paste, nullptr);
    EXPECT_EQ(font_state().paste_length, 6);   // keeps its old value
    EXPECT_EQ(symbol_count(font()), 0);
    EXPECT_EQ(used_size(font()), 1276u);
}

TEST_F(SymbolFontTest, DeleteOutsideTheSymbolsChangesNothing) {
    add({P(1, 1), P(2, 2)});
    const SymbolFont before = font();
    // With one symbol, index 1 is the first one past the end. The paste pointer checked below
    // shows that the range is tested before anything is kept.
    delete_symbol(current_font(), 1, font_state());
    delete_symbol(current_font(), -1, font_state());
    EXPECT_EQ(font().bytes, before.bytes);
    EXPECT_EQ(font_state().paste, nullptr);
}

struct RescaleCase {
    const char* name;
    Words before;
    int old_h, old_v, new_h, new_v;
    Words after;
};

class RescaleTest : public ft::FontTest, public ::testing::WithParamInterface<RescaleCase> {};

TEST_P(RescaleTest, ScalesRoundsHalfUpAndTidiesTheArea) {
    const RescaleCase& c = GetParam();
    // The rescaled symbol lies between these two in the area as well as by index, so a shrinking
    // list has to pull the second one down and correct its offset without touching either.
    const Words neighbour_before{P(1, 1), P(2, 2)}, neighbour_after{P(3, 3), P(4, 4), P(5, 5)};
    add(neighbour_before);
    add(c.before);
    add(neighbour_after);
    const std::size_t used = used_size(font());
    // Equal resolutions, or a zero among them, leave the list exactly as it is.
    // SameResolutionUntouched keeps its two pen-ups in a row, so the tidying is skipped along with
    // the scaling.
    rescale_symbol(current_font(), 1, c.old_h, c.old_v, c.new_h, c.new_v);
    EXPECT_EQ(ft::symbol_words(font(), 1), c.after);
    EXPECT_EQ(ft::symbol_words(font(), 0), neighbour_before);
    EXPECT_EQ(ft::symbol_words(font(), 2), neighbour_after);
    // Each word that is dropped frees two bytes: CollapsesStrokes goes from 8 words to 4, so the
    // used size falls by 8.
    EXPECT_EQ(used_size(font()), used - 2 * (c.before.size() - c.after.size()));
    expect_sound();
}

// A coordinate becomes old * new / old resolution, halves upwards: 3 * 24 / 16 = 4.5 gives 5.
// Where one stroke ends on the point the next begins with, the pen-up and one of the two equal
// points go; the middle stroke of CollapsesStrokes shrinks to (1,1) twice, and one of those
// survives. Points past the old grid land on the new edge. Results stop at 254, since a first byte
// of 0xFF belongs to the control words: 16 would become 300 and is held at 254.
INSTANTIATE_TEST_SUITE_P(
    Cases, RescaleTest,
    ::testing::Values(
        RescaleCase{"Doubles", {P(1, 2), P(8, 16), PEN_UP, P(0, 0), P(3, 5)}, 16, 16, 32, 32,
                    {P(2, 4), P(16, 32), PEN_UP, P(0, 0), P(6, 10)}},
        RescaleCase{"RoundsHalfUp", {P(1, 3), P(5, 7)}, 16, 16, 24, 24, {P(2, 5), P(8, 11)}},
        RescaleCase{"AxesApart", {P(4, 4), P(8, 8)}, 16, 16, 8, 32, {P(2, 8), P(4, 16)}},
        RescaleCase{"CollapsesStrokes",
                    {P(0, 0), P(6, 6), PEN_UP, P(7, 7), P(10, 10), PEN_UP, P(11, 11), P(16, 16)}, 16, 16,
                    2, 2, {P(0, 0), P(1, 1), P(1, 1), P(2, 2)}},
        RescaleCase{"JoinsStrokesThatNowMeet",
                    {P(0, 0), P(4, 4), PEN_UP, P(5, 5), P(12, 12)}, 16, 16, 2, 2,
                    {P(0, 0), P(1, 1), P(2, 2)}},
        RescaleCase{"BlockCornersScaledMarkKept", {BLOCK_MARK, P(2, 12), P(10, 4)}, 16, 16, 8, 8,
                    {BLOCK_MARK, P(1, 6), P(5, 2)}},
        RescaleCase{"SmallestGridToLargest", {P(0, 0), P(1, 2), P(2, 1)}, 2, 2, 64, 64,
                    {P(0, 0), P(32, 64), P(64, 32)}},
        RescaleCase{"LargestGridToSmallestRoundsHalvesUp",
                    {P(0, 0), P(15, 16), P(16, 17), P(48, 47), P(64, 64)}, 64, 64, 2, 2,
                    {P(0, 0), P(0, 1), P(1, 1), P(2, 1), P(2, 2)}},
        RescaleCase{"PointsOutsideTheOldGridLandOnTheNewEdge", {P(200, 100), P(250, 3)}, 16, 16, 32, 48,
                    {P(32, 48), P(32, 9)}},
        RescaleCase{"NeverMakesAControlWord", {P(10, 1), P(16, 16)}, 16, 16, 300, 300,
                    {P(188, 19), P(254, 254)}},
        RescaleCase{"SameResolutionUntouched", {P(3, 3), PEN_UP, PEN_UP}, 16, 16, 16, 16,
                    {P(3, 3), PEN_UP, PEN_UP}},
        RescaleCase{"NoOldResolution", {P(3, 3), P(4, 4)}, 0, 16, 8, 8, {P(3, 3), P(4, 4)}},
        RescaleCase{"NoNewResolution", {P(3, 3), P(4, 4)}, 16, 16, 8, 0, {P(3, 3), P(4, 4)}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(SymbolFontTest, FieldAccessIsBoundedByTheBuffer) {
    put_u16(font(), FONT_BUFFER_SIZE - 1, 0x1234);   // high byte dropped
    EXPECT_EQ(font().bytes[FONT_BUFFER_SIZE - 1], 0x34);
    // The read is bounded in the same way: the byte past the end counts as 0, so 0x1234 comes back
    // as 0x34.
    EXPECT_EQ(get_u16(font(), FONT_BUFFER_SIZE - 1), 0x34);
    EXPECT_EQ(get_u32(font(), FONT_BUFFER_SIZE + 10), 0u);
    EXPECT_TRUE(list_at(font(), FONT_BUFFER_SIZE).empty());
    // Taken in pairs this is a point, a pen-up and a lone 0xFF, which is half a word and ends
    // nothing.
    const std::uint8_t no_end[] = {1, 2, 0xFF, 0xFE, 0xFF};
    EXPECT_EQ(point_list_bytes(no_end), 0u);
    const std::uint8_t ends[] = {1, 2, 0xFF, 0xFF, 7, 7};
    EXPECT_EQ(point_list_bytes(ends), 4u);
}

struct ListBytesCase {
    const char* what;
    std::vector<std::uint8_t> bytes;
    std::size_t expected;
};

// The result includes the end mark, so a proper list gives at least 2 and 0 can stand for no end
// found. Bytes are taken in pairs: 3 FF, FF 4, FF FF has two 0xFF side by side at offset 1, but
// they belong to different words, and the end is found at offset 4, giving 6.
TEST(PointListBytes, FindsTheFirstEndMarkOnAWordBoundary) {
    const ListBytesCase cases[] = {
        {"empty", {}, 0},
        {"one byte", {0xFF}, 0},
        {"end mark alone", {0xFF, 0xFF}, 2},
        {"after a point", {3, 4, 0xFF, 0xFF}, 4},
        {"across a word boundary is no end", {3, 0xFF, 0xFF, 4, 0xFF, 0xFF}, 6},
        {"pen up and block mark are no end", {0xFF, 0xFE, 0xFF, 0xFD, 0xFF, 0xFF}, 6},
        {"coordinate 255 before the end", {0xFF, 0xFE, 9, 0xFF, 0xFF, 0xFF}, 6},
        {"odd length, end in the last pair", {1, 1, 0xFF, 0xFF, 0xFF}, 4},
        {"odd length cuts the last word", {1, 1, 0xFF}, 0},
        {"only coordinates", {1, 2, 3, 4, 5, 6}, 0},
    };
    for (const ListBytesCase& c : cases) EXPECT_EQ(point_list_bytes(c.bytes), c.expected) << c.what;
}

// The 21 characters given are cut to 15 so that the sixteenth byte can stay a nul, and the length
// byte holds the shortened count.
TEST_F(SymbolFontTest, NameFieldKeepsFifteenCharactersAndItsNul) {
    set_font_name(font(), "AVERYLONGFONTNAME.FNT");
    EXPECT_EQ(font_name(font()), "AVERYLONGFONTNA");
    EXPECT_EQ(get_u8(font(), hdr::NAME_LENGTH), 15);
    EXPECT_EQ(font().bytes[hdr::NAME + 15], 0);
    EXPECT_EQ(font().bytes[hdr::WRITER_ID], 'K');   // writer_id untouched
}

TEST_F(SymbolFontTest, NameFieldIsUpperCasedInAsciiOnly) {
    struct NameCase {
        const char* given;
        const char* stored;
    };
    const NameCase cases[] = {
        {"lower.fnt", "LOWER.FNT"},
        {"Deep.FNT", "DEEP.FNT"},
        {"UPPER.FNT", "UPPER.FNT"},
        {"\xC3\xA9t\xC3\xA9.fnt", "\xC3\xA9T\xC3\xA9.FNT"},   // bytes past ASCII kept as they are
        {"", ""},
    };
    for (const NameCase& c : cases) {
        // The same font takes the names one after another, so a shorter one must leave no tail of
        // the longer one before it, down to the empty name.
        set_font_name(font(), c.given);
        EXPECT_EQ(font_name(font()), c.stored) << c.given;
        // The length is counted in bytes, not characters: the accented name has 7 characters but 9
        // bytes.
        EXPECT_EQ(get_u8(font(), hdr::NAME_LENGTH), std::string(c.stored).size()) << c.given;
    }
}

}  // namespace
