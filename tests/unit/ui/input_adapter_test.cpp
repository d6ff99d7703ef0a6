#include <deque>

#include "platform/wk.h"
#include "input_fixture.h"

namespace {

// A stand-in for the windowing kit's own input. Its check answers from a list
// (0 when the list is empty); an answer of PUSH_ESC puts Esc into the keyboard and
// reports input, which ends any read. After many calls it does that anyway, so a
// wrong adapter fails the test instead of hanging it.
constexpr int PUSH_ESC = 2;
std::deque<int> check_answers;
int check_calls = 0;
int last_wait = -99;
int kit_reads = 0;

int kit_check(int wait) {
    last_wait = wait;
    int answer = 0;
    if (!check_answers.empty()) {
        answer = check_answers.front();
        check_answers.pop_front();
    }
    if (++check_calls > 200) answer = PUSH_ESC;
    if (answer == PUSH_ESC) {
        bios::key_push(bios::KEY_ESC);
        return 1;
    }
    return answer;
}

std::uint16_t kit_read(wk::MouseRecord* record) {
    ++kit_reads;
    if (record) *record = {};
    return wk::KEY_MOUSE;
}

class AdapterTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        check_answers.clear();
        check_calls = kit_reads = 0;
        last_wait = -99;
        set_kit_input({kit_check, kit_read});
        install_input_adapter(next_raw_event);
        const wk::InputSource windows = window_input();
        check = windows.check;
        read = windows.read;
    }
    void TearDown() override {
        InputTest::TearDown();
        set_kit_input(wk::keyboard_input());
    }

public:
    struct Delivery {
        std::uint16_t answer;
        int x, y, flags;
        bool operator==(const Delivery&) const = default;
    };

protected:
    Delivery next() {
        wk::MouseRecord r;
        const std::uint16_t answer = read(&r);
        return answer == wk::KEY_MOUSE ? Delivery{answer, r.x, r.y, r.flags} : Delivery{answer, 0, 0, 0};
    }

    wk::CheckInput check = nullptr;
    wk::ReadInput read = nullptr;
};

std::ostream& operator<<(std::ostream& os, const AdapterTest::Delivery& d) {
    return os << std::hex << d.answer << std::dec << " {" << d.x << ", " << d.y << ", " << d.flags << "}";
}

constexpr std::uint16_t MOUSE = wk::KEY_MOUSE;

TEST_F(AdapterTest, APressArrivesAsAMoveThenThePress) {
    move(10, 10);
    press(mouse::LEFT, 100, 479 - 200);   // record y is downward: 200
    EXPECT_EQ(next(), (Delivery{MOUSE, 100, 200, wk::MOUSE_MOVE}));
    EXPECT_EQ(next(), (Delivery{MOUSE, 100, 200, wk::MOUSE_LEFT_DOWN}));
    // Still down: the kit's own input is what the adapter reports as held.
    check_answers = {0, 1};
    EXPECT_EQ(next(), (Delivery{MOUSE, 100, 200, wk::MOUSE_LEFT_HELD}));
    EXPECT_EQ(next(), (Delivery{MOUSE, 100, 200, wk::MOUSE_LEFT_HELD}));   // its second half
    EXPECT_EQ(kit_reads, 1);
    // The release: first the buttons as before (held), then a plain move.
    release(mouse::LEFT, 110, 479 - 210);
    EXPECT_EQ(next(), (Delivery{MOUSE, 110, 210, wk::MOUSE_LEFT_HELD}));
    EXPECT_EQ(next(), (Delivery{MOUSE, 110, 210, wk::MOUSE_MOVE}));
}

TEST_F(AdapterTest, TheRightButtonHasItsOwnFlags) {
    press(mouse::RIGHT, 50, 479 - 60);
    EXPECT_EQ(next(), (Delivery{MOUSE, 50, 60, wk::MOUSE_MOVE}));
    EXPECT_EQ(next(), (Delivery{MOUSE, 50, 60, wk::MOUSE_RIGHT_DOWN}));
    release(mouse::RIGHT, 50, 479 - 60);
    EXPECT_EQ(next(), (Delivery{MOUSE, 50, 60, wk::MOUSE_RIGHT_HELD}));
    EXPECT_EQ(next(), (Delivery{MOUSE, 50, 60, wk::MOUSE_MOVE}));
}

// A button held since a click the program took never reaches the kit as held.
TEST_F(AdapterTest, AHeldButtonReachesTheKitOnlyAfterItSawThePress) {
    press(mouse::LEFT, 300, 300);
    EXPECT_EQ(next_change().code, EV_LEFT_DOWN);   // the program's poll took the press
    check_answers = {1, 1, PUSH_ESC};
    EXPECT_EQ(next(), (Delivery{bios::KEY_ESC, 0, 0, 0}));
    EXPECT_GE(kit_reads, 1);   // the kit's own input was consumed, not shown as held
    // Its release reaches the kit only as the plain move of the second half.
    release(mouse::LEFT, 300, 300);
    EXPECT_EQ(next(), (Delivery{MOUSE, 300, 479 - 300, wk::MOUSE_MOVE}));
}

TEST_F(AdapterTest, TheProgramsPollForgetsThePressTheKitSaw) {
    press(mouse::LEFT, 20, 20);
    next();
    EXPECT_EQ(next().flags, wk::MOUSE_LEFT_DOWN);
    EXPECT_EQ(poll().code, EV_LEFT_HELD);   // the program polls the mouse
    check_answers = {1, PUSH_ESC};
    EXPECT_EQ(next().answer, bios::KEY_ESC);   // so held no longer reaches the kit
}

TEST_F(AdapterTest, KeysPassUnchangedAndComeFirst) {
    bios::key_push(0x1E61);
    bios::key_push(0x48E0);
    press(mouse::LEFT, 5, 5);
    EXPECT_EQ(next().answer, 0x1E61);
    EXPECT_EQ(next().answer, 0x4800);   // grey Up as its keypad twin
    EXPECT_EQ(next().flags, wk::MOUSE_MOVE);
    EXPECT_EQ(next().flags, wk::MOUSE_LEFT_DOWN);
}

TEST_F(AdapterTest, CheckPassesTheRemainingTimeToTheKit) {
    check_answers = {1, 0, 0};
    EXPECT_EQ(check(0), 1);
    EXPECT_EQ(last_wait, 0);
    EXPECT_EQ(check(-1), 0);
    EXPECT_EQ(last_wait, -1);
    check(50);
    EXPECT_GE(last_wait, 0);
    EXPECT_LE(last_wait, 50);
}

TEST_F(AdapterTest, InstallingTwiceAndRemovingGivesTheWindowsTheKitsInputBack) {
    install_input_adapter(next_raw_event);
    install_input_adapter(nullptr);
    const wk::InputSource windows = window_input();
    EXPECT_EQ(windows.check, &kit_check);
    EXPECT_EQ(windows.read, &kit_read);
}

}  // namespace
