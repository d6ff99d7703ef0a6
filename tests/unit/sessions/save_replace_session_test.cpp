// Saving over a file other than the font's own asks first, in the Warning box with No
// as the default; the font's own file, loaded from or last saved to, is replaced
// without a question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_support.h"
#include "unit/sessions/font_session_files.h"

namespace {

constexpr const char* END_SPLASH = "idle 200\n";
constexpr const char* DELETE_FIRST = "key d\nkey Enter\n";
constexpr const char* ANSWER_YES = "key Left\nkey Enter\n";   // question boxes start on No

const std::vector<std::uint8_t> FONT = fs_font::font_file(fs_font::seven_symbols());
const std::vector<std::uint8_t> OTHER = fs_font::font_file({{2, 2, 10, 10, 0xFF, 0xFF}});

struct ReplaceCase {
    const char* name;
    std::vector<std::string> args;   // F.FNT, or a new font
    std::string steps;               // after the splash; the run must end with exit 0
    int other_symbols;               // in OTHER.FNT afterwards: 1 when it was kept
};

class SaveReplaceSession : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(SaveReplaceSession, AsksBeforeReplacingAnotherFile) {
    const ReplaceCase& c = GetParam();
    ts::TempDir dir;
    ts::write_bytes(dir.file("F.FNT"), FONT);
    ts::write_bytes(dir.file("OTHER.FNT"), OTHER);
    const auto r = ts::run_korva(dir, END_SPLASH + c.steps, c.args);
    ASSERT_EQ(r.exit_status, 0) << "a question was asked where none should be, or none where one should: "
                                << r.stderr_text;
    EXPECT_EQ(ts::read_bytes(dir.file("F.FNT")), FONT);
    const auto other = ts::read_bytes(dir.file("OTHER.FNT"));
    EXPECT_EQ(fs_font::file_symbol_count(other), c.other_symbols);
    if (c.other_symbols == 1) {
        EXPECT_EQ(other, OTHER);
    }
}

// "OTHER" overwrites the offered "F.FNT".
const std::string SAVE_AS_OTHER = std::string(DELETE_FIRST) + "key s\ntype OTHER\nkey Enter\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveReplaceSession,
    ::testing::Values(
        // No keeps the file and the changes: eXit then asks about them.
        ReplaceCase{"NoKeepsTheOtherFile", {"F.FNT"}, SAVE_AS_OTHER + "key Enter\nkey x\n" + ANSWER_YES, 1},
        ReplaceCase{"EscapeKeepsTheOtherFile", {"F.FNT"}, SAVE_AS_OTHER + "key Esc\nkey x\n" + ANSWER_YES, 1},
        // Yes saves there; the font is saved, so eXit asks nothing.
        ReplaceCase{"YesReplacesIt", {"F.FNT"}, SAVE_AS_OTHER + ANSWER_YES + "key x\n", 6},
        // Once saved to, the file is the font's own: the next save asks nothing.
        ReplaceCase{"TheFileLastSavedToIsTheFontsOwn", {"F.FNT"},
                    SAVE_AS_OTHER + ANSWER_YES + DELETE_FIRST + "key s\nkey Enter\nkey x\n", 5},
        // A name typed in another case is the same file, and still another font's.
        ReplaceCase{"ANameInAnotherCase", {"F.FNT"},
                    std::string(DELETE_FIRST) + "key s\ntype other\nkey Enter\n" + ANSWER_YES + "key x\n", 6},
        // A new font has no file of its own.
        ReplaceCase{"ANewFont", {}, "key s\ntype OTHER\nkey Enter\nkey Enter\nkey x\n", 1}),
    [](const auto& p) { return std::string(p.param.name); });

// A file named on the command line that could not be read is offered by the save
// prompt, but it is not the font's own: replacing it asks too.
TEST(SaveReplaceAfterFailedLoad, AFileThatWasNotReadIsAskedAbout) {
    ts::TempDir dir;
    const std::vector<std::uint8_t> junk = {'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't', '\n'};
    ts::write_bytes(dir.file("JUNK.FNT"), junk);
    // Past the splash and the load's report, Save under the offered name, No, eXit.
    const auto r = ts::run_korva(dir, std::string(END_SPLASH) + "key Enter\nkey s\nkey Enter\nkey Enter\nkey x\n",
                                 {"JUNK.FNT"});
    ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
    EXPECT_EQ(ts::read_bytes(dir.file("JUNK.FNT")), junk);
}

}  // namespace
