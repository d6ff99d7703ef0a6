// The real korva-font binary on shape fonts and QCad fonts, their commands made from
// their rows of FORMATS: a font goes out and back onto its own grid, a refusal names
// the shape and byte (with the line of a .shp), and the usage errors are the rows'.
#include <gtest/gtest.h>

#include <filesystem>

#include "fonttool/font_set_files.h"
#include "tests/support/test_support.h"
#include "tests/unit/fonttool/tool_cases.h"

namespace {

// Three glyphs from code 32 on the centred grid that keeps every point: 12 x 24.
constexpr const char* SMALL_JHF = "    1  9MWRMNV RRMVV RPSTS\n    2  3JZRFRT\n    3  5JZLFLTRTRF\n";
constexpr const char* BACK = "B.FNT: 3 glyphs as 3 symbols from code 32 on a 12 x 24 grid, every point in place";

class ShapeFontRunTest : public ::testing::Test {
protected:
    ts::TempDir dir;
    void SetUp() override {
        ts::write_text(dir.file("s.jhf"), SMALL_JHF);
        ASSERT_EQ(run({"from-hershey", "s.jhf", "-o", "S.FNT"}).exit_status, 0);
        // A header cut short, a command byte the format lacks, a byte no number.
        ts::write_text(dir.file("short.shx"), std::string("AutoCAD-86 shapes 1.0\r\n\x1a\x00\x01", 26));
        ts::write_text(dir.file("command.shp"), "*0,4,x\n9,2,0,0\n*65,3,A\n1,15,0\n");
        ts::write_text(dir.file("byte.shp"), "*0,4,x\n9,2,0,0\n*65,3,A\n1,0x10,7,0\n");
    }
    ts::RunResult run(const std::vector<std::string>& args) { return ts::run_program(dir, KORVA_FONT_BINARY, args); }
};

TEST_F(ShapeFontRunTest, EachFormatTakesTheFontOutAndBackOntoItsOwnGrid) {
    for (const std::string format : {"shp", "shx", "cxf"}) {
        const std::string file = "s." + format;
        ASSERT_EQ(run({"to-" + format, "S.FNT", "-o", file}).exit_status, 0) << format;
        const ts::RunResult back = run({"from-" + format, file, "-o", "B.FNT"});
        EXPECT_EQ(back.exit_status, 0) << format << back.stderr_text;
        EXPECT_NE(back.stderr_text.find(BACK), std::string::npos) << format << back.stderr_text;
    }
}

// Each writer sets the letters on the baseline the font records (Hershey's, 9 rows below
// the grid's centre of 12), or on --baseline ROW, and names it where from-* finds it; a
// code page other than the recorded one is refused unless forced.
TEST_F(ShapeFontRunTest, EachWriterTakesTheRecordedBaselineAndCodePage) {
    struct Case {
        std::vector<std::string> extra;
        int status;
        const char* named;   // in the file written, or on standard error
    };
    const Case cases[] = {
        {{}, 0, "baseline 3"},
        {{"--baseline", "12"}, 0, "baseline 12"},
        {{"--encoding", "latin1"}, 2, "S.FNT was made in cp437, not latin1"},
        {{"--encoding", "latin1", "--force-encoding"}, 0, "baseline 3"},
    };
    for (const std::string format : {"shp", "shx", "cxf"})
        for (const Case& c : cases) {
            std::vector<std::string> args{"to-" + format, "S.FNT", "-o", "w." + format};
            args.insert(args.end(), c.extra.begin(), c.extra.end());
            std::filesystem::remove(dir.file("w." + format));
            const ts::RunResult r = run(args);
            SCOPED_TRACE(format + " " + (c.extra.empty() ? "" : c.extra.front()));
            EXPECT_EQ(r.exit_status, c.status) << r.stderr_text;
            const std::string said = c.status == 0 ? ts::read_text(dir.file("w." + format)) : r.stderr_text;
            EXPECT_NE(said.find(c.named), std::string::npos) << said;
        }
}

// A Latin-1 font: é is code 0xE9 there, Θ in cp437. Its header names the page, so
// from-shx and from-shp read the numbers in it; --encoding then says the page of the
// font made, the characters staying.
constexpr const char* LATIN1_SVG = R"(<svg xmlns="http://www.w3.org/2000/svg"><defs>
<font horiz-adv-x="600"><font-face units-per-em="1000"/>
<glyph unicode="A" d="M 0 0 L 300 700 L 600 0"/>
<glyph unicode="&#xE9;" d="M 0 0 L 600 0 L 300 500 M 300 600 L 400 700"/>
</font></defs></svg>
)";

TEST_F(ShapeFontRunTest, ALatin1FontComesBackInItsCodePage) {
    ts::write_text(dir.file("l.svg"), LATIN1_SVG);
    ASSERT_EQ(run({"from-svgfont", "l.svg", "-o", "L.FNT", "--encoding", "latin1"}).exit_status, 0);
    FontSet original;
    ASSERT_TRUE(cli::load_font_set(dir.file("L.FNT").string(), original));
    ASSERT_EQ(find_character(original, U'é'), (GlyphPlace{0, 0xE9}));
    struct Case {
        std::vector<std::string> extra;
        Encoding page;
        int code;   // of é
    };
    const Case cases[] = {{{}, Encoding::latin1, 0xE9}, {{"--encoding", "cp437"}, Encoding::cp437, 0x82}};
    for (const std::string format : {"shp", "shx"}) {
        const std::string file = "l." + format;
        ASSERT_EQ(run({"to-" + format, "L.FNT", "-o", file}).exit_status, 0) << format;
        EXPECT_NE(ts::read_text(dir.file(file)).find("L (Korva grid "), std::string::npos);
        EXPECT_NE(ts::read_text(dir.file(file)).find(" encoding latin1)"), std::string::npos) << format;
        for (const Case& c : cases) {
            SCOPED_TRACE(format + " " + (c.extra.empty() ? "" : c.extra.back()));
            std::vector<std::string> args{"from-" + format, file, "-o", "B.FNT"};
            args.insert(args.end(), c.extra.begin(), c.extra.end());
            const ts::RunResult r = run(args);
            ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
            FontSet back;
            ASSERT_TRUE(cli::load_font_set(dir.file("B.FNT").string(), back));
            EXPECT_EQ(back.pages.front().characters.encoding, c.page);
            EXPECT_EQ(find_character(back, U'é'), (GlyphPlace{0, c.code}));
            EXPECT_EQ(find_character(back, U'A'), (GlyphPlace{0, 'A'}));
        }
    }
}

TEST_F(ShapeFontRunTest, ANameEditedElsewhereFindsTheGridAnew) {
    ASSERT_EQ(run({"to-shp", "S.FNT", "-o", "s.shp"}).exit_status, 0);
    std::string text = ts::read_text(dir.file("s.shp"));
    const std::size_t at = text.find("c21 left");
    ASSERT_NE(at, std::string::npos) << text;
    text.replace(at, 8, "c21 lft");
    ts::write_text(dir.file("edited.shp"), text);
    const tt::ToolCase cases[] = {
        {{"from-shp", "edited.shp", "-o", "E.FNT"}, 0, "edited.shp: a shape has no column in its name: the grid is found anew"},
        // Found anew about the Hershey baseline the font records: 21 units above it at most.
        {{"from-shp", "edited.shp", "-o", "E.FNT"}, 0, "E.FNT: 3 glyphs as 3 symbols from code 32 on a 9 x 42 grid"},
    };
    tt::expect_cases([&](const auto& args) { return run(args); }, cases);
}

TEST_F(ShapeFontRunTest, RefusalsAndUsageErrors) {
    const tt::ToolCase cases[] = {
        {{"from-shx", "short.shx", "-o", "F.FNT"}, 2, "short.shx: refused: byte 24: the file ends inside its header"},
        {{"from-shp", "command.shp", "-o", "F.FNT"}, 2,
         "command.shp:3: shape 65, byte 1 of its definition: byte 15 is no command of the format"},
        {{"from-shp", "byte.shp", "-o", "F.FNT"}, 2, "byte.shp:4:3: \"0x10\" is no byte from -128 to 255"},
        {{"from-shx", "short.shx"}, 2, "give one .shx file and -o FONT.FNT"},
        {{"from-cxf", "s.cxf", "-o", "F.FNT", "--glyphs", "1-2"}, 2, "--glyphs"},
        {{"to-shp", "S.FNT"}, 2, "give one font file and -o FILE.shp"},
        {{"to-shx", "S.FNT", "-o", "s.shx", "--baseline", "999"}, 2, "--baseline takes a grid row"},
        {{"to-cxf", "S.FNT", "-o", "s.cxf", "--encoding", "ebcdic"}, 2, "--encoding takes"},
    };
    tt::expect_cases([&](const auto& args) { return run(args); }, cases);
}

}  // namespace
