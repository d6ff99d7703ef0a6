// The edit's history: states recorded, stepped through, the redo branch dropped by a
// new change, the tool's Undo read as a step back, the byte budget; and the keys.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "editor/edit_history.h"
#include "editor/history_step.h"
#include "editor/tool_step.h"
#include "platform/devices.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A list of n words (x = i, y = tag) and its END_MARK.
Bytes list_of(int n, std::uint8_t tag) {
    Bytes b;
    for (int i = 0; i < n; ++i) b.insert(b.end(), {static_cast<std::uint8_t>(i % 200), tag});
    b.insert(b.end(), {0xFF, 0xFF});
    return b;
}
int count_of(const Bytes& b) { return static_cast<int>(b.size() / 2) - 1; }
Words words_of(const Bytes& b) { return read_words(b, count_of(b)); }

void record(const Bytes& b) { history_record(b, count_of(b)); }

// The states reached stepping back from the current one, newest first.
std::vector<Words> walk_back() {
    std::vector<Words> seen;
    while (const Words* w = history_neighbour(HistoryMove::Back)) {
        seen.push_back(*w);
        history_move(HistoryMove::Back);
    }
    return seen;
}

TEST(EditHistory, StepsBackAndForthAndANewChangeDropsTheRedo) {
    const Bytes a = list_of(1, 1), b = list_of(2, 2), c = list_of(3, 3), d = list_of(4, 4);
    const EditHistory history(a, count_of(a));
    EXPECT_EQ(history_neighbour(HistoryMove::Back), nullptr);
    record(b);
    record(b);   // the same list again is no change
    record(c);
    ASSERT_NE(history_neighbour(HistoryMove::Back), nullptr);
    EXPECT_EQ(*history_neighbour(HistoryMove::Back), words_of(b));
    EXPECT_EQ(history_neighbour(HistoryMove::Forward), nullptr);
    history_move(HistoryMove::Back);
    history_move(HistoryMove::Back);
    EXPECT_EQ(history_neighbour(HistoryMove::Back), nullptr);
    EXPECT_EQ(*history_neighbour(HistoryMove::Forward), words_of(b));
    history_move(HistoryMove::Forward);   // at b, c could be redone
    record(d);
    EXPECT_EQ(history_neighbour(HistoryMove::Forward), nullptr);
    EXPECT_EQ(walk_back(), (std::vector<Words>{words_of(b), words_of(a)}));
}

TEST(EditHistory, TheToolsUndoStepsBackWhenItGivesThePreviousStateElseIsAChange) {
    const Bytes a = list_of(1, 1), b = list_of(2, 2), other = list_of(5, 9);
    {
        const EditHistory history(a, count_of(a));
        record(b);
        history_undone(a, count_of(a));
        EXPECT_EQ(history_neighbour(HistoryMove::Back), nullptr);
        ASSERT_NE(history_neighbour(HistoryMove::Forward), nullptr);
        EXPECT_EQ(*history_neighbour(HistoryMove::Forward), words_of(b));
    }
    const EditHistory history(a, count_of(a));
    record(b);
    history_undone(other, count_of(other));
    EXPECT_EQ(history_neighbour(HistoryMove::Forward), nullptr);
    EXPECT_EQ(walk_back(), (std::vector<Words>{words_of(b), words_of(a)}));
}

// A 64 x 64 symbol drawn in a thousand steps of up to 2000 words keeps its whole
// history; lists of the largest size the font allows are bounded by bytes instead.
TEST(EditHistory, BoundedByBytesNotByCount) {
    const Bytes empty = list_of(0, 0);
    {
        const EditHistory history(empty, 0);
        for (int step = 1; step <= 1000; ++step) record(list_of(2 * step, static_cast<std::uint8_t>(step % 250)));
        EXPECT_LE(history_bytes(), HISTORY_BUDGET_BYTES);
        EXPECT_EQ(walk_back().size(), 1000u);
    }
    EXPECT_EQ(history_bytes(), 0u);
    const EditHistory history(empty, 0);
    constexpr int LARGEST = 15500;
    for (int step = 1; step <= 400; ++step) record(list_of(LARGEST, static_cast<std::uint8_t>(step % 250)));
    EXPECT_LE(history_bytes(), HISTORY_BUDGET_BYTES);
    const std::size_t kept = walk_back().size();
    EXPECT_GT(kept, 100u);
    EXPECT_LT(kept, 399u);
}

struct KeyCase {
    int character;
    std::uint8_t shift;
    int code;
};

TEST(HistoryKeys, CtrlZBackCtrlShiftZAndCtrlYForwardOnlyWithCtrlHeld) {
    const KeyCase cases[] = {
        {0x1A, bios::FLAG_CTRL, CMD_HISTORY_BACK},
        {0x1A, bios::FLAG_CTRL | bios::FLAG_LEFT_SHIFT, CMD_HISTORY_FORWARD},
        {0x1A, bios::FLAG_CTRL | bios::FLAG_RIGHT_SHIFT, CMD_HISTORY_FORWARD},
        {0x19, bios::FLAG_CTRL, CMD_HISTORY_FORWARD},
        {0x19, bios::FLAG_CTRL | bios::FLAG_LEFT_SHIFT, CMD_HISTORY_FORWARD},
        {0x1A, 0, 0},   // the arrow character of code page 437, typed without Ctrl
        {0x19, bios::FLAG_LEFT_SHIFT, 0},
        {'z', bios::FLAG_CTRL, 0},
        {0x18, bios::FLAG_CTRL, 0},   // Ctrl+X
        {0x1B, bios::FLAG_CTRL, 0},   // Escape
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(history_key(c.character, c.shift), c.code) << std::hex << c.character << " " << int(c.shift);
}

}  // namespace
