// Delete and move of one node, and the links the move's rubber band shows.
#include <string>

#include "tests/unit/font_ui/font_fixture.h"
#include "model/transform/delete_node.h"
#include "model/transform/move_node.h"

namespace {

using ft::P;
// Short names for the two marker words, so that the lists in the tables below read as drawings.
constexpr GridPoint X = PEN_UP, B = BLOCK_MARK;

// The node is a place on the grid and need not be a word of the list: a block also answers to the
// two corners it doesn't store.
struct DeleteCase {
    const char* name;
    Words before;
    GridPoint node;
    Words after;
};

// Deleting overwrites words with pen-ups and removes none, so before and after have the same
// length in each case; closing up the pen-ups is not part of what is tested here.
class DeleteNodeTest : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(DeleteNodeTest, PenUpsEveryOccurrence) {
    EXPECT_EQ(delete_node(GetParam().before, GetParam().node), GetParam().after);
}

// A block stored as (2, 6) and (6, 2) also has corners (2, 2) and (6, 6); hitting one of the four
// turns the mark and both corners into pen-ups, while (4, 4) inside it hits nothing. A mark with
// fewer than two words behind it is no block: in the last case the stroke's (1, 1) goes but the
// one after the mark stays. The names become test names, so they must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteNodeTest,
    ::testing::Values(
        DeleteCase{"NoPointThere", {P(1, 1), P(2, 2)}, P(5, 5), {P(1, 1), P(2, 2)}},
        DeleteCase{"EmptyList", {}, P(0, 0), {}},
        DeleteCase{"MiddleOfPolyline", {P(1, 1), P(2, 2), P(3, 3)}, P(2, 2), {P(1, 1), X, P(3, 3)}},
        DeleteCase{"SharedByTwoStrokes", {P(1, 1), P(2, 2), X, P(2, 2), P(4, 1)}, P(2, 2),
                   {P(1, 1), X, X, X, P(4, 1)}},
        DeleteCase{"ClosedOutlineClosingPoint", {P(1, 1), P(5, 1), P(5, 5), P(1, 1)}, P(1, 1),
                   {X, P(5, 1), P(5, 5), X}},
        DeleteCase{"BlockByStoredCorner1", {P(0, 0), P(9, 9), X, B, P(2, 6), P(6, 2)}, P(2, 6),
                   {P(0, 0), P(9, 9), X, X, X, X}},
        DeleteCase{"BlockByStoredCorner2", {B, P(2, 6), P(6, 2)}, P(6, 2), {X, X, X}},
        DeleteCase{"BlockByUnstoredCornerBottomLeft", {B, P(2, 6), P(6, 2)}, P(2, 2), {X, X, X}},
        DeleteCase{"BlockByUnstoredCornerTopRight", {B, P(2, 6), P(6, 2)}, P(6, 6), {X, X, X}},
        DeleteCase{"PointInsideBlockIsNoCorner", {B, P(2, 6), P(6, 2)}, P(4, 4), {B, P(2, 6), P(6, 2)}},
        DeleteCase{"PointAfterBlock", {B, P(2, 6), P(6, 2), X, P(6, 2), P(8, 8)}, P(6, 2), {X, X, X, X, X, P(8, 8)}},
        DeleteCase{"OnlyTheMatchingBlock", {B, P(1, 3), P(3, 1), B, P(5, 7), P(7, 5)}, P(7, 7),
                   {B, P(1, 3), P(3, 1), X, X, X}},
        DeleteCase{"BlockCutShortByTheEnd", {P(1, 1), P(2, 2), B, P(1, 1)}, P(1, 1), {X, P(2, 2), B, P(1, 1)}}),
    [](const auto& c) { return std::string(c.param.name); });

// Here from is matched against stored words alone, unlike the node of a delete, which may also be
// an unstored block corner.
struct MoveCase {
    const char* name;
    Words before;
    GridPoint from, to;
    Words after;
};

class MoveNodeTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MoveNodeTest, ReplacesTheNode) {
    EXPECT_EQ(move_node(GetParam().before, GetParam().from, GetParam().to), GetParam().after);
}

// A moved block is put back in order, left top first and right bottom second, with y growing
// upwards. Moving (6, 2) to (4, 8) against (2, 6) spans x 2 to 4 and y 6 to 8, hence (2, 8) and
// (4, 6). When both corners are the same point just the first moves, or the block could never be
// opened up again. The unstored corner (2, 2) changes nothing here; grab_node's list, with the
// diagonal swapped, is what makes such a corner a stored word.
INSTANTIATE_TEST_SUITE_P(
    Cases, MoveNodeTest,
    ::testing::Values(
        MoveCase{"SharedVertexDragsEveryStroke", {P(1, 1), P(2, 2), X, P(2, 2), P(4, 1)}, P(2, 2), P(3, 5),
                 {P(1, 1), P(3, 5), X, P(3, 5), P(4, 1)}},
        MoveCase{"OntoTheSameNode", {P(1, 1), P(2, 2)}, P(2, 2), P(2, 2), {P(1, 1), P(2, 2)}},
        MoveCase{"OntoAnotherPointKeepsBothWords", {P(1, 1), P(2, 2), P(3, 3)}, P(3, 3), P(2, 2),
                 {P(1, 1), P(2, 2), P(2, 2)}},
        MoveCase{"BlockCorner1", {B, P(2, 6), P(6, 2)}, P(2, 6), P(1, 8), {B, P(1, 8), P(6, 2)}},
        MoveCase{"BlockCornerPastItsOpposite", {B, P(2, 6), P(6, 2)}, P(6, 2), P(0, 9),
                 {B, P(0, 9), P(2, 6)}},
        MoveCase{"BlockCorner2Normalised", {B, P(2, 6), P(6, 2)}, P(6, 2), P(4, 8), {B, P(2, 8), P(4, 6)}},
        MoveCase{"DegenerateBlockMovesCorner1Only", {B, P(3, 3), P(3, 3)}, P(3, 3), P(5, 1),
                 {B, P(3, 3), P(5, 1)}},
        MoveCase{"StrokePointAndBlockCorner", {P(0, 0), P(2, 6), B, P(2, 6), P(6, 2)}, P(2, 6), P(3, 7),
                 {P(0, 0), P(3, 7), B, P(3, 7), P(6, 2)}},
        MoveCase{"UnstoredCornerIsNoStoredWord", {B, P(2, 6), P(6, 2)}, P(2, 2), P(0, 0), {B, P(2, 6), P(6, 2)}},
        MoveCase{"BlockCutShortIsLeftAlone", {P(1, 1), P(2, 2), B, P(2, 2)}, P(2, 2), P(4, 4),
                 {P(1, 1), P(4, 4), B, P(2, 2)}}),
    [](const auto& c) { return std::string(c.param.name); });

// A neighbour by its position instead of its index in the list, so the expected links can be
// written down without counting words.
struct Link {
    GridPoint neighbour;
    int kind;
    friend bool operator==(Link, Link) = default;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in Link's namespace. The int
// conversions make the byte-sized coordinates print as numbers, not characters.
void PrintTo(const Link& l, std::ostream* os) {
    *os << (l.kind == LINK_LINE ? "line to (" : "block to (") << int(l.neighbour.x) << ", "
        << int(l.neighbour.y) << ")";
}

struct GrabCase {
    const char* name;
    Words before;
    GridPoint node;
    Words after;   // the list with any diagonal swap made
    std::vector<Link> links;
};

// Grabbing may rewrite the list, so both results are compared: the list as it stands afterwards
// and the links that refer to it.
class GrabNodeTest : public ::testing::TestWithParam<GrabCase> {};

TEST_P(GrabNodeTest, CollectsTheNeighbours) {
    const Grab grab = grab_node(GetParam().before, GetParam().node);
    EXPECT_EQ(grab.list, GetParam().after);
    std::vector<Link> links;
    for (const NeighbourLink& l : grab.links) {
        // The index refers to grab.list, not to the list passed in. ASSERT ends the test before a
        // bad index is used to read the word below.
        ASSERT_LT(l.word, grab.list.size());
        links.push_back({grab.list[l.word], l.kind});
    }
    EXPECT_EQ(links, GetParam().links);
}

constexpr int L = LINK_LINE, K = LINK_BLOCK;
// Grabbing an unstored corner rewrites the block by its other diagonal, with the grabbed corner
// first: (2, 2) gives (2, 2), (6, 6), while (6, 6) gives (6, 6), (2, 2), so left top first doesn't
// hold until a move restores it. The links come in list order. In the flat block, (1, 1) is a
// stored and an unstored corner at once, and still yields a single link.
INSTANTIATE_TEST_SUITE_P(
    Cases, GrabNodeTest,
    ::testing::Values(
        GrabCase{"NoPointThere", {P(1, 1), P(2, 2)}, P(5, 5), {P(1, 1), P(2, 2)}, {}},
        GrabCase{"EndPointHasOneLink", {P(1, 1), P(2, 2), P(3, 3)}, P(1, 1), {P(1, 1), P(2, 2), P(3, 3)},
                 {{P(2, 2), L}}},
        GrabCase{"LastPointHasOneLink", {P(1, 1), P(2, 2), P(3, 3)}, P(3, 3), {P(1, 1), P(2, 2), P(3, 3)},
                 {{P(2, 2), L}}},
        GrabCase{"InnerPointHasTwo", {P(1, 1), P(2, 2), P(3, 3)}, P(2, 2), {P(1, 1), P(2, 2), P(3, 3)},
                 {{P(1, 1), L}, {P(3, 3), L}}},
        GrabCase{"SinglePointHasNone", {P(1, 1), X, P(4, 4), P(5, 5)}, P(1, 1), {P(1, 1), X, P(4, 4), P(5, 5)}, {}},
        GrabCase{"SharedNodeCollectsEveryOccurrence", {P(1, 1), P(2, 2), X, P(2, 2), P(4, 1)}, P(2, 2),
                 {P(1, 1), P(2, 2), X, P(2, 2), P(4, 1)}, {{P(1, 1), L}, {P(4, 1), L}}},
        GrabCase{"ClosedOutline", {P(1, 1), P(5, 1), P(5, 5), P(1, 1)}, P(1, 1),
                 {P(1, 1), P(5, 1), P(5, 5), P(1, 1)}, {{P(5, 1), L}, {P(5, 5), L}}},
        GrabCase{"StoredCorner1", {B, P(2, 6), P(6, 2)}, P(2, 6), {B, P(2, 6), P(6, 2)}, {{P(6, 2), K}}},
        GrabCase{"StoredCorner2", {B, P(2, 6), P(6, 2)}, P(6, 2), {B, P(2, 6), P(6, 2)}, {{P(2, 6), K}}},
        GrabCase{"UnstoredBottomLeftSwapsDiagonal", {B, P(2, 6), P(6, 2)}, P(2, 2), {B, P(2, 2), P(6, 6)},
                 {{P(6, 6), K}}},
        GrabCase{"UnstoredTopRightSwapsDiagonal", {B, P(2, 6), P(6, 2)}, P(6, 6), {B, P(6, 6), P(2, 2)},
                 {{P(2, 2), K}}},
        GrabCase{"FlatBlockLinksOnce", {B, P(1, 1), P(5, 1)}, P(1, 1), {B, P(1, 1), P(5, 1)}, {{P(5, 1), K}}},
        GrabCase{"BlockCornerIsNoStrokePoint", {B, P(2, 6), P(6, 2), X, P(6, 2), P(8, 8)}, P(6, 2),
                 {B, P(2, 6), P(6, 2), X, P(6, 2), P(8, 8)}, {{P(2, 6), K}, {P(8, 8), L}}},
        GrabCase{"BlockCutShort", {P(2, 2), P(3, 3), B, P(3, 3)}, P(3, 3), {P(2, 2), P(3, 3), B, P(3, 3)},
                 {{P(2, 2), L}}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(GrabNodeBoundsTest, ManyLinksStayWithinTheList) {
    // A fan of 150 strokes through one node: more links than a fixed table of 100.
    Words fan;
    // The outer ends have x from 0 to 19 and y from 0 to 7, so none falls on (10, 10), and the
    // pen-ups keep the strokes apart. Each stroke therefore adds exactly one link.
    for (int i = 0; i < 150; ++i) fan.insert(fan.end(), {P(10, 10), P(i % 20, i / 20), X});
    const Grab grab = grab_node(fan, P(10, 10));
    EXPECT_EQ(grab.links.size(), 150u);
    for (const NeighbourLink& l : grab.links) EXPECT_LT(l.word, fan.size());
}

}  // namespace
