/*
 * Checks the menu bar requests that read, change, save and restore item states, both through the
 * reported states and through pixels on the screen. A saved MenuState is a separate copy: later
 * requests change the live bar, and menu_restore puts the copy's mode and states back. Each test
 * starts with no mode on screen, because the fixture clears the bar.
 */
#include <vector>

#include "menu_fixture.h"

namespace {

// Mode and code as 16-bit words: 0xFFFF for no mode or no selected item.
Words selected() {
    const MenuSelection s = menu_get_selected();
    // The mask turns a negative mode such as -1 into 0xFFFF, so it compares equal to the 16-bit
    // form.
    return {s.mode & 0xFFFF, s.code ? *s.code : 0xFFFF, 0};
}

std::vector<int> bar_pixels() {
    std::vector<int> px;
    for (int y = 0; y < 480; ++y)
        for (int x = 546; x < 640; ++x) px.push_back(gk::pixel(x, y));
    return px;
}

MenuState saved(SavedSelection selection) { return menu_save(selection); }

TEST_F(MenuTest, GetSelectedReportsModeAndTheFirstSelectedCode) {
    EXPECT_EQ(selected().w0, 0xFFFF);   // no mode
    EXPECT_EQ(selected().w1, 0xFFFF);
    show(MODE_EXTRAS);
    EXPECT_EQ(selected().w0, MODE_EXTRAS);
    EXPECT_EQ(selected().w1, 0xFFFF);
    // menu_select leaves other selected items alone, so two are selected here and the list order,
    // not the order of the calls, decides which is reported.
    menu_select(CMD_INFO);
    menu_select(CMD_SLIDE);
    EXPECT_EQ(selected().w1, CMD_SLIDE);   // first in list order
}

TEST_F(MenuTest, ItemRequestsMatchCodesWithoutTheLastItemBit) {
    EXPECT_EQ(state_of(CMD_SWAP), ITEM_UNSET);   // no mode
    show(MODE_MAIN);
    EXPECT_EQ(state_of(CMD_SWAP), ITEM_ENABLED);
    EXPECT_EQ(state_of(99), ITEM_UNSET);
    menu_disable(CMD_QUIT);
    EXPECT_EQ(state_of(CMD_QUIT), ITEM_DISABLED);
    // Quit is MAIN's last item, whose table code carries LAST_ITEM_BIT; requests accept the code
    // with or without it.
    EXPECT_EQ(state_of(CMD_QUIT | LAST_ITEM_BIT), ITEM_DISABLED);
    menu_enable(CMD_QUIT | LAST_ITEM_BIT);
    EXPECT_EQ(state_of(CMD_QUIT), ITEM_ENABLED);
    menu_select(CMD_PASTE);
    EXPECT_EQ(state_of(CMD_PASTE), ITEM_SELECTED);
}

TEST_F(MenuTest, DisableOthersKeepsTheChosenItem) {
    show(MODE_EDIT);
    menu_select(CMD_LINE);
    menu_disable_others(CMD_LINE);
    EXPECT_EQ(state_of(CMD_LINE), ITEM_SELECTED);
    for (int code : {CMD_DELETE, CMD_CLEAR, CMD_ARC, CMD_ACCEPT, CMD_QUIT})
        EXPECT_EQ(state_of(code), ITEM_DISABLED) << code;
}

TEST_F(MenuTest, SaveWithArgumentTurnsSelectedIntoEnabled) {
    show(MODE_MAIN);
    menu_select(CMD_EDIT);
    menu_disable(CMD_COPY);
    // Both copies come from the same live states, and saving changes nothing on the bar: Edit is
    // still selected at the end.
    const MenuState kept = saved(SavedSelection::Kept);
    const MenuState plain = saved(SavedSelection::AsEnabled);
    EXPECT_EQ(kept.mode, MODE_MAIN);
    EXPECT_EQ(kept.count, 12);
    EXPECT_EQ(kept.states[7], ITEM_SELECTED);
    EXPECT_EQ(plain.states[7], ITEM_ENABLED);
    EXPECT_EQ(plain.states[1], ITEM_DISABLED);
    EXPECT_EQ(plain.hot_keys[0], 'W');
    EXPECT_EQ(plain.hot_keys[11], 'X');
    EXPECT_EQ(plain.hot_keys[12], '\0');
    EXPECT_EQ(state_of(CMD_EDIT), ITEM_SELECTED);
}

// The nested-mode pattern: save, show another mode, restore with argument 1.
TEST_F(MenuTest, RestoreBringsTheOuterModeBack) {
    show(MODE_MAIN);
    menu_disable(CMD_PASTE);
    // The key waits in the keyboard before the wait starts. Choosing Edit selects it, and the
    // AsEnabled save below turns that into enabled, so no item is selected after the restore.
    key(0x1265);   // Edit
    ASSERT_EQ(wait(menu_wait_command), command(CMD_EDIT));
    menu_disable_others(CMD_EDIT);
    MenuState outer = saved(SavedSelection::AsEnabled);
    menu_show_mode(MODE_EDIT);
    menu_restore(outer, RestoreDrawing::WholeMode);
    EXPECT_EQ(selected().w0, MODE_MAIN);
    EXPECT_EQ(selected().w1, 0xFFFF);
    EXPECT_EQ(state_of(CMD_EDIT), ITEM_ENABLED);
    EXPECT_EQ(state_of(CMD_SWAP), ITEM_DISABLED);
    key(0x1177);   // w: disabled by the restored copy
    EXPECT_EQ(wait(menu_wait_command), (Words{0x77, 0x11, 7}));
    // The bar looks exactly like MAIN drawn afresh in those states.
    const std::vector<int> restored = bar_pixels();
    // show() starts MAIN with every item enabled, so disabling all but Edit recreates the restored
    // states. Comparing every bar pixel would reveal anything left over from EDIT.
    show(MODE_MAIN);
    menu_disable_others(CMD_EDIT);
    EXPECT_EQ(bar_pixels(), restored);
}

TEST_F(MenuTest, RestoreWithoutArgumentRedrawsOverTheBar) {
    show(MODE_IMPORT);
    menu_select(CMD_MARK_ALL);
    MenuState s = saved(SavedSelection::Kept);
    menu_enable(CMD_MARK_ALL);
    menu_restore(s, RestoreDrawing::ItemsOnly);
    EXPECT_EQ(state_of(CMD_MARK_ALL), ITEM_SELECTED);
    // Item i's box starts at y = 424 - 37 * i, so this samples the second box, two rows above its
    // bottom edge.
    EXPECT_EQ(gk::pixel(630, 424 - 37 + 2), 2);   // the selected box again
}

TEST_F(MenuTest, RestoringNoModeDrawsNothing) {
    MenuState none = saved(SavedSelection::AsEnabled);
    show(MODE_LINE);
    menu_restore(none, RestoreDrawing::WholeMode);
    EXPECT_EQ(selected().w0, 0xFFFF);
    // Two equal neighbours mean a plain box; in the background pattern, neighbouring pixels
    // differ.
    EXPECT_EQ(gk::pixel(630, 430), 0);   // LINE's Undo box is still on screen
    EXPECT_EQ(gk::pixel(631, 430), 0);
}

// A damaged copy cannot point the bar outside its table.
TEST_F(MenuTest, RestoringAnInvalidModeLeavesNoMode) {
    show(MODE_MAIN);
    // Starting from a valid copy leaves the mode, row and count as the only damaged fields.
    MenuState bad = saved(SavedSelection::Kept);
    bad.mode = 57;
    bad.row = nullptr;
    bad.count = 200;
    menu_restore(bad, RestoreDrawing::WholeMode);
    EXPECT_EQ(selected().w0, 0xFFFF);
    menu_show_mode(21);   // past the last mode
    EXPECT_EQ(selected().w0, 0xFFFF);
    menu_show_mode(-3);
    EXPECT_EQ(selected().w0, 0xFFFF);
}

TEST_F(MenuTest, ShowThenWaitThenClear) {
    key(0x1071);   // q
    // Called directly because show() would renew the devices and lose the waiting key. Showing a
    // mode keeps keys typed ahead, so the wait answers at once.
    menu_show_mode(MODE_LINE);
    const MenuEvent r = menu_wait_command();
    menu_clear();
    EXPECT_TRUE(r.is_command);
    EXPECT_EQ(r.command, CMD_QUIT);
    EXPECT_EQ(selected().w0, 0xFFFF);   // cleared last
    EXPECT_NE(gk::pixel(630, 430), gk::pixel(631, 430));   // the pattern, not the Undo box
}

}  // namespace
