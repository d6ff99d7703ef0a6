// The real korva-font binary's SVG font commands: exit codes, messages, and an output
// written whole or not at all.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/test_support.h"
#include "tests/unit/fonttool/tool_cases.h"
#include "tests/unit/fonttool/tool_fixture.h"

namespace {

// The coordinates of the two glyphs that are kept are multiples of 300, so one grid step can stand
// for 300 units and A becomes 0 0, 1 2, 2 0. The last two glyphs are there to be left out: "ff" is
// two characters, and the second A repeats a code already taken.
constexpr const char* FONT_SVG =
    "<svg><defs><font horiz-adv-x=\"300\"><font-face units-per-em=\"900\"/>"
    "<glyph unicode=\"A\" horiz-adv-x=\"600\" d=\"M 0 0 L 300 600 L 600 0\"/>"
    "<glyph unicode=\"&#xE9;\" glyph-name=\"eacute\" d=\"M 0 0 L 0 300\"/>"
    "<glyph unicode=\"ff\" glyph-name=\"f_f\" d=\"M 0 0 L 150 150\"/>"
    "<glyph unicode=\"A\" glyph-name=\"A.alt\"/></font></defs></svg>";

// Glyphs that need more than a font holds: a long zigzag each.
std::string oversize_svg() {
    // One move and 199 lines give a glyph 200 points.
    std::string d = "M 0 0";
    for (int i = 1; i < 200; ++i) d += " L " + std::to_string(i % 50) + " " + std::to_string(i % 7);
    std::string text = "<svg><font>";
    // The characters ! to ~ are codes 33 to 126, so 94 glyphs, the figures the refusal in
    // ExitCodesAndMessages must name. The quote, the ampersand and the less-than sign are escaped
    // because raw they would end or break the attribute.
    for (char c = '!'; c <= '~'; ++c)
        text += std::string("<glyph unicode=\"") + (c == '"' ? "&quot;" : c == '&' ? "&amp;" : c == '<' ? "&lt;" : std::string(1, c)) +
                "\" d=\"" + d + "\"/>";
    return text + "</font></svg>";
}

class SvgRunTest : public ::testing::Test {
protected:
    ts::TempDir dir;
    void SetUp() override {
        ts::write_text(dir.file("f.svg"), FONT_SVG);
        ts::write_text(dir.file("big.svg"), oversize_svg());
        ts::write_text(dir.file("broken.svg"), "<svg><font>\n<glyph d='M 0 0 L'/></font></svg>");
        ts::write_bytes(dir.file("GOOD.FNT"), tt::three_symbols());
    }
    ts::RunResult run(const std::vector<std::string>& args) { return ts::run_program(dir, KORVA_FONT_BINARY, args); }
    bool exists(const std::string& name) { return std::filesystem::exists(dir.file(name)); }
    std::string text_of(const std::string& name) { return ts::read_text(dir.file(name)); }
};

TEST_F(SvgRunTest, ExitCodesAndMessages) {
    const tt::OutputCase cases[] = {
        {{"--help"}, 0, "korva-font from-svgfont", ""},
        {{"from-svgfont", "--help"}, 0, "usage: korva-font from-svgfont", ""},
        {{"to-svgfont", "--help"}, 0, "usage: korva-font to-svgfont", ""},
        {{"from-svgfont", "f.svg"}, 2, "", "give one .svg file and -o FONT.FNT"},
        {{"from-svgfont", "f.svg", "-o", "F.FNT", "--grid", "big"}, 2, "", "--grid takes WxH"},
        {{"from-svgfont", "f.svg", "-o", "F.FNT", "--range", "300-400"}, 2, "", "--range takes FIRST-LAST"},
        {{"from-svgfont", "f.svg", "-o", "F.FNT", "--encoding", "utf8"}, 2, "", "--encoding takes cp437 or latin1"},
        {{"from-svgfont", "missing.svg", "-o", "F.FNT"}, 2, "", "missing.svg: cannot be found"},
        {{"from-svgfont", "broken.svg", "-o", "F.FNT"}, 2, "",
         "broken.svg:2:1: glyph \"\": byte 8 of the path data: a number is expected"},
        {{"from-svgfont", "big.svg", "-o", "F.FNT", "--encoding", "cp437"}, 2, "", "refused: 94 symbols from code 33 to 126 need"},
        {{"to-svgfont", "GOOD.FNT"}, 2, "", "give one font file and -o FILE.svg"},
        {{"to-svgfont", "GOOD.FNT", "-o", "g.svg", "--encoding", "koi8"}, 2, "", "--encoding takes cp437 or latin1"},
    };
    tt::expect_output_cases([this](const auto& args) { return run(args); }, std::span(cases));
    // The refused from-svgfont cases that name an output all name F.FNT, so one look after the
    // whole table covers them.
    EXPECT_FALSE(exists("F.FNT")) << "nothing is written when the input is refused";
}

TEST_F(SvgRunTest, ConvertsReportingWhatIsLeftOutAndComesBack) {
    const ts::RunResult r = run({"from-svgfont", "f.svg", "-o", "F.FNT"});
    ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
    // The whole of standard error is compared, so an extra note fails too. The default encoding
    // puts the e-acute at code 130, and a font holds a run of codes without gaps: 65 to 130 is 66
    // symbols for 2 glyphs.
    EXPECT_EQ(r.stderr_text,
              "f.svg: glyph \"f_f\" has no character: left out\n"
              "f.svg: glyph \"A.alt\" (U+0041) repeats code 65: left out\n"
              "F.FNT: 2 glyphs as 66 symbols from code 65 on a 2 x 4 grid, every point in place\n");
    EXPECT_EQ(run({"check", "F.FNT"}).exit_status, 0);
    ASSERT_EQ(run({"to-svgfont", "F.FNT", "-o", "back.svg"}).exit_status, 0);
    const std::string back = text_of("back.svg");
    EXPECT_NE(back.find("<font id=\"F\""), std::string::npos) << back;
    EXPECT_NE(back.find("units-per-em=\"3.023\""), std::string::npos) << back;
    EXPECT_NE(back.find("<glyph unicode=\"A\" glyph-name=\"uni0041\" horiz-adv-x=\"2\" d=\"M 0 0 L 1 2 L 2 0\"/>"),
              std::string::npos)
        << back;
    // This glyph has no advance of its own and takes the font's 300, which is 1 grid step. Its
    // name eacute is not kept: the writer names glyphs by code point.
    EXPECT_NE(back.find("<glyph unicode=\"&#xE9;\" glyph-name=\"uni00E9\" horiz-adv-x=\"1\" d=\"M 0 0 L 0 1\"/>"),
              std::string::npos)
        << back;

    const ts::RunResult latin = run({"from-svgfont", "f.svg", "-o", "L.FNT", "--encoding", "latin1"});
    ASSERT_EQ(latin.exit_status, 0) << latin.stderr_text;
    // In latin1 the e-acute is code 233, so the run is 65 to 233, or 169 symbols.
    EXPECT_NE(latin.stderr_text.find("as 169 symbols from code 65"), std::string::npos) << latin.stderr_text;
    const ts::RunResult range = run({"from-svgfont", "f.svg", "-o", "R.FNT", "--range", "65-65"});
    EXPECT_NE(range.stderr_text.find("glyph \"eacute\" (U+00E9) has code 130, outside --range: left out"),
              std::string::npos)
        << range.stderr_text;
    EXPECT_NE(range.stderr_text.find("1 glyphs as 1 symbols"), std::string::npos) << range.stderr_text;
}

TEST_F(SvgRunTest, AFontThatDoesNotFitConvertsWithTheRangeNamed) {
    const ts::RunResult r = run({"from-svgfont", "big.svg", "-o", "B.FNT", "--encoding", "cp437"});
    ASSERT_EQ(r.exit_status, 2);
    const std::size_t at = r.stderr_text.find("--range ");
    ASSERT_NE(at, std::string::npos) << r.stderr_text;
    // Takes the word after "--range ", which is 8 characters long. If no space follows, the length
    // wraps round to a huge count and substr stops at the end of the text.
    const std::string range = r.stderr_text.substr(at + 8, r.stderr_text.find(' ', at + 8) - at - 8);
    // Must come before the next run, which writes the same name.
    EXPECT_FALSE(exists("B.FNT"));
    // No --encoding is needed here: the characters ! to ~ have the same codes in cp437 and latin1,
    // so the suggested range means the same symbols.
    const ts::RunResult part = run({"from-svgfont", "big.svg", "-o", "B.FNT", "--range", range});
    EXPECT_EQ(part.exit_status, 0) << part.stderr_text;
    EXPECT_EQ(run({"check", "B.FNT"}).exit_status, 0);
}

}  // namespace
