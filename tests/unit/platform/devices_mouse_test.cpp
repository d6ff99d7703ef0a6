/*
 * Checks the mouse driver by feeding it host moves and button changes and reading them back
 * through the program's calls. Presses and releases are counted per button together with the place
 * of the last one, and reading a counter resets it. The same reads, along with a position read,
 * decide whether changes are still pending. All coordinates are in the driver's own space, which
 * can differ from the screen's. The fixture gives each test a fresh context because the driver's
 * state is shared.
 */
#include "platform/devices.h"
#include "platform/platform_context.h"
#include "support/fresh_context.h"

#include <gtest/gtest.h>

namespace {

struct MouseDriver : ::testing::Test {
    ts::FreshContext<PlatformContext> platform;   // a driver in its 640 x 480 space
};

struct Reading {
    int count, x, y, buttons;
};

// Calling this uses up the count, so a second call for the same button gives 0 until a new press.
Reading presses(int button) {
    Reading r{};
    r.count = mouse::get_press(button, r.x, r.y, r.buttons);
    return r;
}

Reading releases(int button) {
    Reading r{};
    r.count = mouse::get_release(button, r.x, r.y, r.buttons);
    return r;
}

TEST_F(MouseDriver, CountersKeepAQuickClickAndResetWhenRead) {
    mouse::host_move(100, 50);
    mouse::host_button(mouse::LEFT, true);
    mouse::host_move(120, 60);
    mouse::host_button(mouse::LEFT, false);
    mouse::host_move(130, 70);

    Reading p = presses(mouse::LEFT);
    EXPECT_EQ(p.count, 1);
    EXPECT_EQ(p.x, 100);
    EXPECT_EQ(p.y, 50);
    // The button state is that of the moment of reading, not of the press.
    EXPECT_EQ(p.buttons, 0);   // the button is up again
    Reading r = releases(mouse::LEFT);
    EXPECT_EQ(r.count, 1);
    EXPECT_EQ(r.x, 120);
    EXPECT_EQ(r.y, 60);

    EXPECT_EQ(presses(mouse::LEFT).count, 0);
    EXPECT_EQ(releases(mouse::LEFT).count, 0);
    EXPECT_EQ(presses(mouse::LEFT).x, 100);   // the last press position stays
    EXPECT_EQ(presses(mouse::RIGHT).count, 0);
}

// Only a change of state counts: three full clicks and a last press make 4 presses but 3 releases,
// with the button still down.
TEST_F(MouseDriver, CountsEveryChangeAndIgnoresRepeatsOfTheSameState) {
    for (int i = 0; i < 3; ++i) {
        mouse::host_button(mouse::RIGHT, true);
        mouse::host_button(mouse::RIGHT, true);
        mouse::host_button(mouse::RIGHT, false);
    }
    mouse::host_button(mouse::RIGHT, true);
    EXPECT_EQ(presses(mouse::RIGHT).count, 4);
    EXPECT_EQ(releases(mouse::RIGHT).count, 3);
    int buttons = 0, x = 0, y = 0;
    mouse::get_position(buttons, x, y);
    // The state is a bit mask, and the right button is the bit of value 2.
    EXPECT_EQ(buttons, 2);
    EXPECT_EQ(presses(mouse::LEFT).count, 0);
}

TEST_F(MouseDriver, InvalidButtonsAreIgnored) {
    mouse::host_button(2, true);
    mouse::host_button(-1, true);
    EXPECT_FALSE(mouse::changes_pending());
    // The odd start values show that the button state is written even for a button that does not
    // exist.
    int x = -7, y = -7, buttons = -7;
    EXPECT_EQ(mouse::get_press(5, x, y, buttons), 0);
    EXPECT_EQ(buttons, 0);
}

TEST_F(MouseDriver, PendingUntilMoveAndCountersAreRead) {
    EXPECT_FALSE(mouse::changes_pending());
    mouse::host_move(10, 10);
    EXPECT_TRUE(mouse::changes_pending());
    int buttons = 0, x = 0, y = 0;
    // Peeking leaves the move pending, unlike get_position below.
    mouse::peek_position(buttons, x, y);
    EXPECT_TRUE(mouse::changes_pending());
    mouse::get_position(buttons, x, y);
    EXPECT_FALSE(mouse::changes_pending());

    mouse::host_move(10, 10);                    // no change of place: nothing new
    EXPECT_FALSE(mouse::changes_pending());

    mouse::host_button(mouse::LEFT, true);
    EXPECT_TRUE(mouse::changes_pending());
    // Reading the press counter is enough to clear the pending state, although the button is still
    // held.
    presses(mouse::LEFT);
    EXPECT_FALSE(mouse::changes_pending());      // held, but nothing new
    mouse::host_button(mouse::LEFT, false);
    EXPECT_TRUE(mouse::changes_pending());
    releases(mouse::LEFT);
    EXPECT_FALSE(mouse::changes_pending());

    mouse::set_position(300, 300);               // the program's own move
    EXPECT_FALSE(mouse::changes_pending());
}

// Setting the space puts the pointer in its middle, and later moves are held to 0 to size - 1,
// whether they come from the host or the program.
TEST_F(MouseDriver, SpaceOf640x200CentresAndClampsThePointer) {
    mouse::set_space(640, 200);
    int buttons = 0, x = 0, y = 0;
    mouse::get_position(buttons, x, y);
    EXPECT_EQ(x, 320);
    EXPECT_EQ(y, 100);
    mouse::host_move(700, 250);
    mouse::get_position(buttons, x, y);
    EXPECT_EQ(x, 639);
    EXPECT_EQ(y, 199);
    mouse::set_position(-5, -5);
    mouse::get_position(buttons, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(mouse::space_width(), 640);
    EXPECT_EQ(mouse::space_height(), 200);

    int col = 0, row = 0;
    // Rows are scaled between 200 and 480 and rounded down: 199 * 480 / 200 = 477.6 gives 477, and
    // 479 * 200 / 480 = 199.6 gives 199. Going to the screen and back can therefore lose a little.
    // Columns are one to one.
    mouse::to_screen(639, 199, col, row);
    EXPECT_EQ(col, 639);
    EXPECT_EQ(row, 477);
    mouse::from_screen(639, 479, x, y);
    EXPECT_EQ(x, 639);
    EXPECT_EQ(y, 199);
}

}  // namespace
