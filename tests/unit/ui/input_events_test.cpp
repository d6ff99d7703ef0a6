/*
 * Drives the emulated keyboard and mouse and checks the finished events of poll_input, the raw
 * codes and queue beneath it, and the numbered calls of query_pointer_driver. A poll that reads
 * the mouse queues the changes it finds and later polls deliver them; next_change() hides that
 * extra step, while tests that need held events or exact polls call poll(). Driver y runs down and
 * event y runs up, hence the 479 - y conversions.
 */
#include <vector>

#include "input_fixture.h"

namespace {

TEST_F(InputTest, QuickClickBetweenPollsIsDeliveredAtTheRecordedPositions) {
    press(mouse::LEFT, 100, 50);
    release(mouse::LEFT, 200, 60);
    move(300, 70);
    EXPECT_EQ(poll(), (Event{EV_NONE, 0, 0}));   // the mouse poll queues the changes
    EXPECT_EQ(poll(), (Event{EV_LEFT_DOWN, 100, 50}));
    EXPECT_EQ(poll(), (Event{EV_LEFT_UP, 200, 60}));
    EXPECT_EQ(poll().code, EV_NONE);
}

// No poll runs between the release and the second press, so the button's state looks unchanged.
// Both changes have to come from the driver's counters, and a button that was down must report up
// first.
TEST_F(InputTest, ReleaseAndPressAgainWhileHeldComeOutInOrder) {
    press(mouse::RIGHT, 10, 20);
    EXPECT_EQ(next_change(), (Event{EV_RIGHT_DOWN, 10, 20}));
    release(mouse::RIGHT, 30, 40);
    press(mouse::RIGHT, 50, 60);
    EXPECT_EQ(next_change(), (Event{EV_RIGHT_UP, 30, 40}));
    EXPECT_EQ(next_change(), (Event{EV_RIGHT_DOWN, 50, 60}));
    EXPECT_EQ(poll(), (Event{EV_RIGHT_HELD, 50, 60}));
}

TEST_F(InputTest, LeftButtonChangesComeBeforeTheRight) {
    press(mouse::RIGHT, 5, 5);
    // The order within one mouse poll is by button, not by time: the right button went down first.
    press(mouse::LEFT, 6, 6);
    EXPECT_EQ(next_change().code, EV_LEFT_DOWN);
    EXPECT_EQ(next_change().code, EV_RIGHT_DOWN);
}

TEST_F(InputTest, HeldEventsFollowThePointerWhileTheButtonStaysDown) {
    press(mouse::LEFT, 100, 100);
    EXPECT_EQ(next_change(), (Event{EV_LEFT_DOWN, 100, 100}));
    EXPECT_EQ(poll(), (Event{EV_LEFT_HELD, 100, 100}));
    EXPECT_EQ(poll(), (Event{EV_LEFT_HELD, 100, 100}));
    move(120, 90);
    EXPECT_EQ(poll(), (Event{EV_LEFT_HELD, 120, 90}));
    release(mouse::LEFT, 130, 80);
    EXPECT_EQ(next_change(), (Event{EV_LEFT_UP, 130, 80}));
    move(10, 10);
    EXPECT_EQ(poll().code, EV_NONE);   // movement alone is nothing
}

TEST_F(InputTest, AWaitingKeyComesBeforeTheMouse) {
    ASSERT_TRUE(bios::key_push(0x1E61));   // 'a'
    press(mouse::LEFT, 40, 30);
    EXPECT_EQ(poll(), (Event{EV_KEY, 0x61, 0x1E}));
    EXPECT_EQ(next_change(), (Event{EV_LEFT_DOWN, 40, 30}));
}

TEST_F(InputTest, KeyWordsSplitIntoCharacterAndScanCode) {
    struct Case {
        std::uint16_t word;
        int character, scan;
    };
    // The low byte is the character and the high byte the scan code, so 0x1C0D gives 13 and 0x1C.
    // A low byte of 0xE0 becomes 0 only for cursor block scan codes.
    const std::vector<Case> cases = {
        {0x48E0, 0, 0x48},      // grey Up looks like the keypad Up
        {0x4BE0, 0, 0x4B},      // grey Left
        {0x53E0, 0, 0x53},      // grey Delete
        {0x4800, 0, 0x48},      // keypad Up
        {0x35E0, 0xE0, 0x35},   // grey '/' is outside the cursor block: kept
        {0x3B00, 0, 0x3B},      // F1
        {0x011B, 27, 0x01},     // Esc
        {0x1C0D, 13, 0x1C},     // Enter
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(bios::key_push(c.word));
        EXPECT_EQ(poll(), (Event{EV_KEY, c.character, c.scan})) << std::hex << c.word;
    }
}

TEST_F(InputTest, BothButtonsInOneRecordGiveTheRightButtonsCode) {
    struct Case {
        std::uint16_t previous, current;
        int code;
    };
    // Bit 0 is the left button and bit 1 the right. When both change, the right one decides: 1 ->
    // 2 is left up and right down, reported as EV_RIGHT_DOWN.
    const std::vector<Case> cases = {
        {0, 1, EV_LEFT_DOWN}, {1, 0, EV_LEFT_UP}, {0, 2, EV_RIGHT_DOWN}, {2, 0, EV_RIGHT_UP},
        {0, 3, EV_RIGHT_DOWN}, {3, 0, EV_RIGHT_UP}, {1, 2, EV_RIGHT_DOWN}, {2, 1, EV_RIGHT_UP},
    };
    for (const Case& c : cases) {
        // Queued records hold driver coordinates: y goes in as 454 and comes out as 25.
        std::uint16_t record[5] = {RAW_QUEUED_CHANGE, c.previous, c.current, 15, 479 - 25};
        ASSERT_EQ(queue_store(record), 5);
        EXPECT_EQ(poll(), (Event{c.code, 15, 25})) << c.previous << "->" << c.current;
    }
}

TEST_F(InputTest, AChangeTheCountersMissedIsStillReported) {
    press(mouse::LEFT, 70, 80);
    int x = 0, y = 0, buttons = 0;
    // Reading the counter resets it, so the next poll can notice the press only by comparing
    // button states, and reports it at the pointer's position.
    mouse::get_press(mouse::LEFT, x, y, buttons);   // someone else took the counter
    EXPECT_EQ(next_change(), (Event{EV_LEFT_DOWN, 70, 80}));
    mouse::host_button(mouse::LEFT, false);
    mouse::get_release(mouse::LEFT, x, y, buttons);
    EXPECT_EQ(next_change(), (Event{EV_LEFT_UP, 70, 80}));
}

// More clicks than the queue holds: whole clicks are dropped, never the last change,
// so the button's state stays right.
TEST_F(InputTest, ABurstOfClicksEndsInTheButtonsRealState) {
    for (int i = 0; i < 20; ++i) {
        press(mouse::LEFT, 10, 10);
        release(mouse::LEFT, 10, 10);
    }
    press(mouse::LEFT, 12, 12);
    std::vector<int> codes;
    // A held event comes only after the queued changes are used up, so it ends the collection; 64
    // bounds the loop if none comes.
    for (int i = 0; i < 64; ++i) {
        const int code = poll().code;
        if (code == EV_LEFT_HELD) break;
        if (code != EV_NONE) codes.push_back(code);
    }
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.back(), EV_LEFT_DOWN);
    // Losing half a click would put two equal codes side by side.
    for (std::size_t i = 0; i < codes.size(); ++i)
        EXPECT_EQ(codes[i], i % 2 == 0 ? EV_LEFT_DOWN : EV_LEFT_UP);
    EXPECT_EQ(poll().code, EV_LEFT_HELD);
}

TEST_F(InputTest, OnlyTheReadingModesTouchTheDevices) {
    ASSERT_TRUE(bios::key_push(0x1E61));
    for (int mode : {RAW_MODE_ADAPTER_CHECK, RAW_MODE_INSTALLED, RAW_MODE_REMOVED, 7, -1})
        EXPECT_EQ(next_raw_event(mode), RAW_NONE) << mode;
    EXPECT_EQ(bios::keys_waiting(), 1u);
    // The raw read returns the key word whole; splitting it happens in poll_input.
    EXPECT_EQ(next_raw_event(RAW_MODE_ADAPTER_READ), 0x1E61);
}

// Any driver coordinate space maps onto the 640 x 480 screen.
TEST_F(InputTest, DriverSpacesAreScaledToTheScreen) {
    struct Case {
        int width, height;     // the driver's space
        int dx, dy;            // a driver position, y down
        int x, y;              // screen position, y up
    };
    // Positions scale by screen size over driver size, rounded down, before y is flipped: in 640 x
    // 200, dy 199 gives 199 * 480 / 200 = 477, and 479 - 477 = 2.
    const std::vector<Case> cases = {
        {640, 480, 639, 479, 639, 0},  {640, 480, 0, 0, 0, 479},
        {640, 200, 639, 199, 639, 2},  {640, 200, 0, 0, 0, 479},  {640, 200, 320, 100, 320, 239},
        {1000, 700, 999, 699, 639, 0}, {1000, 700, 500, 350, 320, 239},
        {320, 200, 319, 199, 638, 2},
        {1, 1, 0, 0, 0, 479},          // degenerate, but no division by zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " at " << c.dx << "," << c.dy);
        // Both contexts are renewed for each case because calibration happens once, at the first
        // poll; the space must be set before that.
        platform.renew();
        input.renew();   // calibrated by the first poll, in this space
        mouse::set_space(c.width, c.height);
        mouse::host_move(c.dx, c.dy);
        mouse::host_button(mouse::LEFT, true);
        EXPECT_EQ(next_change(), (Event{EV_LEFT_DOWN, c.x, c.y}));
    }
}

TEST_F(InputTest, CalibrationLeavesThePointerAsItWasShown) {
    input.renew();   // not calibrated yet
    const bool visible = gk::pointer_visible();
    int bx = 0;
    query_pointer_driver(3, &bx, nullptr, nullptr);
    EXPECT_EQ(gk::pointer_visible(), visible);
}

TEST_F(InputTest, PointerDriverFunctions) {
    press(mouse::RIGHT, 33, 44);
    int bx = 0, cx = 0, dx = 0;
    EXPECT_EQ(query_pointer_driver(3, &bx, &cx, &dx), 2);
    EXPECT_EQ(bx, 2);
    EXPECT_EQ(cx, 33);
    EXPECT_EQ(dx, 479 - 44);
    // Function 5 uses bx both ways: the button goes in and its press count comes out. Clearing cx
    // and dx keeps function 3's answers from passing as new ones.
    bx = mouse::RIGHT;
    cx = dx = 0;
    EXPECT_EQ(query_pointer_driver(5, &bx, &cx, &dx), 2);   // ax: the button bits
    EXPECT_EQ(bx, 1);                                        // one press
    EXPECT_EQ(cx, 33);
    EXPECT_EQ(dx, 479 - 44);
    bx = mouse::RIGHT;
    EXPECT_EQ(query_pointer_driver(5, &bx, nullptr, nullptr), 2);
    EXPECT_EQ(bx, 0);   // the counter was taken
    EXPECT_EQ(query_pointer_driver(3, nullptr, nullptr, nullptr), 2);
}

TEST_F(InputTest, EventQueueStoresWholeRunsOrNothingAndWraps) {
    std::uint16_t words[64];
    for (int i = 0; i < 64; ++i) words[i] = static_cast<std::uint16_t>(i);
    EXPECT_EQ(queue_store({words, 60}), 60);
    // A run that does not fit is refused whole, with 0 as the answer, so a record is never cut.
    EXPECT_EQ(queue_store({words, 5}), 0);   // would not fit
    std::uint16_t out[64] = {};
    EXPECT_EQ(queue_take({out, 50}), 50);
    EXPECT_EQ(out[49], 49);
    EXPECT_EQ(queue_store({words, 30}), 30);   // wraps past the end of the ring
    // The ten words left over (50 to 59) come out before the thirty new ones, so out[9] is the
    // last old word and out[10] the first new one.
    EXPECT_EQ(queue_take({out, 64}), 40);
    EXPECT_EQ(out[9], 59);
    EXPECT_EQ(out[10], 0);
    EXPECT_EQ(out[39], 29);
    EXPECT_EQ(queue_take({out, 5}), 0);
}

}  // namespace
