// Fonts past one page as sets: every glyph of Debian's LibreCAD fonts that draws
// something comes back from its set's page within the rounding the import reports;
// Relief SingleLine keeps every character and every kerning pair between them, within
// a page or across pages; a block that does not fit a font is halved.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>

#include "fonttool/font_findings.h"
#include "formats/common/font_to_write.h"
#include "formats/common/printable_text.h"
#include "formats/common/source_metrics.h"
#include "formats/common/stroke_set_import.h"
#include "formats/common/symbol_strokes.h"
#include "formats/lff/lff.h"
#include "formats/lff/lff_font.h"
#include "formats/svgfont/svg_font.h"
#include "tests/support/test_support.h"
#include "tests/unit/fonttool/stroke_distance.h"
#include "tests/unit/fonttool/tool_fixture.h"

namespace {

const std::filesystem::path LIBRECAD_FONTS = "/usr/share/librecad/fonts";
const std::filesystem::path RELIEF =
    std::filesystem::path(KORVA_SOURCE_DIR) / "tests/data/relief-singleline/ReliefSingleLineSVG-Regular.svg";

using tt::farthest;
using tt::Strokes;

// C0: codes no page's code stands for (font_set.h), so their glyphs are named and left
// out; DEL and C1, which fonts draw, are kept.
bool control(char32_t c) { return c < 0x20; }

bool draws(const StrokeGlyph& g) {
    return std::any_of(g.strokes.begin(), g.strokes.end(), [](const auto& s) { return !s.empty(); });
}

// The character's symbol back in source units: x from its source metrics' left bound
// (the column of the source's x = 0), y from the page's recorded baseline.
Strokes strokes_back(const FontSet& set, char32_t c, double scale) {
    const auto place = find_character(set, c);
    if (!place) return {};
    const FontPage& page = set.pages[place->page];
    const int index = place->code - get_u8(*page.font, hdr::FIRST_CODE);
    const auto metrics = read_source_metrics(*page.font).symbols.at(static_cast<std::size_t>(index));
    EXPECT_TRUE(metrics && page.record.baseline) << code_point_name(c);
    if (!metrics || !page.record.baseline) return {};
    Strokes out;
    for (const Polyline& line : symbol_strokes(*page.font, index).strokes) {
        out.emplace_back();
        for (const StrokePoint& p : line)
            out.back().push_back({(p.x - metrics->left) / scale, (p.y - *page.record.baseline) / scale});
    }
    return out;
}

StrokeSource lff_source(const std::filesystem::path& path) {
    const auto bytes = ts::read_bytes(path);
    return tt::lff_source_of(std::string(bytes.begin(), bytes.end()));
}

// Every page a file the editor's reader takes and check finds nothing in, named after
// the start of the block (or half block) that holds its characters, its codes counted
// from its base.
void expect_sound_pages(const FontSet& set) {
    for (std::size_t i = 0; i < set.pages.size(); ++i) {
        const FontPage& page = set.pages[i];
        const tt::Bytes file = font_file_image(*page.font);
        EXPECT_EQ(tt::refusal(file), "") << page.name;
        EXPECT_EQ(font_findings(file), std::vector<Finding>{}) << page.name;
        ASSERT_TRUE(page.record.unicode_base) << page.name;
        const char32_t start = static_cast<char32_t>(std::stoul(page.name.substr(1), nullptr, 16));
        for (const SetCharacter& c : set.characters)
            if (c.place.page == i) {
                EXPECT_TRUE(c.character >= start && c.character < start + 256) << page.name << code_point_name(c.character);
                EXPECT_EQ(c.character, *page.record.unicode_base + static_cast<char32_t>(c.place.code));
            }
    }
}

TEST(FontSetImport, EveryLibreCadGlyphThatDrawsComesBackFromItsSet) {
    if (!std::filesystem::is_directory(LIBRECAD_FONTS))
        GTEST_SKIP() << LIBRECAD_FONTS << " is missing: install librecad-data";
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(LIBRECAD_FONTS))
        if (e.path().extension() == ".lff") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    ASSERT_GE(files.size(), 40u);
    std::size_t drawing = 0, back = 0, pages = 0, controls = 0, through_lff = 0;
    for (const auto& path : files) {
        SCOPED_TRACE(path.filename().string());
        const StrokeSource source = lff_source(path);
        FontSet set;
        ImportReport report;
        std::string error;
        ASSERT_TRUE(font_set_of_strokes(source, {}, set, report, error)) << error;
        ASSERT_NO_FATAL_FAILURE(expect_sound_pages(set));
        const auto at_controls = std::count_if(source.glyphs.begin(), source.glyphs.end(),
                                               [](const StrokeGlyph& g) { return control(g.code); });
        EXPECT_EQ(report.left_out.size(), static_cast<std::size_t>(at_controls));
        pages += set.pages.size();
        std::vector<std::string> notes;
        const StrokeSource again = tt::lff_source_of(write_lff(lff_of_set(font_to_write(set), "ROUND", std::nullopt, notes)));
        std::map<char32_t, const StrokeGlyph*> exported;
        for (const StrokeGlyph& g : again.glyphs) exported.emplace(g.code, &g);
        const double within = report.worst + 1e-6 / report.scale;
        for (const StrokeGlyph& g : source.glyphs) {
            if (!draws(g)) continue;
            ++drawing;
            if (control(g.code)) {
                EXPECT_FALSE(find_character(set, g.code)) << code_point_name(g.code);
                ++controls;
                continue;
            }
            const Strokes placed = strokes_back(set, g.code, report.scale);
            const double there = farthest(g.strokes, placed), here = farthest(placed, g.strokes);
            EXPECT_LE(there, within) << code_point_name(g.code);
            EXPECT_LE(here, within) << code_point_name(g.code);
            back += there <= within && here <= within;
            // And on through to-lff: the glyph in its own units again, as written to 4 decimals.
            const auto written = exported.find(g.code);
            ASSERT_NE(written, exported.end()) << code_point_name(g.code);
            const double lff_within = within + 1e-4;
            const bool same = farthest(g.strokes, written->second->strokes) <= lff_within &&
                              farthest(written->second->strokes, g.strokes) <= lff_within;
            EXPECT_TRUE(same) << code_point_name(g.code) << " through to-lff";
            through_lff += same;
        }
    }
    EXPECT_EQ(back + controls, drawing);
    EXPECT_EQ(through_lff + controls, drawing);
    std::printf("%zu glyphs that draw, %zu back from %zu pages of %zu sets and %zu through to-lff, %zu at control "
                "characters left out\n",
                drawing, back, pages, files.size(), through_lff, controls);
}

TEST(FontSetImport, ReliefSingleLineKeepsEveryCharacterAndEveryPairBetweenThem) {
    const auto bytes = ts::read_bytes(RELIEF);
    StrokeSource source;
    TextError fault;
    ASSERT_TRUE(read_svg_font(std::string(bytes.begin(), bytes.end()), source, fault)) << fault.message;
    FontSet set;
    ImportReport report;
    std::string error;
    ASSERT_TRUE(font_set_of_strokes(source, {}, set, report, error)) << error;
    ASSERT_NO_FATAL_FAILURE(expect_sound_pages(set));

    std::set<char32_t> characters;
    std::size_t without = 0, repeated = 0, controls = 0;
    for (const StrokeGlyph& g : source.glyphs) {
        if (g.code == 0)
            ++without;
        else if (control(g.code))
            ++controls;
        else if (!characters.insert(g.code).second)
            ++repeated;
    }
    for (const char32_t c : characters) EXPECT_TRUE(find_character(set, c)) << code_point_name(c);
    // Alternates and ligatures without a code point of their own are named and left out.
    EXPECT_EQ(report.left_out.size(), without + repeated + controls);
    EXPECT_EQ(std::count_if(report.left_out.begin(), report.left_out.end(),
                            [](const std::string& l) { return l.find("has no character: left out") != std::string::npos; }),
              static_cast<std::ptrdiff_t>(without));

    // Each pair (the first of a repeat) in its left character's page: among the page's
    // own pairs where the right character is there too, else among those across pages.
    std::map<std::pair<char32_t, char32_t>, double> pairs;
    for (const KerningPair& k : source.kerning)
        if (characters.count(k.left) && characters.count(k.right)) pairs.try_emplace({k.left, k.right}, k.adjust);
    EXPECT_EQ(report.kerning_kept, static_cast<int>(pairs.size()));
    EXPECT_EQ(report.kerning_kept + report.kerning_dropped, static_cast<int>(source.kerning.size()));
    // What is dropped is a pair with the control glyph (Relief draws a CR, U+000D, that
    // no text sets) or a repeat of a pair.
    const auto with_control = std::count_if(source.kerning.begin(), source.kerning.end(),
                                            [](const KerningPair& k) { return control(k.left) || control(k.right); });
    EXPECT_EQ(report.kerning_dropped, with_control);
    std::size_t across = 0, found = 0;
    for (const auto& [chars, adjust] : pairs) {
        const GlyphPlace left = *find_character(set, chars.first), right = *find_character(set, chars.second);
        const FontRecord& r = set.pages[left.page].record;
        std::optional<double> kept;
        if (left.page == right.page) {
            for (const CodeKerning& k : r.kerning)
                if (k.left == left.code && k.right == right.code) kept = k.adjust;
        } else {
            ++across;
            for (const KerningAcross& k : r.kerning_across)
                if (k.left == left.code && k.right == chars.second) kept = k.adjust;
        }
        EXPECT_TRUE(kept && std::abs(*kept - adjust * report.scale) <= 1.0 / 128 + 1e-9)
            << code_point_name(chars.first) << " " << code_point_name(chars.second);
        found += kept.has_value();
    }
    EXPECT_EQ(found, pairs.size());
    EXPECT_GT(across, 0u) << "the font's pairs reach across its pages";
    std::printf("%zu characters in %zu pages; left out: %zu without a character, %zu repeated, %zu controls; "
                "%d of %zu pairs kept (%zu across pages), %td with a control glyph\n",
                characters.size(), set.pages.size(), without, repeated, controls, report.kerning_kept,
                source.kerning.size(), across, with_control);
}

// A zigzag glyph of the character, no three points in line and no segment twice: two
// bytes a point on any grid.
StrokeGlyph heavy(char32_t c, int points) {
    StrokeGlyph g;
    g.code = c;
    g.advance = 10;
    g.strokes.emplace_back();
    for (int i = 0; i < points; ++i)
        g.strokes.back().push_back({static_cast<double>(i % 10), static_cast<double>(i % 2 * 5 + i / 10)});
    return g;
}

// Blocks too heavy for a font are halved, keeping their base; a pair goes to its left
// character's page, across pages where the right one is on another.
TEST(FontSetImport, ABlockThatDoesNotFitIsHalvedAndKerningFollowsItsLeftCharacter) {
    struct Case {
        const char* name;
        std::vector<char32_t> characters;
        std::vector<std::string> pages;
        std::vector<char32_t> bases;
    };
    constexpr int POINTS = 200;   // 400 bytes a glyph: 80 of them fill a font
    const auto run = [](char32_t from, int count) {
        std::vector<char32_t> out;
        for (int i = 0; i < count; ++i) out.push_back(from + static_cast<char32_t>(i));
        return out;
    };
    std::vector<char32_t> latin_and_more = run(0x41, 26);
    latin_and_more.push_back(0x1F600);
    std::vector<char32_t> latin = run(0x20, 0x7F - 0x20), latin_1 = run(0xA0, 32);
    latin.insert(latin.end(), latin_1.begin(), latin_1.end());
    const Case cases[] = {
        {"one Latin page", latin_and_more, {"U0000.FNT", "U1F600.FNT"}, {0, 0x1F580}},
        {"a full block halved", run(0x100, 128), {"U0100.FNT", "U0140.FNT"}, {0x80, 0x80}},
        {"Latin in two blocks, the first halved", latin, {"U0000.FNT", "U0040.FNT", "U0080.FNT"}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StrokeSource source;
        for (const char32_t ch : c.characters) source.glyphs.push_back(heavy(ch, POINTS));
        const char32_t first = c.characters.front(), last = c.characters.back();
        source.kerning = {{first, first + 1, -1}, {first, last, -2}, {last, first, 3}};
        FontSet set;
        ImportReport report;
        std::string error;
        ASSERT_TRUE(font_set_of_strokes(source, {}, set, report, error)) << error;
        std::vector<std::string> names;
        std::vector<char32_t> bases;
        for (const FontPage& p : set.pages) {
            names.push_back(p.name);
            bases.push_back(p.record.unicode_base.value_or(0xFFFFFFFF));
            EXPECT_LT(font_file_image(*p.font).size(), FONT_BUFFER_SIZE + 1) << p.name;
        }
        EXPECT_EQ(names, c.pages);
        EXPECT_EQ(bases, c.bases);
        EXPECT_EQ(set.characters.size(), c.characters.size());
        for (const char32_t ch : c.characters) EXPECT_TRUE(find_character(set, ch)) << code_point_name(ch);
        EXPECT_EQ(report.kerning_kept, 3);
        const GlyphPlace a = *find_character(set, first), z = *find_character(set, last);
        const FontRecord& left = set.pages[a.page].record;
        ASSERT_EQ(left.kerning.size(), 1u);
        EXPECT_EQ(left.kerning[0].left, a.code);
        ASSERT_EQ(left.kerning_across.size(), 1u);
        EXPECT_EQ(left.kerning_across[0].right, last);
        EXPECT_EQ(set.pages[z.page].record.kerning_across.size(), 1u);
        EXPECT_EQ(set.pages[z.page].record.kerning_across[0].right, first);
    }
}

}  // namespace
