/*
 * Checks how script text becomes a list of steps, without running the steps. Small builders make
 * the expected steps, and read_ok parses a text and clears the line numbers so that both lists can
 * be compared whole. Line numbers are then tested alone, for accepted steps and for errors. The
 * last test feeds generated text to the parser and checks limits that hold for whatever it
 * accepts.
 */
#include "platform/devices.h"
#include "platform/script.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <csignal>
#include <iterator>
#include <random>

namespace {

using script::Op;
using script::Step;

// The word has the BIOS layout, scan code in the high byte and character in the low one: 0x1E61 is
// scan code 0x1E with "a", 0x61.
Step key(std::uint16_t word, std::uint8_t shift = 0) {
    Step s;
    s.op = Op::Key;
    s.key = word;
    s.shift = shift;
    return s;
}

// A move carries button 0 even inside a drag, so the default button must not reach the expected
// step.
Step at(Op op, int x, int y, int button = mouse::LEFT) {
    Step s;
    s.op = op;
    s.x = x;
    s.y = y;
    s.button = op == Op::Move ? 0 : button;
    return s;
}

Step idle(int n) {
    Step s;
    s.op = Op::Idle;
    s.count = n;
    return s;
}

Step file_step(Op op, const std::string& file) {
    Step s;
    s.op = op;
    s.file = file;
    return s;
}
Step shot(const std::string& file) { return file_step(Op::Shot, file); }

// For a signal step the count field holds the signal number.
Step op_only(Op op, int count = 0) {
    Step s;
    s.op = op;
    s.count = count;
    return s;
}

// Uses EXPECT because a fatal assertion cannot be used in a function that returns a value. After a
// failed parse the caller still gets whatever steps were stored, and its own comparison runs too.
std::vector<Step> read_ok(const std::string& text) {
    std::vector<Step> steps;
    script::Error error;
    EXPECT_TRUE(script::parse(text, steps, error)) << text << ": line " << error.line << " " << error.message;
    for (Step& s : steps) s.line = 0;   // compared separately
    return steps;
}

// One script line and the steps it gives: none for a blank or comment line, several for a typed
// text or a drag.
struct ReadCase {
    const char* line;
    std::vector<Step> steps;
};

TEST(ScriptReader, EveryCommandForm) {
    // Ctrl keeps the scan code and reduces the letter to its low five bits: "z" is 0x7A, which
    // gives 0x1A and the word 0x2C1A. Shift+q gives the capital, 0x51. Grey keys differ from the
    // plain ones by 0xE0 in the low byte. In "type", one space ends the command and the rest is
    // text, so a further space or a "#" is typed; after other complete commands "#" opens a
    // comment.
    const ReadCase cases[] = {
        {"key a", {key(0x1E61)}},
        {"key A", {key(0x1E41)}},
        {"key 7", {key(0x0837)}},
        {"key $", {key(0x0524)}},
        {"key #", {key(0x0423)}},
        {"key Esc", {key(bios::KEY_ESC)}},
        {"key Enter", {key(bios::KEY_ENTER)}},
        {"key Backspace", {key(bios::KEY_BACKSPACE)}},
        {"key Tab", {key(bios::KEY_TAB)}},
        {"key Space", {key(bios::KEY_SPACE)}},
        {"key Up", {key(0x4800)}},
        {"key Down", {key(0x5000)}},
        {"key Left", {key(0x4B00)}},
        {"key Right", {key(0x4D00)}},
        {"key Home", {key(0x4700)}},
        {"key End", {key(0x4F00)}},
        {"key PgUp", {key(0x4900)}},
        {"key PgDn", {key(0x5100)}},
        {"key Insert", {key(0x5200)}},
        {"key Delete", {key(0x5300)}},
        {"key GreyUp", {key(0x48E0)}},
        {"key Ctrl+z", {key(0x2C1A, bios::FLAG_CTRL)}},
        {"key ctrl+Y", {key(0x1519, bios::FLAG_CTRL)}},
        {"key Ctrl+Shift+z", {key(0x2C1A, bios::FLAG_CTRL | bios::FLAG_LEFT_SHIFT)}},
        {"key SHIFT+ctrl+Z", {key(0x2C1A, bios::FLAG_CTRL | bios::FLAG_LEFT_SHIFT)}},
        {"key Shift+q", {key(0x1051, bios::FLAG_LEFT_SHIFT)}},
        {"key GreyPgDn", {key(0x51E0)}},
        {"key GreyInsert", {key(0x52E0)}},
        {"key GreyDelete", {key(0x53E0)}},
        {"key F1", {key(0x3B00)}},
        {"key F10", {key(0x4400)}},
        {"key esc", {key(bios::KEY_ESC)}},
        {"key greyleft", {key(0x4BE0)}},
        {"type Ab 1", {key(0x1E41), key(0x3062), key(bios::KEY_SPACE), key(0x0231)}},
        {"type a # b", {key(0x1E61), key(0x3920), key(0x0423), key(0x3920), key(0x3062)}},
        {"type  x", {key(bios::KEY_SPACE), key(0x2D78)}},
        {"move 0 0", {at(Op::Move, 0, 0)}},
        {"move 639 479", {at(Op::Move, 639, 479)}},
        {"press left 10 20", {at(Op::Press, 10, 20, mouse::LEFT)}},
        {"release right 10 20", {at(Op::Release, 10, 20, mouse::RIGHT)}},
        {"click right 300 200", {at(Op::Click, 300, 200, mouse::RIGHT)}},
        {"drag left 0 0 8 16 4",
         {at(Op::Press, 0, 0), at(Op::Move, 2, 4), at(Op::Move, 4, 8), at(Op::Move, 6, 12),
          at(Op::Move, 8, 16), at(Op::Release, 8, 16)}},
        {"drag right 10 10 10 10 1",
         {at(Op::Press, 10, 10, mouse::RIGHT), at(Op::Move, 10, 10), at(Op::Release, 10, 10, mouse::RIGHT)}},
        {"idle 200", {idle(200)}},
        {"idle 0", {idle(0)}},
        {"shot out/a.png", {shot("out/a.png")}},
        {"close", {op_only(Op::Close)}},
        {"hide", {op_only(Op::Hide)}},
        {"signal TERM", {op_only(Op::Signal, SIGTERM)}},
        {"signal HUP", {op_only(Op::Signal, SIGHUP)}},
        {"signal INT", {op_only(Op::Signal, SIGINT)}},
        {"title out/t.txt", {file_step(Op::Title, "out/t.txt")}},
        {"  \tclick left 1 2   # with a comment", {at(Op::Click, 1, 2)}},
        {"key a #comment", {key(0x1E61)}},
        {"# a comment line", {}},
        {"", {}},
        {"   ", {}},
        {"key a\r", {key(0x1E61)}},
    };
    for (const ReadCase& c : cases) EXPECT_EQ(read_ok(c.line), c.steps) << c.line;
}

// Without a count the way is cut into eight equal moves, here 80 / 8 = 10 pixels right and 10 down
// each time. With the press and the release that makes ten steps. The last move already stands on
// the release point, so the program sees the button held there before it is let go.
TEST(ScriptReader, DragDefaultsToEightMovesEndingAtTheRelease) {
    std::vector<Step> steps = read_ok("drag left 100 100 180 20");
    ASSERT_EQ(steps.size(), 10u);
    EXPECT_EQ(steps.front(), at(Op::Press, 100, 100));
    EXPECT_EQ(steps[1], at(Op::Move, 110, 90));
    EXPECT_EQ(steps[8], at(Op::Move, 180, 20));
    EXPECT_EQ(steps.back(), at(Op::Release, 180, 20));
}

TEST(ScriptReader, StepsRememberTheirLines) {
    std::vector<Step> steps;
    script::Error error;
    ASSERT_TRUE(script::parse("# head\n\nkey a\ntype bc\n", steps, error));
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].line, 3);
    EXPECT_EQ(steps[1].line, 4);
    EXPECT_EQ(steps[2].line, 4);
}

TEST(ScriptReader, BadLinesAreReportedWithTheirNumber) {
    // Near misses of accepted forms: a count too few or too many, a coordinate one past the edge
    // (640 or 480), a modifier given twice or put on a key that is not a letter. Signal names must
    // be in capitals, unlike key names. A text to type may hold neither a tab nor bytes outside
    // ASCII.
    const char* bad[] = {
        "jump 1 2",
        "key",
        "key ab",
        "key GreyEsc",
        "key Ctrl+",
        "key Ctrl+1",
        "key Ctrl+Ctrl+z",
        "key Ctrl+Esc",
        "key Ctrl+zz",
        "key Alt+z",
        "key Shift+",
        "key GreyF1",
        "key Grey",
        "key F11",
        "key a b",
        "type",
        "type ",
        "type caf\xC3\xA9",
        "type a\tb",
        "move 10",
        "move 10 20 30",
        "move 640 0",
        "move 0 480",
        "move -1 0",
        "move 1x 2",
        "press middle 1 2",
        "press left 1",
        "click left 1 2 3",
        "drag left 1 2 3",
        "drag left 1 2 3 4 0",
        "drag left 1 2 3 4 10001",
        "drag left 1 2 3 4 x",
        "drag left 1 2 3 4 5 6",
        "idle",
        "idle -1",
        "idle 99999999999999",
        "shot",
        "shot a b",
        "close now",
        "hide now",
        "signal",
        "signal KILL",
        "signal term",
        "signal TERM HUP",
        "title",
        "title a b",
        "move 1 2 #ok\nkey # # fine\nkey",
    };
    for (const char* text : bad) {
        // Two good lines come first, so a bad line is number 3, and the good line after it must
        // not hide the error or change its number.
        std::string script = std::string("# first\nkey a\n") + text + "\nkey b\n";
        std::vector<Step> steps;
        script::Error error;
        EXPECT_FALSE(script::parse(script, steps, error)) << text;
        int expected_line = 3;
        for (const char* p = text; *p; ++p) expected_line += *p == '\n';
        EXPECT_EQ(error.line, expected_line) << text;
        EXPECT_FALSE(error.message.empty()) << text;
    }
}

TEST(ScriptReader, LoadReadsAFileAndReportsAMissingOne) {
    ts::TempDir dir;
    ts::write_text(dir.file("s.txt"), "key Enter\nclick left 5 6\n");
    std::vector<Step> steps;
    script::Error error;
    ASSERT_TRUE(script::load(dir.file("s.txt").string(), steps, error));
    EXPECT_EQ(steps.size(), 2u);

    EXPECT_FALSE(script::load(dir.file("missing.txt").string(), steps, error));
    EXPECT_EQ(error.line, 0);
    EXPECT_FALSE(script::load(dir.path.string(), steps, error));   // a directory
    EXPECT_EQ(error.line, 0);
}

}  // namespace

namespace {

// Arbitrary bytes, and lines glued from the language's own words, never crash the
// reader, and whatever it accepts is within the screen and has a key word.
TEST(ScriptReader, AnyTextIsReadSafely) {
    // Holds whole commands, bare prefixes, numbers out of range and line ends, so that glued texts
    // often get past the command name and reach the checks of the arguments.
    const char* words[] = {"key", "type", "move", "press", "release", "click", "drag", "idle",
                           "shot", "close", "hide", "signal", "TERM", "left", "right", "Grey", "GreyUp", "F10", "0", "639", "479",
                           "-1", "99999999999", "#", "\t", " ", "\r\n", "\n", "a", "\xFF"};
    // The fixed seed repeats the same random draws on each run, so a failure can be reproduced.
    std::mt19937 rng(12345);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        // From 0 to 23 pieces, so the empty text is tried as well.
        int n = static_cast<int>(rng() % 24);
        for (int i = 0; i < n; ++i) {
            // Odd rounds use raw bytes, even rounds words. About one word in three gets no space
            // after it and runs into the next.
            if (round % 2) text += static_cast<char>(rng() % 256);
            else text += std::string(words[rng() % std::size(words)]) + (rng() % 3 ? " " : "");
        }
        std::vector<Step> steps;
        script::Error error;
        // Refusing a text is a valid result, but the error must then name a real line.
        if (!script::parse(text, steps, error)) {
            EXPECT_GE(error.line, 1);
            continue;
        }
        // The limits are checked on steps without a position too, so their default coordinates
        // must also lie on the screen.
        for (const Step& s : steps) {
            EXPECT_GE(s.x, 0);
            EXPECT_LT(s.x, 640);
            EXPECT_GE(s.y, 0);
            EXPECT_LT(s.y, 480);
            if (s.op == Op::Key) {
                EXPECT_NE(s.key, 0);
            }
            // A huge number must be refused, not wrapped into a negative count.
            if (s.op == Op::Idle) {
                EXPECT_GE(s.count, 0);
            }
        }
    }
}

}  // namespace
