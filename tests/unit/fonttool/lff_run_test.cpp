// The real korva-font binary on LibreCAD fonts: exit codes, messages, files written.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/golden.h"
#include "tests/support/test_support.h"
#include "tests/unit/fonttool/tool_cases.h"

namespace {

constexpr const char* FIXTURE_LFF =
    "# Name: Fixture\n# LetterSpacing: 3\n# WordSpacing: 6\n\n"
    "[0041] A\n0,0;3,9;6,0\n1.5,3;4.5,3\n\n"
    "[0042] B\n0,0;0,9\n0,9;3,9;3,4.5,A-1;0,4.5\n\n"
    "[00c4] \xc3\x84\nC0041\n1.5,10.5;1.5,10.5\n\n"
    "[0043] C\n1,1;2\n";

// Glyphs from U+0021 on, each a dense zigzag: together past 32000 bytes.
std::string too_large() {
    std::string text;
    // Codes 0x21 to 0x7E make 94 glyphs. The "95 glyphs" expected below counts the space too,
    // which the import adds when a font has none.
    for (int c = 0x21; c < 0x7F; ++c) {
        char head[16];
        std::snprintf(head, sizeof head, "[%04x]\n", c);
        text += head;
        // Coordinates cycle through 0 to 6 across and 0 to 8 up, so they are whole numbers and a
        // small grid holds every point exactly. The last of the 200 points ends the line instead
        // of adding a separator.
        for (int i = 0; i < 200; ++i) text += std::to_string(i % 7) + "," + std::to_string(i % 9) + (i < 199 ? ";" : "\n");
        text += "\n";
    }
    return text;
}

// Each test gets a directory of its own with the three inputs written anew, so a font made by one
// test is not there for the next.
class LffRunTest : public ::testing::Test {
protected:
    ts::TempDir dir;
    void SetUp() override {
        ts::write_text(dir.file("fixture.lff"), FIXTURE_LFF);
        ts::write_text(dir.file("large.lff"), too_large());
        ts::write_text(dir.file("picture.lff"), "\x89PNG\r\n");
    }
    ts::RunResult run(const std::vector<std::string>& args) { return ts::run_program(dir, KORVA_FONT_BINARY, args); }
};

TEST_F(LffRunTest, ExitCodesAndMessages) {
    // A case holds one expected message, so the same from-lff command stands twice to check both
    // its warning and its summary. The 111 symbols run from the space at 32 to the accented A,
    // which is 142 in cp437: 142 - 32 + 1. With --range 65-66 that same 142 falls outside. The
    // large font is refused when cp437 is asked for, but is split into pages when no encoding is
    // given.
    const tt::ToolCase cases[] = {
        {{"from-lff", "fixture.lff"}, 2, "give one .lff file"},
        {{"from-lff", "fixture.lff", "-o", "F.FNT", "--range", "65"}, 2, "--range takes FIRST-LAST"},
        {{"from-lff", "fixture.lff", "-o", "F.FNT", "--encoding", "ebcdic"}, 2, "--encoding takes"},
        {{"from-lff", "missing.lff", "-o", "F.FNT"}, 2, "missing.lff"},
        {{"from-lff", "picture.lff", "-o", "F.FNT"}, 2, "picture.lff:1:1: no glyph line"},
        {{"from-lff", "fixture.lff", "-o", "F.FNT"}, 0, "fixture.lff:18:5: vertex \"2\" is not two numbers"},
        {{"from-lff", "fixture.lff", "-o", "F.FNT"}, 0, "F.FNT: 5 glyphs as 111 symbols from code 32"},
        {{"from-lff", "fixture.lff", "-o", "F.FNT", "--range", "65-66"}, 0, "has code 142, outside --range"},
        {{"from-lff", "large.lff", "-o", "L.FNT", "--encoding", "cp437"}, 2, "fits"},
        {{"from-lff", "large.lff", "-o", "S.FNT"}, 0, "S.FNT: 95 glyphs in 2 pages on a 6 x 16 grid, every point in place: wrote the set S/"},
        {{"to-lff", "F.FNT"}, 2, "give one font file"},
        {{"to-lff", "F.FNT", "-o", "f.lff", "--baseline", "x"}, 2, "--baseline takes a grid row"},
        {{"from-lff", "--help"}, 0, ""},
        {{"to-lff", "--help"}, 0, ""},
    };
    tt::expect_cases([this](const auto& args) { return run(args); }, std::span(cases));
    EXPECT_FALSE(std::filesystem::exists(dir.file("L.FNT"))) << "a refused font is not written";
}

TEST_F(LffRunTest, ThereAndBackOntoTheSameGrid) {
    ASSERT_EQ(run({"from-lff", "fixture.lff", "-o", "F.FNT"}).exit_status, 0);
    ASSERT_EQ(run({"check", "F.FNT"}).exit_status, 0);
    ASSERT_EQ(run({"to-lff", "F.FNT", "-o", "f.lff"}).exit_status, 0);
    const auto text = ts::read_bytes(dir.file("f.lff"));
    const std::string lff(text.begin(), text.end());
    EXPECT_NE(lff.find("# Korva:"), std::string::npos);
    EXPECT_NE(lff.find("\n[0041] A\n"), std::string::npos);
    // This run must come before the folder is made. The same command succeeds right after, so the
    // missing folder alone accounts for the exit code 2.
    ASSERT_EQ(ts::run_program(dir, KORVA_FONT_BINARY, {"from-lff", "f.lff", "-o", "back/F.FNT"}).exit_status, 2)
        << "no folder: nothing written";
    std::filesystem::create_directory(dir.file("back"));
    const ts::RunResult back = run({"from-lff", "f.lff", "-o", "back/F.FNT"});
    ASSERT_EQ(back.exit_status, 0) << back.stderr_text;
    EXPECT_NE(back.stderr_text.find("every point in place"), std::string::npos) << back.stderr_text;
    // diff compares the two font files themselves, so it also catches a change that the import's
    // own message does not report.
    EXPECT_EQ(run({"diff", "F.FNT", "back/F.FNT"}).exit_status, 0);
}

// LibreCAD's iso font has arcs on no common unit: its B, C, G, O, S and U come back
// round, not as steps of the units' grid (the sheet as korva-font render draws it).
TEST_F(LffRunTest, CurvesComeBackRound) {
    const std::filesystem::path iso = "/usr/share/librecad/fonts/iso.lff";
    if (!std::filesystem::exists(iso)) GTEST_SKIP() << iso << " is missing: install librecad-data";
    const ts::RunResult made = run({"from-lff", iso.string(), "-o", "ISO.FNT", "--encoding", "cp437"});
    ASSERT_EQ(made.exit_status, 0) << made.stderr_text;
    // With no common unit the points cannot all land on the grid, so the message gives a share of
    // the capital height where the fixture gets "every point in place".
    EXPECT_NE(made.stderr_text.find("% of the capital height)"), std::string::npos) << made.stderr_text;
    ASSERT_EQ(run({"render", "ISO.FNT", "-o", "iso.png", "--text", "BCGOSU 0369 bcgos", "--cell", "3"}).exit_status, 0);
    EXPECT_TRUE(ts::matches_golden(dir.file("iso.png"), "from_lff_iso_curves"));
}

}  // namespace
