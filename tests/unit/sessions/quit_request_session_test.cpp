// Leaving from outside the program's menus, in scripted runs: `close` is the window's
// close button, `signal` a signal sent to the program. A close ends the run at once
// when nothing is unsaved and otherwise asks once; a signal writes the unsaved work,
// with the symbol being edited accepted, to a recovery file beside the font, and the
// next start on that font names the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/test_support.h"
#include "unit/sessions/editor_session.h"
#include "unit/sessions/font_session_files.h"
#include "unit/sessions/session_screens.h"

namespace {

using fs_font::List;

const List BAR = es::ended({0, 0, 16, 0});
const List POST = es::ended({8, 0, 8, 16});
const std::vector<List> TWO = {BAR, POST};

constexpr const char* ANSWER_YES = "key Left\nkey Enter\n";   // question boxes start on No
constexpr const char* ANSWER_NO = "key Enter\n";
constexpr const char* DELETE_FIRST = "key d\nkey Enter\n";
constexpr const char* RECOVERY = "F.FNT.korva-recovery";
const std::string EDIT_FIRST = "key e\nkey Enter\nkey l\n";      // the Line tool on symbol 0
const std::string DRAWN = EDIT_FIRST + es::drag(1, 1, 5, 1);
const std::string ACCEPT = "key q\nkey a\n";

struct Outcome {
    es::Session session;
    ts::RunResult result;
    Outcome(const std::vector<List>& font, const std::string& script)
        : session(fs_font::font_file(font)), result(session.run(script)) {}
    bool has(const char* name) const { return std::filesystem::exists(session.dir.file(name)); }
    std::vector<std::uint8_t> bytes(const char* name) const { return ts::read_bytes(session.dir.file(name)); }
    ts::Image image(const char* name) const { return fs_screen::shot(session.dir, name); }
};

struct WorkCase {
    const char* name;
    std::string work;   // the keys and strokes that lead there
};

TEST(QuitRequest, ACloseWithNothingUnsavedEndsTheRunAtOnceFromEveryLevel) {
    const WorkCase cases[] = {
        {"main menu", ""},
        {"save prompt", "key s\n"},
        {"file chooser", "key l\n"},
        {"editor", "key e\nkey Enter\n"},
        {"line tool", EDIT_FIRST},
        {"line tool with the stroke undone", DRAWN + "key u\n"},
        {"extras menu", "key e\nkey Enter\nkey x\n"},
    };
    for (const WorkCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome run(TWO, c.work + "close\nshot never.png\n");
        EXPECT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
        EXPECT_FALSE(run.has("never.png")) << "nothing after the close ran";
        EXPECT_FALSE(run.has(RECOVERY));
        EXPECT_EQ(run.bytes("F.FNT"), fs_font::font_file(TWO));
    }
}

// No puts back exactly the screen the user left; a second close while the question
// shows is not a second question; Yes leaves without writing anything.
TEST(QuitRequest, ACloseWithUnsavedWorkAsksOnceAndNoLeavesTheUserWhereTheyWere) {
    const WorkCase cases[] = {
        {"a deleted symbol, in the main menu", DELETE_FIRST},
        {"a deleted symbol, in the save prompt", std::string(DELETE_FIRST) + "key s\n"},
        {"a stroke, in the line tool", DRAWN},
        {"a stroke, while a rubber line follows the pointer",
         DRAWN + "press left " + es::at(2, 2) + "\nmove " + es::at(6, 6) + "\n"},
    };
    for (const WorkCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome run(TWO, c.work + "shot before.png\nclose\nclose\nshot box.png\n" + ANSWER_NO +
                               "shot after.png\nclose\n" + ANSWER_YES + "shot never.png\n");
        EXPECT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
        const ts::Image before = run.image("before.png");
        EXPECT_NE(run.image("box.png").index, before.index) << "the question shows";
        EXPECT_EQ(run.image("after.png").index, before.index) << "No leaves everything as it was";
        EXPECT_FALSE(run.has("never.png"));
        EXPECT_FALSE(run.has(RECOVERY));
        EXPECT_EQ(run.bytes("F.FNT"), fs_font::font_file(TWO)) << "the font is never written unasked";
    }
}

TEST(QuitRequest, AQuestionAnsweredNoLetsTheWorkGoOn) {
    const Outcome run(TWO, DRAWN + "close\n" + ANSWER_NO + es::drag(1, 3, 5, 3) + ACCEPT + es::SAVE_AND_EXIT);
    EXPECT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
    EXPECT_EQ(fs_font::file_lists(run.bytes("F.FNT")),
              (std::vector<List>{es::ended({0, 0, 16, 0, 0xFF, 0xFE, 1, 1, 5, 1, 0xFF, 0xFE, 1, 3, 5, 3}), POST}));
}

struct SignalCase {
    const char* name;
    std::string work;        // then the signal
    std::string to_save;     // the same work brought to the point of saving
    const char* signal = "TERM";
};

// The recovery file holds what Accept and Save would have written; the font stays as
// it was, and the run ends with status 1 and a line on standard error.
TEST(QuitRequest, ASignalWritesTheUnsavedWorkWithTheEditAcceptedToARecoveryFile) {
    const SignalCase cases[] = {
        {"SIGTERM in the line tool", DRAWN, DRAWN + ACCEPT},
        {"SIGHUP in the line tool", DRAWN, DRAWN + ACCEPT, "HUP"},
        {"SIGINT in the line tool", DRAWN, DRAWN + ACCEPT, "INT"},
        {"a deleted symbol, in the main menu", DELETE_FIRST, DELETE_FIRST},
        {"a deleted symbol and a stroke", DELETE_FIRST + DRAWN, DELETE_FIRST + DRAWN + ACCEPT},
        {"a new symbol", "key a\nkey l\n" + es::drag(2, 2, 9, 9), "key a\nkey l\n" + es::drag(2, 2, 9, 9) + ACCEPT},
        {"while the close question shows", std::string(DELETE_FIRST) + "close\n", DELETE_FIRST},
    };
    for (const SignalCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome saved(TWO, c.to_save + es::SAVE_AND_EXIT);
        ASSERT_EQ(saved.result.exit_status, 0) << saved.result.stderr_text;
        const Outcome run(TWO, c.work + "signal " + c.signal + "\nshot never.png\n");
        EXPECT_EQ(run.result.exit_status, 1) << run.result.stderr_text;
        EXPECT_NE(run.result.stderr_text.find(std::string("Korva: SIG") + c.signal +
                                              ": the unsaved font was written to "),
                  std::string::npos)
            << run.result.stderr_text;
        EXPECT_NE(run.result.stderr_text.find(RECOVERY), std::string::npos) << run.result.stderr_text;
        ASSERT_TRUE(run.has(RECOVERY));
        EXPECT_EQ(run.bytes(RECOVERY), saved.bytes("F.FNT"));
        EXPECT_EQ(run.bytes("F.FNT"), fs_font::font_file(TWO));
        EXPECT_FALSE(run.has("never.png"));
    }
}

TEST(QuitRequest, ASignalWithNothingUnsavedEndsTheRunWithoutAFile) {
    for (const std::string& work : {std::string(), EDIT_FIRST, DRAWN + "key u\n"}) {
        SCOPED_TRACE(work);
        const Outcome run(TWO, work + "signal TERM\nshot never.png\n");
        EXPECT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
        EXPECT_FALSE(run.has(RECOVERY));
        EXPECT_FALSE(run.has("never.png"));
    }
}

TEST(QuitRequest, AFontWithoutAFileIsRecoveredAsUntitledInTheCurrentFolder) {
    ts::TempDir dir;
    const auto r = ts::run_korva(dir, std::string(es::END_SPLASH) + "key a\nkey l\n" + es::drag(1, 1, 5, 1) +
                                          "signal TERM\n");
    EXPECT_EQ(r.exit_status, 1) << r.stderr_text;
    const auto recovered = dir.file("UNTITLED.FNT.korva-recovery");
    ASSERT_TRUE(std::filesystem::exists(recovered));
    EXPECT_EQ(fs_font::file_lists(ts::read_bytes(recovered)), (std::vector<List>{es::ended({1, 1, 5, 1})}));
}

// A box names the file before the main menu; a key takes it away and the menu is as
// it would have been, the file left in place.
TEST(QuitRequest, TheNextStartOnTheFontNamesItsRecoveryFile) {
    const std::string script = "shot first.png\nkey Enter\nshot menu.png\nkey x\n";
    const Outcome plain(TWO, script);
    es::Session s(fs_font::font_file(TWO));
    ts::write_bytes(s.dir.file(RECOVERY), fs_font::font_file({BAR}));
    const auto r = s.run(script);
    EXPECT_EQ(r.exit_status, 0) << r.stderr_text;
    const ts::Image first = fs_screen::shot(s.dir, "first.png");
    EXPECT_NE(first.index, plain.image("first.png").index) << "a box shows";
    EXPECT_EQ(fs_screen::shot(s.dir, "menu.png").index, plain.image("first.png").index);
    EXPECT_EQ(ts::read_bytes(s.dir.file(RECOVERY)), fs_font::font_file({BAR}));
}

}  // namespace
