// Whole editing sessions with the freehand tool: strokes pressed, moved and released
// at node positions (exactly, or a few pixels off so the node is only passed near),
// undo around discarded strokes, a stroke refused on a nearly full font, and the saved
// point lists compared byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "unit/sessions/editor_session.h"

namespace {

using es::at;
using es::ended;
using es::List;

const List BAR = ended({0, 0, 16, 0});

// 8 pixels right of a node: still nearest to it, but beyond the snap tolerance.
std::string near(int x, int y) { return at(x, y, 8); }
std::string press(const std::string& pos) { return "press left " + pos + "\n"; }
std::string pass(const std::string& pos) { return "move " + pos + "\n"; }
std::string release(const std::string& pos) { return "release left " + pos + "\n"; }
// A stroke through exact node positions.
std::string stroke(const std::vector<std::pair<int, int>>& nodes) {
    std::string s = press(at(nodes.front().first, nodes.front().second));
    for (std::size_t i = 1; i < nodes.size(); ++i) s += pass(at(nodes[i].first, nodes[i].second));
    return s + release(at(nodes.back().first, nodes.back().second));
}

struct StrokeCase {
    const char* name;
    std::string strokes;   // in FREEHAND mode
    List expected;
};

TEST(EditorFreehandSession, StrokesOnANewSymbolKeepExactNodesAndTakeBackNearOnes) {
    const StrokeCase cases[] = {
        {"near nodes are taken back at the next exact one",
         press(at(2, 2)) + pass(at(3, 2)) + pass(near(4, 3)) + pass(near(5, 3)) + pass(at(6, 4)) + release(at(6, 4)),
         ended({2, 2, 3, 2, 6, 4})},
        {"near nodes pending at the release stay",
         press(at(2, 2)) + pass(near(3, 3)) + pass(near(5, 3)) + release(near(5, 3)), ended({2, 2, 3, 3, 5, 3})},
        {"a near node met again exactly is kept",
         press(at(2, 2)) + pass(near(3, 3)) + pass(at(3, 3)) + pass(near(5, 3)) + pass(at(6, 4)) + release(at(6, 4)),
         ended({2, 2, 3, 3, 6, 4})},
        {"a straight run keeps its two ends", stroke({{2, 2}, {3, 2}, {4, 2}}), ended({2, 2, 4, 2})},
        {"a stroke that doubles back", stroke({{2, 2}, {3, 2}, {4, 2}, {3, 2}, {2, 2}}), ended({2, 2, 4, 2, 2, 2})},
        {"returning to the last node adds nothing", stroke({{2, 2}, {3, 3}, {3, 3}, {5, 3}}),
         ended({2, 2, 3, 3, 5, 3})},
        {"drags outside the grid are ignored",
         press(at(2, 2)) + pass(at(3, 2)) + pass("500 114") + pass(at(3, 5)) + release(at(3, 5)),
         ended({2, 2, 3, 2, 3, 5})},
        {"the right button ends the stroke only with its own release",
         "press right " + at(2, 2) + "\n" + release(at(2, 2)) + pass(at(3, 3)) + pass(at(5, 3)) +
             "release right " + at(5, 3) + "\n",
         ended({2, 2, 3, 3, 5, 3})},
        {"a release whose press came before the step adds nothing",
         release(at(4, 4)) + stroke({{1, 1}, {2, 2}}), ended({1, 1, 2, 2})},
        {"a release outside the grid discards the stroke",
         stroke({{1, 1}, {2, 2}}) + press(at(5, 5)) + pass(at(6, 6)) + release("500 114"), ended({1, 1, 2, 2})},
        {"a stroke continuing the last one joins it", stroke({{1, 1}, {2, 2}}) + stroke({{2, 2}, {4, 2}}),
         ended({1, 1, 2, 2, 4, 2})},
    };
    for (const StrokeCase& c : cases) {
        SCOPED_TRACE(c.name);
        es::expect_saved({BAR}, "key a\nkey f\n" + c.strokes + "key q\nkey a\n" + es::SAVE_AND_EXIT, {BAR, c.expected});
    }
}

TEST(EditorFreehandSession, UndoRestoresTheListAsItWasAtTheLastPress) {
    const List BAR_AND_STROKE = ended({0, 0, 16, 0, 0xFF, 0xFE, 1, 1, 2, 2});
    const StrokeCase cases[] = {
        {"undo takes back the last stroke", stroke({{1, 1}, {2, 2}}) + "key u\n", BAR},
        {"undo after a later stroke takes back only that one",
         stroke({{1, 1}, {2, 2}}) + stroke({{5, 5}, {6, 7}}) + "key u\n", BAR_AND_STROKE},
        // The discarded stroke's press took the snapshot: undo gives the list before it.
        {"undo after a stroke released outside the grid",
         stroke({{1, 1}, {2, 2}}) + press(at(5, 5)) + pass(at(6, 7)) + release("500 114") + "key u\n",
         BAR_AND_STROKE},
        {"undo during a stroke abandons it",
         stroke({{1, 1}, {2, 2}}) + press(at(5, 5)) + pass(at(6, 7)) + "key u\n" + release(at(6, 7)),
         BAR_AND_STROKE},
    };
    for (const StrokeCase& c : cases) {
        SCOPED_TRACE(c.name);
        es::expect_saved({BAR}, "key e\nkey f\n" + c.strokes + "key q\nkey a\n" + es::SAVE_AND_EXIT, {c.expected});
    }
}

bool same_screen(const ts::Image& a, const ts::Image& b) { return a.index == b.index; }

TEST(EditorFreehandSession, TheTrailShowsWhileDrawingAndAStrayReleaseChangesNothing) {
    es::Session s(fs_font::font_file({BAR}));
    const auto r = s.run("key e\nkey f\n" + s.shot("before.png") + release(at(4, 4)) + s.shot("stray.png") +
                         press(at(2, 2)) + pass(at(5, 2)) + pass(near(6, 5)) + s.shot("trail.png") +
                         pass(at(7, 2)) + s.shot("taken_back.png") + release(at(7, 2)) + "key q\nkey q\n" +
                         "key Left\nkey Enter\nkey x\n");
    ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
    EXPECT_TRUE(same_screen(s.image("before.png"), s.image("stray.png")));
    const ts::Image trail = s.image("trail.png"), taken_back = s.image("taken_back.png");
    // Halfway between (5, 2) and (6, 5), and between (2, 2) and (5, 2) off the cross.
    const int mid_x = 70 + 21 * 5 + 10, mid_y = 72 + 21 * 2 + 31;
    EXPECT_EQ(trail.at(70 + 21 * 3 + 10, 72 + 21 * 2), 7) << "grey trail along the stroke";
    EXPECT_EQ(trail.at(mid_x, mid_y), 7) << "grey trail to the near node";
    EXPECT_EQ(taken_back.at(mid_x, mid_y), 0) << "the taken-back segment is erased";
}

// Symbol 0 fills the buffer so that a new symbol has 8 bytes to grow by: a stroke of
// two points fits, one of four does not.
TEST(EditorFreehandSession, AStrokeThatWouldLeaveTheFontBufferIsRefusedWhole) {
    const List big = es::long_stroke(es::AREA_LEFT_FOR_LISTS - 2 - 8);
    es::Session s(fs_font::font_file({big}));
    const auto r = s.run("key a\nkey f\n" + stroke({{1, 1}, {2, 2}, {3, 1}, {4, 2}}) + s.shot("box.png") +
                         "key Enter\n" + stroke({{1, 1}, {5, 1}}) + "key q\nkey a\n" + es::SAVE_AND_EXIT);
    ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
    EXPECT_EQ(s.saved(), (std::vector<List>{big, ended({1, 1, 5, 1})}));
    EXPECT_TRUE(s.matches_golden("box.png", "editor_freehand_refused")) << "the refusal shows in a red box";
}

}  // namespace
