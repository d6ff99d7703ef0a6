// Whole editing sessions with the shape tools: rectangles, blocks, ovals and arcs
// dragged with the mouse between node positions, undo, the rubber oval at the grid's
// edge, a shape refused on a nearly full font, and the saved point lists compared
// byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/transform/shape_points.h"
#include "unit/sessions/editor_session.h"

namespace {

using es::at;
using es::drag;
using es::ended;
using es::List;

// The first byte of both marks is 0xFF, as in the end mark FF FF that ended() appends. No node on
// these grids has that x, so a pair starting with 0xFF cannot be taken for a point.
constexpr std::uint8_t PU = 0xFE, BM = 0xFD;   // second bytes of PEN_UP and BLOCK_MARK

// Symbol 0 of the 16 x 16 fonts here. Added symbols must leave it unchanged; edited ones keep its
// stroke in front, so a later separate stroke starts after FF FE, while a block follows with just
// its own mark.
const List BAR = ended({0, 0, 16, 0});

struct ShapeSessionCase {
    const char* name;
    // Starts with the tool's key and stays inside the tool at the end, because the loops append
    // the "key q" that leaves it. The undo table runs the same field on BAR opened with Edit.
    std::string keys_and_drags;   // on a new symbol, from EDIT
    List expected;
};

TEST(EditorShapeSession, ShapesDrawnOnANewSymbolAreSavedAsTheirRulesGive) {
    // Point order depends on the drag. A rectangle starts at the pressed node and moves along y
    // first: (2, 3) to (6, 9) gives (2, 3), (2, 9), (6, 9), (6, 3), (2, 3). A block is stored the
    // same from any corner, smaller x with larger y first: (6, 3) to (2, 9) gives (2, 9), (6, 3).
    // An oval takes the press as centre and the release as corner: (8, 8) to (12, 11) spans x 4 to
    // 12 and y 5 to 11.
    const ShapeSessionCase cases[] = {
        {"rectangle", "key r\n" + drag(2, 3, 6, 9), ended({2, 3, 2, 9, 6, 9, 6, 3, 2, 3})},
        {"rectangle from its top right corner", "key r\n" + drag(6, 9, 2, 3),
         ended({6, 9, 6, 3, 2, 3, 2, 9, 6, 9})},
        {"rectangle with the right button; left releases are ignored meanwhile",
         "key r\npress right " + at(2, 3) + "\nrelease left " + at(4, 4) + "\nmove " + at(6, 9) +
             "\nrelease right " + at(6, 9) + "\n",
         ended({2, 3, 2, 9, 6, 9, 6, 3, 2, 3})},
        {"rectangle on one node is a dot",
         "key r\npress left " + at(3, 3) + "\nrelease left " + at(3, 3) + "\n", ended({3, 3, 3, 3})},
        {"rectangle of zero width is a line", "key r\n" + drag(3, 2, 3, 9), ended({3, 2, 3, 9})},
        {"block", "key b\n" + drag(6, 3, 2, 9), ended({0xFF, BM, 2, 9, 6, 3})},
        {"oval", "key o\n" + drag(8, 8, 12, 11),
         ended({8, 11, 10, 11, 12, 9, 12, 7, 10, 5, 6, 5, 4, 7, 4, 9, 6, 11, 8, 11})},
        {"oval touching all four edges", "key o\n" + drag(8, 8, 16, 16),
         ended({8, 16, 10, 16, 11, 15, 12, 15, 15, 12, 15, 11, 16, 10, 16, 6, 15, 5, 15, 4, 12, 1,
                11, 1, 10, 0, 6, 0, 5, 1, 4, 1, 1, 4, 1, 5, 0, 6, 0, 10, 1, 11, 1, 12, 4, 15, 5, 15,
                6, 16, 8, 16})},
        {"very flat oval", "key o\n" + drag(8, 8, 9, 16), ended({8, 16, 9, 15, 9, 2, 8, 1, 8, 0, 7, 1, 7, 14, 8, 15})},
        {"oval with its corner on the centre row", "key o\n" + drag(1, 4, 4, 4), ended({0, 4, 4, 4})},
        {"arc, right and up", "key c\n" + drag(8, 8, 12, 11), ended({8, 11, 10, 11, 12, 9, 12, 8})},
        {"arc, right and down", "key c\n" + drag(8, 8, 12, 5), ended({12, 8, 12, 7, 10, 5, 8, 5})},
        {"arc dragged across the centre row ends in the quadrant of the release",
         "key c\npress left " + at(8, 8) + "\nmove " + at(12, 11) + "\nmove " + at(12, 5) + "\nrelease left " +
             at(12, 5) + "\n",
         ended({12, 8, 12, 7, 10, 5, 8, 5})},
        {"arc with its corner on the centre column is a line", "key c\n" + drag(8, 8, 8, 3), ended({8, 8, 8, 3})},
        {"a release outside the grid adds nothing",
         "key r\n" + drag(2, 2, 5, 5) + "drag left " + at(3, 3) + " 500 114\n", ended({2, 2, 2, 5, 5, 5, 5, 2, 2, 2})},
        {"a release whose press came before the step adds nothing",
         "key o\nrelease left " + at(4, 4) + "\n" + drag(8, 8, 9, 9), ended({8, 9, 9, 9, 9, 7, 7, 7, 7, 9, 8, 9})},
        {"a rectangle continuing a line joins its stroke",
         "key l\n" + drag(1, 1, 5, 1) + "key q\nkey r\n" + drag(5, 1, 8, 4),
         ended({1, 1, 5, 1, 5, 4, 8, 4, 8, 1, 5, 1})},
        {"a block follows a stroke directly", "key l\n" + drag(1, 1, 5, 1) + "key q\nkey b\n" + drag(2, 3, 6, 9),
         ended({1, 1, 5, 1, 0xFF, BM, 2, 9, 6, 3})},
    };
    for (const ShapeSessionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The first "key a" adds a symbol, the last one accepts it in the editor. A failed ASSERT
        // inside expect_saved returns only from that helper, so the remaining cases still run.
        es::expect_saved({BAR}, "key a\n" + c.keys_and_drags + "key q\nkey a\n" + es::SAVE_AND_EXIT, {BAR, c.expected});
    }
}

TEST(EditorShapeSession, UndoTakesBackTheLastShapeOfEachTool) {
    // Two shapes are finished in each case and only the first may remain. The last case already
    // presses "key u" during its third drag; the loop's own undo then has no snapshot left to
    // restore, so the first oval stays.
    const ShapeSessionCase cases[] = {
        {"rectangle", "key r\n" + drag(1, 2, 4, 6) + drag(8, 8, 12, 12),
         ended({0, 0, 16, 0, 0xFF, PU, 1, 2, 1, 6, 4, 6, 4, 2, 1, 2})},
        {"block", "key b\n" + drag(1, 2, 4, 6) + drag(8, 8, 12, 12), ended({0, 0, 16, 0, 0xFF, BM, 1, 6, 4, 2})},
        {"oval", "key o\n" + drag(8, 8, 9, 9) + drag(4, 4, 6, 7),
         ended({0, 0, 16, 0, 0xFF, PU, 8, 9, 9, 9, 9, 7, 7, 7, 7, 9, 8, 9})},
        {"arc", "key c\n" + drag(8, 8, 12, 11) + drag(8, 8, 4, 5),
         ended({0, 0, 16, 0, 0xFF, PU, 8, 11, 10, 11, 12, 9, 12, 8})},
        {"undo while dragging removes the rubber shape and the last shape",
         "key o\n" + drag(8, 8, 9, 9) + drag(4, 4, 6, 7) + "press left " + at(3, 3) + "\nmove " + at(6, 6) +
             "\nkey u\nrelease left 500 114\n",
         ended({0, 0, 16, 0, 0xFF, PU, 8, 9, 9, 9, 9, 7, 7, 7, 7, 9, 8, 9})},
    };
    for (const ShapeSessionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Undo has to come before "key q", since leaving a tool drops the snapshot it restores.
        es::expect_saved({BAR}, "key e\n" + c.keys_and_drags + "key u\nkey q\nkey a\n" + es::SAVE_AND_EXIT, {c.expected});
    }
}

// The drag is split into press, move and release so that a picture can be taken while the button
// is down. The closing keys quit, move the question from No to Yes and exit, so nothing is saved.
TEST(EditorShapeSession, TheRubberOvalIsClippedToTheGridAndGoesAwayWithTheRelease) {
    es::Session s(fs_font::font_file({BAR}));
    // Centre (2, 8), corner (6, 12): the bounding rectangle reaches 84 pixels left of
    // the grid, whose left column is at x = 70; the canvas frame is at x = 50.
    const auto r = s.run("key a\nkey o\npress left " + at(2, 8) + "\nmove " + at(6, 12) + "\n" + s.shot("rubber.png") +
                         "release left " + at(6, 12) + "\n" + s.shot("stored.png") + "key q\nkey q\n" +
                         "key Left\nkey Enter\nkey x\n");
    ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
    EXPECT_TRUE(s.matches_golden("rubber.png", "editor_oval_rubber_clipped"))
        << "the rubber oval shows inside the grid, nothing of it left of the grid";
    EXPECT_TRUE(s.matches_golden("stored.png", "editor_oval_stored")) << "no rubber left after the release";
    const ts::Image stored = s.image("stored.png");
    // Centre x 2 plus half-width 4 gives column 6 on the centre row 8, the oval's rightmost node,
    // at pixel (196, 240).
    EXPECT_EQ(stored.at(70 + 21 * 6, 72 + 21 * 8), 15) << "the stored oval passes (6, 8)";
}

// A 64 x 64 font: the canvas has cells of 5 pixels and its origin at (78, 80).
std::vector<std::uint8_t> font64(const std::vector<List>& lists) {
    // Begins as the 16 x 16 file and overwrites four values in place: the grid size 64 twice and
    // its half, 32, twice. The point lists are not touched.
    auto file = fs_font::font_file(lists);
    fs_font::put16(file, 0x56, 64);
    fs_font::put16(file, 0x58, 64);
    fs_font::put16(file, 0x64, 32);
    fs_font::put16(file, 0x66, 32);
    return file;
}
// es::at has the 21 pixel cells built in, so this canvas needs its own conversion: node (32, 32)
// is at pixel (238, 240).
std::string at64(int x, int y) { return std::to_string(78 + 5 * x) + " " + std::to_string(80 + 5 * y); }
std::string drag64(int x1, int y1, int x2, int y2) { return "drag left " + at64(x1, y1) + " " + at64(x2, y2) + "\n"; }

TEST(EditorShapeSession, TheLargestOvalOnA64GridIsStoredWhole) {
    const List BAR64 = ended({0, 0, 64, 0});
    es::Session s(font64({BAR64}));
    const auto r = s.run("key a\nkey o\n" + drag64(32, 32, 64, 64) + "key q\nkey a\n" + es::SAVE_AND_EXIT);
    ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
    List expected;
    // The expected points come from append_shape itself, so this test checks that the session
    // stores its result whole, not the geometry. Pen-up marks are skipped because a new symbol's
    // list starts directly with its first node.
    for (GridPoint p : append_shape({}, SHAPE_OVAL, {32, 32}, {64, 64}, 64, 64))
        if (p != PEN_UP) expected.insert(expected.end(), {p.x, p.y});
    // 180 bytes are 90 nodes; with the end mark that makes the 91 words the next test counts on.
    // The check also keeps an empty result from passing as the expected list.
    ASSERT_EQ(expected.size(), 180u);
    EXPECT_EQ(s.saved(), (std::vector<List>{BAR64, ended(expected)}));
}

TEST(EditorShapeSession, AnOvalThatWouldLeaveTheFontBufferIsRefusedWhole) {
    const std::size_t free_after_add = 150;   // a rectangle fits, the 91 words of the oval do not
    // The 2 bytes taken off are the end mark of the empty symbol that Add creates: 30724 - 2 - 150
    // = 30572 bytes for the big stroke. The oval would need 180 more bytes, the rectangle only 10.
    const List big = es::long_stroke(es::AREA_LEFT_FOR_LISTS - 2 - free_after_add);
    es::Session s(font64({big}));
    // The picture is taken while the report is open, and Enter must close it before "key q" can
    // reach the tool.
    const auto r = s.run("key a\nkey o\n" + drag64(32, 32, 64, 64) + s.shot("box.png") + "key Enter\n" +
                         "key q\nkey r\n" + drag64(2, 2, 10, 10) + "key q\nkey a\n" + es::SAVE_AND_EXIT);
    ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
    // The rectangle comes first in its list, with no pen-up or stray oval nodes before it, which
    // shows that the refused oval was not stored in part.
    EXPECT_EQ(s.saved(), (std::vector<List>{big, ended({2, 2, 2, 10, 10, 10, 10, 2, 2, 2})}));
    EXPECT_TRUE(s.matches_golden("box.png", "editor_oval_refused")) << "the refusal shows in a red box";
}

}  // namespace
