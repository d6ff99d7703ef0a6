/*
 * Exercises the menu bar's immediate requests, those that query, change, save and restore item
 * states, plus one call that joins showing, waiting and clearing. Everything goes through
 * menu_bar, and the answer is read back from a result, a saved MenuState or the pixels on screen.
 * The fixture clears the bar before each test, so a test starts with no mode until it shows one. A
 * mode has to be shown before item states mean anything: without one each lookup here answers
 * ITEM_UNSET.
 */
#include <vector>

#include "menu_fixture.h"

namespace {

// Word 0 carries the mode and word 1 the selected code, with 0xFFFF standing for none in either.
Words selected() {
    MenuResult r;
    menu_bar(MENU_GET_SELECTED, 0, &r);
    return {r.word[0], r.word[1], r.word[2]};
}

// Covers x 546 to 639 over the full height, 94 * 480 = 45120 values, so two equal vectors mean the
// whole bar matches.
std::vector<int> bar_pixels() {
    std::vector<int> px;
    for (int y = 0; y < 480; ++y)
        for (int x = 546; x < 640; ++x) px.push_back(gk::pixel(x, y));
    return px;
}

// With a nonzero arg only the copy has its selected item turned to enabled; the item on the bar
// stays selected.
MenuState saved(int arg) {
    MenuState s;
    menu_bar(MENU_SAVE, arg, &s);
    return s;
}

TEST_F(MenuTest, GetSelectedReportsModeAndTheFirstSelectedCode) {
    EXPECT_EQ(selected().w0, 0xFFFF);   // no mode
    EXPECT_EQ(selected().w1, 0xFFFF);
    show(MODE_EXTRAS);
    EXPECT_EQ(selected().w0, MODE_EXTRAS);
    EXPECT_EQ(selected().w1, 0xFFFF);
    // INFO is selected before SLIDE, so the answer SLIDE shows that the earlier selection does not
    // win.
    menu_bar(MENU_SELECT, CMD_INFO, nullptr);
    menu_bar(MENU_SELECT, CMD_SLIDE, nullptr);
    EXPECT_EQ(selected().w1, CMD_SLIDE);   // first in list order
}

TEST_F(MenuTest, ItemRequestsMatchCodesWithoutTheLastItemBit) {
    EXPECT_EQ(state_of(CMD_SWAP), ITEM_UNSET);   // no mode
    show(MODE_MAIN);
    EXPECT_EQ(state_of(CMD_SWAP), ITEM_ENABLED);
    EXPECT_EQ(state_of(99), ITEM_UNSET);
    // Quit is stored in the tables as CMD_QUIT | LAST_ITEM_BIT, so the bit has to be masked off on
    // both sides of the comparison.
    menu_bar(MENU_DISABLE, CMD_QUIT, nullptr);
    EXPECT_EQ(state_of(CMD_QUIT), ITEM_DISABLED);
    EXPECT_EQ(state_of(CMD_QUIT | LAST_ITEM_BIT), ITEM_DISABLED);
    menu_bar(MENU_ENABLE, CMD_QUIT | LAST_ITEM_BIT, nullptr);
    EXPECT_EQ(state_of(CMD_QUIT), ITEM_ENABLED);
    menu_bar(MENU_SELECT, CMD_PASTE, nullptr);
    EXPECT_EQ(state_of(CMD_PASTE), ITEM_SELECTED);
}

TEST_F(MenuTest, DisableOthersKeepsTheChosenItem) {
    show(MODE_EDIT);
    menu_bar(MENU_SELECT, CMD_LINE, nullptr);
    // The chosen item keeps the state it had: LINE stays selected and is not reset to enabled.
    menu_bar(MENU_DISABLE_OTHERS, CMD_LINE, nullptr);
    EXPECT_EQ(state_of(CMD_LINE), ITEM_SELECTED);
    for (int code : {CMD_DELETE, CMD_CLEAR, CMD_ARC, CMD_ACCEPT, CMD_QUIT})
        EXPECT_EQ(state_of(code), ITEM_DISABLED) << code;
}

TEST_F(MenuTest, UnknownRequestsAnswer0xFFFF) {
    show(MODE_MAIN);
    // -1 has every bit set, those of the show, wait and clear requests included, so it must be
    // refused before any bit is acted on. The check after the loop would read ITEM_UNSET if the
    // bar had been cleared.
    for (int request : {24, 100, 0x7FFF, -1}) {
        MenuResult r;
        menu_bar(request, CMD_SWAP, &r);
        EXPECT_EQ(r.word[0], 0xFFFF) << request;
    }
    menu_bar(24, 0, nullptr);   // null result: nothing written, nothing else done
    EXPECT_EQ(state_of(CMD_SWAP), ITEM_ENABLED);
}

TEST_F(MenuTest, SaveWithArgumentTurnsSelectedIntoEnabled) {
    show(MODE_MAIN);
    menu_bar(MENU_SELECT, CMD_EDIT, nullptr);
    menu_bar(MENU_DISABLE, CMD_COPY, nullptr);
    const MenuState kept = saved(0);
    const MenuState plain = saved(1);
    EXPECT_EQ(kept.mode, MODE_MAIN);
    EXPECT_EQ(kept.count, 12);
    EXPECT_EQ(kept.states[7], ITEM_SELECTED);
    EXPECT_EQ(plain.states[7], ITEM_ENABLED);
    EXPECT_EQ(plain.states[1], ITEM_DISABLED);
    // One capital per item in list order, closed by a NUL: twelve items fill 0 to 11 and the end
    // mark sits at 12.
    EXPECT_EQ(plain.hot_keys[0], 'W');
    EXPECT_EQ(plain.hot_keys[11], 'X');
    EXPECT_EQ(plain.hot_keys[12], '\0');
    menu_bar(MENU_SAVE, 1, static_cast<MenuState*>(nullptr));   // copies nothing
    menu_bar(MENU_RESTORE, 1, static_cast<MenuState*>(nullptr));
    EXPECT_EQ(state_of(CMD_EDIT), ITEM_SELECTED);
}

// The nested-mode pattern: save, show another mode, restore with argument 1.
TEST_F(MenuTest, RestoreBringsTheOuterModeBack) {
    show(MODE_MAIN);
    menu_bar(MENU_DISABLE, CMD_PASTE, nullptr);
    key(0x1265);   // Edit
    ASSERT_EQ(wait(MENU_WAIT_COMMAND), command(CMD_EDIT));
    menu_bar(MENU_DISABLE_OTHERS, CMD_EDIT, nullptr);
    // Picking Edit by its key also selected it, so argument 1 is what makes it come back enabled,
    // with no selected code to report.
    MenuState outer = saved(1);
    menu_bar(MENU_SHOW_MODE, MODE_EDIT, nullptr);
    menu_bar(MENU_RESTORE, 1, &outer);
    EXPECT_EQ(selected().w0, MODE_MAIN);
    EXPECT_EQ(selected().w1, 0xFFFF);
    EXPECT_EQ(state_of(CMD_EDIT), ITEM_ENABLED);
    EXPECT_EQ(state_of(CMD_SWAP), ITEM_DISABLED);
    key(0x1177);   // w: disabled by the restored copy
    EXPECT_EQ(wait(MENU_WAIT_COMMAND), (Words{0x77, 0x11, 7}));
    // The bar looks exactly like MAIN drawn afresh in those states.
    const std::vector<int> restored = bar_pixels();
    // show() draws MAIN with its items enabled, and disabling all but Edit then repeats the saved
    // states. A trace of EDIT left behind by the restore would make the vectors differ.
    show(MODE_MAIN);
    menu_bar(MENU_DISABLE_OTHERS, CMD_EDIT, nullptr);
    EXPECT_EQ(bar_pixels(), restored);
}

TEST_F(MenuTest, RestoreWithoutArgumentRedrawsOverTheBar) {
    show(MODE_IMPORT);
    menu_bar(MENU_SELECT, CMD_MARK_ALL, nullptr);
    MenuState s = saved(0);
    // Puts the item back to enabled after the save, so that the restore has a change to make.
    menu_bar(MENU_ENABLE, CMD_MARK_ALL, nullptr);
    menu_bar(MENU_RESTORE, 0, &s);
    EXPECT_EQ(state_of(CMD_MARK_ALL), ITEM_SELECTED);
    // The second box starts at y = 424 - 37 = 387. Two rows up is still below the label, so the
    // pixel shows the plain box colour.
    EXPECT_EQ(gk::pixel(630, 424 - 37 + 2), 2);   // the selected box again
}

TEST_F(MenuTest, RestoringNoModeDrawsNothing) {
    // Taken while the bar is still cleared, so the copy holds no mode.
    MenuState none = saved(1);
    show(MODE_LINE);
    menu_bar(MENU_RESTORE, 1, &none);
    EXPECT_EQ(selected().w0, 0xFFFF);
    EXPECT_EQ(gk::pixel(630, 430), 0);   // LINE's Undo box is still on screen
    EXPECT_EQ(gk::pixel(631, 430), 0);
}

// A damaged copy cannot point the bar outside its table.
TEST_F(MenuTest, RestoringAnInvalidModeLeavesNoMode) {
    show(MODE_MAIN);
    MenuState bad = saved(0);
    bad.mode = 57;
    // A null row and a count of 200 would lead outside the table if the restore relied on them.
    bad.row = nullptr;
    bad.count = 200;
    menu_bar(MENU_RESTORE, 1, &bad);
    EXPECT_EQ(selected().w0, 0xFFFF);
    menu_bar(MENU_SHOW_MODE, 21, nullptr);   // past the last mode
    EXPECT_EQ(selected().w0, 0xFFFF);
    menu_bar(MENU_SHOW_MODE, -3, nullptr);
    EXPECT_EQ(selected().w0, 0xFFFF);
}

TEST_F(MenuTest, BitRequestsRunShowThenWaitThenClear) {
    // The key must be queued before the call, because the wait runs inside it.
    key(0x1071);   // q
    MenuResult r;
    menu_bar(MENU_SHOW_MODE | MENU_WAIT_COMMAND | MENU_CLEAR, MODE_LINE, &r);
    EXPECT_EQ(r.word[0], MENU_COMMAND);
    EXPECT_EQ(r.word[1], CMD_QUIT);
    EXPECT_EQ(selected().w0, 0xFFFF);   // cleared last
    EXPECT_NE(gk::pixel(630, 430), gk::pixel(631, 430));   // the pattern, not the Undo box
}

}  // namespace
