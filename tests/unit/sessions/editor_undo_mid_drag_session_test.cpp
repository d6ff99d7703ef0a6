// "Undo" chosen with its hot key in the middle of a drag, in every tool that drags:
// the button is still down when the next step begins, and neither the drags that
// follow nor the release (on a grid node) may start or finish anything there. The
// saved symbol is compared byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "unit/sessions/editor_session.h"

namespace {

using es::at;
using es::drag;
using es::ended;
using es::List;

const List BAR = ended({0, 0, 16, 0});
const List BAR_AND_STROKE = ended({0, 0, 16, 0, 0xFF, 0xFE, 1, 1, 2, 2});

std::string press(int x, int y) { return "press left " + at(x, y) + "\n"; }
std::string move(int x, int y) { return "move " + at(x, y) + "\n"; }
std::string release(int x, int y) { return "release left " + at(x, y) + "\n"; }
// A drag pressed on (x, y) and moved on to (6, 6), cut by "Undo" with the button down.
std::string cut_at(int x, int y) { return press(x, y) + move(6, 6) + "key u\n"; }

struct CutCase {
    const char* name;
    std::string steps;   // from EDIT on BAR, ending back in EDIT
    List expected;
};

TEST(EditorUndoMidDragSession, TheReleaseOfADragCutByUndoAddsNothing) {
    // After each cut, the pointer goes on to nodes and the button comes up on one:
    // without the cut, each tool would act there (a dot, a shape, a stroke, a deleted
    // or moved point, a flip).
    const CutCase cases[] = {
        {"line, a release on the node the drag went on to",
         "key l\n" + drag(2, 8, 9, 8) + cut_at(3, 3) + move(14, 6) + release(14, 6) + "key q\n", BAR},
        {"line, a release on another node",
         "key l\n" + drag(2, 8, 9, 8) + cut_at(3, 3) + move(12, 6) + release(14, 9) + "key q\n", BAR},
        {"rectangle", "key r\n" + drag(1, 2, 4, 6) + cut_at(3, 3) + move(8, 8) + release(12, 12) + "key q\n", BAR},
        {"block", "key b\n" + drag(1, 2, 4, 6) + cut_at(3, 3) + move(8, 8) + release(12, 12) + "key q\n", BAR},
        {"oval", "key o\n" + drag(8, 8, 9, 9) + cut_at(3, 3) + move(8, 8) + release(10, 10) + "key q\n", BAR},
        {"arc", "key c\n" + drag(8, 8, 12, 11) + cut_at(3, 3) + move(8, 8) + release(12, 11) + "key q\n", BAR},
        // Undo in a stroke takes back that stroke alone: the earlier one stays.
        {"freehand",
         "key f\n" + press(1, 1) + move(2, 2) + release(2, 2) + cut_at(5, 5) + move(8, 8) + move(10, 8) +
             release(10, 8) + "key q\n",
         BAR_AND_STROKE},
        {"del point", "key d\n" + press(0, 0) + release(0, 0) + cut_at(3, 3) + move(0, 0) + release(16, 0) + "key q\n",
         BAR},
        {"move", "key m\n" + drag(16, 0, 16, 4) + cut_at(16, 4) + move(0, 0) + release(5, 5) + "key q\n", BAR},
        {"flip axis",
         "key x\nkey f\nkey h\n" + press(8, 12) + release(8, 12) + cut_at(3, 3) + move(8, 8) + release(8, 8) +
             "key q\nkey q\nkey q\n",
         BAR},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.name);
        es::expect_saved({BAR}, "key e\n" + c.steps + "key a\n" + es::SAVE_AND_EXIT, {c.expected});
    }
}

}  // namespace
