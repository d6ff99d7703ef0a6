// What diff shows: header fields by name, loose bytes by offset, symbols word by word.
#include <gtest/gtest.h>

#include "fonttool/font_diff.h"
#include "tests/unit/fonttool/tool_fixture.h"

namespace {

using tt::P;
using Lines = std::vector<std::string>;

TEST(WordDifferences, MatchesWordsAndShowsOneWordOfContext) {
    struct Case {
        const char* name;
        ft::Words a, b;
        Lines expected;
    };
    // Removed words come before added ones, and one matching word is shown on either side of a
    // change. In OneChanged the end mark is two words past the change and so stays out; in
    // MatchedInTheMiddle 5,5 is context for both changes but is printed once.
    const Case cases[] = {
        {"OneChanged",
         {P(1, 1), P(2, 2), P(3, 3), END_MARK},
         {P(1, 1), P(2, 9), P(3, 3), END_MARK},
         {"  1,1", "- 2,2", "+ 2,9", "  3,3"}},
        {"Inserted",
         {P(1, 1), END_MARK},
         {P(1, 1), PEN_UP, P(4, 4), END_MARK},
         {"  1,1", "+ up", "+ 4,4", "  end"}},
        {"Removed",
         {P(1, 1), P(2, 2), P(3, 3), END_MARK},
         {P(1, 1), END_MARK},
         {"  1,1", "- 2,2", "- 3,3", "  end"}},
        {"MatchedInTheMiddle",
         {P(1, 1), P(5, 5), P(2, 2), P(6, 6), END_MARK},
         {P(7, 7), P(5, 5), P(8, 8), P(6, 6), END_MARK},
         {"- 1,1", "+ 7,7", "  5,5", "- 2,2", "+ 8,8", "  6,6"}},
    };
    for (const Case& c : cases) EXPECT_EQ(word_differences(c.a, c.b), c.expected) << c.name;
}

TEST(FontDifferences, FieldsBytesAndSymbols) {
    const FontText a = text_of_image(tt::three_symbols());
    EXPECT_EQ(font_differences(a, a, "A", "B"), Lines{});
    FontText b = a;
    // One change for each kind of line, reported in the order header, loose bytes, symbols. Font a
    // has no loose bytes at 300, so they count as zeros there. Dropping the last symbol of b makes
    // symbol 2 exist only in A.
    b.header[hdr::H_RESOLUTION] = 20;
    b.loose.push_back({300, {0xAB, 0xCD}});
    b.symbols[1].width = 12;
    b.symbols.pop_back();
    const Lines lines = font_differences(a, b, "A", "B");
    const Lines expected = {"h_resolution: 16 -> 20", "bytes 300: 0000 -> abcd",
                            "symbol 1 code 2: width 16 -> 12", "symbol 2: only in A"};
    EXPECT_EQ(lines, expected);
}

}  // namespace
