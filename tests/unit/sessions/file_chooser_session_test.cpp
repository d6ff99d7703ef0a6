// The file chooser inside the running program: Load font lists the working
// directory, enters a subdirectory, loads from it, and starts there next time.
#include <gtest/gtest.h>

#include <filesystem>

#include "unit/sessions/font_session_files.h"
#include "unit/sessions/session_screens.h"
#include "support/test_support.h"

namespace {

using fs_screen::cell_background;

TEST(FileChooserSession, LoadsFromASubdirectoryAndStartsThereNextTime) {
    ts::TempDir dir;
    const auto font = fs_font::font_file({{2, 2, 10, 10, 0xFF, 0xFF}});
    ts::write_bytes(dir.file("A.FNT"), font);
    ts::write_bytes(dir.file("B.FNT"), font);
    std::filesystem::create_directory(dir.file("OLD"));
    ts::write_bytes(dir.file("OLD/X.FNT"), font);

    const std::string script =
        "idle 200\n"
        "key L\nshot top.png\n"           // ..\ OLD\ A.FNT B.FNT, on A.FNT
        "key Left\nkey Enter\nshot old.png\n"   // ..\ X.FNT, on X.FNT
        "key Enter\n"                      // loads OLD/X.FNT
        "key L\nshot again.png\n"          // back in OLD
        "key Esc\nkey x\n";
    const auto r = ts::run_korva(dir, script);
    ASSERT_EQ(r.exit_status, 0) << r.stderr_text;

    ts::Image top, old, again;
    ASSERT_TRUE(ts::read_png(dir.file("top.png"), top));
    ASSERT_TRUE(ts::read_png(dir.file("old.png"), old));
    ASSERT_TRUE(ts::read_png(dir.file("again.png"), again));
    constexpr int RED = 4, BLACK = 0;
    // Items start at row 2, column 1, 14 cells apart; the cursor's item is on red.
    EXPECT_EQ(cell_background(top, 2, 29), RED);
    EXPECT_EQ(cell_background(top, 2, 15), BLACK);
    EXPECT_EQ(cell_background(old, 2, 15), RED);
    EXPECT_EQ(cell_background(old, 2, 29), BLACK);
    EXPECT_EQ(cell_background(again, 2, 15), RED);
    EXPECT_EQ(cell_background(again, 2, 29), BLACK);
}

}  // namespace
