// Resolution in the running program: node counts typed into the dialog, every symbol
// rescaled to the new grid, and what eXit and Save font make of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_support.h"
#include "unit/sessions/font_session_files.h"
#include "unit/sessions/session_screens.h"

namespace {

using fs_font::EXIT_SAVING_CHANGES;
using fs_font::List;

constexpr const char* END_SPLASH = "idle 200\n";

// A 16 x 16 font: a stroke pair and a block.
const std::vector<List> LISTS = {
    {0, 0, 16, 16, 0xFF, 0xFE, 3, 5, 9, 1, 0xFF, 0xFF},
    {0xFF, 0xFD, 2, 12, 10, 4, 0xFF, 0xFF},
};

struct ResolutionCase {
    const char* name;
    const char* keys;           // the dialog opens with 17 and 17, typing overwrites
    unsigned h, v;              // the grid afterwards
    std::vector<List> lists;    // the symbols afterwards; empty: nothing changed
};

class ResolutionSession : public ::testing::TestWithParam<ResolutionCase> {};

TEST_P(ResolutionSession, RescalesEverySymbolAndLeavesTheWidthTable) {
    const ResolutionCase& c = GetParam();
    ts::TempDir dir;
    const auto original = fs_font::font_file(LISTS);
    ts::write_bytes(dir.file("A.FNT"), original);
    const auto r = ts::run_korva(dir, std::string(END_SPLASH) + "key r\n" + c.keys + EXIT_SAVING_CHANGES,
                                 {"A.FNT"});
    ASSERT_EQ(r.exit_status, 0) << r.stderr_text;

    const auto saved = ts::read_bytes(dir.file("A.FNT"));
    if (c.lists.empty()) {
        EXPECT_EQ(saved, original) << "nothing changed, so eXit asked nothing and nothing was saved";
        return;
    }
    auto expected = fs_font::named(fs_font::font_file(c.lists, c.h, c.v), "A.FNT");
    // Width entries keep the resolution they were written with.
    const std::size_t widths = 256 + 2 * c.lists.size();
    for (std::size_t i = 0; i < c.lists.size(); ++i) fs_font::put16(expected, widths + 2 * i, 16);
    EXPECT_EQ(fs_font::file_lists(saved), c.lists);
    EXPECT_EQ(saved, expected);
}

const std::vector<List> DOUBLED_ACROSS_HALVED_UP = {
    {0, 0, 32, 8, 0xFF, 0xFE, 6, 3, 18, 1, 0xFF, 0xFF},
    {0xFF, 0xFD, 4, 6, 20, 2, 0xFF, 0xFF},
};
const std::vector<List> ON_2_BY_64 = {
    {0, 0, 2, 64, 0xFF, 0xFE, 0, 20, 1, 4, 0xFF, 0xFF},
    {0xFF, 0xFD, 0, 48, 1, 16, 0xFF, 0xFF},
};
const std::vector<List> HALVED_AND_DOUBLED = {
    {0, 0, 16, 16, 0xFF, 0xFE, 4, 6, 10, 2, 0xFF, 0xFF},
    {0xFF, 0xFD, 2, 12, 10, 4, 0xFF, 0xFF},
};

INSTANTIATE_TEST_SUITE_P(
    Cases, ResolutionSession,
    ::testing::Values(
        ResolutionCase{"UpAcrossDownUp", "type 33\nkey Enter\ntype 9\nkey Delete\nkey Enter\n", 32, 8,
                       DOUBLED_ACROSS_HALVED_UP},
        ResolutionCase{"OutOfRangeCountsBroughtIntoRange", "type 0\nkey Delete\nkey Enter\ntype 99\nkey Enter\n",
                       2, 64, ON_2_BY_64},
        ResolutionCase{"DoubledAndBackIsExact",
                       "type 33\nkey Enter\ntype 33\nkey Enter\n"
                       "key r\ntype 17\nkey Enter\ntype 17\nkey Enter\n",
                       16, 16, LISTS},
        ResolutionCase{"HalvedAndBackLosesDetail",
                       "type 9\nkey Delete\nkey Enter\ntype 9\nkey Delete\nkey Enter\n"
                       "key r\ntype 17\nkey Enter\ntype 17\nkey Enter\n",
                       16, 16, HALVED_AND_DOUBLED},
        ResolutionCase{"AcceptedUnchanged", "key Enter\nkey Enter\n", 16, 16, {}},
        ResolutionCase{"EvenCountsAreTheNextOdd", "type 16\nkey Enter\ntype 16\nkey Enter\n", 16, 16, {}},
        ResolutionCase{"LettersAreRefused", "type ab\nkey Enter\ntype x\nkey Enter\n", 16, 16, {}},
        ResolutionCase{"EscapeInTheFirstField", "type 33\nkey Esc\n", 16, 16, {}},
        ResolutionCase{"EscapeInTheSecondField", "type 33\nkey Enter\ntype 9\nkey Esc\n", 16, 16, {}}),
    [](const auto& p) { return std::string(p.param.name); });

// Fonts the converter makes have grids past the dialog's 64 (up to 254 units): a
// count confirmed as the dialog offered it keeps that axis; only a typed one rescales.
struct TallGridCase {
    const char* name;
    unsigned h, v;              // the font's grid
    const char* keys;
    unsigned saved_h;           // the grid afterwards (v stays)
    std::vector<List> lists;    // the symbols afterwards; empty: nothing changed
};

class TallGridSession : public ::testing::TestWithParam<TallGridCase> {};

TEST_P(TallGridSession, ConfirmedCountsKeepTheirAxis) {
    const TallGridCase& c = GetParam();
    ts::TempDir dir;
    const auto original = fs_font::font_file(LISTS, c.h, c.v);
    ts::write_bytes(dir.file("A.FNT"), original);
    const auto r = ts::run_korva(dir, std::string(END_SPLASH) + "key r\n" + c.keys + EXIT_SAVING_CHANGES,
                                 {"A.FNT"});
    ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
    const auto saved = ts::read_bytes(dir.file("A.FNT"));
    if (c.lists.empty()) {
        EXPECT_EQ(saved, original) << "confirming the offered counts changed the font";
        return;
    }
    EXPECT_EQ(fs_font::get16(saved, 0x56), c.saved_h);
    EXPECT_EQ(fs_font::get16(saved, 0x58), c.v);
    EXPECT_EQ(fs_font::file_lists(saved), c.lists);
}

const std::vector<List> HALVED_ACROSS = {
    {0, 0, 8, 16, 0xFF, 0xFE, 2, 5, 5, 1, 0xFF, 0xFF},
    {0xFF, 0xFD, 1, 12, 5, 4, 0xFF, 0xFF},
};

INSTANTIATE_TEST_SUITE_P(
    Cases, TallGridSession,
    ::testing::Values(
        TallGridCase{"ConfirmedUnchanged", 32, 78, "key Enter\nkey Enter\n", 32, {}},
        TallGridCase{"TallerThanTheFieldShows", 32, 120, "key Enter\nkey Enter\n", 32, {}},
        TallGridCase{"OnlyTheTypedAxisRescales", 32, 78, "type 17\nkey Enter\nkey Enter\n", 16, HALVED_ACROSS}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ResolutionDialog, OpensAtTheBottomLeftOnTheHorizontalCountAndEnterMovesToTheVertical) {
    ts::TempDir dir;
    ts::write_bytes(dir.file("A.FNT"), fs_font::font_file(LISTS));
    const auto r = ts::run_korva(dir, std::string(END_SPLASH) + "key r\nshot first.png\nkey Enter\n"
                                                                "shot second.png\nkey Esc\nkey x\n",
                                 {"A.FNT"});
    ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
    // 30 rows; a window of two rows and its border starts on row 26 at column 0. Both
    // labels are 24 cells wide, so the fields take columns 25 and 26; the current one
    // is yellow on red (its first place holds the text cursor).
    constexpr int RED = 4;
    const auto first = fs_screen::shot(dir, "first.png"), second = fs_screen::shot(dir, "second.png");
    EXPECT_EQ(fs_screen::cell_background(first, 27, 26), RED);
    EXPECT_NE(fs_screen::cell_background(first, 28, 26), RED);
    EXPECT_EQ(fs_screen::cell_background(second, 28, 26), RED);
    EXPECT_NE(fs_screen::cell_background(second, 27, 26), RED);
}

}  // namespace
