// Whole sessions worked with the mouse alone where the program offers it: menu items,
// table cells, the Yes/No fields of a question, the file chooser's items and the
// click that acknowledges an error box.
#include <gtest/gtest.h>

#include <string>

#include "support/golden.h"
#include "support/test_support.h"
#include "unit/sessions/font_session_files.h"
#include "unit/sessions/session_screens.h"

namespace {

constexpr const char* END_SPLASH = "idle 200\n";

// Centre of MAIN item i in the bar.
std::string click_item(int i) {
    return "click left 590 " + std::to_string(424 - 37 * i + 17) + "\n";
}
constexpr int ITEM_SWAP = 0, ITEM_LOAD = 8, ITEM_SAVE = 9, ITEM_EXIT = 11;

// Centre of symbol i's cell in a table of seven symbols (3 columns of 125 x 126).
std::string click_cell(int i) {
    const int column = i % 3, row = i / 3;
    return "click left " + std::to_string(50 + column * 125 + 62) + " " +
           std::to_string(50 + row * 126 + 63) + "\n";
}

// The question of eXit over a modified font: a box 25 cells wide, centred in the
// 68 x 30 cells left of the bar, its Yes field on its fifth row.
constexpr const char* CLICK_YES = "click left 260 215\n";
constexpr const char* CLICK_NO = "click left 292 215\n";

TEST(MouseSession, SwapSaveAndExitByClicks) {
    ts::TempDir dir;
    const auto lists = fs_font::seven_symbols();
    ts::write_bytes(dir.file("SEVEN.FNT"), fs_font::font_file(lists));

    const std::string script = std::string(END_SPLASH) + click_item(ITEM_SWAP) + click_cell(1) +
                               click_cell(6) + click_item(ITEM_SAVE) + "key Enter\n" +
                               click_item(ITEM_EXIT);
    const auto r = ts::run_korva(dir, script, {"SEVEN.FNT"});
    ASSERT_EQ(r.exit_status, 0) << "saved, so eXit asks nothing: " << r.stderr_text;

    auto expected = lists;
    std::swap(expected[1], expected[6]);
    EXPECT_EQ(fs_font::file_lists(ts::read_bytes(dir.file("SEVEN.FNT"))), expected);
}

TEST(MouseSession, QuestionAnsweredByClickingNoThenYes) {
    ts::TempDir dir;
    const auto original = fs_font::font_file(fs_font::seven_symbols());
    ts::write_bytes(dir.file("SEVEN.FNT"), original);

    const std::string modify = std::string(END_SPLASH) + click_item(ITEM_SWAP) + click_cell(0) +
                               click_cell(2) + click_item(ITEM_EXIT);
    // No keeps the program waiting: the script then runs out.
    auto r = ts::run_korva(dir, modify + CLICK_NO, {"SEVEN.FNT"});
    EXPECT_EQ(r.exit_status, 3) << r.stderr_text;

    r = ts::run_korva(dir, modify + CLICK_NO + click_item(ITEM_EXIT) + CLICK_YES, {"SEVEN.FNT"});
    EXPECT_EQ(r.exit_status, 0) << r.stderr_text;
    EXPECT_EQ(ts::read_bytes(dir.file("SEVEN.FNT")), original) << "leaving unsaved writes nothing";
}

TEST(MouseSession, FontPickedInTheChooserByAClick) {
    ts::TempDir dir;
    auto lists = fs_font::seven_symbols();
    lists.resize(2);
    ts::write_bytes(dir.file("TWO.FNT"), fs_font::font_file(lists));

    // The chooser shows its header on the first row and then the parent entry and
    // TWO.FNT in two columns of 14 cells, at the top-left of the display.
    const std::string script = std::string(END_SPLASH) + click_item(ITEM_LOAD) + "shot chooser.png\n" +
                               "click left 160 439\n" + "shot loaded.png\n" + "key x\n";
    const auto r = ts::run_korva(dir, script);
    ASSERT_EQ(r.exit_status, 0) << r.stderr_text;

    ts::Image loaded;
    ASSERT_TRUE(ts::read_png(dir.file("loaded.png"), loaded));
    // Two symbols: sWap is offered now, its hot key drawn in light green.
    bool swap_enabled = false;
    for (int y = 424; y <= 458; ++y)
        for (int x = 548; x <= 637; ++x) swap_enabled |= loaded.at(x, y) == 10;
    EXPECT_TRUE(swap_enabled);
}

TEST(MouseSession, ErrorBoxGoesAwayOnAClick) {
    ts::TempDir dir;
    const std::string script = std::string(END_SPLASH) + click_item(ITEM_SAVE) +
                               "type MY FONT\nkey Enter\n"    // a space is refused
                               "shot error.png\n"
                               "click left 10 300\n"
                               "shot after.png\n" + click_item(ITEM_EXIT);
    const auto r = ts::run_korva(dir, script);
    ASSERT_EQ(r.exit_status, 0) << r.stderr_text;

    EXPECT_TRUE(ts::matches_golden(dir.file("error.png"), "mouse_save_name_refused")) << "the report shows a red box";
    EXPECT_TRUE(ts::matches_golden(dir.file("after.png"), "main_no_font")) << "the click closed it";
}

}  // namespace
