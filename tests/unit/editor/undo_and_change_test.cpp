// The editor's one-level undo and the shared change step with its room check.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "editor/tool_step.h"
#include "editor/undo_snapshot.h"
#include "model/point_list.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Exercises the single held undo copy and the change step that fills it. The copy lives outside
// the fixture, so TearDown discards it; otherwise one left by a test would break the next test's
// check that nothing is held. Lists are bytes, two to a word, while count is in words and leaves
// out the END_MARK.
class UndoTest : public ::testing::Test {
protected:
    void TearDown() override { undo_discard(); }
    bool empty() { return undo_empty(); }
    int count = 0;
};

TEST_F(UndoTest, OneCopyTakenBeforeAChangeComesBackOnceAndIsThenGone) {
    Bytes list = {1, 1, 2, 2, 0xFF, 0xFF, 9, 9};
    count = 2;
    EXPECT_TRUE(empty());
    undo_save(list, count);
    EXPECT_FALSE(empty());

    // Restoring two words and their END_MARK rewrites six bytes, so the last pair stays 4, 4 from
    // the change and does not go back to 9, 9.
    list = {7, 7, 0xFF, 0xFE, 3, 3, 4, 4};   // the change, END_MARK overwritten
    count = 4;
    undo_restore(list, count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(list, (Bytes{1, 1, 2, 2, 0xFF, 0xFF, 4, 4})) << "count + 1 words come back, no more";
    EXPECT_TRUE(empty());

    undo_restore(list, count);   // nothing held: nothing changes
    EXPECT_EQ(count, 2);
    EXPECT_EQ(list, (Bytes{1, 1, 2, 2, 0xFF, 0xFF, 4, 4}));
}

TEST_F(UndoTest, SaveReplacesTheHeldCopyAndDiscardDropsIt) {
    Bytes list = {1, 1, 0xFF, 0xFF};
    count = 1;
    undo_save(list, count);
    list = {5, 5, 6, 6, 0xFF, 0xFF};
    count = 2;
    undo_save(list, count);
    list = {0xFF, 0xFF, 0, 0, 0, 0};
    // Zero here shows that the restored count comes from the copy, not from the caller.
    count = 0;
    undo_restore(list, count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(list, (Bytes{5, 5, 6, 6, 0xFF, 0xFF})) << "only the latest copy is kept";

    undo_save(list, count);
    undo_discard();
    EXPECT_TRUE(empty());
}

TEST_F(UndoTest, RestoreIntoAShorterSpanStaysInsideIt) {
    Bytes list = {1, 1, 2, 2, 3, 3, 0xFF, 0xFF};
    count = 3;
    undo_save(list, count);
    // Room for two words against a copy of four, END_MARK included.
    Bytes shorter = {0, 0, 0, 0};
    undo_restore(shorter, count);
    EXPECT_EQ(shorter, (Bytes{1, 1, 2, 2}));
}

TEST_F(UndoTest, ApplyChangeSnapshotsTheOldListAndWritesTheNewOneWithItsEnd) {
    Bytes list = {1, 1, 2, 2, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0};
    count = 2;
    // PEN_UP takes a word like a point does: five words and END_MARK need 12 bytes, exactly the
    // span.
    const Words result = {{1, 1}, {2, 2}, PEN_UP, {4, 4}, {5, 5}};
    EXPECT_EQ(apply_change(list, count, result), RESULT_CHANGED);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(read_words(list, count), result);
    EXPECT_EQ(word_at(list, 5), END_MARK);

    undo_restore(list, count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(read_words(list, count), (Words{{1, 1}, {2, 2}}));
}

// The span ends where the font buffer ends: a result that would not fit with its end
// mark is refused whole and leaves list, count and snapshot as they were.
TEST_F(UndoTest, ApplyChangeRefusesAResultThatWouldLeaveTheSpan) {
    Bytes list = {1, 1, 2, 2, 0xFF, 0xFF, 0, 0};
    const Bytes before = list;
    count = 2;
    // Four words and END_MARK need 10 bytes and the span has 8. The refusal must come before the
    // snapshot, or an undo would be held for a change that was never made.
    EXPECT_EQ(apply_change(list, count, {{1, 1}, {2, 2}, PEN_UP, {3, 3}}), RESULT_NONE);
    EXPECT_EQ(list, before);
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(empty());
    EXPECT_EQ(apply_change(list, count, {{1, 1}, {2, 2}, {3, 3}}), RESULT_CHANGED)
        << "exactly filling the span is allowed";
    EXPECT_EQ(word_at(list, 3), END_MARK);
}

}  // namespace
