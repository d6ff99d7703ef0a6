/*
 * Checks how parsed steps reach the emulated mouse and keyboard, one poll of the program at a
 * time. A test loads a script, calls advance, then reads the devices as the program would; that
 * read is what lets the next input through. Later tests go through the backend instead, where the
 * script is named by an environment variable, polling the keyboard moves it on, and a virtual
 * clock counts the polls that pass. The last test covers the variable that makes chosen start-up
 * steps fail.
 */
#include "platform/backend.h"
#include "platform/devices.h"
#include "platform/platform_context.h"
#include "platform/script.h"
#include "support/fresh_context.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Each test gets new devices and a new stepper, so no key, button count or script position carries
// over.
struct Stepping : ::testing::Test {
    void load(const std::string& text) {
        script::Error error;
        // A failed ASSERT leaves load but not the test that called it, so the checks after it
        // still run.
        ASSERT_TRUE(script::parse(text, stepper.steps, error)) << error.message;
    }

    ts::FreshContext<PlatformContext> platform;   // fresh devices
    script::Stepper stepper;
};

// What the program's mouse poll reads: function 3, then 5 and 6 for the button.
struct Mouse {
    // The button mask and position are the present state. The counts cover the time since the last
    // read of that button, while the press and release positions stay after a count has gone back
    // to 0.
    int buttons = 0, x = 0, y = 0;
    int presses = 0, press_x = 0, press_y = 0;
    int releases = 0, release_x = 0, release_y = 0;
    bool operator==(const Mouse&) const = default;
};

// GoogleTest finds this overload by the argument's type and prints it when a comparison fails.
void PrintTo(const Mouse& m, std::ostream* os) {
    *os << "buttons " << m.buttons << " at " << m.x << "," << m.y << "; " << m.presses << " presses, last "
        << m.press_x << "," << m.press_y << "; " << m.releases << " releases, last " << m.release_x << ","
        << m.release_y;
}

// One call stands for one mouse poll of the program. It changes state, because reading the presses
// and releases clears their counts, so call it once for each step under test.
Mouse read_mouse(int button = mouse::LEFT) {
    Mouse m;
    int b = 0;
    mouse::get_position(m.buttons, m.x, m.y);
    m.presses = mouse::get_press(button, m.press_x, m.press_y, b);
    m.releases = mouse::get_release(button, m.release_x, m.release_y, b);
    return m;
}

// Script coordinates are on a 640 by 480 screen with y growing upwards, while the driver counts
// from the top in a space of its own size. Results are rounded down: y 240 in a space 200 high
// gives (479 - 240) * 200 / 480 = 99.
TEST_F(Stepping, ConvertsScreenPixelsToTheDriverSpace) {
    struct Case {
        int w, h, x, y, dx, dy;
    };
    const Case cases[] = {
        {640, 480, 0, 479, 0, 0},     {640, 480, 639, 0, 639, 479}, {640, 480, 320, 240, 320, 239},
        {640, 200, 0, 479, 0, 0},     {640, 200, 639, 0, 639, 199}, {640, 200, 320, 240, 320, 99},
        {320, 200, 639, 0, 319, 199},
    };
    for (const Case& c : cases) {
        mouse::set_space(c.w, c.h);
        // Start values outside the space show an output that was not written, since 0 is a valid
        // result.
        int dx = -1, dy = -1;
        script::to_driver(c.x, c.y, dx, dy);
        EXPECT_EQ(dx, c.dx);
        EXPECT_EQ(dy, c.dy);
    }
}

TEST_F(Stepping, AClickIsAPressAndAReleaseBetweenTwoPolls) {
    mouse::set_space(640, 200);
    load("click left 100 340\nkey a\n");
    EXPECT_EQ(script::advance(stepper), script::Outcome::Input);
    // 139 * 200 / 480 gives 57. The button mask is 0, since both events came within one advance,
    // and the click shows just in the two counts.
    const int y = (479 - 340) * 200 / 480;
    EXPECT_EQ(read_mouse(), (Mouse{0, 100, y, 1, 100, y, 1, 100, y}));
    EXPECT_EQ(script::advance(stepper), script::Outcome::Input);
    EXPECT_EQ(bios::keys_waiting(), 1u);
}

// Waiting may be returned again and again without using up a step. Here the right button is bit
// value 2, and script y 10 becomes 479 - 10 = 469.
TEST_F(Stepping, NothingMoreUntilTheMouseIsRead) {
    load("press right 10 10\nrelease right 20 20\n");
    EXPECT_EQ(script::advance(stepper), script::Outcome::Input);
    EXPECT_EQ(script::advance(stepper), script::Outcome::Waiting);
    EXPECT_EQ(script::advance(stepper), script::Outcome::Waiting);
    EXPECT_EQ(read_mouse(mouse::RIGHT), (Mouse{2, 10, 469, 1, 10, 469, 0, 0, 0}));
    EXPECT_EQ(script::advance(stepper), script::Outcome::Input);
    // No new press has come, so its count is 0, yet its position is still that of the first step.
    EXPECT_EQ(read_mouse(mouse::RIGHT), (Mouse{0, 20, 459, 0, 10, 469, 1, 20, 459}));
    EXPECT_EQ(script::advance(stepper), script::Outcome::Ended);
}

// The way from (0, 479) to (40, 439) is (0, 0) to (40, 40) for the driver, so four moves go 10
// each way. Press, moves and release take six polls, and the release waits until the last held
// position has been read.
TEST_F(Stepping, ADragGivesHeldPositionsOnePerPoll) {
    load("drag left 0 479 40 439 4\n");
    EXPECT_EQ(script::advance(stepper), script::Outcome::Input);
    EXPECT_EQ(read_mouse(), (Mouse{1, 0, 0, 1, 0, 0, 0, 0, 0}));
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(script::advance(stepper), script::Outcome::Input);
        EXPECT_EQ(read_mouse(), (Mouse{1, 10 * i, 10 * i, 0, 0, 0, 0, 0, 0})) << i;
    }
    EXPECT_EQ(script::advance(stepper), script::Outcome::Input);
    EXPECT_EQ(read_mouse(), (Mouse{0, 40, 40, 0, 0, 0, 1, 40, 40}));
}

// The second key is held back while the first is unread, so the keyboard never has both.
TEST_F(Stepping, AKeyWaitsUntilItIsRead) {
    load("key a\nkey GreyUp\n");
    EXPECT_EQ(script::advance(stepper), script::Outcome::Input);
    EXPECT_EQ(script::advance(stepper), script::Outcome::Waiting);
    EXPECT_EQ(bios::keys_waiting(), 1u);
    EXPECT_EQ(bios::key_read(), 0x1E61);
    EXPECT_EQ(script::advance(stepper), script::Outcome::Input);
    EXPECT_EQ(bios::key_read(), 0x48E0);
    EXPECT_EQ(script::advance(stepper), script::Outcome::Ended);
}

TEST_F(Stepping, IdleLetsPollsPassAndShotsRunWithinAPoll) {
    ts::TempDir dir;
    std::string file = dir.file("s.png").string();
    // "idle 2" takes two polls, "idle 0" takes none, and a shot takes none either. The third
    // advance therefore passes over the empty idle, writes the picture and delivers the key.
    load("idle 2\nidle 0\nshot " + file + "\nkey a\n");
    EXPECT_EQ(script::advance(stepper), script::Outcome::Idle);
    EXPECT_EQ(script::advance(stepper), script::Outcome::Idle);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(script::advance(stepper), script::Outcome::Input);
    EXPECT_EQ(bios::keys_waiting(), 1u);
    ts::Image image;
    ASSERT_TRUE(ts::read_png(file, image));
    EXPECT_EQ(image.width, 640);
    EXPECT_EQ(image.height, 400);   // the text screen: the display starts in text mode
}

TEST_F(Stepping, AKeyWithModifiersIsPushedWithItsShiftBitsAndTheyAreLetGoAfter) {
    load("key Ctrl+Shift+z\nkey z\n");
    EXPECT_EQ(script::advance(stepper), script::Outcome::Input);
    // The modifiers are already up before the program reads the key. Their bits travel with the
    // key and are asked for after the read, so the plain "z" that follows reports 0.
    EXPECT_EQ(bios::keyboard_flags() & bios::SHIFT_BITS, 0);
    EXPECT_EQ(bios::key_read(), 0x2C1A);
    EXPECT_EQ(bios::key_shift_bits(), bios::FLAG_CTRL | bios::FLAG_LEFT_SHIFT);
    EXPECT_EQ(script::advance(stepper), script::Outcome::Input);
    EXPECT_EQ(bios::key_read(), 0x2C7A);
    EXPECT_EQ(bios::key_shift_bits(), 0);
}

TEST_F(Stepping, TitleAppendsTheWindowTitleAsALineWithinAPoll) {
    ts::TempDir dir;
    const std::string file = dir.file("t.txt").string();
    backend::set_title("*A.FNT \xE2\x80\x93 Korva");
    // Both title steps and the key fit into one advance. The file ends up with two lines, which
    // shows that the second write adds to the first, and the bytes of the UTF-8 dash come through
    // unchanged.
    load("title " + file + "\ntitle " + file + "\nkey a\n");
    EXPECT_EQ(script::advance(stepper), script::Outcome::Input);
    const auto bytes = ts::read_bytes(file);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "*A.FNT \xE2\x80\x93 Korva\n*A.FNT \xE2\x80\x93 Korva\n");
    backend::set_title("Korva");
}

TEST_F(Stepping, ATitleThatCannotBeWrittenFails) {
    load("title /nonexistent-dir/t.txt\n");
    EXPECT_EQ(script::advance(stepper), script::Outcome::Failed);
    // The message gives the script line that the step came from, so steps must keep the number set
    // by the parser.
    EXPECT_EQ(stepper.failure, "line 1: cannot write title \"/nonexistent-dir/t.txt\"");
}

TEST_F(Stepping, AShotThatCannotBeWrittenFails) {
    load("shot /nonexistent-dir/x.png\n");
    EXPECT_EQ(script::advance(stepper), script::Outcome::Failed);
    EXPECT_NE(stepper.failure.find("line 1"), std::string::npos);
}

// The whole headless backend: the script comes from KORVA_SCRIPT at open.
struct HeadlessRun : Stepping {
    void SetUp() override {
        Stepping::SetUp();
        setenv("KORVA_BACKEND", "headless", 1);
    }
    // The backend is closed while the fixture's platform context still exists. Close also runs
    // when open was called in a child process alone, as in the bad script test.
    void TearDown() override {
        backend::close();
        unsetenv("KORVA_SCRIPT");
        Stepping::TearDown();
    }
    // The script file and the variable must be in place before open, which is when the script is
    // read.
    void open_with(const std::string& text) {
        ts::write_text(dir.file("script.txt"), text);
        setenv("KORVA_SCRIPT", dir.file("script.txt").c_str(), 1);
        ASSERT_TRUE(backend::open());
    }
    ts::TempDir dir;
};

// The clock starts again at WRAP, and adding WRAP first keeps the unsigned difference from going
// below zero. With t0 at WRAP - 2 and the clock now at 3, the result is 5.
unsigned since(unsigned t0) { return (kclock::now() + kclock::WRAP - t0) % kclock::WRAP; }

TEST_F(HeadlessRun, IdleAdvancesTheVirtualClockByItsCount) {
    open_with("idle 5\nkey a\n");
    unsigned t0 = kclock::now();
    // Each check that finds no key uses up one idle count and moves the clock on by one.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(bios::key_check());
    EXPECT_EQ(since(t0), 5u);
    EXPECT_TRUE(bios::key_check());   // the key arrives; no time passes
    EXPECT_EQ(since(t0), 5u);
    EXPECT_TRUE(bios::key_check());   // still waiting: time passes
    EXPECT_EQ(since(t0), 6u);
    EXPECT_EQ(bios::key_read(), 0x1E61);
}

TEST_F(HeadlessRun, TheRunEndsWithStatus3WhenTheScriptIsUsedUp) {
    open_with("key Esc\n");
    EXPECT_EQ(bios::key_read(), bios::KEY_ESC);
    // The single key has been read, so the next check finds the script at its end and leaves the
    // process. EXPECT_EXIT runs it in a child, and the pattern must match the whole error output.
    EXPECT_EXIT(bios::key_check(), ::testing::ExitedWithCode(3), "^script ended\n$");
}

TEST_F(HeadlessRun, ABadScriptEndsTheRunWithStatus2AndTheLine) {
    ts::write_text(dir.file("bad.txt"), "key a\nclick middle 1 2\n");
    setenv("KORVA_SCRIPT", dir.file("bad.txt").c_str(), 1);
    // A script that cannot be used ends the process inside open, before any step has run.
    EXPECT_EXIT(backend::open(), ::testing::ExitedWithCode(2), "line 2: unknown button");
    setenv("KORVA_SCRIPT", dir.file("none.txt").c_str(), 1);
    EXPECT_EXIT(backend::open(), ::testing::ExitedWithCode(2), "cannot read");
}

TEST(FailSteps, KorvaFailNamesOneOrSeveralSteps) {
    struct Case {
        const char* value;
        bool graphics, windowing, mouse, memory;
    };
    // Names are split at commas, stripped of spaces and compared whole: "graphic" and "graphicsx"
    // select nothing, and an empty entry is skipped without stopping the names after it.
    const Case cases[] = {
        {"", false, false, false, false},
        {"graphics", true, false, false, false},
        {"mouse,memory", false, false, true, true},
        {"windowing,graphics", true, true, false, false},
        {"graphic", false, false, false, false},
        {"graphicsx,,mouse", false, false, true, false},
        {" memory , windowing", false, true, false, true},
    };
    for (const Case& c : cases) {
        // The variable changes between cases in one process, so it has to be read again at each
        // request.
        setenv("KORVA_FAIL", c.value, 1);
        EXPECT_EQ(backend::fail_requested(backend::FailStep::Graphics), c.graphics) << c.value;
        EXPECT_EQ(backend::fail_requested(backend::FailStep::Windowing), c.windowing) << c.value;
        EXPECT_EQ(backend::fail_requested(backend::FailStep::Mouse), c.mouse) << c.value;
        EXPECT_EQ(backend::fail_requested(backend::FailStep::Memory), c.memory) << c.value;
    }
    unsetenv("KORVA_FAIL");
    EXPECT_FALSE(backend::fail_requested(backend::FailStep::Graphics));
}

}  // namespace
