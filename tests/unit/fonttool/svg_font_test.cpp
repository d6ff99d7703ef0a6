// The SVG font formats' readers and writer: the XML reader, the path data reader, and
// SVG fonts read into stroke glyphs and written from a font.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "model/point_list.h"
#include "formats/common/font_record.h"
#include "formats/common/source_metrics.h"
#include "formats/svgfont/svg_font.h"
#include "formats/svgfont/svg_path.h"
#include "formats/svgfont/xml_reader.h"

namespace {

// Flattens the element list into one string so that a case can state its whole result: depth,
// name, then the attributes in stored order. An element b with y="2" inside the root gives "1b
// y=2;".
std::string elements_text(const std::vector<XmlElement>& elements) {
    std::string s;
    for (const XmlElement& e : elements) {
        s += std::to_string(e.depth) + e.name;
        for (const auto& [k, v] : e.attributes) s += " " + k + "=" + v;
        s += ";";
    }
    return s;
}

TEST(XmlReader, ReadsElementsAttributesAndEntities) {
    struct Case {
        const char* name;
        const char* text;
        const char* expected;
    };
    // What must not become an element is as important as what must: the <no/> in a comment and the
    // <b/> in CDATA leave no trace. Namespace prefixes are dropped from element and attribute
    // names alike, so xmlns:svg is expected as svg. Character references come out as UTF-8, &#xE9;
    // as the bytes C3 A9.
    const Case cases[] = {
        {"Nested", "<a x='1'><b y=\"2\"/><c></c></a>", "0a x=1;1b y=2;1c;"},
        {"Prologue", "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
                     "\"x.dtd\" [ <!ENTITY e \"v\"> ]>\n<!-- <no/> --><svg/>\n",
         "0svg;"},
        {"Entities", "<g u=\"&amp;&lt;&gt;&quot;&apos;&#x22;&#65;&#xE9;\"/>", "0g u=&<>\"'\"A\xC3\xA9;"},
        {"TextAndCdata", "<a>some text <![CDATA[<b/>]]> more<b/></a>", "0a;1b;"},
        {"Prefixes", "<svg:font xmlns:svg='s' svg:horiz-adv-x='5'></svg:font>", "0font svg=s horiz-adv-x=5;"},
        {"SpacesInTags", "<a\n  k = 'v'\n/>", "0a k=v;"},
    };
    for (const Case& c : cases) {
        std::vector<XmlElement> out;
        TextError error;
        ASSERT_TRUE(read_xml(c.text, out, error)) << c.name << ": " << error.message;
        EXPECT_EQ(elements_text(out), c.expected) << c.name;
    }
}

TEST(XmlReader, NamesLineAndColumnOfAFault) {
    struct Case {
        const char* text;
        int line, column;
        const char* message;
    };
    const Case cases[] = {
        {"<a><b></a>", 1, 9, "does not match"},
        {"<a>\n<b>", 2, 4, "<b> is not closed"},
        {"<a x=1/>", 1, 6, "in quotes"},
        {"<a x='&bogus;'/>", 1, 7, "unknown entity"},
        {"<a x='&#0;'/>", 1, 7, "character reference"},
        {"<a x='<'/>", 1, 7, "'<'"},
        {"<a/><b/>", 1, 5, "second root"},
        {"junk<a/>", 1, 1, "outside the root"},
        {"<!-- open", 1, 1, "comment is not closed"},
        {"<a x='1'y='2'/>", 1, 9, "space is expected"},
        {"", 1, 1, "no element"},
    };
    for (const Case& c : cases) {
        std::vector<XmlElement> out;
        TextError error;
        ASSERT_FALSE(read_xml(c.text, out, error)) << c.text;
        EXPECT_EQ(error.line, c.line) << c.text;
        EXPECT_EQ(error.column, c.column) << c.text;
        EXPECT_NE(error.message.find(c.message), std::string::npos) << c.text << ": " << error.message;
    }
    std::string deep;
    // One level more than the limit. None of these tags is closed either, so the message also
    // shows that the depth is reported ahead of the missing end tags.
    for (int i = 0; i <= XML_MAX_DEPTH; ++i) deep += "<a>";
    std::vector<XmlElement> out;
    TextError error;
    EXPECT_FALSE(read_xml(deep, out, error));
    EXPECT_NE(error.message.find("too deep"), std::string::npos);
}

TEST(XmlReader, DecodesUtf8BothWays) {
    std::u32string chars;
    // One character each of one, two, three and four bytes, so that every length of UTF-8 sequence
    // is decoded and then encoded again.
    ASSERT_TRUE(code_points_of("A\xC3\xA9\xE2\x88\x9A\xF0\x9F\x98\x80", chars));
    EXPECT_EQ(chars, U"A\u00E9\u221A\U0001F600");
    std::string back;
    for (char32_t c : chars) back += utf8_of(c);
    EXPECT_EQ(back, "A\xC3\xA9\xE2\x88\x9A\xF0\x9F\x98\x80");
    // In order: a lead byte with nothing after it, an overlong form of zero, a continuation byte
    // on its own, a surrogate half, and a five-byte form. UTF-8 allows none of them.
    for (const char* bad : {"\xC3", "\xC0\x80", "\x80", "\xED\xA0\x80", "\xF8\x88\x80\x80\x80"})
        EXPECT_FALSE(code_points_of(bad, chars)) << bad;
}

using Points = std::vector<std::pair<double, double>>;

std::vector<Points> path_points(const char* d, double tolerance = 0.01) {
    std::vector<PathPolyline> lines;
    std::string error;
    // EXPECT and not ASSERT, because an ASSERT can only stand in a function that returns void.
    // After a failed read the caller still gets whatever lines were stored.
    EXPECT_TRUE(read_svg_path(d, tolerance, lines, error)) << d << ": " << error;
    std::vector<Points> out;
    for (const PathPolyline& l : lines) {
        out.emplace_back();
        for (const StrokeVertex& v : l.points) out.back().emplace_back(v.x, v.y);
    }
    return out;
}

TEST(SvgPath, TakesLinesExactlyAbsoluteAndRelative) {
    struct Case {
        const char* d;
        std::vector<Points> expected;
    };
    // The results are compared as exact doubles, so straight lines must pass through without
    // rounding. In the third case the relative steps add up from 1,2 to 4,6, then 9,6, then 9,0,
    // and z adds the start again. After Z the pen stands at the subpath's start, so the L that
    // follows opens a new polyline there. In the fifth a sign or a second decimal point starts the
    // next number: ".5.5" is two numbers, and "1e1-1E-1" is 10 and -0.1.
    const Case cases[] = {
        {"M 1 2 L 3 4", {{{1, 2}, {3, 4}}}},
        {"M1,2 3,4 5,6", {{{1, 2}, {3, 4}, {5, 6}}}},   // coordinates after a move draw lines
        {"m 1 2 l 3 4 h 5 v -6 z", {{{1, 2}, {4, 6}, {9, 6}, {9, 0}, {1, 2}}}},
        {"M 0 0 H 10 V 10 Z L 5 5", {{{0, 0}, {10, 0}, {10, 10}, {0, 0}}, {{0, 0}, {5, 5}}}},
        {"M-1-2L.5.5 1e1-1E-1", {{{-1, -2}, {0.5, 0.5}, {10, -0.1}}}},
        {"M 1 1 M 2 2 L 3 3 m 1 1 l 1 0", {{{2, 2}, {3, 3}}, {{4, 4}, {5, 4}}}},   // a lone move draws nothing
        {"M 0 0 A 0 5 0 0 1 10 0", {{{0, 0}, {10, 0}}}},   // a flat arc is a line
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(path_points(c.d), c.expected) << c.d;
}

// Every point of a flattened curve lies on the curve, and the chords stay within the
// tolerance of it.
TEST(SvgPath, FlattensCurvesWithinTheTolerance) {
    constexpr double TOLERANCE = 0.05;
    struct Case {
        const char* d;
        double (*distance)(double x, double y);   // of a point from the true curve
        std::pair<double, double> end;
    };
    // The three arcs all lie on the circle of radius 10 about the origin. The lambda captures
    // nothing, which is what lets it convert to the plain function pointer in Case.
    auto circle = [](double x, double y) { return std::abs(std::hypot(x, y) - 10); };
    // In the third arc the ends are 20 apart, too far for a radius of 5, so the radii grow to 10.
    // For the quadratic, x = 20t and y = 20t(1 - t), which gives the y = x(20 - x)/20 that its
    // distance function uses.
    const Case cases[] = {
        {"M 10 0 A 10 10 0 0 1 0 10", circle, {0, 10}},
        {"M 0 -10 A 10 10 0 1 1 -10 0", circle, {-10, 0}},                      // three quarters
        {"M 10 0 A 5 5 0 0 0 -10 0", circle, {-10, 0}},                        // radii grown to reach
        {"M 0 0 Q 10 10 20 0", [](double x, double y) { return std::abs(y - x * (20 - x) / 20); }, {20, 0}},
        {"M 0 0 C 0 0 20 0 20 0", [](double, double y) { return std::abs(y); }, {20, 0}},
        {"M 0 0 T 20 0", [](double, double y) { return std::abs(y); }, {20, 0}},   // no control: a line
    };
    for (const Case& c : cases) {
        const auto lines = path_points(c.d, TOLERANCE);
        ASSERT_EQ(lines.size(), 1u) << c.d;
        const Points& p = lines[0];
        // Compared exactly: the last point must be the end as the path gives it, not one computed
        // from the curve with a rounding error.
        EXPECT_EQ(p.back(), c.end) << c.d;
        for (std::size_t i = 1; i < p.size(); ++i) {
            EXPECT_LT(c.distance(p[i].first, p[i].second), 1e-6) << c.d << " point " << i;
            // A chord strays furthest from a circular arc at its middle, and so does the chord of
            // this parabola when measured upright, so testing the midpoint bounds the whole chord.
            const double mx = (p[i - 1].first + p[i].first) / 2, my = (p[i - 1].second + p[i].second) / 2;
            EXPECT_LE(c.distance(mx, my), TOLERANCE + 1e-9) << c.d << " chord " << i;
        }
    }
    // Keeps the bounds above from passing on too few points. A chord within 0.05 of a circle of
    // radius 10 spans at most about 0.2 radians, so a quarter turn takes at least 8 chords, or 9
    // points.
    EXPECT_GT(path_points("M 10 0 A 10 10 0 0 1 0 10", TOLERANCE)[0].size(), 6u);
    // the smooth forms reflect the last control point: the second half mirrors the first
    const auto wave = path_points("M 0 0 Q 10 10 20 0 T 40 0", TOLERANCE)[0];
    // S takes the control point 15,10 reflected about 20,0, which is 25,-10. With 35,-10 given,
    // the second curve is the first turned half round about 20,0.
    const auto s_wave = path_points("M 0 0 C 5 10 15 10 20 0 S 35 -10 40 0", TOLERANCE)[0];
    for (const Points& p : {wave, s_wave}) {
        const std::size_t half = p.size() / 2;
        for (std::size_t i = 0; i < p.size(); ++i) {
            // Points equally far from the two ends must be images of each other through 20,0, so
            // their x add up to 40 and their y cancel.
            EXPECT_NEAR(p[i].first + p[p.size() - 1 - i].first, 40, 1e-6);
            EXPECT_NEAR(p[i].second, -p[p.size() - 1 - i].second, 1e-6);
        }
        // A flat line from 0,0 to 40,0 would pass the symmetry test as well, so a point about a
        // quarter of the way along must lie above the axis.
        EXPECT_GT(p[half / 2].second, 0);
    }
}

TEST(SvgPath, NamesTheByteOfAFault) {
    struct Case {
        const char* d;
        const char* message;
    };
    // Bytes count from 1, and data that stops short is reported one past its end: "M 1" has 3
    // bytes and fails at byte 4. Z takes no coordinates, so numbers after it are not a repeated
    // command, as they would be after M or L. The word nan is refused although the C library's
    // strtod would read it as a number.
    const Case cases[] = {
        {"L 1 2", "byte 1 of the path data: path data starts with a move"},
        {"M 1", "byte 4 of the path data: a number is expected"},
        {"M 1 2 Z 3 4", "byte 9 of the path data: a command is expected"},
        {"M 1 2 X 3", "byte 8 of the path data: unknown command 'X'"},
        {"M 1 2 A 1 1 0 2 0 3 3", "byte 15 of the path data: an arc flag 0 or 1 is expected"},
        {"M 1e99 0", "byte 3 of the path data: a number out of range"},
        {"M nan 0", "byte 3 of the path data: a number is expected"},
    };
    for (const Case& c : cases) {
        std::vector<PathPolyline> lines;
        std::string error;
        EXPECT_FALSE(read_svg_path(c.d, 0.1, lines, error)) << c.d;
        EXPECT_EQ(error, c.message) << c.d;
    }
    std::string many = "M 0 0";
    // The loop adds one line more than the limit, besides the move's own point. The lines all end
    // on the same spot, and the data is still refused, so repeated points count as well.
    for (std::size_t i = 0; i <= SVG_PATH_MAX_POINTS; ++i) many += " L 1 1";
    std::vector<PathPolyline> lines;
    std::string error;
    EXPECT_FALSE(read_svg_path(many, 0.1, lines, error));
    EXPECT_NE(error.find("more than"), std::string::npos);
}

// The coordinates of the glyphs that survive conversion are multiples of 150, which is what makes
// the later conversion exact. The "ff" glyph is off that step at 100 but has no single character.
// The space has neither an outline nor an advance, and the second font is there to be ignored.
constexpr const char* FIXTURE =
    "<svg xmlns=\"http://www.w3.org/2000/svg\"><defs><font id=\"F\" horiz-adv-x=\"300\">"
    "<font-face units-per-em=\"900\"/><missing-glyph horiz-adv-x=\"300\"/>"
    "<glyph unicode=\"A\" glyph-name=\"A\" horiz-adv-x=\"600\" d=\"M 0 0 L 300 600 L 600 0 M 150 300 h 300\"/>"
    "<glyph unicode=\" \" glyph-name=\"space\"/>"
    "<glyph unicode=\"ff\" glyph-name=\"f_f\" d=\"M 0 0 L 100 100\"/>"
    "<glyph unicode=\"&#xE9;\" d=\"M 0 0 L 0 300 L 300 300 z\"/>"
    "</font><font id=\"second\"><glyph unicode=\"B\"/></font></defs></svg>";

TEST(SvgFont, ReadsTheFirstFontsGlyphs) {
    StrokeSource s;
    TextError error;
    ASSERT_TRUE(read_svg_font(FIXTURE, s, error)) << error.message;
    EXPECT_EQ(s.units_per_em, 900);
    // The missing-glyph element is not counted as a glyph, nor is the B of the second font.
    ASSERT_EQ(s.glyphs.size(), 4u);
    EXPECT_EQ(s.glyphs[0].code, U'A');
    EXPECT_EQ(s.glyphs[0].advance, 600);
    ASSERT_EQ(s.glyphs[0].strokes.size(), 2u);
    // The relative "h 300" starts at x 150, so the stroke ends at 450.
    EXPECT_EQ(s.glyphs[0].strokes[1].back().x, 450);
    EXPECT_EQ(s.glyphs[1].advance, 300) << "the font's advance by default";
    EXPECT_TRUE(s.glyphs[1].strokes.empty());
    // Code 0 marks a glyph that stands for no single character. The reader keeps it in the list,
    // and it is left out later, when the font is made.
    EXPECT_EQ(s.glyphs[2].code, 0u) << "two characters";
    EXPECT_EQ(s.glyphs[2].name, "f_f");
    EXPECT_EQ(s.glyphs[3].code, U'\u00E9');
    EXPECT_EQ(s.glyphs[3].strokes[0].size(), 4u) << "closed: back to the start";

    // The position is that of the element at fault: <font> fills columns 1 to 6, so the glyph
    // after it starts at column 7. Inside path data the byte is named as well.
    const std::pair<std::string, const char*> faults[] = {
        {"<svg/>", "1:1: no <font> element"},
        {"<font><glyph unicode='a' d='M 0'/></font>", "1:7: glyph \"a\": byte 4 of the path data: a number is expected"},
        {"<font horiz-adv-x='wide'/>", "1:1: <font> horiz-adv-x \"wide\" is not a number"},
        {"<font>\n<glyph unicode='a' horiz-adv-x='1x'/></font>", "2:1: <glyph> horiz-adv-x \"1x\" is not a number"},
    };
    std::string many_arcs = "<font><font-face units-per-em='1'/>";   // each arc flattened into 256 lines
    // At 256 lines an arc, 2000 arcs come to at least 512000 points, over the limit of 400000 for
    // the font although no single glyph is near it.
    for (int i = 0; i < 2000; ++i) many_arcs += "<glyph d='M 0 0 A 40 40 0 1 1 1 0'/>";
    std::vector<std::pair<std::string, const char*>> all(std::begin(faults), std::end(faults));
    // "1:" is a marker and not a full message: the column depends on which glyph crosses the
    // limit, so the loop below looks for the limit's wording alone.
    all.emplace_back(many_arcs + "</font>", "1:");
    for (const auto& [text, message] : all) {
        TextError e;
        EXPECT_FALSE(read_svg_font(text, s, e)) << text.substr(0, 60);
        const std::string said = std::to_string(e.line) + ":" + std::to_string(e.column) + ": " + e.message;
        if (std::string(message) == "1:")
            EXPECT_NE(said.find("the glyphs hold more than 400000 points"), std::string::npos) << said;
        else
            EXPECT_EQ(said, message);
    }
}

// A glyph left out is named as its source names it: an SVG glyph by its glyph-name,
// else its character (a control character by its code point, never the raw byte that
// would act on a terminal); a LibreCAD glyph by its line.
TEST(SvgFont, GlyphsLeftOutAreNamedPrintably) {
    // Each font also holds an a, which latin1 has, so a font is still made and exactly one glyph
    // is reported.
    const std::pair<std::string, const char*> cases[] = {
        {"<font><glyph unicode='&#127;' d='M 0 0 L 1 1'/><glyph unicode='a' d='M 0 0 L 1 1'/></font>",
         "glyph \"U+007F\" (U+007F) has no code in latin1: left out"},
        {"<font><glyph unicode='&#x104;' glyph-name='Aogonek' d='M 0 0 L 1 1'/><glyph unicode='a' d='M 0 0 L 1 1'/>"
         "</font>",
         "glyph \"Aogonek\" (U+0104) has no code in latin1: left out"},
    };
    for (const auto& [text, said] : cases) {
        StrokeSource s;
        TextError error;
        ASSERT_TRUE(read_svg_font(text, s, error)) << error.message;
        ImportOptions options;
        options.encoding = Encoding::latin1;
        const auto font = std::make_unique<SymbolFont>();
        ImportReport report;
        std::string problem;
        ASSERT_TRUE(font_of_strokes(s, options, *font, report, problem)) << problem;
        ASSERT_EQ(report.left_out.size(), 1u);
        EXPECT_EQ(report.left_out[0], said);
    }
    StrokeSource lff;
    lff.glyphs = {{U'\u0104', "", {{{0, 0}, {1, 1}}}, 1}, {U'a', "", {{{0, 0}, {1, 1}}}, 1}};
    lff.glyphs[0].line = 491;
    const auto font = std::make_unique<SymbolFont>();
    ImportReport report;
    std::string problem;
    ASSERT_TRUE(font_of_strokes(lff, {}, *font, report, problem)) << problem;
    ASSERT_EQ(report.left_out.size(), 1u);
    EXPECT_EQ(report.left_out[0], "line 491: U+0104 has no code in cp437: left out");
}

TEST(SvgFont, WritesWholeUnitsFromTheLeftEdgeAndBaselineAndComesBack) {
    StrokeSource s;
    TextError error;
    ASSERT_TRUE(read_svg_font(FIXTURE, s, error));
    const auto font = std::make_unique<SymbolFont>();
    ImportReport report;
    std::string problem;
    ASSERT_TRUE(font_of_strokes(s, {}, *font, report, problem)) << problem;
    EXPECT_TRUE(report.exact);   // a unit of 150
    std::vector<std::string> notes;
    const std::string text = svg_font_text(*font, Encoding::cp437, std::nullopt, "F", notes);
    // With 150 units a step, A's 300,600 becomes 2,4 and its advance of 600 becomes 4. Glyphs come
    // out in order of code, so the space precedes A although the source has it second. The
    // e-acute's z returns as a plain line to 0 0, and the ff glyph is absent.
    EXPECT_EQ(text,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\">\n<defs>\n"
              "<font id=\"F\" horiz-adv-x=\"4\">\n"
              "<font-face font-family=\"F\" units-per-em=\"6.047\" ascent=\"4\" descent=\"-4\"/>\n"
              "<missing-glyph horiz-adv-x=\"4\"/>\n"
              "<glyph unicode=\" \" glyph-name=\"uni0020\" horiz-adv-x=\"2\"/>\n"
              "<glyph unicode=\"A\" glyph-name=\"uni0041\" horiz-adv-x=\"4\" d=\"M 0 0 L 2 4 L 4 0 M 1 2 L 3 2\"/>\n"
              "<glyph unicode=\"&#xE9;\" glyph-name=\"uni00E9\" horiz-adv-x=\"2\" d=\"M 0 0 L 0 2 L 2 2 L 0 0\"/>\n"
              "</font>\n</defs>\n</svg>\n");
    EXPECT_TRUE(notes.empty());

    StrokeSource back;
    ASSERT_TRUE(read_svg_font(text, back, error)) << error.message;
    const auto again = std::make_unique<SymbolFont>();
    ASSERT_TRUE(font_of_strokes(back, {}, *again, report, problem)) << problem;
    // Comparing the second text with the first, byte for byte, shows that a written font read back
    // converts to the same font, so repeated conversions do not drift.
    EXPECT_EQ(svg_font_text(*again, Encoding::cp437, std::nullopt, "F", notes), text);
}

TEST(SvgFont, WritesBlocksAsClosedRectanglesAndLeavesOutWhatHasNoCharacter) {
    // After the mark a block is two opposite corners, here 2,3 and 6,9. The writer measures x from
    // the left edge of the ink and y from the baseline, at row 10 in this font: the corners become
    // 0,-7 and 4,-1, and the dot at 5,5 becomes 0,-5.
    const std::vector<std::vector<std::uint8_t>> lists = {
        {BLOCK_MARK.x, BLOCK_MARK.y, 2, 3, 6, 9, 0xFF, 0xFF},   // code 0x7F: no character in cp437
        {BLOCK_MARK.x, BLOCK_MARK.y, 2, 3, 6, 9, 0xFF, 0xFF},   // code 0x80
        {5, 5, 5, 5, 0xFF, 0xFF},                               // a dot
    };
    const auto font = std::make_unique<SymbolFont>();
    // The first code is 0x7F, so the three lists take codes 127, 128 and 129. Code 128 in cp437 is
    // U+00C7, the glyph looked for below.
    ASSERT_TRUE(assemble_font(*font, {10, 20}, 0x7F, source_table_end(0), lists));
    std::vector<std::string> notes;
    const std::string text = svg_font_text(*font, Encoding::cp437, std::nullopt, "B", notes);
    EXPECT_NE(text.find("<glyph unicode=\"&#xC7;\" glyph-name=\"uni00C7\" horiz-adv-x=\"6\" "
                        "d=\"M 0 -7 L 4 -7 L 4 -1 L 0 -1 Z\"/>"),
              std::string::npos)
        << text;
    // A dot is written as a line of no length, so that a reader still finds a stroke there.
    EXPECT_NE(text.find("d=\"M 0 -5 L 0 -5\""), std::string::npos) << text;
    // Symbol 0 is a block too, but it is left out before its shape matters, so it gets one note
    // and not two.
    EXPECT_EQ(notes, (std::vector<std::string>{"symbol 0 (code 127) has no character in cp437: left out",
                                               "symbol 1 (code 128): a block is written as its outline"}));
}

}  // namespace
