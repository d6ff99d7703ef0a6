// Whole-program start-up paths in scripted headless mode.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "support/golden.h"
#include "support/test_support.h"

namespace {

// Waiting out the splash uses up no key, so the script lines after this one all reach the program
// itself.
constexpr const char* kEndSplash = "idle 200\n";

// The colours inside item i's box of the menu bar; an enabled item shows its hot key
// in light green (10), a disabled one only red (4).
bool item_shows_colour(const ts::Image& shot, int item, int colour) {
    // Pixel rows count from the bottom, so item 0 is the topmost box. Each box is 35 rows high on
    // a pitch of 37: item 0 covers y 424 to 458, item 3 covers 313 to 347.
    int y0 = 424 - 37 * item;
    for (int y = y0; y <= y0 + 34; ++y)
        for (int x = 548; x <= 637; ++x)
            if (shot.at(x, y) == colour) return true;
    return false;
}

// Builds a 262-byte font: a 256-byte header, then one two-byte entry each for the offset, the
// width and the point list of its only symbol.
std::vector<std::uint8_t> one_symbol_font_image() {
    std::vector<std::uint8_t> f(256 + 6, 0);
    // Low byte first: 256 is stored as 00 01.
    auto u16 = [&](std::size_t at, unsigned v) {
        f[at] = static_cast<std::uint8_t>(v);
        f[at + 1] = static_cast<std::uint8_t>(v >> 8);
    };
    // Low half first, so 256 becomes 00 01 00 00.
    auto u32 = [&](std::size_t at, unsigned v) {
        u16(at, v & 0xFFFF);
        u16(at + 2, v >> 16);
    };
    f[0x00] = 0x22;
    f[0x01] = 1;
    // Copies eight characters without a terminator; the zero after them comes from the vector's
    // initial fill.
    std::memcpy(&f[0x32], "METAFONT", 8);
    u32(0x3C, 256 + 1020 + 2);
    u16(0x4A, 2);
    f[0x54] = 1;
    f[0x55] = 1;
    u16(0x56, 16);
    u16(0x58, 16);
    u16(0x60, 19);
    u16(0x62, 18);
    u16(0x64, 8);
    u16(0x66, 8);
    // These three header fields hold the positions of the entries written at 256, 258 and 260
    // below; move one and the other must follow.
    u32(0x6E, 256);
    u32(0x72, 258);
    u32(0x86, 260);
    u16(256, 0);      // offset of symbol 0
    u16(258, 16);     // width entry
    u16(260, 0xFFFF); // empty point list
    return f;
}

// With an empty script, status 3 would mean that the program went on to wait for input instead of
// stopping at the usage text.
TEST(Startup, MoreThanOneArgumentPrintsUsageAndTouchesNoKit) {
    ts::TempDir dir;
    auto r = ts::run_korva(dir, "", {"one", "two"});
    std::string program = std::filesystem::canonical(KORVA_BINARY).string();
    EXPECT_EQ(r.stderr_text, "Usage: " + program + " [font_file]\n");
    EXPECT_NE(r.exit_status, 0);
    EXPECT_NE(r.exit_status, 3);
}

// The step is both the value of KORVA_FAIL and the test's name, so it may hold only letters and
// digits. The message is compared with the whole of standard error.
struct FailCase {
    const char* step;
    const char* script;
    const char* message;
};

class StartupFailure : public ::testing::TestWithParam<FailCase> {};

// Two of the messages ask for a key, yet no script supplies one: a program that waited would run
// out of script and end with 3.
TEST_P(StartupFailure, ReportsOnStandardErrorAndStops) {
    ts::TempDir dir;
    const FailCase& c = GetParam();
    auto r = ts::run_korva(dir, c.script, {}, {std::string("KORVA_FAIL=") + c.step});
    EXPECT_EQ(r.stderr_text, c.message);
    EXPECT_NE(r.exit_status, 0);
    EXPECT_NE(r.exit_status, 3) << "the program must not wait for more input";
}

// The graphics case has an empty script, so it also requires that failure to come before any input
// is read; the other two first get past the splash.
INSTANTIATE_TEST_SUITE_P(
    Steps, StartupFailure,
    ::testing::Values(
        FailCase{"graphics", "",
                 "Error: Unable to initialize MetaWINDOW\n       Check METAPATH environment variable\n"},
        FailCase{"windowing", kEndSplash,
                 "Error: Failed to Initialise C-scape\n       Press a Key to Continue\n"},
        FailCase{"mouse", kEndSplash, "Error: Failed to Initialise Mouse\n       Press a Key to Continue\n"}),
    [](const ::testing::TestParamInfo<FailCase>& p) { return std::string(p.param.step); });

TEST(Startup, MemoryFailureShowsAnErrorBoxUntilAKey) {
    ts::TempDir dir;
    auto r = ts::run_korva(dir, std::string(kEndSplash) + "shot box.png\nkey Enter\n", {},
                           {"KORVA_FAIL=memory"});
    // Enter is the last line of the script, so a box that needed more than one key would end with
    // 3.
    EXPECT_NE(r.exit_status, 0);
    EXPECT_NE(r.exit_status, 3);
    EXPECT_TRUE(ts::matches_golden(dir.file("box.png"), "startup_memory_error")) << "the error box is yellow on red";
}

// Shots at 199 and 200 units pin the limit from both sides. Esc then chooses eXit; a splash still
// showing would swallow it and the run would end with 3.
TEST(Startup, SplashLastsTwoHundredClockUnits) {
    ts::TempDir dir;
    auto r = ts::run_korva(dir, "idle 199\nshot during.png\nidle 1\nshot after.png\nkey Esc\n");
    EXPECT_EQ(r.exit_status, 0) << r.stderr_text;
    ts::Image during, after;
    ASSERT_TRUE(ts::read_png(dir.file("during.png"), during));
    ASSERT_TRUE(ts::read_png(dir.file("after.png"), after));
    EXPECT_EQ(during.height, 400) << "still the text screen";
    EXPECT_EQ(after.height, 480) << "the graphics screen";
    // Yellow on blue: the box's top-left corner cell at row 3, column 19.
    EXPECT_EQ(during.at(0, 399), 1);
    EXPECT_EQ(during.at(639, 0), 1) << "the window covers the whole text screen";
    bool yellow = false;
    // Scans one 8 x 16 cell, x 152 to 159 and y 335 down to 320. A single yellow pixel is enough,
    // because a border character fills only part of its cell.
    for (int y = 399 - 4 * 16; y > 399 - 5 * 16; --y)
        for (int x = 19 * 8; x < 20 * 8; ++x) yellow |= during.at(x, y) == 14;
    EXPECT_TRUE(yellow);
}

TEST(Startup, KeyEndingTheSplashIsDiscarded) {
    ts::TempDir dir;
    // x is the hot key of eXit: passed on, it would end the program before the shot.
    auto r = ts::run_korva(dir, "key x\nshot main.png\nkey Esc\n");
    EXPECT_EQ(r.exit_status, 0) << r.stderr_text;
    ts::Image shot;
    ASSERT_TRUE(ts::read_png(dir.file("main.png"), shot));
    EXPECT_EQ(shot.height, 480);
}

// Once the splash is over the menu waits for a key that never comes. The other tests rely on this
// status to detect unwanted waiting.
TEST(Startup, ScriptRunningOutWhileWaitingEndsWithStatusThree) {
    ts::TempDir dir;
    auto r = ts::run_korva(dir, kEndSplash);
    EXPECT_EQ(r.exit_status, 3);
    EXPECT_NE(r.stderr_text.find("script ended"), std::string::npos);
}

// The file on disk is all lower case. The arguments cover a missing extension, a wrong one that
// must be replaced, and a difference in case. Exit status 0 would not show that the font was
// loaded, so the menu colours are checked as well.
TEST(Startup, ArgumentGetsExtensionFntAndIsFoundWhateverItsCase) {
    ts::TempDir dir;
    ts::write_bytes(dir.file("myfont.fnt"), one_symbol_font_image());
    const std::string script = std::string(kEndSplash) + "shot main.png\nkey Esc\n";
    for (const char* argument : {"myfont", "myfont.xyz", "MyFont.FNT"}) {
        SCOPED_TRACE(argument);
        auto r = ts::run_korva(dir, script, {argument});
        EXPECT_EQ(r.exit_status, 0) << r.stderr_text;
        ts::Image shot;
        ASSERT_TRUE(ts::read_png(dir.file("main.png"), shot));
        EXPECT_TRUE(item_shows_colour(shot, 3, 10)) << "Delete is offered for a font with a symbol";
        EXPECT_FALSE(item_shows_colour(shot, 0, 10)) << "sWap needs two symbols";
    }
}

// Counterpart of the test above: without a symbol Delete has no light green, which is what makes
// that colour proof of a loaded font.
TEST(Startup, NoArgumentStartsWithAnEmptyFont) {
    ts::TempDir dir;
    auto r = ts::run_korva(dir, std::string(kEndSplash) + "shot main.png\nkey Esc\n");
    EXPECT_EQ(r.exit_status, 0) << r.stderr_text;
    ts::Image shot;
    ASSERT_TRUE(ts::read_png(dir.file("main.png"), shot));
    EXPECT_FALSE(item_shows_colour(shot, 3, 10)) << "Delete needs a symbol";
    EXPECT_TRUE(item_shows_colour(shot, 5, 10)) << "Add is offered";
}

}  // namespace
