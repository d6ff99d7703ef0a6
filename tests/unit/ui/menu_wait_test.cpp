#include <vector>

#include "menu_fixture.h"

namespace {

// A click on (x, y) in EDIT (twelve items), then the key z: the answer is either
// the item's command or z, when the click was ignored.
TEST_F(MenuTest, CommandWaitHitTests) {
    struct Case {
        int x, y;
        int code;   // 0: ignored
        const char* where;
    };
    const std::vector<Case> cases = {
        {600, 470, 0, "title area"},
        {600, 459, 0, "title area, lowest row"},
        {600, 458, CMD_LINE, "top row of the first box"},
        {600, 424, CMD_LINE, "bottom row of the first box"},
        {600, 423, 0, "gap"},
        {600, 422, 0, "gap"},
        {600, 421, CMD_DELETE, "top row of the second box"},
        {548, 440, CMD_LINE, "left column of a box"},
        {547, 440, 0, "x = 547: in the bar, outside every box"},
        {546, 440, 0, "x = 546: neither bar nor editing area"},
        {639, 440, CMD_LINE, "right edge: the hit test has no right bound"},
        {600, 51, CMD_QUIT, "top row of the last box"},
        {600, 17, CMD_QUIT, "bottom row of the last box"},
        {600, 16, 0, "below the last box"},
        {600, 15, 0, "lowest row of the coloured bar"},
        {600, 0, 0, "screen bottom"},
        {100, 100, 0, "editing area"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        show(MODE_EDIT);
        for (int button : {mouse::LEFT, mouse::RIGHT}) {
            click(button, c.x, c.y);
            key(KEY_Z);
            EXPECT_EQ(wait(menu_wait_command), c.code ? command(c.code) : RAW_Z) << c.x << "," << c.y;
            // After a pick the release and z are still to come; the release is ignored.
            if (c.code) {
                EXPECT_EQ(wait(menu_wait_command), RAW_Z);
            }
        }
    }
}

TEST_F(MenuTest, HotKeysOfEveryKindOfList) {
    struct Case {
        int mode;
        std::uint16_t key;
        int code;
    };
    const std::vector<Case> cases = {
        {MODE_MAIN, 0x1177, CMD_SWAP},        // w: lower case works
        {MODE_MAIN, 0x1157, CMD_SWAP},        // W
        {MODE_MAIN, 0x326D, CMD_IMPORT},      // m
        {MODE_MAIN, 0x1372, CMD_RESOLUTION},  // r
        {MODE_MAIN, 0x2D78, CMD_QUIT},        // x
        {MODE_MAIN, 0x011B, CMD_QUIT},        // Esc: the last item
        {MODE_IMPORT, 0x1E61, CMD_ACCEPT},
        {MODE_IMPORT, 0x2E63, CMD_CLEAR},
        {MODE_IMPORT, 0x011B, CMD_QUIT},
        {MODE_EDIT, 0x2E63, CMD_ARC},         // arC
        {MODE_EDIT, 0x1265, CMD_CLEAR},       // clEar
        {MODE_EDIT, 0x2064, CMD_DELETE},      // Del point
        {MODE_EDIT, 0x2D78, CMD_EXTRAS},
        {MODE_EXTRAS, 0x1769, CMD_INFO},
        {MODE_FLIP, 0x2F76, CMD_VERTICAL},
        {MODE_SLIDE, 0x1970, CMD_UP},         // uP
        {MODE_SLIDE, 0x1675, CMD_UNDO},
        {MODE_ROTATE, 0x1E61, CMD_ANTICLOCKWISE},
        {MODE_V_MIRROR, 0x1071, CMD_QUIT},
    };
    for (const Case& c : cases) {
        show(c.mode);
        key(c.key);
        EXPECT_EQ(wait(menu_wait_command), command(c.code)) << "mode " << c.mode << " key " << std::hex << c.key;
    }
}

TEST_F(MenuTest, KeysThatAreNoCommandComeBackRaw) {
    struct Case {
        std::uint16_t key;
        Words result;
    };
    const std::vector<Case> cases = {
        {0x4800, {0, 0x48, 7}},     // Up
        {0x48E0, {0, 0x48, 7}},     // grey Up
        {0x3B00, {0, 0x3B, 7}},     // F1
        {KEY_Z, RAW_Z},             // no hot key in MAIN
        {0x1C0D, {0x0D, 0x1C, 7}},  // Enter
    };
    for (const Case& c : cases) {
        show(MODE_MAIN);
        key(c.key);
        EXPECT_EQ(wait(menu_wait_command), c.result) << std::hex << c.key;
    }
}

TEST_F(MenuTest, DisabledItemsGiveTheirKeyRaw) {
    show(MODE_MAIN);
    menu_disable(CMD_COPY);
    key(0x2E63);   // c
    EXPECT_EQ(wait(menu_wait_command), (Words{0x63, 0x2E, 7}));
    menu_disable(CMD_QUIT);
    key(0x011B);
    EXPECT_EQ(wait(menu_wait_command), (Words{27, 1, 7}));
    click(mouse::LEFT, 600, 400);   // the disabled Copy box
    key(KEY_Z);
    EXPECT_EQ(wait(menu_wait_command), RAW_Z);
}

TEST_F(MenuTest, ChoosingTheRunningCommandAgainTogglesItsHighlight) {
    show(MODE_MAIN);
    key(0x1265);   // e
    EXPECT_EQ(wait(menu_wait_command), command(CMD_EDIT));
    EXPECT_EQ(state_of(CMD_EDIT), ITEM_SELECTED);
    key(0x1265);
    EXPECT_EQ(wait(menu_wait_command), command(CMD_EDIT));
    EXPECT_EQ(state_of(CMD_EDIT), ITEM_ENABLED);
    // Picking another item takes the highlight from the first.
    key(0x1265);
    wait(menu_wait_command);
    click(mouse::LEFT, 600, 440);   // sWap
    EXPECT_EQ(wait(menu_wait_command), command(CMD_SWAP));
    EXPECT_EQ(state_of(CMD_EDIT), ITEM_ENABLED);
    EXPECT_EQ(state_of(CMD_SWAP), ITEM_SELECTED);
}

TEST_F(MenuTest, EventWaitReturnsEditingAreaEventsAndKeys) {
    show(MODE_EDIT);
    host_click(mouse::LEFT, 600, 440);   // an item: ignored by the event wait
    host_click(mouse::RIGHT, 545, 7);
    EXPECT_EQ(wait(menu_wait_event), (Words{545, 7, EV_RIGHT_DOWN}));
    EXPECT_EQ(wait(menu_wait_event), (Words{545, 7, EV_RIGHT_UP}));
    key(0x1071);   // q, the hot key of Quit, is only a key here
    EXPECT_EQ(wait(menu_wait_event), (Words{0x71, 0x10, 7}));
    key(0x011B);
    EXPECT_EQ(wait(menu_wait_event), (Words{27, 1, 7}));
}

TEST_F(MenuTest, HeldEventsReachTheEventWait) {
    show(MODE_LINE);
    mouse::host_move(100, 479 - 200);
    mouse::host_button(mouse::LEFT, true);
    EXPECT_EQ(wait(menu_wait_command_or_event), (Words{100, 200, EV_LEFT_DOWN}));
    mouse::host_move(110, 479 - 190);
    EXPECT_EQ(wait(menu_wait_event), (Words{110, 190, EV_LEFT_HELD}));
    EXPECT_EQ(wait(menu_wait_event), (Words{110, 190, EV_LEFT_HELD}));
}

TEST_F(MenuTest, CommandWaitIgnoresTheEditingArea) {
    show(MODE_LINE);
    click(mouse::LEFT, 100, 100);
    key(KEY_Z);
    EXPECT_EQ(wait(menu_wait_command), RAW_Z);
}

TEST_F(MenuTest, CombinedWaitTakesWhicheverComesFirst) {
    show(MODE_LINE);
    constexpr auto BOTH = menu_wait_command_or_event;
    host_click(mouse::LEFT, 600, 440);   // Undo
    EXPECT_EQ(wait(BOTH), command(CMD_UNDO));
    // The release of that click is in the bar: ignored.
    host_click(mouse::LEFT, 20, 30);
    EXPECT_EQ(wait(BOTH), (Words{20, 30, EV_LEFT_DOWN}));
    EXPECT_EQ(wait(BOTH), (Words{20, 30, EV_LEFT_UP}));
    host_click(mouse::LEFT, 546, 30);   // x = 546: ignored by every wait
    host_click(mouse::RIGHT, 30, 30);
    EXPECT_EQ(wait(BOTH), (Words{30, 30, EV_RIGHT_DOWN}));
    EXPECT_EQ(wait(BOTH), (Words{30, 30, EV_RIGHT_UP}));
    key(0x1071);
    EXPECT_EQ(wait(BOTH), command(CMD_QUIT));
}

// With no mode on screen nothing can be chosen.
TEST_F(MenuTest, AClearedBarHasNoItems) {
    show(MODE_MAIN);
    menu_clear();
    key(0x011B);
    EXPECT_EQ(wait(menu_wait_command), (Words{27, 1, 7}));
    click(mouse::LEFT, 600, 440);
    key(KEY_Z);
    EXPECT_EQ(wait(menu_wait_command), RAW_Z);
}

}  // namespace
