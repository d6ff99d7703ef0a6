// Whole editing sessions with the line tool: symbols opened with Add, Insert and Edit,
// lines drawn with the mouse at node positions, undo, clear, accept and quit, and the
// saved file compared with what was drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_support.h"
#include "unit/sessions/editor_session.h"
#include "unit/sessions/font_session_files.h"

namespace {

using fs_font::List;

constexpr const char* END_SPLASH = "idle 200\n";
constexpr const char* ANSWER_YES = "key Left\nkey Enter\n";   // question boxes start on No
constexpr const char* SAVE_AND_EXIT = "key s\nkey Enter\nkey x\n";

// Screen position of a node of the 16 x 16 canvas: cells of 21 pixels, origin (70, 72).
std::string at(int x, int y) { return std::to_string(70 + 21 * x) + " " + std::to_string(72 + 21 * y); }
std::string line(int x1, int y1, int x2, int y2) {
    return "drag left " + at(x1, y1) + " " + at(x2, y2) + "\n";
}

List ended(List words) {
    words.insert(words.end(), {0xFF, 0xFF});
    return words;
}

struct Session {
    ts::TempDir dir;
    explicit Session(const std::vector<List>& lists) {
        ts::write_bytes(dir.file("F.FNT"), fs_font::font_file(lists));
    }
    ts::RunResult run(const std::string& script) {
        return ts::run_korva(dir, std::string(END_SPLASH) + script, {"F.FNT"});
    }
    std::vector<List> saved() const { return fs_font::file_lists(ts::read_bytes(dir.file("F.FNT"))); }
};

const List BAR = ended({0, 0, 16, 0});
const List POST = ended({8, 0, 8, 16});

struct DrawCase {
    const char* name;
    std::string strokes;   // in LINE mode, on a new symbol
    List expected;
};

TEST(EditorLineSession, LinesDrawnOnANewSymbolAreSavedAsTheAppendAndTidyRulesGive) {
    const DrawCase cases[] = {
        {"first line of an empty symbol", line(2, 2, 10, 2), ended({2, 2, 10, 2})},
        {"a continuing line joins the stroke", line(2, 2, 10, 2) + line(10, 2, 10, 10),
         ended({2, 2, 10, 2, 10, 10})},
        {"a separate line", line(2, 2, 10, 2) + line(4, 4, 4, 12),
         ended({2, 2, 10, 2, 0xFF, 0xFE, 4, 4, 4, 12})},
        {"a release on the start node is a dot",
         "press left " + at(3, 3) + "\nrelease left " + at(3, 3) + "\n", ended({3, 3, 3, 3})},
        {"a release outside the grid adds nothing",
         line(2, 2, 10, 2) + "drag left " + at(5, 5) + " 500 114\n", ended({2, 2, 10, 2})},
        {"a press outside the grid, then a drag onto it, starts at the first node reached",
         "press left 500 114\nmove " + at(12, 2) + "\nmove " + at(8, 2) + "\nrelease left " + at(4, 2) + "\n",
         ended({12, 2, 4, 2})},
        {"a line dragged out of the grid and back is kept",
         "press left " + at(1, 1) + "\nmove 500 93\nmove " + at(6, 1) + "\nrelease left " + at(6, 1) + "\n",
         ended({1, 1, 6, 1})},
        {"the right button draws too; left releases are ignored meanwhile",
         "press right " + at(1, 1) + "\nrelease left " + at(3, 3) + "\nmove " + at(5, 1) +
             "\nrelease right " + at(5, 1) + "\n",
         ended({1, 1, 5, 1})},
        {"a release whose press came before the step adds nothing",
         "release left " + at(4, 4) + "\n" + line(2, 2, 6, 2), ended({2, 2, 6, 2})},
    };
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.name);
        Session s({BAR});
        const auto r = s.run("key a\nkey l\n" + c.strokes + "key q\nkey a\n" + SAVE_AND_EXIT);
        ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
        EXPECT_EQ(s.saved(), (std::vector<List>{BAR, c.expected}));
    }
}

TEST(EditorLineSession, InsertAndEditPlaceTheSymbolAndKeepItsIndex) {
    Session s({BAR, POST});
    // Insert before symbol 1 (cursor moved right), then edit symbol 0 (cursor back left).
    const auto r = s.run("key i\nkey Right\nkey Enter\nkey l\n" + line(1, 1, 2, 2) + "key q\nkey a\n" +
                         "key e\nkey Left\nkey Enter\nkey l\n" + line(3, 3, 4, 4) + "key q\nkey a\n" +
                         SAVE_AND_EXIT);
    ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
    EXPECT_EQ(s.saved(), (std::vector<List>{ended({0, 0, 16, 0, 0xFF, 0xFE, 3, 3, 4, 4}),
                                            ended({1, 1, 2, 2}), POST}));
}

TEST(EditorLineSession, UndoTakesBackTheLastLineOnceAndNotAcrossModes) {
    const List BAR_AND_LINE = ended({0, 0, 16, 0, 0xFF, 0xFE, 1, 1, 5, 1});
    const DrawCase cases[] = {
        {"undo takes back the last line", line(1, 1, 5, 1) + line(2, 8, 9, 8) + "key u\n", BAR_AND_LINE},
        {"a second undo finds the item disabled", line(1, 1, 5, 1) + line(2, 8, 9, 8) + "key u\nkey u\n", BAR_AND_LINE},
        {"undo before any change does nothing", "key u\n" + line(1, 1, 5, 1), BAR_AND_LINE},
        {"leaving the mode drops the snapshot", line(1, 1, 5, 1) + "key q\nkey l\nkey u\n", BAR_AND_LINE},
        // The button still down belongs to the cut drag: its release adds nothing.
        {"undo while dragging removes the rubber line and the last line",
         line(1, 1, 5, 1) + line(2, 8, 9, 8) + "press left " + at(3, 3) + "\nmove " + at(6, 6) + "\nkey u\n" +
             "release left 500 114\n",
         BAR_AND_LINE},
    };
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.name);
        Session s({BAR});
        const auto r = s.run("key e\nkey l\n" + c.strokes + "key q\nkey a\n" + SAVE_AND_EXIT);
        ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
        EXPECT_EQ(s.saved(), (std::vector<List>{c.expected}));
    }
}

// Quit after a change asks; No stays in the editor with the drawing, Yes leaves and
// the font keeps the symbol as it was (so eXit asks nothing).
TEST(EditorLineSession, QuitAsksOnlyAfterAChangeAndYesDiscardsIt) {
    Session s({BAR});
    const std::string shot_no = s.dir.file("no.png").string();
    auto r = s.run("key e\nkey l\n" + line(1, 1, 5, 1) + "key u\nkey q\n"   // undone: still a change
                   "key q\nkey Enter\nshot " + shot_no + "\n"                 // No
                   "key q\n" + ANSWER_YES + "key x\n");
    ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
    EXPECT_EQ(s.saved(), (std::vector<List>{BAR}));
    ts::Image no;
    ASSERT_TRUE(ts::read_png(shot_no, no));
    EXPECT_EQ(no.at(70 + 21 * 8, 72), 15) << "after No the canvas is drawn again with the symbol";

    r = s.run("key e\nkey q\nkey x\n");   // unchanged: no question anywhere
    EXPECT_EQ(r.exit_status, 0) << r.stderr_text;
}

TEST(EditorLineSession, ClearEmptiesTheSymbolAfterYesAndCountsAsAChange) {
    struct ClearCase {
        const char* name;
        std::string answer_and_leave;
        List expected;
    };
    const ClearCase cases[] = {
        {"yes, then accept", std::string(ANSWER_YES) + "key a\n", ended({})},
        {"no, then accept", "key Enter\nkey a\n", BAR},
        // After a confirmed clear, Quit asks: No keeps the editor open, so Accept stores it.
        {"yes, then quit asks", std::string(ANSWER_YES) + "key q\nkey Enter\nkey a\n", ended({})},
    };
    for (const ClearCase& c : cases) {
        SCOPED_TRACE(c.name);
        Session s({BAR});
        const auto r = s.run("key e\nkey e\n" + c.answer_and_leave + SAVE_AND_EXIT);
        ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
        EXPECT_EQ(s.saved(), (std::vector<List>{c.expected}));
    }
}

// Abandoned or accepted, a new symbol never puts an empty list in the paste buffer:
// Paste afterwards brings back the symbol the user deleted.
TEST(EditorLineSession, NewSymbolsLeaveThePasteBufferAsItWas) {
    const DrawCase cases[] = {
        {"abandoned Add", "key a\nkey q\n", List{}},
        {"accepted Add", "key a\nkey l\n" + line(1, 1, 2, 2) + "key q\nkey a\n", ended({1, 1, 2, 2})},
    };
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.name);
        Session s({BAR, POST});
        // Delete symbol 0 (BAR), the new symbol, then paste before symbol 0.
        const auto r = s.run("key d\nkey Enter\n" + c.strokes + "key p\nkey Enter\n" + SAVE_AND_EXIT);
        ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
        std::vector<List> expected{BAR, POST};
        if (!c.expected.empty()) expected.push_back(c.expected);
        EXPECT_EQ(s.saved(), expected);
    }
}

TEST(EditorLineSession, AcceptedEditPutsThePreviousVersionInThePasteBuffer) {
    Session s({BAR, POST});
    const auto r = s.run("key e\nkey Enter\nkey l\n" + line(1, 1, 2, 2) + "key q\nkey a\n" +
                         "key p\nkey Enter\n" + SAVE_AND_EXIT);
    ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
    EXPECT_EQ(s.saved(), (std::vector<List>{BAR, ended({0, 0, 16, 0, 0xFF, 0xFE, 1, 1, 2, 2}), POST}));
}

// A font whose buffer is nearly full: symbol 0 is one long stroke that leaves the
// given number of bytes after Add's empty symbol. A line that would not fit is refused
// with a report (one key closes it) and the list stays as it was.

TEST(EditorLineSession, ALineThatWouldLeaveTheFontBufferIsRefused) {
    const std::size_t free_after_add = 8;   // room for the first line (3 words), not a second
    const List big = es::long_stroke(es::AREA_LEFT_FOR_LISTS - 2 - free_after_add);
    Session s({big});
    const std::string box = s.dir.file("box.png").string();
    const auto r = s.run("key a\nkey l\n" + line(1, 1, 5, 1) + line(6, 6, 9, 9) + "shot " + box +
                         "\nkey Enter\nkey q\nkey a\n" + SAVE_AND_EXIT);
    ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
    EXPECT_EQ(s.saved(), (std::vector<List>{big, ended({1, 1, 5, 1})}));
    EXPECT_TRUE(ts::matches_golden(box, "editor_line_refused")) << "the refusal shows in a red box";
}

// A symbol longer than the free tail cannot have a working copy: the editor does not
// open, and the font stays as it was (so eXit asks nothing).
TEST(EditorLineSession, ASymbolWhoseCopyWouldNotFitIsNotOpened) {
    const List big = es::long_stroke(es::AREA_LEFT_FOR_LISTS / 2 + 2);
    Session s({big});
    const std::string box = s.dir.file("box.png").string();
    const auto r = s.run("key e\nshot " + box + "\nkey Enter\nkey x\n");
    EXPECT_EQ(r.exit_status, 0) << r.stderr_text;
    EXPECT_EQ(s.saved(), (std::vector<List>{big}));
    EXPECT_TRUE(ts::matches_golden(box, "editor_not_opened")) << "a red box says why";
}

}  // namespace

namespace {

TEST(EditorLineSession, ItemsThatNeedPointsAreOfferedOnlyOnceTheSymbolHasSome) {
    Session s({BAR});
    const std::string empty = s.dir.file("empty.png").string(), drawn = s.dir.file("drawn.png").string();
    const auto r = s.run("key a\nshot " + empty + "\nkey l\n" + line(1, 1, 5, 1) + "key q\nshot " + drawn +
                         "\nkey a\nkey x\n" + ANSWER_YES);
    ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
    // Del point, clEar, Move and eXtras red on an empty symbol; every item offered once
    // it has a line.
    EXPECT_TRUE(ts::matches_golden(empty, "add_new_symbol"));
    EXPECT_TRUE(ts::matches_golden(drawn, "editor_items_of_a_drawn_symbol"));
}

}  // namespace
