// The tidy-up passes, on lists held with guard words behind their end mark.
#include <string>

#include "tests/unit/font_ui/font_fixture.h"
#include "model/transform/tidy.h"

namespace {

using ft::P;
using ft::Words;

constexpr GridPoint a = P(1, 1), b = P(2, 2), c = P(3, 3), d = P(4, 4);
constexpr GridPoint p = P(5, 5), q = P(6, 6), r = P(7, 7), s = P(8, 8);
constexpr GridPoint UNKNOWN_CONTROL{0xFF, 0x10};
constexpr GridPoint GUARD = P(0xEE, 0xEE);

struct TidyCase {
    const char* name;
    // Neither list includes the end mark; tidied() checks for that separately.
    Words before;
    Words after;
};

// Runs the tidy-up on the list and checks that only words up to its end mark moved.
Words tidied(const Words& before) {
    auto bytes = ft::bytes_of(before);
    const std::size_t list_bytes = bytes.size();
    for (int i = 0; i < 3; ++i) bytes.insert(bytes.end(), {GUARD.x, GUARD.y});
    int count = static_cast<int>(before.size());
    // The pass sees only the list's own bytes, so the guards catch a write that runs past the
    // span.
    tidy_point_list(std::span<std::uint8_t>(bytes).first(list_bytes), count);
    const std::span<const std::uint8_t> all(bytes);
    // A shortened list needs its end mark moved down too: when five words become three, it must
    // stand at index 3.
    EXPECT_EQ(word_at(all, count), END_MARK);
    // A word is two bytes, so list_bytes / 2 is the index of the first guard.
    for (std::size_t i = list_bytes / 2; i < bytes.size() / 2; ++i) EXPECT_EQ(word_at(all, i), GUARD);
    Words out;
    for (int i = 0; i < count; ++i) out.push_back(word_at(all, i));
    return out;
}

class TidyTest : public ::testing::TestWithParam<TidyCase> {};

TEST_P(TidyTest, GivesTheCanonicalList) {
    EXPECT_EQ(tidied(GetParam().before), GetParam().after);
}

// In JoinsRepeatedly, taking out the lone middle b once still leaves b, pen up, b, which must then
// join as well. The two words after a block mark are corners: equal ones are kept, and a stroke
// that starts on the second corner is not joined to it. A point after a cut-off block mark is not
// dropped as a lone point.
INSTANTIATE_TEST_SUITE_P(
    Cases, TidyTest,
    ::testing::Values(
        TidyCase{"JoinsStrokesMeetingEndToStart", {a, b, PEN_UP, b, c}, {a, b, c}},
        TidyCase{"KeepsStrokesMeetingElsewhere", {a, b, PEN_UP, c, b}, {a, b, PEN_UP, c, b}},
        TidyCase{"JoinsRepeatedly", {a, b, PEN_UP, b, PEN_UP, b, c}, {a, b, c}},
        TidyCase{"CollapsesAndTrimsPenUps", {PEN_UP, PEN_UP, a, b, PEN_UP, PEN_UP, PEN_UP, c, d, PEN_UP},
                 {a, b, PEN_UP, c, d}},
        TidyCase{"DropsSinglePointWithItsPenUp", {a, PEN_UP, b, c}, {b, c}},
        TidyCase{"DropsTrailingSinglePoint", {a, b, PEN_UP, c}, {a, b}},
        TidyCase{"KeepsPenUpBeforeBlock", {a, b, PEN_UP, c, BLOCK_MARK, p, q}, {a, b, PEN_UP, BLOCK_MARK, p, q}},
        TidyCase{"KeepsBlocksAndPenUpBetween", {BLOCK_MARK, p, q, PEN_UP, BLOCK_MARK, r, s},
                 {BLOCK_MARK, p, q, PEN_UP, BLOCK_MARK, r, s}},
        TidyCase{"NeverJoinsAcrossABlock", {a, b, BLOCK_MARK, p, q, PEN_UP, q, c},
                 {a, b, BLOCK_MARK, p, q, PEN_UP, q, c}},
        TidyCase{"BlockCornersAreNotStrokes", {BLOCK_MARK, a, a}, {BLOCK_MARK, a, a}},
        TidyCase{"AllSinglePointsLeaveNothing", {a, PEN_UP, b, PEN_UP, c}, {}},
        TidyCase{"EmptyStaysEmpty", {}, {}},
        TidyCase{"OnlyPenUps", {PEN_UP, PEN_UP, PEN_UP}, {}},
        TidyCase{"SinglePointBeforeEndMark", {a}, {}},
        TidyCase{"TruncatedBlockIsNotSteppedThrough", {a, b, BLOCK_MARK, p}, {a, b, BLOCK_MARK, p}},
        TidyCase{"BlockMarkLast", {a, b, PEN_UP, BLOCK_MARK}, {a, b, PEN_UP, BLOCK_MARK}},
        TidyCase{"UnknownControlWordEndsAStroke", {a, UNKNOWN_CONTROL, b, c}, {UNKNOWN_CONTROL, b, c}}),
    [](const auto& info_case) { return std::string(info_case.param.name); });

TEST(TidyBoundsTest, ACountBeyondTheSpanIsCutToIt) {
    // Cut to 3 words, the list holds one lone point and two pen-ups, so nothing remains and the
    // end mark moves to word 0.
    auto bytes = ft::bytes_of({a, PEN_UP, PEN_UP});
    int count = 1000;
    tidy_point_list(bytes, count);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(word_at(bytes, 0), END_MARK);

    int negative = -5;
    tidy_point_list(bytes, negative);
    EXPECT_EQ(negative, 0);

    int none = 3;
    // An empty span has no room even for an end mark, so the count must drop to 0 without a write.
    tidy_point_list({}, none);
    EXPECT_EQ(none, 0);
}

}  // namespace
