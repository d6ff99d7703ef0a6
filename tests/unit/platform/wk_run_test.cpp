// Running windows: field movement, typing that follows the Insert flag, picks, the
// results the dialogs rely on, clicks, and scrolling.
#include "wk_fixture.h"

namespace {

using wk::FieldType;
using wk::NoVariable;
using wk_test::click_cell;
using wk_test::ext;
using wk_test::key;
using wk_test::SCRIPTED;
using wk_test::WkKit;

struct Resolution {
    int h = 17, v = 17;
    wk::Window* open() {
        wk::Form* form = wk::form_open();
        EXPECT_TRUE(wk::form_print(form, "@a[%d]%s", {7, "Horizontal Resolution : "}));
        EXPECT_TRUE(wk::form_print(form, "@f[##]\n", {&h, FieldType::Integer}));
        EXPECT_TRUE(wk::form_print(form, "@a[%d]%s", {7, "  Vertical Resolution : "}));
        EXPECT_TRUE(wk::form_print(form, "@f[##]", {&v, FieldType::Integer}));
        wk::Window* w = wk::window_open(form, nullptr);
        wk::set_border(w, true);
        return w;
    }
};

// The resolution dialog's form: leaving it from the second field gives 2; Escape
// gives 0 and keeps the variables; Up and Down move between the two fields.
TEST_F(WkKit, ResolutionFormResults) {
    struct Case {
        const char* name;
        std::vector<wk_test::Input> inputs;
        int result, h, v;
    };
    const auto enter = key(bios::KEY_ENTER);
    const Case cases[] = {
        {"33 and 9", {key('3'), key('3'), enter, key('9'), key(' '), enter}, 2, 33, 9},
        {"unchanged", {enter, enter}, 2, 17, 17},
        {"Down, Up, Enter", {ext(bios::SCAN_DOWN), ext(bios::SCAN_UP), key('5'), enter, enter}, 2, 57, 17},
        {"Escape", {key('4'), key('2'), ext(bios::SCAN_DOWN), key('1'), key(bios::KEY_ESC)}, 0, 17, 17},
    };
    for (const Case& c : cases) {
        Resolution r;
        wk::Window* w = r.open();
        bios::keyboard_flags() = 0;   // overwrite
        wk_test::script().assign(c.inputs.begin(), c.inputs.end());
        EXPECT_EQ(wk::run(w, SCRIPTED), c.result) << c.name;
        EXPECT_EQ(r.h, c.h) << c.name;
        EXPECT_EQ(r.v, c.v) << c.name;
        wk::close(w);
    }
}

// Each Insert press switches between overwriting and inserting, once.
TEST_F(WkKit, TypingInsertsOrOverwritesAsTheKeyboardFlagSays) {
    struct Case {
        std::uint8_t flags;
        int insert_presses;
        const char* expected;
    };
    const Case cases[] = {
        {0, 0, "new.fnt"},
        {bios::FLAG_INSERT, 0, "newold.fnt"},
        {0, 1, "newold.fnt"},
        {0, 2, "new.fnt"},
        {0, 3, "newold.fnt"},
        {bios::FLAG_INSERT, 1, "new.fnt"},
    };
    for (const Case& c : cases) {
        std::string name = "old.fnt";
        wk::Form* form = wk::form_open();
        ASSERT_TRUE(wk::form_print(form, "@f[@[%d,#]]", {&name, FieldType::Text, 12}));
        wk::Window* w = wk::window_open(form, nullptr);
        bios::keyboard_flags() = c.flags;
        for (int i = 0; i < c.insert_presses; ++i) play({ext(bios::SCAN_INSERT)});
        type("new");
        play({key(bios::KEY_ENTER)});
        EXPECT_EQ(wk::run(w, SCRIPTED), 1);
        EXPECT_EQ(name, c.expected) << c.insert_presses << " presses";
        wk::close(w);
    }
}

TEST_F(WkKit, EditingKeysWithinATextField) {
    std::string name = "abcdef";
    wk::Form* form = wk::form_open();
    ASSERT_TRUE(wk::form_print(form, "@f[@[%d,#]]", {&name, FieldType::Text, 6}));
    wk::Window* w = wk::window_open(form, nullptr);
    bios::keyboard_flags() = 0;
    // End (on the last place of a full field), Backspace, Home, Delete, Insert on, type,
    // then typing into a full field.
    play({ext(bios::SCAN_END), key(bios::KEY_BACKSPACE), ext(bios::SCAN_HOME), ext(bios::SCAN_DELETE),
          ext(bios::SCAN_INSERT)});
    type("XYZ");
    play({key(bios::KEY_ENTER)});
    EXPECT_EQ(wk::run(w, SCRIPTED), 1);
    EXPECT_EQ(name, "XYbcdf");   // Z did not fit
    EXPECT_TRUE(bios::keyboard_flags() & bios::FLAG_INSERT);
    wk::close(w);
}

TEST_F(WkKit, ScrollingFieldKeepsTheCursorInView) {
    std::string name;
    wk::Form* form = wk::form_open();
    ASSERT_TRUE(wk::form_print(form, "@fw%d[@[%d,#]]", {&name, FieldType::Text, 5, 40}));
    wk::Window* w = wk::window_open(form, nullptr);
    EXPECT_EQ(wk::window_width(w), 5);
    type("0123456789");
    play({key(bios::KEY_ENTER)});
    EXPECT_EQ(wk::run(w, SCRIPTED), 1);
    EXPECT_EQ(name, "0123456789");
    const wk::Field& f = w->form->fields[0];
    EXPECT_EQ(f.cursor, 10);
    EXPECT_EQ(f.scroll, 6);
    wk::close(w);
}

// A grid of pick items, three to a row: Down keeps the column, Right goes on in
// order, Enter picks; Tab wraps round; results are the field number + 1.
class PickList : public WkKit {
protected:
    wk::Window* open() {
        wk::Form* form = wk::form_open();
        const char* items[] = {"a", "b", "c", "d", "e", "f", "g"};
        for (int i = 0; i < 7; ++i)
            EXPECT_TRUE(wk::form_print(form, "@f[%-13s]%c",
                                       {NoVariable{}, FieldType::Pick, items[i], i % 3 == 2 ? '\n' : ' '}));
        wk::Window* w = wk::window_open(form, nullptr);
        wk::set_border(w, true);
        wk::set_position(w, 1, 1);
        return w;
    }
};

TEST_F(PickList, KeysMoveAndEnterPicks) {
    struct Case {
        std::vector<wk_test::Input> keys;
        int result;
    };
    const Case cases[] = {
        {{key(bios::KEY_ENTER)}, 1},
        {{ext(bios::SCAN_DOWN), ext(bios::SCAN_RIGHT), key(bios::KEY_ENTER)}, 5},
        {{ext(bios::SCAN_DOWN), ext(bios::SCAN_DOWN), ext(bios::SCAN_DOWN), key(bios::KEY_ENTER)}, 7},
        {{ext(bios::SCAN_END), ext(bios::SCAN_UP), key(bios::KEY_ENTER)}, 4},
        {{key(0x0F00), key(bios::KEY_ENTER)}, 7},             // Shift+Tab wraps to the last
        {{ext(bios::SCAN_LEFT), key(bios::KEY_TAB), key(bios::KEY_ENTER)}, 2},
        {{ext(bios::SCAN_RIGHT), key('x'), key(bios::KEY_ESC)}, 0},
    };
    for (const Case& c : cases) {
        wk::Window* w = open();
        wk_test::script().assign(c.keys.begin(), c.keys.end());
        EXPECT_EQ(wk::run(w, SCRIPTED), c.result);
        EXPECT_TRUE(wk_test::script().empty());
        wk::close(w);
    }
}

TEST_F(PickList, ClicksPickOnlyWithDialogMouse) {
    wk::Window* w = open();
    // Content starts at row 2, column 2; item f is on row 1 of the form, column 28.
    play({click_cell(3, 2 + 28), key(bios::KEY_ESC)});
    EXPECT_EQ(wk::run(w, SCRIPTED), 0);
    wk::set_dialog_mouse(w);
    const wk::MouseRecord held{(2 + 28) * 8, 3 * 16, wk::MOUSE_LEFT_HELD};
    play({{wk::KEY_MOUSE, held}, click_cell(0, 0), click_cell(2, 2 + 13), click_cell(3, 2 + 28)});
    EXPECT_EQ(wk::run(w, SCRIPTED), 6);   // the held record, the click outside and the gap do nothing
    wk::close(w);
}

TEST_F(PickList, ShortWindowScrollsToTheCurrentField) {
    wk::Window* w = open();
    wk::set_height(w, 1);
    EXPECT_EQ(wk::window_height(w), 3);
    wk::goto_field(w, 6);
    wk::show(w);
    EXPECT_EQ(w->top, 2);
    wk::set_dialog_mouse(w);
    play({click_cell(2, 2)});   // the one row shown holds item g
    EXPECT_EQ(wk::run(w, SCRIPTED), 7);
    wk::close(w);
}

int end_on_f1(wk::Window* w, std::uint16_t key) {
    if (key == (bios::SCAN_F1 << 8)) {
        wk::end_window(w, 9);
        return 1;
    }
    return key == 'q';   // handled: never reaches the field
}

TEST_F(WkKit, SpecialKeyRoutineSeesKeysFirstAndItsResultWins) {
    std::string text;
    wk::Form* form = wk::form_open();
    ASSERT_TRUE(wk::form_print(form, "@f[@[%d,#]]", {&text, FieldType::Text, 5}));
    wk::Window* w = wk::window_open(form, end_on_f1);
    type("aqb");
    play({ext(bios::SCAN_F1)});
    EXPECT_EQ(wk::run(w, SCRIPTED), 9);
    EXPECT_EQ(text, "ab");
    wk::close(w);
}

TEST(WkKeyboard, KeyCheckAndReadThroughTheKitsOwnInput) {
    const OwnedContext<PlatformContext> platform;
    const wk::InputSource keyboard = wk::keyboard_input();
    EXPECT_FALSE(wk::key_check(keyboard));
    bios::key_push(bios::KEY_SPACE);
    EXPECT_TRUE(wk::key_check(keyboard));
    EXPECT_EQ(wk::key_read(keyboard), bios::KEY_SPACE);
    EXPECT_FALSE(wk::key_check(keyboard));
    // The kit's own check waits up to the given clock units (the clock moves per poll).
    const wk::CheckInput check = keyboard.check;
    const wk::ReadInput read = keyboard.read;
    const unsigned start = wk::clock();
    EXPECT_EQ(check(5), 0);
    EXPECT_GE(wk::elapsed(start), 5u);
    bios::key_push(bios::KEY_ESC);
    EXPECT_NE(check(-1), 0);
    EXPECT_EQ(read(nullptr), bios::KEY_ESC);
}

// The headless clock moves only when input is polled, so it stands still here.
TEST(WkClock, ElapsedCountsModuloSixtyThousand) {
    const unsigned now = wk::clock();
    EXPECT_LT(now, 60000u);
    EXPECT_EQ(wk::elapsed(now), 0u);
    EXPECT_EQ(wk::elapsed((now + 1) % 60000), 59999u);
    EXPECT_EQ(wk::elapsed((now + 59990) % 60000), 10u);
}

}  // namespace
