// Word wrap: breaks at blanks, cuts long words, keeps line breaks.
#include <gtest/gtest.h>

#include "platform/wk.h"

namespace {

// Runs wk::word_wrap on sample texts and checks both the lines it fills in and the count it
// returns, first against a table of exact results, then against two general rules at widths 1 to
// 40.
struct WrapCase {
    const char* text;
    int width;
    std::vector<std::string> lines;
};

TEST(WordWrap, Cases) {
    const WrapCase cases[] = {
        {"", 10, {}},
        {"short", 10, {"short"}},
        {"exactly10!", 10, {"exactly10!"}},
        {"one two three", 7, {"one two", "three"}},
        {"one two three", 6, {"one", "two", "three"}},
        {"abcdefghijkl", 5, {"abcde", "fghij", "kl"}},
        {"ab  cd", 3, {"ab", "cd"}},
        {"first\nsecond line", 6, {"first", "second", "line"}},
        {"a\n\nb", 5, {"a", "", "b"}},
        {" Error - a1:1\n ", 48, {" Error - a1:1", " "}},
        {" padded text ", 48, {" padded text "}},
        {"one two ", 7, {"one two"}},       // the break eats the blank: no empty line after it
        {"one two   \nx", 7, {"one two", "x"}},
    };
    for (const WrapCase& c : cases) {
        // The leftover entry proves that old contents are replaced: the empty text must give an
        // empty vector and 0.
        std::vector<std::string> lines{"stale"};
        EXPECT_EQ(wk::word_wrap(c.text, c.width, lines), static_cast<int>(c.lines.size())) << c.text;
        EXPECT_EQ(lines, c.lines) << c.text;
    }
    std::vector<std::string> lines;
    EXPECT_EQ(wk::word_wrap(nullptr, 10, lines), 0);
}

TEST(WordWrap, NoLineIsLongerThanTheWidthAndNoWordIsLost) {
    const std::string text =
        "The quick brown fox jumps over the lazy dog while a supercalifragilistic word "
        "needs cutting somewhere along the way.";
    // Below width 20 the 20-letter supercalifragilistic has to be cut; from 20 up every word fits
    // whole.
    for (int width = 1; width <= 40; ++width) {
        std::vector<std::string> lines;
        wk::word_wrap(text.c_str(), width, lines);
        std::string joined;
        for (const std::string& l : lines) {
            EXPECT_LE(static_cast<int>(l.size()), width);
            joined += l;
        }
        // A break may eat blanks, so both sides are compared without them. Joining the lines with
        // no separator makes a cut word whole again.
        std::string letters;
        for (char c : text) if (c != ' ') letters += c;
        std::string joined_letters;
        for (char c : joined) if (c != ' ') joined_letters += c;
        EXPECT_EQ(joined_letters, letters) << width;
    }
}

}  // namespace
