// --map gives Hershey glyphs characters: the map's lines, refused with their line and
// column, and a Hershey font becoming one font or a set by its characters.
#include <gtest/gtest.h>

#include <filesystem>

#include "fonttool/font_set_files.h"
#include "formats/hershey/hershey_map.h"
#include "tests/support/test_support.h"
#include "tests/unit/fonttool/tool_cases.h"

namespace {

namespace fs = std::filesystem;

// One text mixes a comment line, a blank line, leading spaces, a tab as separator, CRLF, a
// trailing comment and numbers out of order. The expected map lists them by glyph number, though
// 501 comes last in the text.
TEST(HersheyMap, LinesAreGlyphNumbersAndCodePoints) {
    GlyphMap map;
    TextError error;
    ASSERT_TRUE(read_glyph_map("# Cyrillic\n\n  2199 U+0410   # A\n2200\tU+0411\r\n501 U+0041\n", map, error))
        << error.message;
    EXPECT_EQ(map, (GlyphMap{{501, U'A'}, {2199, U'\u0410'}, {2200, U'\u0411'}}));

    struct Case {
        const char* text;
        int line, column;
        const char* message;
    };
    // Lines and columns count from 1, and blank lines count too. In "501 U+0041 x" the code fills
    // columns 5 to 10, so the stray x is at 12; a missing code is reported at column 1, where the
    // line's number starts.
    const Case refused[] = {
        {"501 U+0041\nA U+0042\n", 2, 1, "a glyph number from 0 to 99999 is expected"},
        {"501\n", 1, 1, "U+HHHH is expected after the glyph number"},
        {"501 0041\n", 1, 5, "U+HHHH is expected"},
        {"501 U+00G1\n", 1, 5, "U+HHHH is expected"},
        {"501 U+0041 x\n", 1, 12, "nothing but a comment may follow"},
        {"501 U+000A\n", 1, 5, "U+000A is no character a page holds"},
        {"501 U+D800\n", 1, 5, "U+D800 is no character a page holds"},
        {"501 U+110000\n", 1, 5, "U+110000 is no character a page holds"},
        {"501 U+0041\n\n 501 U+0042\n", 3, 2, "glyph 501 is mapped already, on line 1"},
        {"100000 U+0041\n", 1, 1, "a glyph number from 0 to 99999"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.text);
        TextError e;
        EXPECT_FALSE(read_glyph_map(c.text, map, e));
        EXPECT_EQ(e.line, c.line);
        EXPECT_EQ(e.column, c.column);
        EXPECT_NE(e.message.find(c.message), std::string::npos) << e.message;
    }
}

// Three glyphs: 501 and 502 in the map, 3 not.
constexpr const char* FIXTURE_JHF = "  501  6JZRFRT RRYQZ\n  502  5KYNBPD\nRGTK\n    3  1JZ\n";

class HersheyMapRunTest : public ::testing::Test {
protected:
    ts::TempDir dir;
    void SetUp() override {
        // latin.map puts both glyphs in one run, 65 and 66, which makes a single font.
        // cyrillic.map puts them at 0x41 and 0x411, too far apart for one page, which makes a set.
        // bad.map fails at its second line, column 5.
        ts::write_text(dir.file("f.jhf"), FIXTURE_JHF);
        ts::write_text(dir.file("latin.map"), "501 U+0041\n502 U+0042  # B\n");
        ts::write_text(dir.file("cyrillic.map"), "501 U+0041\n502 U+0411\n");
        ts::write_text(dir.file("bad.map"), "501 U+0041\n502 B\n");
    }
    ts::RunResult run(const std::vector<std::string>& args) { return ts::run_program(dir, KORVA_FONT_BINARY, args); }
};

TEST_F(HersheyMapRunTest, AMappedFontIsTakenByItsCharacters) {
    // The first two rows run the same command, each looking for another message in its output.
    const tt::ToolCase cases[] = {
        {{"from-hershey", "f.jhf", "-o", "L.FNT", "--map", "latin.map"}, 0, "f.jhf: glyph 3 is not in the map: left out"},
        {{"from-hershey", "f.jhf", "-o", "L.FNT", "--map", "latin.map"}, 0, "L.FNT: 2 glyphs as 2 symbols from code 65"},
        {{"from-hershey", "f.jhf", "-o", "C.FNT", "--map", "cyrillic.map"}, 0, "C.FNT: 2 glyphs in 2 pages on a"},
        {{"from-hershey", "f.jhf", "-o", "B.FNT", "--map", "bad.map"}, 2, "bad.map:2:5: U+HHHH is expected"},
        {{"from-hershey", "f.jhf", "-o", "B.FNT", "--map", "none.map"}, 2, "none.map: cannot be found"},
        {{"from-hershey", "f.jhf", "-o", "B.FNT", "--map", "latin.map", "--first-code", "40"}, 2,
         "--map gives the glyphs characters; --first-code numbers them"},
    };
    tt::expect_cases([this](const auto& args) { return run(args); }, std::span(cases));
    // All three refused commands name B.FNT, so a refusal that had already written its output
    // would show here.
    EXPECT_FALSE(fs::exists(dir.file("B.FNT")));
    FontSet set;
    ASSERT_TRUE(cli::load_font_set(dir.file("C").string(), set));
    ASSERT_EQ(set.pages.size(), 2u);
    EXPECT_EQ(find_character(set, U'A'), (GlyphPlace{0, 'A'}));
    // The low byte of U+0411 is 0x11, and the glyph is expected 0x80 above it, at 0x91 on the
    // second page; A keeps its own code on the first.
    EXPECT_EQ(find_character(set, U'\u0411'), (GlyphPlace{1, 0x91}));
    EXPECT_EQ(run({"check", "C/U0000.FNT", "C/U0400.FNT"}).exit_status, 0);
}

}  // namespace
