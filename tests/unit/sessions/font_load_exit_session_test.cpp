// The two questions of the MAIN menu that guard unsaved work: Load font and eXit.
#include <gtest/gtest.h>

#include <string>

#include "support/golden.h"
#include "support/test_support.h"
#include "unit/sessions/font_session_files.h"
#include "unit/sessions/session_screens.h"

namespace {

// Starts the program on a font, deletes a symbol where unsaved work is needed, and checks what
// each answer to the question leads to. The fixture's two fonts fill different numbers of table
// columns, so one pixel tells which of them is on the screen. The exit status tells the rest: 0
// when the program ends by command, 3 when the script runs out while the program still waits.
constexpr const char* END_SPLASH = "idle 200\n";
constexpr const char* DELETE_FIRST = "key d\nkey Enter\n";   // the cursor starts on symbol 0
constexpr const char* ANSWER_YES = "key Left\nkey Enter\n";  // the box starts on No

// Whether a grey grid line runs up at x just above the table's bottom edge: cells
// begin at x = 175 with three columns and at x = 238 with two.
bool grid_line_at(const ts::Image& shot, int x) { return shot.at(x, 52) == 7; }
constexpr int THREE_COLUMNS = 175;
constexpr int TWO_COLUMNS = 238;

using fs_screen::shot;

class GuardedCommands : public ::testing::Test {
protected:
    // googletest builds a new fixture for each test, and with it a new TempDir, so a test cannot
    // change the fonts of another.
    void SetUp() override {
        ts::write_bytes(dir.file("A.FNT"), fs_font::font_file(fs_font::seven_symbols()));
        auto three = fs_font::seven_symbols();
        three.resize(3);
        ts::write_bytes(dir.file("B.FNT"), fs_font::font_file(three));
    }
    ts::TempDir dir;
};

TEST_F(GuardedCommands, LoadOverAModifiedFontAnsweredNoKeepsItAndYesLoads) {
    const std::string script = std::string(END_SPLASH) + DELETE_FIRST +
                               "key l\nshot question.png\nkey Enter\nshot kept.png\n"   // No
                               "key l\n" + ANSWER_YES +
                               "key Right\nkey Enter\n"   // B.FNT, after A.FNT
                               "shot loaded.png\nkey x\n";
    // After Yes the chooser has its cursor on A.FNT, so one Right reaches B.FNT. No answer follows
    // the final x: if the load still counted as a change, the script would run out at the question
    // and the status would not be 0.
    const auto r = ts::run_korva(dir, script, {"A.FNT"});
    EXPECT_EQ(r.exit_status, 0) << "a loaded font has no unsaved changes: " << r.stderr_text;

    EXPECT_TRUE(ts::matches_golden(dir.file("question.png"), "load_over_changes_question")) << "a question box is shown";

    const auto kept = shot(dir, "kept.png");
    EXPECT_TRUE(grid_line_at(kept, THREE_COLUMNS)) << "still A.FNT less one symbol";
    EXPECT_TRUE(ts::matches_golden(dir.file("kept.png"), "main_seven_symbols_less_the_first")) << "and the box is gone";

    const auto loaded = shot(dir, "loaded.png");
    EXPECT_TRUE(grid_line_at(loaded, TWO_COLUMNS)) << "B.FNT";
    EXPECT_FALSE(grid_line_at(loaded, THREE_COLUMNS));
    EXPECT_EQ(ts::read_bytes(dir.file("A.FNT")),
              fs_font::font_file(fs_font::seven_symbols())) << "nothing was saved";
}

TEST_F(GuardedCommands, ExitWithoutChangesEndsAtOnce) {
    // Nothing is deleted first, so neither key may ask. EXPECT lets the second key be tried even
    // if the first one fails.
    for (const char* key : {"key x\n", "key Esc\n"}) {
        const auto r = ts::run_korva(dir, std::string(END_SPLASH) + key, {"A.FNT"});
        EXPECT_EQ(r.exit_status, 0) << key << r.stderr_text;
    }
}

TEST_F(GuardedCommands, ExitWithChangesAsksAndNoKeepsTheProgramRunning) {
    // No (Enter on the default, then Escape), then Yes.
    const std::string script = std::string(END_SPLASH) + DELETE_FIRST +
                               "key x\nkey Enter\nshot after_no.png\n"
                               "key Esc\nkey Esc\n"
                               "key x\n" + ANSWER_YES;
    // The first Esc asks just as x does, and the second answers No. Status 0 shows that the final
    // Yes ended the run, not the end of the script.
    const auto r = ts::run_korva(dir, script, {"A.FNT"});
    EXPECT_EQ(r.exit_status, 0) << r.stderr_text;

    const auto after_no = shot(dir, "after_no.png");
    EXPECT_TRUE(grid_line_at(after_no, THREE_COLUMNS));
    EXPECT_TRUE(ts::matches_golden(dir.file("after_no.png"), "main_seven_symbols_less_the_first"))
        << "the box is gone, the MAIN bar is back";
}

TEST_F(GuardedCommands, ExitAnsweredNoLeavesTheProgramWaiting) {
    const auto r = ts::run_korva(dir, std::string(END_SPLASH) + DELETE_FIRST + "key x\nkey Enter\n",
                                 {"A.FNT"});
    // This is the outcome that status 0 rules out in the other tests: after No the program waits
    // for more input and the script has none.
    EXPECT_EQ(r.exit_status, 3);
    EXPECT_NE(r.stderr_text.find("script ended"), std::string::npos);
}

}  // namespace
