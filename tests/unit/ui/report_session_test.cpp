// The real program reporting a failed start-up allocation: the red box it shows is
// the box of the shipped record, titled with the line character, "Error" and the
// record's index, and one key ends it.
#include "dialogs_fixture.h"
#include "platform/wk_internal.h"
#include "support/test_support.h"
#include "ui/dialogs.h"
#include "ui/dialogs_internal.h"
#include "ui/report.h"

namespace {

TEST_F(DialogTest, StartupMemoryReportShowsTheShippedRecordInARedBox) {
    ts::TempDir dir;
    const std::string shot = dir.file("box.png").string();
    const ts::RunResult run = ts::run_korva(dir, "idle 300\nshot " + shot + "\nkey Enter\n", {}, {"KORVA_FAIL=memory"});
    EXPECT_NE(run.exit_status, 3) << run.stderr_text;   // the box took the one key
    ts::Image image;
    ASSERT_TRUE(ts::read_png(shot, image));

    const auto bytes = ts::read_bytes(KORVA_SOURCE_DIR "/data/KORVA.ERR");
    std::string text;
    const int index = find_message_record(std::string(bytes.begin(), bytes.end()), "a2501:345", text);
    ASSERT_GT(index, 0);
    const std::string title = "\xC4" "Error" "\xC4" + std::to_string(index) + "\xC4";
    wk::Window* w = open_message_box(BOX_ERROR, title.c_str(), (" " + text + " ").c_str(), nullptr, 0);
    ASSERT_NE(w, nullptr);
    wk::show(w);
    int row = 0, col = 0;
    wk::get_position(w, row, col);
    int differing = 0;
    for (int y = row * 16; y < (row + wk::window_height(w)) * 16; ++y)
        for (int x = col * 8; x < (col + wk::window_width(w)) * 8; ++x)
            differing += image.at(x, 479 - y) != cell_pixel(0, 0, x, y);
    EXPECT_EQ(differing, 0);
    wk::close(w);
}

}  // namespace
