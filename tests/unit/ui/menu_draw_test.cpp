// Pixels of one drawn mode: MAIN with an enabled, a disabled and a selected item.
#include <set>

#include "menu_fixture.h"
#include "ui/colours.h"

namespace {

// Colours found in a rectangle (inclusive corners).
std::set<int> colours_in(int x1, int y1, int x2, int y2) {
    std::set<int> found;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) found.insert(gk::pixel(x, y));
    return found;
}

int item_y(int i) { return 424 - 37 * i; }

// The text cell of character k of item i's label.
std::set<int> char_cell(int i, int k) {
    const int x = 553 + 8 * k, y = item_y(i) + 11;
    return colours_in(x, y, x + 7, y + 15);
}

class MenuDrawTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        show(MODE_MAIN);
        menu_disable(CMD_COPY);    // item 1
        menu_select(CMD_EDIT);     // item 7
    }
};

const int BAR = colours.bar_colour;

TEST_F(MenuDrawTest, TitleAreaShowsTheTitleOnTheBarColour) {
    EXPECT_EQ(colours_in(546, 459, 639, 462), std::set<int>{BAR});
    EXPECT_EQ(colours_in(553, 463, 553 + 8 * 4 - 1, 478), (std::set<int>{colours.bar_title_colour, BAR}));
    EXPECT_EQ(colours_in(553 + 8 * 4, 463, 639, 479), std::set<int>{BAR});   // "MAIN" is 4 long
}

TEST_F(MenuDrawTest, EnabledItemShowsItsHotKeyBrighter) {
    // "sWap": S in the label colour, W the hot key, then "AP".
    EXPECT_EQ(char_cell(0, 0), (std::set<int>{colours.item_colour, colours.label_colour}));
    EXPECT_EQ(char_cell(0, 1), (std::set<int>{colours.item_colour, colours.hotkey_colour}));
    EXPECT_EQ(char_cell(0, 2), (std::set<int>{colours.item_colour, colours.label_colour}));
    EXPECT_EQ(char_cell(0, 3), (std::set<int>{colours.item_colour, colours.label_colour}));
    EXPECT_EQ(colours_in(553 + 32, item_y(0), 637, item_y(0) + 34), std::set<int>{colours.item_colour});
    EXPECT_EQ(colours_in(548, item_y(0), 552, item_y(0) + 34), std::set<int>{colours.item_colour});
    // "iMport": the hot key is not the first letter.
    EXPECT_EQ(char_cell(2, 0), (std::set<int>{colours.item_colour, colours.label_colour}));
    EXPECT_EQ(char_cell(2, 1), (std::set<int>{colours.item_colour, colours.hotkey_colour}));
}

TEST_F(MenuDrawTest, DisabledAndSelectedItems) {
    for (int k = 0; k < 4; ++k)   // "COPY"
        EXPECT_EQ(char_cell(1, k), (std::set<int>{colours.item_colour, colours.disabled_label_colour})) << k;
    for (int k = 0; k < 4; ++k)   // "EDIT"
        EXPECT_EQ(char_cell(7, k), (std::set<int>{colours.selected_item_colour, colours.selected_label_colour})) << k;
    EXPECT_EQ(colours_in(590, item_y(7), 637, item_y(7) + 34), std::set<int>{colours.selected_item_colour});
}

TEST_F(MenuDrawTest, TwoPixelsOfBarColourAroundEveryBox) {
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const int y = item_y(i);
        EXPECT_EQ(colours_in(546, y - 2, 639, y - 1), std::set<int>{BAR});       // gap below
        EXPECT_EQ(colours_in(546, y, 547, y + 34), std::set<int>{BAR});          // left side
        EXPECT_EQ(colours_in(638, y, 639, y + 34), std::set<int>{BAR});          // right side
        EXPECT_EQ(gk::pixel(548, y), i == 7 ? colours.selected_item_colour : colours.item_colour);
        EXPECT_EQ(gk::pixel(637, y + 34), i == 7 ? colours.selected_item_colour : colours.item_colour);
    }
}

TEST_F(MenuDrawTest, BelowTheItemsThePatternAndTheSolidEdge) {
    // Twelve items: the coloured part reaches down to y = 15.
    EXPECT_EQ(colours_in(548, 15, 639, 16), std::set<int>{BAR});
    EXPECT_EQ(colours_in(548, 0, 639, 14), (std::set<int>{colours.background_colour, BAR}));
    EXPECT_NE(gk::pixel(600, 10), gk::pixel(601, 10));
    EXPECT_EQ(colours_in(546, 0, 547, 14), std::set<int>{BAR});
}

TEST_F(MenuDrawTest, ShorterModesLeaveMoreOfThePattern) {
    show(MODE_LINE);   // two items: coloured from y 459 - 74 = 385
    EXPECT_EQ(colours_in(548, 385, 639, 386), std::set<int>{BAR});
    EXPECT_EQ(colours_in(548, 0, 639, 384), (std::set<int>{colours.background_colour, BAR}));
}

TEST_F(MenuDrawTest, DrawingLeavesTheCallersStateAndPointerAlone) {
    gk::pen_colour(5);
    gk::raster_op(gk::OP_XOR);
    const bool visible = gk::pointer_visible();
    menu_show_mode(MODE_EDIT);
    menu_select(CMD_LINE);
    gk::Port p;
    gk::port_save(p);
    EXPECT_EQ(p.pen_colour, 5);
    EXPECT_EQ(p.raster_op, gk::OP_XOR);
    EXPECT_EQ(gk::pointer_visible(), visible);
    EXPECT_EQ(colours_in(0, 0, 545, 479), std::set<int>{0});   // nothing left of the bar
}

}  // namespace
