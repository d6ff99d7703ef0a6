// The commands that take a font taking a folder of pages: the writers write every
// character of every page once, in character order, with its page's strokes and the
// kerning within and across pages; check names the page of a finding; diff compares by
// character; a set whose pages hold one character twice is refused by every command.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>

#include "formats/hershey/hershey.h"
#include "formats/lff/lff.h"
#include "formats/svgfont/svg_font.h"
#include "tests/unit/fonttool/font_set_fixture.h"
#include "tests/unit/fonttool/tool_cases.h"

namespace {

using ft::P;
using tt::SetPage;

// Three pages of three blocks, each symbol one polyline of its own (the n-th of each
// page's ink starting in another column), with kerning
// within the first two pages and from the first to the second (and to a character no
// page holds, which no writer can name).
std::vector<SetPage> three_pages() {
    // A symbol's character is its page's base plus its code. The second page starts at 0x80 + 0x80
    // = U+0100 and the third at 0x380 + 0x90 = U+0410, so the set holds A to C, U+0100, U+0101,
    // U+0410 and U+0411. In the kerning lists both sides are codes; in the lists across pages only
    // the left side is a code and the right is already a character.
    return {
        {"U0000.FNT", 0, 'A', {{P(1, 4), P(3, 12)}, {P(2, 4), P(2, 12), P(6, 8)}, {P(7, 4), P(3, 8), P(7, 12)}},
         {{'A', 'B', -1}}, {{'A', 0x100, -0.5}, {'A', 0x500, -0.25}}},
        {"U0100.FNT", 0x80, 0x80, {{P(3, 4), P(5, 13)}, {P(4, 4), P(6, 9), P(8, 4)}}, {{0x80, 0x81, -0.75}}},
        {"U0400.FNT", 0x380, 0x90, {{P(2, 4), P(5, 12), P(8, 4)}, {P(7, 12), P(3, 12), P(3, 4), P(7, 4)}}},
    };
}

using Strokes = std::vector<std::vector<std::pair<double, double>>>;

// Six decimals on both sides let the tests compare coordinates with ==, which differences in the
// last bits of a product or of a number read from text would otherwise fail.
double kept(double v) { return std::round(v * 1e6) / 1e6; }

// Each character of the pages with its strokes as a writer places them: x from the
// ink's left edge, y from the baseline, in units of scale grid units.
std::map<char32_t, Strokes> expected_glyphs(const std::vector<SetPage>& pages, double scale) {
    std::map<char32_t, Strokes> out;
    for (const SetPage& p : pages)
        for (std::size_t i = 0; i < p.symbols.size(); ++i) {
            // Starts at the highest value a byte can hold, so the first point of the symbol
            // replaces it or equals it.
            int left = 255;
            // The left edge is the least x of all the points, not the first point's. C starts at
            // column 7 but reaches column 3, so at scale 1 its points become (4,0), (0,4), (4,8).
            for (const GridPoint q : p.symbols[i]) left = std::min(left, int{q.x});
            std::vector<std::pair<double, double>> line;
            for (const GridPoint q : p.symbols[i])
                line.emplace_back(kept((q.x - left) * scale), kept((q.y - tt::SET_BASELINE) * scale));
            out[p.base + static_cast<char32_t>(p.first_code) + static_cast<char32_t>(i)] = {line};
        }
    return out;
}

// The glyphs read back from a writer's output, each character's strokes.
struct Written {
    std::map<char32_t, Strokes> glyphs;
    // Counts glyphs whose character was already read. The map alone would hide them, since it
    // keeps one entry for a character.
    int repeated = 0;
    // A template because the two readers return line types of their own; it needs only vertices
    // with an x and a y.
    template <class Lines>
    void add(char32_t c, const Lines& lines) {
        Strokes s;
        for (const auto& line : lines) {
            s.emplace_back();
            for (const auto& v : line) s.back().emplace_back(kept(v.x), kept(v.y));
        }
        // emplace leaves the first glyph of a character in place and reports false for a later
        // one, which is what gets counted.
        if (!glyphs.emplace(c, std::move(s)).second) ++repeated;
    }
};

// A failed read is recorded without ending the test, since gtest's ASSERT macros cannot be used in
// a function that returns a value. The glyphs are returned even then.
Written lff_glyphs(const std::string& text) {
    LffFont font;
    LffNotes notes;
    TextError error;
    EXPECT_TRUE(read_lff(text, font, notes, error)) << error.message;
    Written out;
    for (const LffGlyph& g : font.glyphs) out.add(g.code, g.polylines);
    return out;
}

// Has the same signature as lff_glyphs, so that the table of cases can hold either as a plain
// function pointer.
Written svg_glyphs(const std::string& text) {
    StrokeSource source;
    TextError error;
    EXPECT_TRUE(read_svg_font(text, source, error)) << error.message;
    Written out;
    for (const StrokeGlyph& g : source.glyphs) out.add(g.code, g.strokes);
    return out;
}

// gtest builds a new fixture object for each test, so the folder "set" is written again every time
// and a test may add files beside it. Names given to run are relative to dir, where exists also
// looks.
class FontSetCommands : public ::testing::Test {
protected:
    ts::TempDir dir;
    void SetUp() override { tt::write_set(dir, "set", three_pages()); }
    ts::RunResult run(const std::vector<std::string>& args) { return ts::run_program(dir, KORVA_FONT_BINARY, args); }
    bool exists(const std::string& name) { return std::filesystem::exists(dir.file(name)); }
};

TEST_F(FontSetCommands, EveryCharacterOfEveryPageIsWrittenOnceWithItsPagesStrokes) {
    struct Case {
        const char* command;
        const char* output;
        Written (*read)(const std::string&);
        double scale;   // of a grid unit: LibreCAD's capitals are 9 high
    };
    // With capitals 10 grid units high the LFF scale is 9 / 10 = 0.9, so A's stroke from (1,4) to
    // (3,12) is expected as (0,0) to (1.8,7.2). The SVG font keeps grid units.
    const Case cases[] = {{"to-lff", "set.lff", lff_glyphs, 9 / tt::SET_CAPITAL_HEIGHT},
                          {"to-svgfont", "set.svg", svg_glyphs, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const ts::RunResult r = run({c.command, "set", "-o", c.output});
        ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
        // The pair with U+0500, which no page holds, is dropped without a message.
        EXPECT_EQ(r.stderr_text, "");
        const Written written = c.read(ts::read_text(dir.file(c.output)));
        EXPECT_EQ(written.repeated, 0);
        // Comparing whole maps fails on a missing or an extra character as well as on a wrong
        // stroke.
        EXPECT_EQ(written.glyphs, expected_glyphs(three_pages(), c.scale));
    }
}

TEST_F(FontSetCommands, KerningWithinAndAcrossPagesBecomesHkern) {
    ASSERT_EQ(run({"to-svgfont", "set", "-o", "set.svg"}).exit_status, 0);
    StrokeSource source;
    TextError error;
    ASSERT_TRUE(read_svg_font(ts::read_text(dir.file("set.svg")), source, error)) << error.message;
    // Codes have become characters here: 0x80 and 0x81 on the page of base 0x80 are U+0100 and
    // U+0101. The comparison of vectors also fixes the order of the pairs.
    const std::vector<KerningPair> expected = {{'A', 'B', -1}, {'A', 0x100, -0.5}, {0x100, 0x101, -0.75}};
    EXPECT_EQ(source.kerning, expected) << "page by page, within it and then across; none to U+0500, not written";
}

TEST_F(FontSetCommands, HersheyGlyphsComeInCharacterOrder) {
    ASSERT_EQ(run({"to-hershey", "set", "-o", "set.jhf"}).exit_status, 0);
    std::vector<HersheyGlyph> glyphs;
    TextError error;
    ASSERT_TRUE(read_hershey(ts::read_text(dir.file("set.jhf")), glyphs, error)) << error.message;
    // Each glyph's drawing from its first point (Hershey's y runs downward).
    std::vector<std::vector<std::pair<int, int>>> got, expected;
    // Only shapes are compared, each moved to start at (0,0), so where a glyph stands in its cell
    // is not tested. The first vertex is read inside the inner loop, so a glyph without vertices
    // gives an empty list.
    for (const HersheyGlyph& g : glyphs) {
        got.emplace_back();
        for (const HersheyVertex& v : g.vertices)
            got.back().emplace_back(v.x - g.vertices[0].x, v.y - g.vertices[0].y);
    }
    // The y difference is reversed to match: A, from (1,4) up to (3,12), is expected as (0,0),
    // (2,-8). The seven shapes all differ, so two glyphs in the wrong order would show.
    for (const SetPage& p : three_pages())   // pages and symbols in character order
        for (const ft::Words& symbol : p.symbols) {
            expected.emplace_back();
            for (const GridPoint q : symbol) expected.back().emplace_back(q.x - symbol[0].x, symbol[0].y - q.y);
        }
    EXPECT_EQ(got, expected);
}

TEST_F(FontSetCommands, WritersTakeWhatTheirFormatsName) {
    // The second page's only character is 0x1F580 + 0x80 = U+1F600.
    tt::write_set(dir, "far", std::vector<SetPage>{three_pages()[0], {"U1F600.FNT", 0x1F580, 0x80, {{P(1, 4), P(5, 9)}}}});
    // Two pages also stand alone outside a folder, to be given as single fonts: one of base 0x80,
    // which to-shp refuses, and one of base 0, which it writes.
    ts::write_bytes(dir.file("U0100.FNT"), tt::page_file(three_pages()[1]));
    ts::write_bytes(dir.file("U0000.FNT"), tt::page_file(three_pages()[0]));
    const tt::ToolCase cases[] = {
        {{"to-cxf", "set", "-o", "set.cxf"}, 0, ""},
        {{"to-cxf", "far", "-o", "far.cxf"}, 0, "far: U+1F600 is past what a QCad font names: left out"},
        {{"to-shp", "set", "-o", "set.shp"}, 2, "set: refused: a set of 3 pages needs the Unicode shape form"},
        {{"to-shx", "set", "-o", "set.shx"}, 2, "set: refused: a set of 3 pages needs the Unicode shape form"},
        {{"to-shp", "U0100.FNT", "-o", "page.shp"}, 2,
         "refused: its codes stand for the characters from U+0080, which need the Unicode shape form"},
        {{"to-shp", "U0000.FNT", "-o", "first.shp"}, 0, ""},
        {{"to-lff", "set", "-o", "coded.lff", "--encoding", "latin1"}, 2, "--encoding is for a font in a code page"},
    };
    tt::expect_cases([this](const auto& args) { return run(args); }, std::span(cases));
    // The last symbol of the third page: 0x380 + 0x91 = 0x411.
    EXPECT_NE(ts::read_text(dir.file("set.cxf")).find("\n[#0411]\n"), std::string::npos);
    EXPECT_EQ(ts::read_text(dir.file("far.cxf")).find("[#1F60"), std::string::npos);
    // A refused command must leave no output file behind.
    EXPECT_FALSE(exists("set.shp") || exists("set.shx") || exists("page.shp") || exists("coded.lff"));
}

TEST_F(FontSetCommands, CheckNamesThePageAndCharacterOfAFinding) {
    std::vector<SetPage> flawed = three_pages();
    // The second symbol of the page is code 0x81 = 129, and 0x80 + 0x81 = U+0101, as the finding
    // has to name it.
    flawed[1].symbols[1] = {P(2, 4), P(17, 9)};   // past the 16 x 16 grid
    tt::write_set(dir, "flawed", flawed);
    const ts::RunResult clean = run({"check", "set"});
    EXPECT_EQ(clean.exit_status, 0) << clean.stderr_text;
    EXPECT_EQ(clean.stderr_text, "");
    // A trailing slash on the folder must not change the path in the message.
    for (const char* folder : {"flawed", "flawed/"}) {
        const ts::RunResult r = run({"check", folder});
        EXPECT_EQ(r.exit_status, 1);
        // rfind from position 0 can match only at the start, so this tests the prefix of the
        // output.
        EXPECT_EQ(r.stderr_text.rfind("flawed/U0100.FNT: byte ", 0), 0u) << r.stderr_text;
        EXPECT_NE(r.stderr_text.find(": symbol 1 (code 129, U+0101): "), std::string::npos) << r.stderr_text;
        // One newline means one finding: the sound symbols and pages add nothing.
        EXPECT_EQ(std::count(r.stderr_text.begin(), r.stderr_text.end(), '\n'), 1) << r.stderr_text;
    }
}

TEST_F(FontSetCommands, DiffComparesByCharacter) {
    std::vector<SetPage> changed = three_pages();
    // The first point of U+0411 moves from column 7 to 8; everything else stays equal.
    changed[2].symbols[1][0] = P(8, 12);
    tt::write_set(dir, "changed", changed);
    ts::write_bytes(dir.file("U0000.FNT"), tt::page_file(three_pages()[0]));
    // A single page can be compared with a set. A, B and C are the same in both and go unlisted,
    // which leaves the four characters of the other pages. The status is 0 for no difference and 1
    // for some.
    const tt::OutputCase cases[] = {
        {{"diff", "set", "set"}, 0, "", ""},
        {{"diff", "U0000.FNT", "set"}, 1,
         "U+0100 (U0100.FNT code 128): only in set\nU+0101 (U0100.FNT code 129): only in set\n"
         "U+0410 (U0400.FNT code 144): only in set\nU+0411 (U0400.FNT code 145): only in set\n",
         ""},
    };
    tt::expect_output_cases([this](const auto& args) { return run(args); }, std::span(cases));
    const ts::RunResult r = run({"diff", "set", "changed"});
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.stdout_text,
              "--- set\n+++ changed\n"
              "U+0411 (U0400.FNT code 145 -> U0400.FNT code 145): words differ\n"
              "  - 7,12\n  + 8,12\n    3,12\n")
        << "one symbol differs, by its first word";
}

TEST_F(FontSetCommands, PagesHoldingOneCharacterAreRefusedByEveryCommand) {
    std::vector<SetPage> pages = three_pages();
    // Base 0 and code 'C' give U+0043, which is already the third symbol of U0000.FNT.
    pages.push_back({"EXTRA.FNT", 0, 'C', {{P(1, 4), P(2, 5)}}});
    tt::write_set(dir, "overlap", pages);
    const std::string said = "overlap: refused: U0000.FNT and EXTRA.FNT both hold U+0043";
    // The writers and diff end with status 2, while check reports the same refusal with status 1.
    // For diff the overlapping set is the second argument, after a sound one.
    const tt::ToolCase cases[] = {
        {{"to-lff", "overlap", "-o", "out.lff"}, 2, said},     {{"to-svgfont", "overlap", "-o", "out.svg"}, 2, said},
        {{"to-hershey", "overlap", "-o", "out.jhf"}, 2, said}, {{"to-cxf", "overlap", "-o", "out.cxf"}, 2, said},
        {{"to-shp", "overlap", "-o", "out.shp"}, 2, said},     {{"to-shx", "overlap", "-o", "out.shx"}, 2, said},
        {{"diff", "set", "overlap"}, 2, said},                 {{"check", "overlap"}, 1, said},
    };
    tt::expect_cases([this](const auto& args) { return run(args); }, std::span(cases));
    for (const char* out : {"out.lff", "out.svg", "out.jhf", "out.cxf", "out.shp", "out.shx"})
        EXPECT_FALSE(exists(out)) << out;
    // With --quiet the refusal is not printed either.
    EXPECT_EQ(run({"check", "--quiet", "overlap"}).stderr_text, "");
}

}  // namespace
