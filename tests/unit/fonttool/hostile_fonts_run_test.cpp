// The real korva-font binary on LibreCAD and SVG fonts made to hurt it: coordinates
// far past any drawing, units too small to search by steps, text in UTF-16, a glyph
// drawing another thousands of times. Each is refused naming its place, or converts
// in bounded work; a font at the bounds still converts.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_support.h"
#include "tests/unit/fonttool/tool_cases.h"

namespace {

// ASCII text as UTF-16 with its byte-order mark.
std::string utf16(const std::string& text, bool big_endian) {
    std::string out = big_endian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char c : text) out += big_endian ? std::string{'\0', c} : std::string{c, '\0'};
    return out;
}

// Glyph B one polyline of 10,001 points, glyph A drawing B fifty times: the second
// time passes the glyph's limit.
std::string many_references() {
    std::string text = "[0042] B\n0,0";
    for (int i = 1; i <= 10000; ++i) text += ";" + std::to_string(i % 9) + "," + std::to_string(i % 7);
    text += "\n\n[0041] A\n";
    for (int i = 0; i < 50; ++i) text += "C0042\n";
    return text;
}

constexpr const char* SVG_HEAD = "<svg><font><font-face units-per-em='1000'/>\n";

struct Input {
    const char* name;
    std::string text;
};

class HostileFontsRunTest : public ::testing::Test {
protected:
    ts::TempDir dir;
    ts::RunResult run(const std::vector<std::string>& args) { return ts::run_program(dir, KORVA_FONT_BINARY, args); }
};

TEST_F(HostileFontsRunTest, RefusedNamingThePlaceOrConvertedInBoundedWork) {
    const std::string svg_head = SVG_HEAD;
    const Input inputs[] = {
        {"far.lff", "[0041] A\n0,0;1e6,0.5\n"},
        {"high.lff", "[0041]\n1,2;3,1e300\n"},
        {"arc.lff", "[0041]\n-900,0;900,0,A2\n"},
        {"edge.lff", "[0041] A\n0,0;1000,-1000;-1000,1000\n"},
        {"tiny.lff", "[0041] A\n1e-300,0;0,999\n[0042] B\n0.0001,0;0,1\n"},
        {"le.lff", utf16("[0041] A\n0,0;1,1\n", false)},
        {"be.lff", utf16("[0041] A\n0,0;1,1\n", true)},
        {"bom.lff", "\xEF\xBB\xBF# Name: marked\n\n[0041] A\n0,0;1,1\n"},
        {"refs.lff", many_references()},
        {"far.svg", svg_head + "<glyph unicode='A' d='M 0 0 L 1e6 0'/></font></svg>"},
        {"walk.svg", svg_head + "<glyph unicode='A' d='m 60000 0 m 60000 0 l 1 0'/></font></svg>"},
        {"wide.svg", svg_head + "<glyph unicode='A' horiz-adv-x='1e9' d='M 0 0 L 1 0'/></font></svg>"},
        {"em.svg", "<svg><font><font-face units-per-em='1e9'/>\n<glyph unicode='A' d='M 0 0 L 2e7 0'/></font></svg>"},
        {"large-em.svg", "<svg><font><font-face units-per-em='4294967'/>\n<glyph unicode='A' d='M 0 0 L 254 -254'/>"
                         "</font></svg>"},
        {"nan.svg", svg_head + "<glyph unicode='A' horiz-adv-x='nan'/></font></svg>"},
        {"inf.svg", svg_head + "<glyph unicode='A' d='M 0 0 L 1e999 0'/></font></svg>"},
        {"edge.svg", svg_head + "<glyph unicode='A' horiz-adv-x='100000' d='M 0 0 L 100000 -100000'/></font></svg>"},
        {"small-em.svg", "<svg><font><font-face units-per-em='2'/>\n<glyph unicode='A' d='M 0 0 L 254 -254'/>"
                         "</font></svg>"},
        {"past-small-em.svg", "<svg><font><font-face units-per-em='2'/>\n<glyph unicode='A' d='M 0 0 L 1002 0'/>"
                              "</font></svg>"},
        {"tiny.svg", svg_head + "<glyph unicode='A' d='M 1e-300 0 L 0 999'/></font></svg>"},
        {"le.svg", utf16("<svg><font/></svg>", false)},
        {"be.svg", utf16("<svg><font/></svg>", true)},
        {"bom.svg", "\xEF\xBB\xBF" + svg_head + "<glyph unicode='A' d='M 0 0 L 1 1'/></font></svg>"},
    };
    for (const Input& in : inputs) ts::write_text(dir.file(in.name), in.text);
    const auto lff = [](const char* name) { return std::vector<std::string>{"from-lff", name, "-o", "F.FNT"}; };
    const auto svg = [](const char* name) { return std::vector<std::string>{"from-svgfont", name, "-o", "F.FNT"}; };
    const char* utf16_refusal = ":1:1: UTF-16 is not supported; save it as UTF-8";
    const tt::ToolCase cases[] = {
        {lff("far.lff"), 2, "far.lff:2:5: glyph U+0041: coordinate 1e6 lies beyond 1000 units of the origin: refused"},
        {lff("high.lff"), 2, "high.lff:2:7: glyph U+0041: coordinate 1e300 lies beyond 1000 units"},
        {lff("arc.lff"), 2, "arc.lff:2:8: glyph U+0041: the arc ending here reaches 1800 units from the origin"},
        {lff("edge.lff"), 0, "F.FNT: 2 glyphs"},
        // A unit of 1e-300 once stepped its multiples one at a time, and overflowed
        // the grid's size on the way.
        {lff("tiny.lff"), 0, "moved by the rounding"},
        {lff("le.lff"), 2, std::string("le.lff") + utf16_refusal},
        {lff("be.lff"), 2, std::string("be.lff") + utf16_refusal},
        {lff("bom.lff"), 0, "F.FNT: 2 glyphs"},
        {{"from-lff", "refs.lff", "-o", "F.FNT", "--encoding", "cp437"}, 2,
         "refs.lff: line 4: U+0041 has more than 20000 points: cut there, at its reference 2 of 50 (U+0042)"},
        {svg("far.svg"), 2,
         "far.svg:2:1: glyph \"A\": the path has the coordinate 1000000, which lies beyond 100000 units of the "
         "origin"},
        {svg("walk.svg"), 2, "walk.svg:2:1: glyph \"A\": the path has the coordinate 120000"},
        {svg("wide.svg"), 2, "wide.svg:2:1: glyph \"A\": horiz-adv-x is 1000000000, which lies beyond 100000"},
        {svg("em.svg"), 2, "em.svg:2:1: glyph \"A\": the path has the coordinate 20000000, which lies beyond 10000000"},
        {svg("large-em.svg"), 0, "F.FNT: 1 glyphs"},
        {svg("nan.svg"), 2, "nan.svg:2:1: <glyph> horiz-adv-x \"nan\" is not a number"},
        {svg("inf.svg"), 2, "inf.svg:2:1: glyph \"A\": byte 9 of the path data: a number out of range"},
        {svg("edge.svg"), 0, "F.FNT: 1 glyphs"},
        // However small or large the em, the bound is 1000 to 10,000,000 units: what
        // to-svgfont writes reads again.
        {svg("small-em.svg"), 0, "F.FNT: 1 glyphs"},
        {svg("past-small-em.svg"), 2, "past-small-em.svg:2:1: glyph \"A\": the path has the coordinate 1002"},
        {svg("tiny.svg"), 0, "on a 2 x 2 grid"},
        {svg("le.svg"), 2, std::string("le.svg") + utf16_refusal},
        {svg("be.svg"), 2, std::string("be.svg") + utf16_refusal},
        {svg("bom.svg"), 0, "F.FNT: 1 glyphs"},
    };
    tt::expect_cases([this](const auto& args) { return run(args); }, std::span(cases));
}

}  // namespace
