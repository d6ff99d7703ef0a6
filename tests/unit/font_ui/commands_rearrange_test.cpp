// Swap, copy, delete and paste on the current font, chosen with keys on the table.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "font_ui/font_commands.h"
#include "font_ui/symbol_table.h"
#include "platform/devices.h"
#include "unit/editor/drawing_fixture.h"

namespace {

// BIOS key words: scan code in the high byte, character in the low byte, which is zero for the
// cursor keys.
constexpr std::uint16_t UP = 0x4800, RIGHT = 0x4D00, HOME = 0x4700, PGDN = 0x5100;
constexpr std::uint16_t ENTER = 0x1C0D, ESC = 0x011B;

// Runs the table commands on seven distinct one-stroke symbols. A command takes its choices from
// the key queue, so a test pushes the keys first and then calls the command. Results are compared
// as lists by symbol index, as raw point bytes and as the contents of the paste buffer.
class Commands : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        add_symbols(7);   // three columns
        draw_symbol_table(TABLE_FULL);
        // Cleared last, so that a set flag in a test comes from the command it ran.
        font_state().font_modified = false;
    }
    // Keys that move the table cursor to symbol `index` from anywhere and choose it.
    static void choose(int index) {
        // The columns follow from the symbol count at the time of the call, so keys must be queued
        // after any earlier command has changed the font. With seven symbols, index 5 is one UP (5
        // / 3) and two RIGHT (5 % 3) from symbol 0.
        const int columns = table_geometry(symbol_count(current_font())).columns;
        std::vector<std::uint16_t> keys{PGDN, HOME};
        for (int i = 0; i < index / columns; ++i) keys.push_back(UP);
        for (int i = 0; i < index % columns; ++i) keys.push_back(RIGHT);
        keys.push_back(ENTER);
        for (std::uint16_t k : keys) ASSERT_TRUE(bios::key_push(k));
    }
    static void cancel() { ASSERT_TRUE(bios::key_push(ESC)); }

    static std::vector<std::uint8_t> list_of(int index) {
        const SymbolFont& f = current_font();
        auto tail = list_at(f, symbol_position(f, index));
        // The tail runs on past this symbol, so it is cut at the list's own length, which includes
        // the END_MARK.
        return {tail.begin(), tail.begin() + static_cast<std::ptrdiff_t>(point_list_bytes(tail))};
    }
    static std::vector<std::vector<std::uint8_t>> all_lists() {
        std::vector<std::vector<std::uint8_t>> lists;
        for (int i = 0; i < symbol_count(current_font()); ++i) lists.push_back(list_of(i));
        return lists;
    }
    // The stored bytes in storage order, whatever the offset entries say. Comparing them shows a
    // moved list that all_lists() would miss.
    static std::vector<std::uint8_t> point_area() {
        const SymbolFont& f = current_font();
        return {f.bytes.begin() + static_cast<std::ptrdiff_t>(data_start(f)),
                f.bytes.begin() + static_cast<std::ptrdiff_t>(used_size(f))};
    }
    static std::vector<std::uint8_t> paste() {
        return {font_state().paste.get(), font_state().paste.get() + font_state().paste_length};
    }
};

TEST_F(Commands, SwapExchangesOnlyTheOffsetEntries) {
    const auto area = point_area();
    const auto entry2 = offset_entry(current_font(), 2);
    const auto entry5 = offset_entry(current_font(), 5);
    choose(2);
    choose(5);
    swap_command();

    EXPECT_EQ(offset_entry(current_font(), 2), entry5);
    EXPECT_EQ(offset_entry(current_font(), 5), entry2);
    EXPECT_EQ(point_area(), area);
    EXPECT_TRUE(font_state().font_modified);
    EXPECT_EQ(count_colour({0, 0, 476, 479}, 14), 0) << "no cell left highlighted";
}

// Copy has to run before swap here: swap sets font_modified even for a symbol exchanged with
// itself, which would hide whether copy had left it alone.
TEST_F(Commands, ChoosingOneSymbolTwiceCountsAsAChangeForSwapOnly) {
    const auto area = point_area();
    choose(3);
    choose(3);
    copy_command();
    EXPECT_EQ(point_area(), area);
    EXPECT_FALSE(font_state().font_modified);
    EXPECT_EQ(font_state().paste, nullptr) << "nothing was deleted";

    choose(3);
    choose(3);
    swap_command();
    EXPECT_EQ(point_area(), area);
    EXPECT_EQ(symbol_count(current_font()), 7);
    EXPECT_TRUE(font_state().font_modified);
}

// Covers Escape at swap's first choice, at its second, and at copy's second. Each command must use
// up just its own keys, or the rest would answer the next one.
TEST_F(Commands, CancelledSwapOrCopyChangesNothing) {
    const auto area = point_area();
    const auto lists = all_lists();
    cancel();
    swap_command();
    choose(1);
    cancel();
    swap_command();
    choose(1);
    cancel();
    copy_command();
    EXPECT_EQ(all_lists(), lists);
    EXPECT_EQ(point_area(), area);
    EXPECT_FALSE(font_state().font_modified);
}

// Both orders are run because taking out symbol 2 moves symbol 5 down to index 4, while taking out
// symbol 5 leaves symbol 2 in place.
class CopyCases : public Commands, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(CopyCases, CopyOverwritesTheDestinationAndKeepsItForPaste) {
    const auto [source, destination] = GetParam();
    auto expected = all_lists();
    const auto d = static_cast<std::size_t>(destination);
    // Saved before the next line replaces it in expected; the paste buffer is checked against it.
    const auto overwritten = expected[d];
    expected[d] = expected[static_cast<std::size_t>(source)];

    choose(source);
    choose(destination);
    copy_command();

    EXPECT_EQ(all_lists(), expected);
    EXPECT_EQ(paste(), overwritten);
    EXPECT_TRUE(font_state().font_modified);
    const SymbolFont& f = current_font();
    EXPECT_EQ(symbol_position(f, destination) + expected[d].size(), used_size(f))
        << "the copy lies at the end of the point-list area";
    EXPECT_EQ(count_colour({0, 0, 476, 479}, 14), 0) << "no cell left highlighted";
}

INSTANTIATE_TEST_SUITE_P(SourceAfterAndBeforeDestination, CopyCases,
                         testing::Values(std::pair{5, 2}, std::pair{2, 5}));

TEST_F(Commands, DeleteMovesTheSymbolToThePasteBufferAndPasteBringsItBack) {
    const auto lists = all_lists();
    choose(1);
    delete_command();
    EXPECT_EQ(symbol_count(current_font()), 6);
    EXPECT_EQ(paste(), lists[1]);
    EXPECT_EQ(list_of(1), lists[2]) << "the symbols behind move down";
    EXPECT_TRUE(font_state().font_modified);

    // Reset so that the check after the paste does not pass on the flag set by the delete.
    font_state().font_modified = false;
    choose(1);
    paste_command();
    EXPECT_EQ(all_lists(), lists);
    EXPECT_TRUE(font_state().font_modified);

    // Pasting before symbol 0 moves the old symbols 0 and 1 to 1 and 2, so the same list is then
    // found at both 0 and 2.
    choose(0);
    paste_command();
    EXPECT_EQ(symbol_count(current_font()), 8);
    EXPECT_EQ(list_of(0), lists[1]) << "the paste buffer is not consumed";
    EXPECT_EQ(list_of(2), lists[1]);
}

TEST_F(Commands, CancelledDeleteOrPasteChangesNothing) {
    // A real delete first fills the paste buffer, so that the later paste is stopped by Escape and
    // not by having nothing to insert.
    choose(0);
    delete_command();
    font_state().font_modified = false;
    const auto lists = all_lists();
    cancel();
    delete_command();
    cancel();
    paste_command();
    EXPECT_EQ(all_lists(), lists);
    EXPECT_FALSE(font_state().font_modified);
}

// Starts from the empty font, without the seven symbols of Commands.
class OneSymbol : public DrawingTest {};

TEST_F(OneSymbol, PasteInsertsBeforeTheOnlySymbolWithoutAsking) {
    add_symbols(2);
    // Called directly, so the paste buffer is filled without a table or queued keys.
    delete_symbol(current_font(), 1, font_state());   // paste buffer: the stroke (0, 0)-(2, 1)
    const auto kept = std::vector<std::uint8_t>(font_state().paste.get(),
                                                font_state().paste.get() + font_state().paste_length);
    draw_symbol_table(TABLE_FULL);
    ASSERT_TRUE(bios::key_push(ESC));   // would cancel a prompt, if one were shown
    paste_command();

    EXPECT_EQ(bios::keys_waiting(), 1u) << "no prompt read the key";
    EXPECT_EQ(symbol_count(current_font()), 2);
    const SymbolFont& f = current_font();
    auto first = list_at(f, symbol_position(f, 0));
    EXPECT_EQ(std::vector<std::uint8_t>(first.begin(), first.begin() + 6), kept);
    EXPECT_TRUE(font_state().font_modified);
}

TEST_F(OneSymbol, PasteWithoutAPasteBufferDoesNothing) {
    // One symbol is enough for a paste without a prompt, so an insertion would show as a count of
    // 2.
    add_symbols(1);
    paste_command();
    EXPECT_EQ(symbol_count(current_font()), 1);
    EXPECT_FALSE(font_state().font_modified);
}

class NearlyFullFont : public DrawingTest {};

// Symbol 0 holds 1000 bytes and the font is so full that it cannot be copied over the
// 6-byte symbol 1: the copy is refused and symbol 1 is put back.
TEST_F(NearlyFullFont, RefusedCopyPutsTheDestinationBack) {
    // With END_MARK the lists take 1000, 6 and 28730 bytes. From 31006 bytes in use, trading the
    // 6-byte list for a second 1000-byte one would need at least 32000.
    add_symbol(std::vector<std::uint8_t>(998, 1));
    add_symbol({2, 2, 3, 3});
    add_symbol(std::vector<std::uint8_t>(28728, 4));
    ASSERT_GE(used_size(current_font()), 31006u);
    draw_symbol_table(TABLE_FULL);
    const SymbolFont& f = current_font();
    const auto destination = std::vector<std::uint8_t>{2, 2, 3, 3, 0xFF, 0xFF};

    // The second choice starts from where the first left the cursor: symbol 0 is taken, then one
    // RIGHT reaches symbol 1.
    for (std::uint16_t k : {PGDN, HOME, ENTER, RIGHT, ENTER}) ASSERT_TRUE(bios::key_push(k));
    copy_command();

    EXPECT_EQ(symbol_count(f), 3);
    auto restored = list_at(f, symbol_position(f, 1));
    EXPECT_EQ(std::vector<std::uint8_t>(restored.begin(), restored.begin() + 6), destination);
    EXPECT_EQ(point_list_bytes(list_at(f, symbol_position(f, 0))), 1000u);
    EXPECT_TRUE(font_state().font_modified) << "set even when the copy was undone";
}

}  // namespace
