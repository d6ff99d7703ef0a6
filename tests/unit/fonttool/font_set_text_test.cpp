// korva-font text and render on a font set, a folder of pages: each character drawn
// with its own page's symbol, kerning across pages by exactly the left page's pair, a
// character no page holds refused by its place, and a sheet labelled by character.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <sstream>

#include "formats/svgfont/xml_reader.h"
#include "tests/unit/fonttool/font_set_fixture.h"
#include "tests/unit/fonttool/hpgl_segments.h"
#include "tests/unit/fonttool/tool_cases.h"

namespace {

// Latin, Latin Extended-A, Greek, Cyrillic and the currency signs' block, as the
// converters page them. U0000 kerns A with V on its page, A with Ж across (and has a
// pair A with code 0x96 that no character of its own stands for, where Ж's code is on
// its page); U0100 kerns ł with A across. Ѐ's symbol is empty.
const tt::MarkedPage PAGES[] = {
    {"U0000.FNT", 0x0000, 0x20, 0xFF, {{'A', 'V', -1}, {'A', 0x96, -0.5}}, {{'A', U'Ж', -1.5}}},
    {"U0100.FNT", 0x0080, 0x80, 0xFF, {}, {{0xC2, U'A', 1.5}}},
    {"U0380.FNT", 0x0300, 0x80, 0xFF},
    {"U0400.FNT", 0x0380, 0x80, 0xFF, {}, {}, {0x80}},
    {"U2080.FNT", 0x2000, 0x80, 0xFF},
};

// The page of a character by the table above, and its code there.
std::pair<std::size_t, int> page_of(char32_t c) {
    for (std::size_t i = 0; i < std::size(PAGES); ++i) {
        const tt::MarkedPage& p = PAGES[i];
        if (c >= p.base + static_cast<char32_t>(p.first) && c <= p.base + static_cast<char32_t>(p.last))
            return {i, static_cast<int>(c - p.base)};
    }
    ADD_FAILURE() << "no page holds U+" << std::hex << static_cast<unsigned>(c);
    return {0, 0};
}

std::u32string chars(const std::string& utf8) {
    std::u32string out;
    EXPECT_TRUE(code_points_of(utf8, out));
    return out;
}

using tt::hpgl_segments;
using tt::segment;
using tt::Segment;

class FontSetText : public ::testing::Test {
protected:
    ts::TempDir dir;
    void SetUp() override {
        tt::write_set(dir, "SET", tt::marked_pages(PAGES));
        const tt::MarkedPage mixed[] = {{"U0000.FNT", 0, 'A', 'C'}, {"U0100.FNT", 0x80, 0x80, 0x81, {}, {}, {}, {32, 24}}};
        tt::write_set(dir, "MIXED", tt::marked_pages(mixed));
    }
    ts::RunResult run(const std::vector<std::string>& args) { return ts::run_program(dir, KORVA_FONT_BINARY, args); }
};

// At 1 mm a grid unit and the grid's pitch, character i's symbol stands from x = 16 i
// with its row 2 (the baseline) at y = 0: 40 HPGL units a unit.
TEST_F(FontSetText, TextDrawsEachCharacterWithItsOwnPagesSymbol) {
    const char* lines[] = {"Zażółć gęślą jaźń", "Über Größe, 20 €", "Привет мир", "ΑΒΓΔ αβγδ"};
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        const ts::RunResult r = run({"text", "SET", line, "-o", "line.hpgl", "--grid-height", "24", "--monospace"});
        ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
        std::multiset<Segment> want;
        const std::u32string text = chars(line);
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == U' ') continue;
            const auto [page, code] = page_of(text[i]);
            const std::vector<std::uint8_t> s = tt::set_symbol(page, code);
            const auto at = [&](std::size_t k) { return 40 * (static_cast<long>(16 * i) + s[k]); };
            want.insert(segment(at(0), 40 * (s[1] - 2), at(2), 40 * (s[3] - 2)));
        }
        EXPECT_EQ(hpgl_segments(ts::read_text(dir.file("line.hpgl"))), want);
    }
}

double svg_width(const std::string& svg) {
    const std::size_t at = svg.find("width=\"");
    return at == std::string::npos ? 0.0 : std::stod(svg.substr(at + 7));
}

TEST_F(FontSetText, KerningAcrossPagesIsTheLeftPagesPair) {
    struct Case {
        const char* text;
        double adjust;   // grid units, here millimetres
    };
    const Case cases[] = {
        {"AV", -1},     // on one page
        {"AЖ", -1.5},   // across: not the pair of A with Ж's code on A's page
        {"ЖA", 0},      // the pair is A's, not Ж's
        {"łA", 1.5},    // across, apart
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_EQ(run({"text", "SET", c.text, "-o", "k.svg", "--grid-height", "24"}).exit_status, 0);
        ASSERT_EQ(run({"text", "SET", c.text, "-o", "p.svg", "--grid-height", "24", "--no-kerning"}).exit_status, 0);
        EXPECT_NEAR(svg_width(ts::read_text(dir.file("k.svg"))) - svg_width(ts::read_text(dir.file("p.svg"))),
                    c.adjust, 0.002);   // the SVG's three decimals
    }
}

TEST_F(FontSetText, ACharacterNoPageDrawsIsNamedByItsPlaceAndPagesOnTwoGridsAreRefused) {
    const tt::ToolCase cases[] = {
        {{"text", "SET", "AԱB", "-o", "x.svg"}, 2, "SET: no symbol for line 1, column 2: \"Ա\" (U+0531 on no page)"},
        {{"text", "SET", "Z", "aЀ", "-o", "x.svg"}, 2, "line 2, column 2: \"Ѐ\" (code 128 of U0400.FNT)"},
        {{"text", "SET", "AԱB", "-o", "x.svg"}, 2, "give --missing skip or --missing box"},
        {{"text", "SET", "AԱB", "-o", "x.svg", "--missing", "box"}, 0, "; drawn as a box"},
        {{"text", "SET", "A", "-o", "x.svg", "--encoding", "latin1"}, 2,
         "SET names the characters of its codes itself: --encoding is for a font without a Unicode base"},
        {{"text", "MIXED", "A", "-o", "x.svg"}, 2,
         "MIXED: refused: U0100.FNT has a 32 x 24 grid, U0000.FNT 16 x 24: the pages of a set share one grid"},
        {{"render", "MIXED", "-o", "x.svg"}, 2, "MIXED: refused: U0100.FNT has a 32 x 24 grid"},
    };
    tt::expect_cases([this](const auto& args) { return run(args); }, std::span(cases));
}

// A cell of an SVG picture: its grid's top left corner, its label, its strokes.
struct Cell {
    int left = 0, top = 0;
    std::string label, points;
};

int number_after(const std::string& line, const std::string& name) {
    const std::size_t at = line.find(name + "=\"");
    return at == std::string::npos ? -1 : std::atoi(line.c_str() + at + name.size() + 2);
}

std::vector<Cell> cells_of(const std::string& svg) {
    std::vector<Cell> out;
    std::istringstream in(svg);
    std::string line;
    while (std::getline(in, line)) {
        if (line.starts_with("<rect") && line.find("fill=\"none\"") != std::string::npos)
            out.push_back({number_after(line, "x"), number_after(line, "y"), "", ""});
        if (out.empty()) continue;
        if (line.starts_with("<text")) out.back().label = line.substr(line.find('>') + 1, line.find("</") - line.find('>') - 1);
        if (line.starts_with("<polyline")) out.back().points = line.substr(18, line.find('"', 18) - 18);
    }
    return out;
}

// The stroke of symbol (page, code) as the SVG draws it on a grid whose top left
// corner is at left, top, cell pixels a unit.
std::string drawn(std::size_t page, int code, int left, int top, int cell) {
    const std::vector<std::uint8_t> s = tt::set_symbol(page, code);
    const int bottom = top + tt::MARKED_GRID.h * cell;
    char text[64];
    std::snprintf(text, sizeof text, "%d.5,%d.5 %d.5,%d.5", left + s[0] * cell, bottom - s[1] * cell,
                  left + s[2] * cell, bottom - s[3] * cell);
    return text;
}

// Three pages named against their characters' order: the sheet follows the characters.
TEST(FontSetRender, ASheetOfThreePagesIsLabelledByCharacterInTheirOrder) {
    ts::TempDir dir;
    const tt::MarkedPage three[] = {
        {"Z.FNT", 0x0000, 'A', 'C'}, {"M.FNT", 0x0080, 0x81, 0x82}, {"A.FNT", 0x0380, 0x90, 0x92}};
    tt::write_set(dir, "THREE", tt::marked_pages(three));
    ASSERT_EQ(ts::run_program(dir, KORVA_FONT_BINARY, {"render", "THREE", "-o", "s.svg", "--cell", "2"}).exit_status, 0);
    const std::vector<Cell> cells = cells_of(ts::read_text(dir.file("s.svg")));
    struct Want {
        const char* label;
        std::size_t page;
        int code;
    };
    const Want want[] = {{"0:U+0041", 0, 'A'}, {"1:U+0042", 0, 'B'},  {"2:U+0043", 0, 'C'}, {"0:U+0101", 1, 0x81},
                         {"1:U+0102", 1, 0x82}, {"0:U+0410", 2, 0x90}, {"1:U+0411", 2, 0x91}, {"2:U+0412", 2, 0x92}};
    ASSERT_EQ(cells.size(), std::size(want));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i].label, want[i].label) << i;
        EXPECT_EQ(cells[i].points, drawn(want[i].page, want[i].code, cells[i].left, cells[i].top, 2)) << i;
    }

    // --text through the set: each character's own symbol, a grid's pitch apart.
    ASSERT_EQ(ts::run_program(dir, KORVA_FONT_BINARY,
                              {"render", "THREE", "-o", "t.svg", "--cell", "2", "--monospace", "--text", "БāC"})
                  .exit_status,
              0);
    std::vector<std::string> strokes;
    std::istringstream in(ts::read_text(dir.file("t.svg")));
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("<polyline")) strokes.push_back(line.substr(18, line.find('"', 18) - 18));
    ASSERT_EQ(strokes.size(), 3u);
    int x = 0, y = 0;   // Б's grid's top left corner, from its first point (page 2 + 1, row 2)
    ASSERT_EQ(std::sscanf(strokes[0].c_str(), "%d.5,%d.5", &x, &y), 2);
    const int left = x - 3 * 2, top = y + 2 * 2 - tt::MARKED_GRID.h * 2;
    EXPECT_EQ(strokes[0], drawn(2, 0x91, left, top, 2));
    EXPECT_EQ(strokes[1], drawn(1, 0x81, left + 32, top, 2));
    EXPECT_EQ(strokes[2], drawn(0, 'C', left + 64, top, 2));
}

}  // namespace
