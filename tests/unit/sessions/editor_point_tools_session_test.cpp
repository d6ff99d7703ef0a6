// Whole editing sessions with the point tools and the EXTRAS menu: points deleted and
// moved with the mouse, flips and mirrors about axes picked on the grid, slides,
// quarter turns and their undo, the speed rating; the saved file compared with what
// the rules give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "unit/sessions/editor_session.h"

namespace {

using es::at;
using es::drag;
using es::ended;
using es::List;
using es::Session;

// Plays scripts of keys and mouse events against a font of one symbol, then compares what the
// program saves or shows. Tables of ToolCase hold the steps and the expected list; the local
// expect_saved puts the way into EDIT before the steps and accept, save and exit after them, and
// leaves the comparison to es::expect_saved. Tests that need pictures build a Session themselves
// and take shots at chosen moments. Steps have to close the menus they open, because the keys that
// follow are meant for EDIT.
const std::string ACCEPT_SAVE_AND_EXIT = std::string("key a\n") + es::SAVE_AND_EXIT;
std::string click(int x, int y) { return "click left " + at(x, y) + "\n"; }
constexpr const char* OUTSIDE = "500 114";

// A polyline (2, 2) (8, 2) (8, 8) and a block with corners (10, 14) (14, 10).
const List HOOK_AND_BLOCK = ended({2, 2, 8, 2, 8, 8, 0xFF, 0xFE, 0xFF, 0xFD, 10, 14, 14, 10});

// One row of a table; expected is the whole saved list with its END_MARK. Steps that stop one menu
// short send the closing "key a" to the wrong place: in ROTATE, for example, that key is an
// anti-clockwise turn.
struct ToolCase {
    const char* name;
    std::string steps;   // from EDIT on symbol 0, ending back in EDIT
    List expected;
};

// A failed assertion inside es::expect_saved returns from that function only, so the loop over the
// cases goes on and the trace tells which one failed. Each call has its own Session and directory.
void expect_saved(const List& symbol, const ToolCase& c) {
    SCOPED_TRACE(c.name);
    es::expect_saved({symbol}, "key e\nkey Enter\n" + c.steps + ACCEPT_SAVE_AND_EXIT, {c.expected});
}

TEST(EditorPointToolsSession, DeletePointRemovesEveryOccurrenceAndTidiesUp) {
    // Without (8, 2) the points (2, 2) and (8, 8) would each stand alone, so they go too, and with
    // them the PEN_UP before the block. The block stores only (10, 14) and (14, 10), yet its
    // corner (10, 10) picks it as well. In the undo case the block goes first and (8, 8) second,
    // so one undo brings back (8, 8) and the block stays deleted.
    const ToolCase cases[] = {
        {"the middle of a polyline takes the whole polyline", "key d\n" + click(8, 2) + "key q\n",
         ended({0xFF, 0xFD, 10, 14, 14, 10})},
        {"an end point shortens it", "key d\n" + click(8, 8) + "key q\n",
         ended({2, 2, 8, 2, 0xFF, 0xFE, 0xFF, 0xFD, 10, 14, 14, 10})},
        {"an unstored block corner takes the block", "key d\n" + click(10, 10) + "key q\n",
         ended({2, 2, 8, 2, 8, 8})},
        {"a node where nothing lies changes nothing", "key d\n" + click(5, 5) + "key q\n", HOOK_AND_BLOCK},
        {"a release outside the grid deletes nothing",
         "key d\npress left " + at(8, 2) + "\nrelease left " + OUTSIDE + "\nkey q\n", HOOK_AND_BLOCK},
        {"a press outside the grid, then a drag onto it, picks",
         "key d\npress left " + std::string(OUTSIDE) + "\nmove " + at(8, 8) + "\nrelease left " + at(8, 8) +
             "\nkey q\n",
         ended({2, 2, 8, 2, 0xFF, 0xFE, 0xFF, 0xFD, 10, 14, 14, 10})},
        {"the node under the release is the one deleted", "key d\n" + drag(8, 2, 8, 8) + "key q\n",
         ended({2, 2, 8, 2, 0xFF, 0xFE, 0xFF, 0xFD, 10, 14, 14, 10})},
        {"a first press of the right button ignores left releases",
         "key d\npress right " + at(2, 2) + "\nrelease left " + at(8, 2) + "\nrelease right " + at(8, 8) +
             "\nkey q\n",
         ended({2, 2, 8, 2, 0xFF, 0xFE, 0xFF, 0xFD, 10, 14, 14, 10})},
        {"undo takes back the last deletion only", "key d\n" + click(10, 10) + click(8, 8) + "key u\nkey q\n",
         ended({2, 2, 8, 2, 8, 8})},
        {"quit while a node is marked deletes nothing",
         "key d\npress left " + at(8, 2) + "\nkey q\nrelease left " + at(8, 2) + "\n", HOOK_AND_BLOCK},
    };
    for (const ToolCase& c : cases) expect_saved(HOOK_AND_BLOCK, c);
}

TEST(EditorPointToolsSession, MovePointDragsEveryOccurrenceAndRestoresBlockOrder) {
    // A block is stored as smaller x with larger y, then larger x with smaller y. Moving (14, 10)
    // to (6, 15) leaves (10, 14) and (6, 15), saved as (6, 15) (10, 14). Picking the unstored
    // corner (10, 10) first swaps the diagonal to (10, 10) (14, 14); dropped on (12, 6) it is
    // saved as (12, 14) (14, 6). After a release outside, the swapped diagonal is saved without
    // being put in that order.
    const ToolCase cases[] = {
        {"an inner point", "key m\n" + drag(8, 2, 8, 0) + "key q\n",
         ended({2, 2, 8, 0, 8, 8, 0xFF, 0xFE, 0xFF, 0xFD, 10, 14, 14, 10})},
        {"a stored block corner past its opposite", "key m\n" + drag(14, 10, 6, 15) + "key q\n",
         ended({2, 2, 8, 2, 8, 8, 0xFF, 0xFE, 0xFF, 0xFD, 6, 15, 10, 14})},
        {"an unstored block corner", "key m\n" + drag(10, 10, 12, 6) + "key q\n",
         ended({2, 2, 8, 2, 8, 8, 0xFF, 0xFE, 0xFF, 0xFD, 12, 14, 14, 6})},
        {"a release outside moves nothing but keeps the diagonal swap",
         "key m\npress left " + at(10, 10) + "\nmove " + at(12, 12) + "\nrelease left " + OUTSIDE + "\nkey q\n",
         ended({2, 2, 8, 2, 8, 8, 0xFF, 0xFE, 0xFF, 0xFD, 10, 10, 14, 14})},
        {"a press where nothing lies, and its release, move nothing", "key m\n" + drag(5, 5, 8, 8) + "key q\n",
         HOOK_AND_BLOCK},
        {"a release whose press came before the step moves nothing",
         "key m\nrelease left " + at(8, 8) + "\n" + drag(2, 2, 1, 1) + "key q\n",
         ended({1, 1, 8, 2, 8, 8, 0xFF, 0xFE, 0xFF, 0xFD, 10, 14, 14, 10})},
        {"undo takes back the last move", "key m\n" + drag(2, 2, 1, 1) + drag(8, 8, 9, 9) + "key u\nkey q\n",
         ended({1, 1, 8, 2, 8, 8, 0xFF, 0xFE, 0xFF, 0xFD, 10, 14, 14, 10})},
    };
    for (const ToolCase& c : cases) expect_saved(HOOK_AND_BLOCK, c);
}

// Pixels of the editing area that differ between two screens.
int changed_pixels(const ts::Image& a, const ts::Image& b) {
    // Both pictures must be at least 546 by 480 pixels. A difference at column 546 or beyond does
    // not count.
    int n = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 546; ++x) n += a.at(x, y) != b.at(x, y);
    return n;
}

// A mark, band or axis follows the held button; choosing "Quit" meanwhile erases it
// with the prompt: the editing area is as it was before the tool started.
TEST(EditorPointToolsSession, QuitWhileDraggingLeavesTheCanvasAsItWas) {
    const struct {
        const char* name;
        std::string tool;     // from EDIT
        std::string leave;    // back to EDIT
        const char* during;   // the golden picture while dragging
    } cases[] = {
        {"delete mark", "key d\n", "key q\n", "editor_delete_mark_dragged"},
        {"move band with a block", "key m\n", "key q\n", "editor_move_band_with_a_block"},
        {"flip axis", "key x\nkey f\nkey h\n", "key q\nkey q\nkey q\n", "editor_flip_axis_dragged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s(fs_font::font_file({HOOK_AND_BLOCK}));
        // Both outer shots are taken in EDIT, so they can be compared. The press is on a corner of
        // the block, which gives the move tool something to drag. The button is still down when
        // the tool is left, and its late release must do nothing. No key answers a question at the
        // end, so exit status 0 also shows that the symbol counted as unchanged.
        const auto r = s.run("key e\nkey Enter\n" + s.shot("before.png") + c.tool + "press left " + at(10, 10) +
                             "\nmove " + at(7, 5) + "\nmove " + at(8, 8) + "\n" + s.shot("during.png") + c.leave +
                             s.shot("after.png") + "release left " + at(8, 8) + "\nkey q\nkey x\n");
        ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
        const ts::Image before = s.image("before.png");
        EXPECT_TRUE(s.matches_golden("during.png", c.during));
        EXPECT_EQ(changed_pixels(before, s.image("after.png")), 0);
    }
}

const List DASH = ended({3, 5, 7, 5});

TEST(EditorPointToolsSession, FlipAndMirrorAboutAnAxisPickedOnTheGrid) {
    // A flip about column c takes x to 2c - x: about column 8, 3 becomes 13 and 7 becomes 9. About
    // column 12 the results 21 and 17 are both held at 16. A mirror adds the flipped copy in the
    // same point order: about column 5 the copy (7, 5) (3, 5) starts where the stroke ends, so the
    // shared node is stored once; about column 7 it starts at (11, 5) and needs a PEN_UP.
    const ToolCase cases[] = {
        {"flip about column 8", "key x\nkey f\nkey h\n" + click(8, 12) + "key q\nkey q\nkey q\n",
         ended({13, 5, 9, 5})},
        {"flip about row 7", "key x\nkey f\nkey v\n" + click(2, 7) + "key q\nkey q\nkey q\n", ended({3, 9, 7, 9})},
        {"flip beyond the edge clamps", "key x\nkey f\nkey h\n" + click(12, 0) + "key q\nkey q\nkey q\n",
         ended({16, 5, 16, 5})},
        {"flip and undo", "key x\nkey f\nkey h\n" + click(8, 12) + "key u\nkey q\nkey q\nkey q\n", DASH},
        // Quit in EDIT then asks, and No stays in the editor.
        {"flip and undo still count as a change",
         "key x\nkey f\nkey h\n" + click(8, 12) + "key u\nkey q\nkey q\nkey q\nkey q\nkey Enter\n", DASH},
        {"the axis follows the drag to the release", "key x\nkey f\nkey h\n" + drag(1, 1, 8, 1) +
                                                         "key q\nkey q\nkey q\n",
         ended({13, 5, 9, 5})},
        {"mirror about column 5 continues the stroke",
         "key x\nkey m\nkey h\n" + click(5, 3) + "key q\nkey q\nkey q\n", ended({3, 5, 7, 5, 3, 5})},
        {"mirror about column 7 adds a separate stroke",
         "key x\nkey m\nkey h\n" + click(7, 3) + "key q\nkey q\nkey q\n",
         ended({3, 5, 7, 5, 0xFF, 0xFE, 11, 5, 7, 5})},
        {"two mirrors, the second undone",
         "key x\nkey m\nkey v\n" + click(0, 8) + click(0, 1) + "key u\nkey q\nkey q\nkey q\n",
         ended({3, 5, 7, 5, 0xFF, 0xFE, 3, 11, 7, 11})},
        {"undo does not cross axis modes",
         "key x\nkey f\nkey h\n" + click(8, 0) + "key q\nkey v\nkey u\nkey q\nkey q\nkey q\n",
         ended({13, 5, 9, 5})},
    };
    for (const ToolCase& c : cases) expect_saved(DASH, c);
}

TEST(EditorPointToolsSession, SlideAndRotateOneStepAtATime) {
    // Clockwise takes (x, y) to (y, 16 - x), so (3, 5) becomes (5, 13); anti-clockwise takes it to
    // (16 - y, x), here (11, 3). Up adds 1 to y. Four steps left would put the ends at -1 and 3;
    // the first is held at 0, so the dash gets shorter.
    const ToolCase cases[] = {
        {"two steps right, one undone", "key x\nkey s\nkey r\nkey r\nkey u\nkey q\nkey q\n", ended({4, 5, 8, 5})},
        {"up and down", "key x\nkey s\nkey p\nkey p\nkey d\nkey q\nkey q\n", ended({3, 6, 7, 6})},
        {"left against the edge squeezes",
         "key x\nkey s\nkey l\nkey l\nkey l\nkey l\nkey q\nkey q\n", ended({0, 5, 3, 5})},
        {"clockwise", "key x\nkey r\nkey c\nkey q\nkey q\n", ended({5, 13, 5, 9})},
        {"anti-clockwise", "key x\nkey r\nkey a\nkey q\nkey q\n", ended({11, 3, 11, 7})},
        {"four quarter turns", "key x\nkey r\nkey c\nkey c\nkey c\nkey c\nkey q\nkey q\n", DASH},
        {"undo does not cross menus", "key x\nkey r\nkey c\nkey q\nkey s\nkey u\nkey q\nkey q\n",
         ended({5, 13, 5, 9})},
    };
    for (const ToolCase& c : cases) expect_saved(DASH, c);
}

// A symbol of one long stroke (bytes with its end mark) leaves room for a flip but not
// for its mirrored copy: the mirror is refused with a report (a key closes it) and the
// list stays as it was.
TEST(EditorPointToolsSession, AMirrorThatWouldLeaveTheFontBufferIsRefused) {
    List big;
    // 5999 points and the END_MARK make 12000 bytes. The stroke ends at x = 0, but its copy about
    // column 1 would start at x = 2, so the two cannot join and the copy would need 12000 bytes
    // more, PEN_UP included.
    for (int i = 0; i < 5999; ++i) big.insert(big.end(), {static_cast<std::uint8_t>(i % 2 * 2), 0});
    big = ended(big);
    Session s(fs_font::font_file({big}));
    const auto r = s.run("key e\nkey Enter\nkey x\nkey m\nkey h\n" + click(1, 5) + s.shot("box.png") +
                         "key Enter\nkey q\nkey q\nkey q\n" + ACCEPT_SAVE_AND_EXIT);
    ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
    EXPECT_EQ(s.saved(), (std::vector<List>{big}));
    EXPECT_TRUE(s.matches_golden("box.png", "editor_mirror_refused")) << "the refusal shows in a red box";
}

TEST(EditorPointToolsSession, RotateIsOfferedOnlyOnASquareGrid) {
    auto wide = fs_font::font_file({DASH});
    // The grid becomes 20 by 10, and DASH still lies inside it. The script uses keys alone, since
    // at() gives positions for the 16 x 16 canvas.
    fs_font::put16(wide, 0x56, 20);
    fs_font::put16(wide, 0x58, 10);
    fs_font::put16(wide, 0x64, 10);
    fs_font::put16(wide, 0x66, 5);
    struct GridCase {
        const char* name;
        std::vector<std::uint8_t> file;
        const char* extras;   // the golden picture of EXTRAS: Rotate's label red where it is not offered
        // One Quit more where Rotate is offered, because ROTATE is then open on top of EXTRAS.
        const char* back_to_edit;
    };
    // "r" opens ROTATE only where it is offered; elsewhere it chooses nothing.
    const GridCase cases[] = {{"16 x 16", fs_font::font_file({DASH}), "extras_rotate_offered", "key r\nkey q\nkey q\n"},
                              {"20 x 10", wide, "extras_rotate_not_offered", "key r\nkey q\n"}};
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        Session s(c.file);
        const auto r = s.run("key e\nkey Enter\nkey x\n" + s.shot("extras.png") + c.back_to_edit +
                             ACCEPT_SAVE_AND_EXIT);
        ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
        EXPECT_TRUE(s.matches_golden("extras.png", c.extras));
        EXPECT_EQ(s.saved(), (std::vector<List>{DASH}));
    }
}

TEST(EditorPointToolsSession, InfoShowsTheRatingUntilAKeyOrAClick) {
    for (const char* dismiss : {"key Space\n", "click left 300 300\n"}) {
        SCOPED_TRACE(dismiss);
        Session s(fs_font::font_file({DASH}));
        const auto r = s.run("key e\nkey Enter\nkey x\n" + s.shot("before.png") + "key i\n" + s.shot("info.png") +
                             dismiss + s.shot("after.png") + "key q\nkey q\nkey x\n");
        ASSERT_EQ(r.exit_status, 0) << "Info changed nothing, so nothing asks: " << r.stderr_text;
        EXPECT_TRUE(s.matches_golden("info.png", "speed_rating_of_a_dash"))
            << "the rating line and the hint line cover the canvas";
        // The whole pictures are compared, not just the area changed_pixels looks at, because the
        // menu has to come back as well.
        const ts::Image before = s.image("before.png"), after = s.image("after.png");
        EXPECT_EQ(after.index, before.index) << "the canvas and the EXTRAS items are back as they were";
    }
}

}  // namespace
