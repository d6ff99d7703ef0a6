// Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y through a whole edit: across tools, transforms and
// clEar, in the tool modes and in the EDIT and EXTRAS levels; a change after stepping
// back drops what could have been redone; Accept stores what is on the canvas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_support.h"
#include "unit/sessions/editor_session.h"
#include "unit/sessions/font_session_files.h"

namespace {

using fs_font::List;
using es::drag;
using es::ended;

constexpr const char* ANSWER_YES = "key Left\nkey Enter\n";   // question boxes start on No
constexpr const char* BACK = "key Ctrl+z\n";
constexpr const char* FORWARD = "key Ctrl+y\n";
constexpr const char* FORWARD_SHIFTED = "key Ctrl+Shift+z\n";
constexpr const char* ACCEPT_FROM_TOOL = "key q\nkey a\n";

const List BAR = ended({0, 0, 16, 0});
const std::string LINE_1 = drag(2, 2, 10, 2), LINE_2 = drag(4, 4, 4, 12), LINE_3 = drag(6, 6, 12, 6);
const List S1 = ended({0, 0, 16, 0, 0xFF, 0xFE, 2, 2, 10, 2});
const List S2 = ended({0, 0, 16, 0, 0xFF, 0xFE, 2, 2, 10, 2, 0xFF, 0xFE, 4, 4, 4, 12});
const List S1_THEN_3 = ended({0, 0, 16, 0, 0xFF, 0xFE, 2, 2, 10, 2, 0xFF, 0xFE, 6, 6, 12, 6});
const List S1_UP = ended({0, 1, 16, 1, 0xFF, 0xFE, 2, 3, 10, 3});
const List BAR_MOVED = ended({0, 0, 16, 8});

struct HistoryCase {
    const char* name;
    std::string edit;   // after Edit on the one symbol BAR, ending back in MAIN
    List expected;
};

TEST(EditorHistorySession, StepsThroughTheWholeEditAndAcceptStoresTheCanvas) {
    const std::string line_mode = "key e\nkey l\n";
    const std::string slide_up = "key x\nkey s\nkey p\n";
    const HistoryCase cases[] = {
        {"two back, one forward", line_mode + LINE_1 + LINE_2 + LINE_3 + BACK + BACK + FORWARD + ACCEPT_FROM_TOOL, S2},
        {"Ctrl+Shift+Z steps forward too", line_mode + LINE_1 + LINE_2 + BACK + BACK + FORWARD_SHIFTED + ACCEPT_FROM_TOOL,
         S1},
        {"back past the start does nothing", line_mode + LINE_1 + LINE_2 + BACK + BACK + BACK + BACK + ACCEPT_FROM_TOOL,
         BAR},
        {"forward past the newest does nothing", line_mode + LINE_1 + BACK + FORWARD + FORWARD + ACCEPT_FROM_TOOL, S1},
        {"a change after stepping back drops the redo",
         line_mode + LINE_1 + LINE_2 + BACK + LINE_3 + FORWARD + FORWARD_SHIFTED + ACCEPT_FROM_TOOL, S1_THEN_3},
        {"the redo dropped stays dropped after stepping back",
         line_mode + LINE_1 + LINE_2 + BACK + LINE_3 + BACK + FORWARD + FORWARD + ACCEPT_FROM_TOOL, S1_THEN_3},
        {"the tool's Undo is one step back: Ctrl+Y redoes it",
         line_mode + LINE_1 + LINE_2 + "key u\n" + FORWARD + ACCEPT_FROM_TOOL, S2},
        {"the tool's Undo, then Ctrl+Z, goes back one more",
         line_mode + LINE_1 + LINE_2 + "key u\n" + BACK + ACCEPT_FROM_TOOL, BAR},
        {"across a tool, a slide and clEar, stepped back at the EDIT level",
         line_mode + LINE_1 + "key q\n" + slide_up + "key q\nkey q\nkey e\n" + ANSWER_YES + BACK + BACK + FORWARD +
             "key a\n",
         S1_UP},
        {"stepped back inside SLIDE and in EXTRAS", line_mode + LINE_1 + "key q\n" + slide_up + "key p\n" + BACK +
                                                        "key q\n" + BACK + FORWARD + "key q\nkey a\n",
         S1_UP},
        {"stepped back in another tool mode", line_mode + LINE_1 + "key q\nkey r\n" + BACK + ACCEPT_FROM_TOOL, BAR},
        {"a move stepped back and forward", "key e\nkey m\n" + drag(16, 0, 16, 8) + BACK + FORWARD + ACCEPT_FROM_TOOL,
         BAR_MOVED},
        {"a freehand stroke stepped back", "key e\nkey f\n" + drag(3, 3, 9, 3) + BACK + ACCEPT_FROM_TOOL, BAR},
        {"an axis mode of FLIP steps back", line_mode + LINE_1 + "key q\nkey x\nkey f\nkey h\n" +
                                                "click left " + es::at(8, 8) + "\n" + BACK +
                                                "key q\nkey q\nkey q\nkey a\n",
         S1},
        {"a new edit starts a new history", line_mode + LINE_1 + ACCEPT_FROM_TOOL + "key e\n" + BACK + "key a\n", S1},
    };
    for (const HistoryCase& c : cases) {
        SCOPED_TRACE(c.name);
        es::expect_saved({BAR}, c.edit + es::SAVE_AND_EXIT, {c.expected});
    }
}

// From the press that starts a drag to its release only the mode's own hot keys act;
// a button held where no drag started (a press outside the grid) keeps no key out.
TEST(EditorHistorySession, DuringADragOnlyTheModesHotKeysAct) {
    const std::string line_mode = "key e\nkey l\n";
    const std::string press = "press left " + es::at(3, 3) + "\nmove " + es::at(6, 6) + "\n";
    const std::string release = "release left " + es::at(6, 6) + "\n";
    const List S1_AND_DRAG = ended({0, 0, 16, 0, 0xFF, 0xFE, 2, 2, 10, 2, 0xFF, 0xFE, 3, 3, 6, 6});
    const HistoryCase cases[] = {
        {"Ctrl+Z is ignored", line_mode + LINE_1 + press + BACK + release + ACCEPT_FROM_TOOL, S1_AND_DRAG},
        {"Ctrl+Y is ignored", line_mode + LINE_1 + LINE_1 + BACK + press + FORWARD + release + ACCEPT_FROM_TOOL,
         S1_AND_DRAG},
        {"a letter of no item is ignored", line_mode + LINE_1 + press + "key r\n" + release + ACCEPT_FROM_TOOL,
         S1_AND_DRAG},
        {"U while Undo is off is ignored", line_mode + press + "key u\n" + release + ACCEPT_FROM_TOOL,
         ended({0, 0, 16, 0, 0xFF, 0xFE, 3, 3, 6, 6})},
        {"U takes back the last line", line_mode + LINE_1 + press + "key u\n" + release + ACCEPT_FROM_TOOL, BAR},
        {"Q leaves the mode", line_mode + LINE_1 + press + "key q\n" + release + "key a\n", S1},
        {"Escape leaves the mode", line_mode + LINE_1 + press + "key Esc\n" + release + "key a\n", S1},
        {"Ctrl+Z acts with a button held outside the grid",
         line_mode + LINE_1 + "press left 500 114\n" + BACK + "release left 500 114\n" + ACCEPT_FROM_TOOL, BAR},
    };
    for (const HistoryCase& c : cases) {
        SCOPED_TRACE(c.name);
        es::expect_saved({BAR}, c.edit + es::SAVE_AND_EXIT, {c.expected});
    }
}

// Twice up, once back inside SLIDE: the slide menu's Undo, whose snapshot no longer
// describes the list before the last change, is off, and its key does nothing.
TEST(EditorHistorySession, TheToolsUndoIsOffOnceTheHistoryHasMoved) {
    es::Session s(fs_font::font_file({BAR}));
    const auto r = s.run("key e\nkey l\n" + LINE_1 + "key q\nkey x\nkey s\nkey p\nkey p\n" + BACK +
                         s.shot("back.png") + "key u\nkey q\nkey q\nkey a\n" + es::SAVE_AND_EXIT);
    ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
    EXPECT_TRUE(s.matches_golden("back.png", "slide_undo_off_after_a_step_back"));
    EXPECT_EQ(s.saved(), (std::vector<List>{S1_UP}));
}

// The canvas and the previews after a step back are those of the state drawn anew.
TEST(EditorHistorySession, TheCanvasAfterAStepIsTheStateAsDrawn) {
    es::Session s(fs_font::font_file({BAR}));
    const auto r = s.run("key e\nkey l\n" + LINE_1 + "key q\n" + s.shot("one.png") + "key l\n" + LINE_2 + LINE_3 +
                         "key q\n" + BACK + BACK + s.shot("back.png") + FORWARD + FORWARD + BACK + BACK +
                         s.shot("again.png") + "key q\n" + ANSWER_YES + "key x\n");
    ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
    const ts::Image one = s.image("one.png"), back = s.image("back.png"), again = s.image("again.png");
    ASSERT_EQ(one.index.size(), back.index.size());
    EXPECT_EQ(one.index, back.index);
    EXPECT_EQ(one.index, again.index);
}

// A symbol edit with changes marks the title at once; stepped back to the start it
// still counts as changed, as the tool's own Undo does, and Quit asks.
TEST(EditorHistorySession, StepsMarkTheTitleAndQuitStillAsks) {
    es::Session s(fs_font::font_file({BAR}));
    const std::string title = "title " + s.dir.file("titles").string() + "\n";
    const auto r = s.run("key e\nkey l\n" + LINE_1 + "key q\n" + BACK + title + "key q\n" + s.shot("asked.png") +
                         "key Enter\nkey q\n" + ANSWER_YES + title + "key x\n");
    ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
    EXPECT_TRUE(s.matches_golden("asked.png", "edit_quit_after_a_step_back"));
    const auto bytes = ts::read_bytes(s.dir.file("titles"));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "*F.FNT \xE2\x80\x93 Korva\nF.FNT \xE2\x80\x93 Korva\n");
    EXPECT_EQ(s.saved(), (std::vector<List>{BAR}));
}

}  // namespace
