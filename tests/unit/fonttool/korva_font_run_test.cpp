// The real korva-font binary: exit codes, messages, and files written.
#include <gtest/gtest.h>

#include "tests/support/test_support.h"
#include "tests/unit/fonttool/tool_cases.h"
#include "tests/unit/fonttool/tool_fixture.h"

namespace {

// Runs the font tool as a separate process on small prepared files and checks its exit status, its
// two output streams and the files it writes. The fixture gives each test a fresh folder with a
// good font, a damaged one, one that is refused outright and broken text inputs. Tables cover the
// messages, while other tests chain commands so that one command's output is the next one's input.
// In the Hershey text here, glyph 502 counts 5 pairs and breaks its line after the third, and
// glyph 3 has only its margins.
constexpr const char* FIXTURE_JHF = "  501  6JZRFRT RRYQZ\n  502  5KYNBPD\nRGTK\n    3  1JZ\n";

class RunTest : public ::testing::Test {
protected:
    ts::TempDir dir;

    void SetUp() override {
        ts::write_bytes(dir.file("GOOD.FNT"), tt::three_symbols());
        tt::Bytes bad = tt::three_symbols();
        // The font stays readable with this entry changed: check reports it with status 1, and
        // diff still compares it and shows 16 -> 12.
        bad[264] = 12;   // symbol 1's width entry
        ts::write_bytes(dir.file("BAD.FNT"), bad);
        tt::Bytes refused = tt::three_symbols();
        // With the flags cleared the file no longer counts as a stroke font, so dump and
        // to-hershey end with status 2 where check ends with 1.
        refused[hdr::FLAGS] = 0;
        ts::write_bytes(dir.file("REFUSED.FNT"), refused);
        ts::write_text(dir.file("fixture.jhf"), FIXTURE_JHF);
        ts::write_text(dir.file("bad.jhf"), "  501  xJZ\n");
        ts::write_text(dir.file("broken.txt"), "korva-font-text 1\nfirst_code 1000\n");
    }
    ts::RunResult run(const std::vector<std::string>& args) {
        return ts::run_program(dir, KORVA_FONT_BINARY, args);
    }
    std::string text_of(const std::string& name) { return ts::read_text(dir.file(name)); }
};

TEST_F(RunTest, ExitCodesAndMessages) {
    // Status 1 means that check or diff did its work and found something; 2 means that the command
    // could not be carried out. With --quiet the status still tells of the damaged font.
    const tt::OutputCase cases[] = {
        {{"--version"}, 0, "korva-font ", ""},
        {{"--help"}, 0, "korva-font from-hershey", ""},
        {{"render", "--help"}, 0, "usage: korva-font render", ""},
        {{}, 2, "", "usage: korva-font"},
        {{"frobnicate"}, 2, "", "unknown command \"frobnicate\""},
        {{"check"}, 2, "", "korva-font check: no file given"},
        {{"check", "--loud", "GOOD.FNT"}, 2, "", "unknown option --loud"},
        {{"check", "MISSING.FNT"}, 2, "", "MISSING.FNT: cannot be found"},
        {{"check", "GOOD.FNT"}, 0, "", ""},
        {{"check", "GOOD.FNT", "BAD.FNT"}, 1, "", "BAD.FNT: byte 264: symbol 1 (code 2): width entry 12"},
        {{"check", "--quiet", "BAD.FNT"}, 1, "", ""},
        {{"check", "REFUSED.FNT"}, 1, "", "REFUSED.FNT: byte 74: refused: not a stroke font"},
        {{"dump", "REFUSED.FNT"}, 2, "", "refused"},
        {{"dump", "GOOD.FNT"}, 0, "symbol 2 code 3 width 16 at 18", ""},
        {{"build", "broken.txt", "-o", "X.FNT"}, 2, "", "broken.txt:2:12: first_code must be a number"},
        {{"build", "broken.txt"}, 2, "", "-o FILE"},
        {{"diff", "GOOD.FNT", "GOOD.FNT"}, 0, "", ""},
        {{"diff", "GOOD.FNT", "BAD.FNT"}, 1, "symbol 1 code 2: width 16 -> 12", ""},
        {{"diff", "GOOD.FNT"}, 2, "", "give two font files"},
        {{"render", "GOOD.FNT", "-o", "S.GIF"}, 2, "", "must end in .png or .svg"},
        {{"render", "GOOD.FNT", "-o", "S.PNG", "--cell", "0"}, 2, "", "--cell takes a number from 1 to 64"},
        {{"from-hershey", "bad.jhf", "-o", "H.FNT"}, 2, "", "bad.jhf:1:6: expected a count"},
        {{"from-hershey", "fixture.jhf", "-o", "H.FNT", "--grid", "4by16"}, 2, "", "--grid takes WxH"},
        {{"from-hershey", "fixture.jhf", "-o", "H.FNT", "--grid", "4x16"},
         0,
         "",
         "3 glyphs as 3 symbols from code 32 on a 4 x 16 grid, 4 point(s) moved and 0 merged by the rescale\n"},
        {{"to-hershey", "REFUSED.FNT", "-o", "R.jhf"}, 2, "", "refused"},
    };
    tt::expect_output_cases([this](const auto& args) { return run(args); }, std::span(cases));
}

// Arguments and names quoted in messages reach the terminal with their control
// characters named, never raw; and "--" ends the options of every command.
TEST_F(RunTest, MessagesNameControlCharactersAndDoubleDashEndsTheOptions) {
    // Byte 9B alone is not valid UTF-8 and is shown as \x9B, while C2 9B encodes U+009B and is
    // named so; C3 A9 is a printable letter and passes unchanged.
    const tt::OutputCase cases[] = {
        {{"frob\x1b[2J"}, 2, "", "unknown command \"frobU+001B[2J\""},
        {{"check", "--x\x1b]0;t\x07"}, 2, "", "unknown option --xU+001B]0;tU+0007"},
        {{"check", "A\x1b\xC2\x9b\x7f.FNT"}, 2, "", "AU+001BU+009BU+007F.FNT: cannot be found"},
        {{"check", "\x9b\xC3\xA9.FNT"}, 2, "", "\\x9B\xC3\xA9.FNT: cannot be found"},
        {{"check", "--", "--loud"}, 2, "", "--loud: cannot be found"},
        {{"check", "--quiet", "--", "BAD.FNT"}, 1, "", ""},
        {{"dump", "--", "--help"}, 2, "", "--help: cannot be found"},
        {{"diff", "GOOD.FNT", "--", "-o"}, 2, "", "-o: cannot be found"},
        {{"render", "GOOD.FNT", "-o", "S.PNG", "--", "--cell"}, 2, "", "give"},
    };
    tt::expect_output_cases(
        [this](const auto& args) {
            const ts::RunResult r = run(args);
            // The unsigned type matters: where char is signed, the bytes of a UTF-8 letter would
            // be negative and fail the test against 0x20.
            for (const unsigned char c : r.stderr_text)
                EXPECT_TRUE(c == '\n' || (c >= 0x20 && c != 0x7F)) << tt::command_line(args) << ": byte " << int(c);
            // Both bytes of an encoded U+009B pass the loop above, so the pair is looked for on
            // its own.
            EXPECT_EQ(r.stderr_text.find("\xC2\x9B"), std::string::npos) << tt::command_line(args);
            return r;
        },
        std::span(cases));
}

TEST_F(RunTest, DumpAndBuildGiveTheFileBack) {
    ASSERT_EQ(run({"dump", "GOOD.FNT", "-o", "good.txt"}).exit_status, 0);
    ASSERT_EQ(run({"build", "good.txt", "-o", "AGAIN.FNT"}).exit_status, 0);
    // Equal bytes mean that the text form keeps everything this font holds.
    EXPECT_EQ(ts::read_bytes(dir.file("AGAIN.FNT")), tt::three_symbols());
}

TEST_F(RunTest, HersheyThereAndBack) {
    const ts::RunResult from = run({"from-hershey", "fixture.jhf", "-o", "H.FNT"});
    ASSERT_EQ(from.exit_status, 0) << from.stderr_text;
    EXPECT_EQ(from.stderr_text, "H.FNT: 3 glyphs as 3 symbols from code 32 on a 8 x 32 grid, every point in place\n");
    EXPECT_EQ(run({"check", "H.FNT"}).exit_status, 0);
    ASSERT_EQ(run({"to-hershey", "H.FNT", "-o", "back.jhf"}).exit_status, 0);
    // Glyph 502 comes back on one line, so the result differs from the fixture's text. The numbers
    // 501, 502 and 3 survive although the symbols sit at codes 32 to 34.
    EXPECT_EQ(text_of("back.jhf"), "  501  6JZRFRT RRYQZ\n  502  5KYNBPDRGTK\n    3  1JZ\n");
}

TEST_F(RunTest, RenderWritesASheetOrText) {
    ASSERT_EQ(run({"render", "GOOD.FNT", "-o", "sheet.png", "--cell", "2"}).exit_status, 0);
    ts::Image sheet;
    ASSERT_TRUE(ts::read_png(dir.file("sheet.png"), sheet));
    EXPECT_EQ(sheet.width, 3 * 72);   // three boxes of 56 + 16 pixels
    EXPECT_EQ(sheet.height, 16 + 4 + 33 + 16);
    // The text consists of codes 1 and 2, which are symbols 0 and 1 of this font.
    ASSERT_EQ(run({"render", "GOOD.FNT", "-o", "text.png", "--cell", "2", "--text", "\x01\x02", "--monospace"}).exit_status,
              0);
    ts::Image text;
    ASSERT_TRUE(ts::read_png(dir.file("text.png"), text));
    EXPECT_EQ(text.width, 16 + 2 * 32 + 1);
    // At 2 pixels a unit, point 1,2 is 2 pixels across and 4 along y. That gives column 8 + 2 =
    // 10, and 8 + 32 - 4 = 36, turned over to height - 37.
    EXPECT_EQ(text.at(8 + 2, text.height - 1 - (8 + 32 - 2 * 2)), 15);   // point 1,2 of symbol 0
    ASSERT_EQ(run({"render", "GOOD.FNT", "-o", "sheet.svg"}).exit_status, 0);
    EXPECT_NE(text_of("sheet.svg").find("<polyline"), std::string::npos);
}

}  // namespace
