// Kerning from an SVG font's <hkern> elements into the font's record, into the text
// set in the font, and out again through to-svgfont.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "formats/common/font_record.h"
#include "formats/common/glyph_metrics.h"
#include "formats/plot/text_setting.h"
#include "formats/svgfont/svg_font.h"
#include "tests/unit/fonttool/kerned_svg_font.h"

namespace {

// A failed read marks the test but does not stop it, so the caller goes on with whatever the
// source then holds.
StrokeSource read(std::string_view svg) {
    StrokeSource source;
    TextError error;
    EXPECT_TRUE(read_svg_font(svg, source, error)) << error.message;
    return source;
}

// The report stays with the font because its scale is needed to turn the SVG's k into grid units
// in the checks below.
struct Kerned {
    std::unique_ptr<SymbolFont> font = std::make_unique<SymbolFont>();
    ImportReport report;
};

Kerned imported() {
    Kerned k;
    std::string problem;
    EXPECT_TRUE(font_of_strokes(read(KERNED_SVG_FONT), {}, *k.font, k.report, problem)) << problem;
    return k;
}

std::vector<int> codes(const char* text) {
    std::vector<int> out;
    // The cast keeps bytes from 0x80 up positive where char is signed; a code must be 0 to 255.
    for (const char* c = text; *c != '\0'; ++c) out.push_back(static_cast<unsigned char>(*c));
    return out;
}

// 1/64 grid unit a pair is kept to.
constexpr double KEPT_TO = 1.0 / 128;

TEST(Kerning, EveryFormOfClassExpandsToThePairsOfTheFontsCharacters) {
    // A positive k closes a pair up, so the adjustment is its negative. Pairs follow the order of
    // the elements and, within one, that of the font's glyphs: "V, T" gives T first. U+005?
    // matches R, T, V and Y, and the range finds only 0x102. T with o appears twice, since the
    // reader leaves repeats in.
    const std::vector<KerningPair> expected = {
        {'A', 'T', -80}, {'A', 'V', -80}, {'V', 'A', -60}, {'T', 'o', -100}, {'R', 'o', -50},
        {'T', 'o', -50}, {'V', 'o', -50}, {'Y', 'o', -50}, {'A', 0x102, -40}, {'R', 'A', 20}, {',', 'T', -30},
    };
    EXPECT_EQ(read(KERNED_SVG_FONT).kerning, expected);
}

TEST(Kerning, RefusedWhereKIsNoNumberOrMissing) {
    const char* cases[] = {R"(<hkern u1="A" u2="V"/>)", R"(<hkern u1="A" u2="V" k="wide"/>)",
                           R"(<hkern u1="A" u2="V" k="1e9"/>)"};
    for (const char* hkern : cases) {
        SCOPED_TRACE(hkern);
        const std::string svg = std::string("<svg><font><glyph unicode=\"A\"/><glyph unicode=\"V\"/>\n") + hkern +
                                "</font></svg>";
        StrokeSource source;
        TextError error;
        EXPECT_FALSE(read_svg_font(svg, source, error));
        EXPECT_EQ(error.line, 2) << error.message;
        EXPECT_NE(error.message.find("k"), std::string::npos) << error.message;
    }
}

TEST(Kerning, ThePagesPairsAreKeptInTheRecordAndTheRestCounted) {
    const Kerned k = imported();
    // The reader's eleven pairs split into nine kept and two dropped.
    EXPECT_EQ(k.report.kerning_kept, 9);
    EXPECT_EQ(k.report.kerning_dropped, 2) << "To repeated, and A with Abreve, which cp437 lacks";
    const FontRecordRead r = read_font_record(*k.font);
    ASSERT_EQ(r.damage, "");
    struct Pair {
        char left, right;
        double k;
    };
    // The record holds the pairs sorted by left code, then right, not in the order of the SVG. T
    // with o has 100, the first of its two values.
    const Pair expected[] = {{',', 'T', 30}, {'A', 'T', 80}, {'A', 'V', 80}, {'R', 'A', -20}, {'R', 'o', 50},
                             {'T', 'o', 100}, {'V', 'A', 60}, {'V', 'o', 50}, {'Y', 'o', 50}};
    ASSERT_EQ(r.record.kerning.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const CodeKerning& got = r.record.kerning[i];
        EXPECT_EQ(got.left, expected[i].left);
        EXPECT_EQ(got.right, expected[i].right);
        // The adjustment is kept in steps of 1/64, so rounding moves it by half a step at most,
        // which is the tolerance.
        EXPECT_NEAR(got.adjust, -expected[i].k * k.report.scale, KEPT_TO);
    }
}

TEST(Kerning, TextIsNarrowerByExactlyThePairsItMeets) {
    const Kerned k = imported();
    for (const KernedWord& word : KERNED_WORDS) {
        SCOPED_TRACE(word.text);
        TextStyle style;
        const Plot kerned = set_text(one_page_set(*k.font), {codes(word.text)}, style);
        style.kerning = false;
        const Plot plain = set_text(one_page_set(*k.font), {codes(word.text)}, style);
        const double pairs = static_cast<double>(std::string(word.text).size() - 1);
        // In AVATAR only AV, VA and AT are kerned, 220 units in all; TA and AR add nothing. Each
        // pair may be off by its own rounding, so the tolerance grows with the number of pairs,
        // five here.
        EXPECT_NEAR(plain.width - kerned.width, word.k * k.report.scale * kerned.grid_unit,
                    pairs * KEPT_TO * kerned.grid_unit);
        // Guards against a tolerance wide enough to let no kerning at all pass the check above.
        EXPECT_GT(plain.width - kerned.width, 0);
    }
}

// Wrapping measures a line as it is set: "AV AV" at its kerned width stays one line,
// and breaks without the kerning.
TEST(Kerning, LinesWrapAtTheirKernedWidth) {
    const Kerned k = imported();
    TextStyle style;
    // The limit is exactly the kerned width, so wrapping has to measure a line just as set_text
    // does. Without kerning the two AV pairs make the line wider, and it breaks at the space.
    style.width = set_text(one_page_set(*k.font), {codes("AV AV")}, style).width;
    std::vector<LongWord> long_words;
    EXPECT_EQ(wrap_lines(one_page_set(*k.font), {codes("AV AV")}, style, long_words).size(), 1u);
    style.kerning = false;
    EXPECT_EQ(wrap_lines(one_page_set(*k.font), {codes("AV AV")}, style, long_words).size(), 2u);
}

TEST(Kerning, ToSvgFontWritesThePairsBackInGridUnits) {
    const Kerned k = imported();
    std::vector<std::string> notes;
    const std::string svg = svg_font_text(*k.font, Encoding::cp437, std::nullopt, "kerned", notes);
    // A comma separates the members of a u1 list, so the character itself could not stand there;
    // the T has no such trouble and is written as it is.
    EXPECT_NE(svg.find(R"(<hkern g1="uni002C" u2="T")"), std::string::npos) << "the comma by its glyph's name";
    const StrokeSource back = read(svg);
    const std::vector<CodeKerning>& kept = read_font_record(*k.font).record.kerning;
    ASSERT_EQ(back.kerning.size(), kept.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        // Codes compare directly with characters because the pairs kept are all ASCII, where cp437
        // and Unicode agree.
        EXPECT_EQ(back.kerning[i].left, static_cast<char32_t>(kept[i].left));
        EXPECT_EQ(back.kerning[i].right, static_cast<char32_t>(kept[i].right));
        // The allowance covers decimals rounded in the text and is far below a 1/64 step, so a
        // pair one step off would still fail.
        EXPECT_NEAR(back.kerning[i].adjust, kept[i].adjust, 0.0005);
    }
}

}  // namespace
