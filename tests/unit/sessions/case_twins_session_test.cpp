// Names matched without regard to case never land in a case twin: the file picked in
// the chooser, loaded from the command line or typed exactly is the file saved, and a
// name that fits two files differing only in case is refused with a message.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/test_support.h"
#include "unit/sessions/font_session_files.h"
#include "unit/sessions/session_screens.h"

namespace fs = std::filesystem;

namespace {

using fs_font::List;

constexpr const char* END_SPLASH = "idle 200\n";
// Delete symbol 0, save under the offered name, leave.
constexpr const char* DELETE_SAVE_EXIT = "key d\nkey Enter\nkey s\nkey Enter\nkey x\n";

// The font the user means, and its twin: different symbols, so a save shows where it went.
const std::vector<std::uint8_t> MEANT = fs_font::font_file(fs_font::seven_symbols());
const std::vector<std::uint8_t> TWIN = fs_font::font_file({{2, 2, 10, 10, 0xFF, 0xFF}});

struct TwinCase {
    const char* name;
    const char* meant;            // relative to the session folder
    const char* twin;
    std::vector<std::string> args;
    const char* to_the_font;      // keys from the end of the splash to the loaded font
};

class CaseTwinSession : public ::testing::TestWithParam<TwinCase> {};

TEST_P(CaseTwinSession, SavesIntoThePickedFileAndLeavesItsTwin) {
    const TwinCase& c = GetParam();
    ts::TempDir dir;
    for (const char* file : {c.meant, c.twin}) fs::create_directories(dir.file(file).parent_path());
    ts::write_bytes(dir.file(c.meant), MEANT);
    ts::write_bytes(dir.file(c.twin), TWIN);
    const auto r = ts::run_korva(dir, std::string(END_SPLASH) + c.to_the_font + DELETE_SAVE_EXIT, c.args);
    ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
    EXPECT_EQ(ts::read_bytes(dir.file(c.twin)), TWIN) << "the twin was replaced";
    const auto saved = ts::read_bytes(dir.file(c.meant));
    EXPECT_EQ(fs_font::file_symbol_count(saved), 6) << "the picked file did not get the save";
    for (const auto& entry : fs::recursive_directory_iterator(dir.path))
        EXPECT_TRUE(entry.is_directory() || entry.path().extension() != ".FNT" ||
                    entry.path() == dir.file(c.meant) || entry.path() == dir.file(c.twin))
            << "a third font appeared: " << entry.path();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CaseTwinSession,
    ::testing::Values(
        // The chooser lists FOO.FNT before foo.fnt; Right moves to foo.fnt.
        TwinCase{"PickedInTheChooser", "foo.fnt", "FOO.FNT", {}, "key l\nkey Right\nkey Enter\n"},
        // ..\ case\, then ..\ A\ a\, then ..\ foo.fnt.
        TwinCase{"PickedOneFolderUp", "case/a/foo.fnt", "case/A/FOO.FNT", {},
                 "key l\nkey Right\nkey Enter\nkey Right\nkey Right\nkey Enter\nkey Enter\n"},
        TwinCase{"GivenOnTheCommandLine", "cs/fonts/SYM.FNT", "cs/FONTS/SYM.FNT", {"cs/fonts/SYM.FNT"}, ""},
        TwinCase{"TwinGivenOnTheCommandLine", "cs/FONTS/SYM.FNT", "cs/fonts/SYM.FNT", {"cs/FONTS/SYM.FNT"}, ""},
        // A name in another case still finds the one file it fits.
        TwinCase{"OneFileInAnotherCase", "fonts/Sym.fnt", "fonts/other/SYM.FNT", {"FONTS/SYM"}, ""}),
    [](const auto& p) { return std::string(p.param.name); });

// A red box in the middle of the screen: the error reporter.
bool shows_an_error(const ts::Image& shot) {
    constexpr int RED = 4;
    return fs_screen::cell_background(shot, 14, 40) == RED;
}

TEST(CaseTwinAmbiguity, ATypedNameFittingTwinsIsRefusedAndTheExactOneSaves) {
    ts::TempDir dir;
    ts::write_bytes(dir.file("foo.fnt"), MEANT);
    ts::write_bytes(dir.file("FOO.FNT"), TWIN);
    // A new font: Foo fits both and saves nothing; the exact foo.fnt saves there once
    // its replacing is confirmed.
    const std::string script = std::string(END_SPLASH) + "key s\ntype Foo\nkey Enter\nshot refused.png\nkey Space\n"
                                                         "key s\ntype foo.fnt\nkey Enter\nkey Left\nkey Enter\nkey x\n";
    const auto r = ts::run_korva(dir, script);
    ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
    EXPECT_TRUE(shows_an_error(fs_screen::shot(dir, "refused.png")));
    EXPECT_EQ(ts::read_bytes(dir.file("FOO.FNT")), TWIN);
    EXPECT_EQ(ts::read_bytes(dir.file("foo.fnt")).size(), 256u) << "the empty font went to the exact name";
    EXPECT_FALSE(fs::exists(dir.file("Foo.FNT")));
}

TEST(CaseTwinAmbiguity, ACommandLineNameFittingTwinsLoadsNeither) {
    ts::TempDir dir;
    ts::write_bytes(dir.file("foo.fnt"), MEANT);
    ts::write_bytes(dir.file("FOO.FNT"), TWIN);
    // The offered name still fits both, so Save font refuses it too.
    const std::string script = std::string(END_SPLASH) + "shot refused.png\nkey Space\n"
                                                         "key s\nkey Enter\nshot again.png\nkey Space\nkey x\n";
    const auto r = ts::run_korva(dir, script, {"Foo"});
    ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
    EXPECT_TRUE(shows_an_error(fs_screen::shot(dir, "refused.png")));
    EXPECT_TRUE(shows_an_error(fs_screen::shot(dir, "again.png")));
    EXPECT_EQ(ts::read_bytes(dir.file("foo.fnt")), MEANT);
    EXPECT_EQ(ts::read_bytes(dir.file("FOO.FNT")), TWIN);
}

}  // namespace
