// Whole sessions on a font: swap, copy, delete and paste chosen on the table, saved,
// reloaded through Load font and saved again.
#include <gtest/gtest.h>

#include <string>

#include "support/test_support.h"
#include "unit/sessions/font_session_files.h"

namespace {

using fs_font::List;
using fs_font::named;

constexpr const char* END_SPLASH = "idle 200\n";
// Enter takes the offered file name. The save must come before x: over unsaved changes eXit asks a
// question, and these keys hold no answer to it.
constexpr const char* SAVE_AND_EXIT = "key s\nkey Enter\nkey x\n";

TEST(FontSession, SwapExchangesTheTwoOffsetEntriesInTheSavedFile) {
    ts::TempDir dir;
    const auto original = fs_font::font_file(fs_font::seven_symbols());
    ts::write_bytes(dir.file("SEVEN.FNT"), original);

    // The cursor starts on symbol 0; three columns.
    const std::string script = std::string(END_SPLASH) +
                               "key w\nkey Right\nkey Right\nkey Enter\n"   // source 2
                               "key Up\nkey Enter\n" +                       // destination 5
                               SAVE_AND_EXIT;
    const auto r = ts::run_korva(dir, script, {"SEVEN.FNT"});
    ASSERT_EQ(r.exit_status, 0) << r.stderr_text;

    auto expected = named(original, "SEVEN.FNT");
    // The offset table starts at byte 256 with two bytes per symbol, low byte first, so symbol 2
    // is at 260 and symbol 5 at 266. Each list is 18 bytes long, so the offsets 36 and 90 change
    // places while the lists themselves stay where they were.
    std::swap(expected[256 + 4], expected[256 + 10]);
    std::swap(expected[256 + 5], expected[256 + 11]);
    EXPECT_EQ(ts::read_bytes(dir.file("SEVEN.FNT")), expected);
}

TEST(FontSession, RearrangedFontSurvivesSaveAndReload) {
    ts::TempDir dir;
    const auto lists = fs_font::seven_symbols();
    ts::write_bytes(dir.file("SEVEN.FNT"), fs_font::font_file(lists));

    const std::string edits = std::string(END_SPLASH) +
                              "key w\nkey Right\nkey Right\nkey Enter\nkey Up\nkey Enter\n"  // swap 2, 5
                              "key c\nkey PgDn\nkey Home\nkey Enter\nkey Up\nkey Up\nkey Enter\n"  // copy 0 onto 6
                              "key d\nkey PgDn\nkey Right\nkey Enter\n"  // delete 1
                              "key p\nkey Up\nkey Left\nkey Enter\n" +   // paste it before 3
                              SAVE_AND_EXIT;
    auto r = ts::run_korva(dir, edits, {"SEVEN.FNT"});
    ASSERT_EQ(r.exit_status, 0) << "saved, so eXit asks nothing: " << r.stderr_text;

    // Original indices after each step: swap gives 0 1 5 3 4 2 6, copy 0 1 5 3 4 2 0, delete 0 5 3
    // 4 2 0, and paste 0 5 3 1 4 2 0.
    const std::vector<List> expected{lists[0], lists[5], lists[3], lists[1],
                                     lists[4], lists[2], lists[0]};
    const auto saved = ts::read_bytes(dir.file("SEVEN.FNT"));
    EXPECT_EQ(fs_font::file_symbol_count(saved), 7);
    // The lists are read through the offset table, so this checks their order and not where they
    // lie in the file.
    EXPECT_EQ(fs_font::file_lists(saved), expected);

    // Load font through the chooser (its cursor starts on the only file), save again.
    const std::string reload = std::string(END_SPLASH) + "key l\nkey Enter\n" + SAVE_AND_EXIT;
    // No font is named on the command line, so the edited file can only come in through the
    // chooser.
    r = ts::run_korva(dir, reload);
    ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
    const auto reloaded = ts::read_bytes(dir.file("SEVEN.FNT"));
    EXPECT_EQ(reloaded, named(fs_font::font_file(expected), "SEVEN.FNT"))
        << "loading lays the lists out in index order";

    // This run loads what the previous one saved, so any byte that changes with each load and save
    // shows up here.
    r = ts::run_korva(dir, reload);
    ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
    EXPECT_EQ(ts::read_bytes(dir.file("SEVEN.FNT")), reloaded) << "a second round trip is exact";
}

}  // namespace
