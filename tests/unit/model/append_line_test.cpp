// The words a line adds, before the tidy-up joins what continues.
#include <gtest/gtest.h>

#include <vector>

#include "model/transform/append_line.h"
#include "model/transform/tidy.h"

namespace {

using Words = std::vector<GridPoint>;
constexpr GridPoint A{2, 2}, B{10, 2}, C{10, 10}, D{4, 4};

// One line drawn from start to end, with the list expected at both stages, so a failure shows
// whether append_line or the tidy-up went wrong.
struct LineCase {
    const char* name;
    Words before;
    GridPoint start, end;
    Words appended;   // straight from the rule
    Words tidied;     // after the tidy-up
};

// The second case shows the split of work: append_line puts in a pen-up and B again even though
// the stroke ended at B, and the tidy-up drops both, taking five words to three.
const LineCase CASES[] = {
    {"first line of an empty symbol has no pen-up", {}, A, B, {A, B}, {A, B}},
    {"a continuing line joins the stroke", {A, B}, B, C, {A, B, PEN_UP, B, C}, {A, B, C}},
    {"a separate line stays a stroke of its own", {A, B}, D, C, {A, B, PEN_UP, D, C}, {A, B, PEN_UP, D, C}},
    {"a release on the start is a dot of two points", {}, D, D, {D, D}, {D, D}},
    {"after a block a line starts a new stroke", {BLOCK_MARK, A, C}, B, D,
     {BLOCK_MARK, A, C, PEN_UP, B, D}, {BLOCK_MARK, A, C, PEN_UP, B, D}},
};

TEST(AppendLine, AddsTheLineAsTheRuleSaysAndTheTidyUpJoinsContinuations) {
    for (const LineCase& c : CASES) {
        SCOPED_TRACE(c.name);
        const Words appended = append_line(c.before, c.start, c.end);
        EXPECT_EQ(appended, c.appended);

        std::vector<std::uint8_t> bytes;
        // The tidy-up works on raw bytes, x then y, closed by an FF FF pair. The count leaves that
        // pair out, and is read back afterwards as the new length.
        for (GridPoint p : appended) bytes.insert(bytes.end(), {p.x, p.y});
        bytes.insert(bytes.end(), {0xFF, 0xFF});
        int count = static_cast<int>(appended.size());
        tidy_point_list(bytes, count);
        Words tidied;
        for (int i = 0; i < count; ++i) tidied.push_back({bytes[2 * i], bytes[2 * i + 1]});
        EXPECT_EQ(tidied, c.tidied);
    }
}

}  // namespace
