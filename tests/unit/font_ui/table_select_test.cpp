// Moving the table cursor with keys and clicks, and the kept cursor of select_symbol.
#include <gtest/gtest.h>

#include "font_ui/symbol_table.h"
#include "ui/input.h"
#include "unit/editor/drawing_fixture.h"

namespace {

constexpr std::uint16_t UP = 0x4800, DOWN = 0x5000, LEFT = 0x4B00, RIGHT = 0x4D00;
constexpr std::uint16_t HOME = 0x4700, END = 0x4F00, PGUP = 0x4900, PGDN = 0x5100;
constexpr std::uint16_t ENTER = 0x1C0D, ESC = 0x011B, KEY_A = 0x1E61, F1 = 0x3B00;

// The low byte is the character and the high byte the scan code: ENTER, 0x1C0D, becomes 0x0D and
// 0x1C. The cursor keys above have a low byte of 0.
MenuEvent key_event(std::uint16_t word) { return MenuEvent::key_press(word & 0xFF, word >> 8); }

MenuEvent mouse_event(int x, int y, int code) { return MenuEvent::button(code, x, y); }

// Five symbols: three columns of 125 x 126; cell 0 is (50, 50)-(174, 175).
class FiveSymbolTable : public DrawingTest {
protected:
    // The base class sets up first, then the table is drawn, because the tests compare cursor
    // frames with the grid lines already on the screen.
    void SetUp() override {
        DrawingTest::SetUp();
        add_symbols(5);
        draw_symbol_table(TABLE_FULL);
    }
};

struct KeyCase {
    int start;
    std::uint16_t key;
    int cursor;
    int result;
};

// Rows count from the bottom, so UP adds the 3 columns and DOWN subtracts them. PGUP goes to the
// top row in the same column: from 2 that is 8, clamped to 4. HOME and END stay in the row, so END
// from 3 aims at 5 and is clamped to 4 as well.
constexpr KeyCase KEY_CASES[] = {
    {0, UP, 3, SELECT_CONTINUE},
    {1, UP, 4, SELECT_CONTINUE},
    {3, UP, 4, SELECT_CONTINUE},      // 6 is an empty cell of the top row
    {4, UP, 4, SELECT_CONTINUE},      // 7 clamped back
    {3, DOWN, 0, SELECT_CONTINUE},
    {4, DOWN, 1, SELECT_CONTINUE},
    {1, DOWN, 1, SELECT_CONTINUE},    // bottom row
    {0, LEFT, 0, SELECT_CONTINUE},    // no wrap
    {4, LEFT, 3, SELECT_CONTINUE},
    {2, RIGHT, 2, SELECT_CONTINUE},   // no wrap
    {3, RIGHT, 4, SELECT_CONTINUE},
    {4, RIGHT, 4, SELECT_CONTINUE},   // 5 clamped back
    {4, HOME, 3, SELECT_CONTINUE},
    {2, HOME, 0, SELECT_CONTINUE},
    {0, END, 2, SELECT_CONTINUE},
    {3, END, 4, SELECT_CONTINUE},     // 5 clamped back
    {0, PGUP, 4, SELECT_CONTINUE},    // 6 clamped back
    {2, PGUP, 4, SELECT_CONTINUE},
    {4, PGDN, 1, SELECT_CONTINUE},
    {2, PGDN, 2, SELECT_CONTINUE},
    {2, ENTER, 2, SELECT_CHOSEN},
    {2, KEY_A, 2, SELECT_CONTINUE},
    {2, F1, 2, SELECT_CONTINUE},
    {7, KEY_A, 4, SELECT_CONTINUE},   // a cursor beyond the symbols lands on the last
};

TEST_F(FiveSymbolTable, CursorKeys) {
    for (const KeyCase& c : KEY_CASES) {
        SCOPED_TRACE(testing::Message() << "from " << c.start << " key " << std::hex << c.key);
        // table_event changes the cursor in place, so each case gets its own copy of the start
        // value.
        int cursor = c.start;
        EXPECT_EQ(table_event(key_event(c.key), cursor), c.result);
        EXPECT_EQ(cursor, c.cursor);
    }
}

TEST_F(FiveSymbolTable, CursorFrameFollowsTheCursorAndRestoresTheGridLine) {
    int cursor = 0;
    table_event(key_event(RIGHT), cursor);   // frame now on cell 1 (175, 50)-(299, 175)
    EXPECT_EQ(gk::pixel(175, 100), 15);
    EXPECT_EQ(gk::pixel(176, 100), 15);
    EXPECT_EQ(gk::pixel(299, 175), 15);
    // Cell 0 ends at x = 174. Its outer line must be grey again, and the inner line, at 173 on the
    // right and 51 on the left, must be black.
    EXPECT_EQ(gk::pixel(174, 100), 7) << "cell 0 has its grey grid line back";
    EXPECT_EQ(gk::pixel(173, 100), 0);
    EXPECT_EQ(gk::pixel(51, 100), 0);
}

TEST_F(FiveSymbolTable, EscapeCancelsWithoutTouchingTheFrame) {
    int cursor = 2;
    // Enter on the same cursor comes first, so the saved screen already holds whatever frame
    // table_event leaves there.
    table_event(key_event(ENTER), cursor);
    const auto before = screen();
    EXPECT_EQ(table_event(key_event(ESC), cursor), SELECT_CANCEL);
    EXPECT_EQ(cursor, 2);
    EXPECT_EQ(screen(), before);
}

struct ClickCase {
    const char* what;
    int x, y;
    int cursor;
    int result;
};

// Columns follow (x - 51) / 125 and rows (y - 50) / 126. So x = 175 is still column 0, 176 is
// column 1 and 425 is column 2, while y = 176 starts row 1. The point (320, 200) gives index 5,
// which has no symbol and is ignored.
constexpr ClickCase CLICK_CASES[] = {
    {"inside cell 0", 51, 50, 0, SELECT_CHOSEN},
    {"left grid line of cell 0", 50, 100, 2, SELECT_CONTINUE},
    {"left grid line of cell 1 picks cell 0", 175, 100, 0, SELECT_CHOSEN},
    {"first pixel inside cell 1", 176, 100, 1, SELECT_CHOSEN},
    {"right outer frame line", 425, 100, 2, SELECT_CHOSEN},
    {"right of the outer frame", 426, 100, 2, SELECT_CONTINUE},
    {"below the table", 100, 49, 2, SELECT_CONTINUE},
    {"top line of row 0", 100, 175, 0, SELECT_CHOSEN},
    {"bottom line of row 1", 100, 176, 3, SELECT_CHOSEN},
    {"an empty cell inside the frame", 320, 200, 2, SELECT_CONTINUE},
    {"the empty top row", 100, 400, 2, SELECT_CONTINUE},
};

TEST_F(FiveSymbolTable, ClickHitTestStartsOnePixelRightOfTheCellEdge) {
    for (const ClickCase& c : CLICK_CASES) {
        SCOPED_TRACE(c.what);
        // Either button chooses on being pressed. The cursor starts on 2, so a miss must leave 2,
        // and where a hit also gives 2 the result tells them apart.
        for (int button : {EV_LEFT_DOWN, EV_RIGHT_DOWN}) {
            int cursor = 2;
            EXPECT_EQ(table_event(mouse_event(c.x, c.y, button), cursor), c.result);
            EXPECT_EQ(cursor, c.cursor);
        }
    }
}

TEST_F(FiveSymbolTable, ReleasesAndDragsDoNothing) {
    const auto before = screen();
    for (int code : {EV_LEFT_UP, EV_LEFT_HELD, EV_RIGHT_UP, EV_RIGHT_HELD}) {
        int cursor = 2;
        // A press at this point would choose cell 1, so only the event code can make it do
        // nothing.
        EXPECT_EQ(table_event(mouse_event(176, 100, code), cursor), SELECT_CONTINUE);
        EXPECT_EQ(cursor, 2);
    }
    EXPECT_EQ(screen(), before);
}

// The keys are queued before select_symbol runs. The last one must be ENTER or ESC, since the
// other keys let the selection continue.
void push_keys(std::initializer_list<std::uint16_t> keys) {
    for (std::uint16_t k : keys) ASSERT_TRUE(bios::key_push(k));
}

TEST_F(FiveSymbolTable, SelectionKeepsItsCursorBetweenCalls) {
    // The kept cursor may stand anywhere at first, so PGDN and HOME bring it to 0. RIGHT then
    // gives 1 and Up gives 4. The grey key has 0xE0 instead of 0 in its low byte and must still
    // count as Up.
    push_keys({PGDN, HOME, RIGHT, 0x48E0 /* grey Up */, ENTER});
    EXPECT_EQ(select_symbol("Select Source Symbol"), 4);

    push_keys({ESC});
    EXPECT_EQ(select_symbol("Select Source Symbol"), -2);
    push_keys({ENTER});
    EXPECT_EQ(select_symbol("Select Source Symbol"), 4) << "Esc kept the cursor";

    // Deleting from the end keeps the lower indices unchanged. Symbols 0 and 1 remain, so the kept
    // cursor 4 has to come down to 1.
    delete_symbol(current_font(), 4, font_state());
    delete_symbol(current_font(), 3, font_state());
    delete_symbol(current_font(), 2, font_state());
    draw_symbol_table(TABLE_FULL);
    push_keys({ENTER});
    EXPECT_EQ(select_symbol("Select Destination Symbol"), 1) << "clamped to the last symbol";
}

TEST_F(FiveSymbolTable, SelectionLeavesNoFrameAndNoPromptBehind) {
    push_keys({PGDN, HOME});
    push_keys({ENTER});
    // Taken before the selection draws anything, so a leftover cursor frame or prompt would make
    // the screens differ.
    const auto before = screen();
    select_symbol("Select Symbol to Delete");
    EXPECT_EQ(count_colour({0, 430, 639, 479}, 14), 0);
    EXPECT_EQ(screen(), before);
}

TEST_F(FiveSymbolTable, SelectionEndsWithThePointerShown) {
    gk::pointer_show();   // as start-up leaves it
    for (std::uint16_t last_key : {ENTER, ESC}) {
        // Hidden again before each call, so a visible pointer afterwards is the work of the
        // selection, whether it ended by Enter or by Esc.
        gk::pointer_hide();
        push_keys({last_key});
        select_symbol("Select Source Symbol");
        EXPECT_TRUE(gk::pointer_visible()) << std::hex << last_key;
    }
}

class EmptyTable : public DrawingTest {};

TEST_F(EmptyTable, SelectionAnswersNegativeAndStartsOnTheFirstSymbolLater) {
    draw_symbol_table(TABLE_FULL);
    push_keys({ENTER});
    // Enter without symbols gives -1, distinct from the -2 of Esc. Neither may stay behind as the
    // kept cursor: once symbols exist, Enter must give 0.
    EXPECT_EQ(select_symbol("Select Source Symbol"), -1);
    push_keys({ESC});
    EXPECT_EQ(select_symbol("Select Source Symbol"), -2);

    add_symbols(3);
    draw_symbol_table(TABLE_FULL);
    push_keys({ENTER});
    EXPECT_EQ(select_symbol("Select Source Symbol"), 0);
}

}  // namespace
