/*
 * Runs valid_base_name over a table of texts, expecting 0 where all characters are allowed in a
 * base name and 1 where one is not, such as a space, a dot or a wildcard.
 */
#include <gtest/gtest.h>

#include "model/font_file.h"

namespace {

struct NameCase {
    const char* text;
    int result;
};

class ValidBaseNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(ValidBaseNameTest, AllowsLettersDigitsAndTheSixteenSigns) {
    EXPECT_EQ(valid_base_name(GetParam().text), GetParam().result) << GetParam().text;
}

// Empty text gives 0 too, so the result does not tell a caller that there is a name.
INSTANTIATE_TEST_SUITE_P(Names, ValidBaseNameTest,
                         ::testing::Values(NameCase{"FONT", 0}, NameCase{"font09", 0}, NameCase{"~$#(1)", 0},
                                           NameCase{"#$%&'()@!-{}_`^~", 0}, NameCase{"", 0},
                                           NameCase{"MY FONT", 1}, NameCase{"FONT*", 1}, NameCase{"A.B", 1},
                                           NameCase{"WHAT?", 1}, NameCase{"A\\B", 1}, NameCase{"A+B", 1},
                                           NameCase{"\xC4" "X", 1}));

}  // namespace
