// A save refused by the host shows the writer's record and the reason in one box: here
// a read-only font, which stays protected whoever runs the program, root included.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/golden.h"
#include "support/test_support.h"
#include "unit/sessions/font_session_files.h"

namespace {

TEST(SaveReasonSession, AReadOnlyFontIsRefusedSayingSo) {
    ts::TempDir dir;
    const auto font = fs_font::font_file(fs_font::seven_symbols());
    ts::write_bytes(dir.file("F.FNT"), font);
    std::filesystem::permissions(dir.file("F.FNT"), std::filesystem::perms(0444));
    // Delete a symbol, save over the offered name, then leave without saving.
    const auto r = ts::run_korva(dir,
                                 "idle 200\nkey d\nkey Enter\nkey s\nkey Enter\nshot refused.png\nkey Space\n"
                                 "key x\nkey Left\nkey Enter\n",
                                 {"F.FNT"});
    ASSERT_EQ(r.exit_status, 0) << "the font stayed modified, so eXit asked: " << r.stderr_text;
    EXPECT_TRUE(ts::matches_golden(dir.file("refused.png"), "save_read_only_error"));
    EXPECT_EQ(ts::read_bytes(dir.file("F.FNT")), font);
}

}  // namespace
