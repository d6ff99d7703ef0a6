// Every SVG stroke font Debian's inkscape package ships with the Hershey Text
// extension (installed by scripts/deps.sh test) converts, passes check clean, draws,
// and comes back through to-svgfont with the same glyphs within the rounding onto the
// grid; converting what came back gives the same font again. As a set, each keeps and
// gives back every character it has.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>

#include "model/font_file.h"
#include "formats/common/font_measures.h"
#include "formats/common/font_to_write.h"
#include "formats/common/source_metrics.h"
#include "formats/common/stroke_set_import.h"
#include "formats/svgfont/svg_font.h"
#include "tests/support/test_support.h"
#include "tests/unit/fonttool/converted_font.h"
#include "tests/unit/fonttool/tool_fixture.h"

namespace {

const std::filesystem::path CORPUS = "/usr/share/inkscape/extensions/svg_fonts";

std::vector<std::filesystem::path> corpus_files() {
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(CORPUS))
        for (const auto& e : std::filesystem::directory_iterator(CORPUS))
            if (e.path().extension() == ".svg") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

StrokeSource source_of(const std::string& text) {
    StrokeSource s;
    TextError error;
    EXPECT_TRUE(read_svg_font(text, s, error)) << error.line << ":" << error.column << ": " << error.message;
    return s;
}

// The largest distance from a point of a to the nearest point of b.
double farthest(const StrokeGlyph& a, const StrokeGlyph& b, double scale) {
    double worst = 0;
    for (const auto& sa : a.strokes)
        for (const StrokeVertex& p : sa) {
            double nearest = INFINITY;
            for (const auto& sb : b.strokes)
                for (const StrokeVertex& q : sb)
                    nearest = std::min(nearest, std::hypot(p.x * scale - q.x, p.y * scale - q.y));
            worst = std::max(worst, nearest);
        }
    return worst;
}

// Each character of the original the font took (its first glyph) back in the export
// with its advance and strokes, within half a grid unit each way and the source's own
// three-digit rounding; the number of characters compared.
template <typename Taken>
std::size_t expect_characters_back(const StrokeSource& original, const StrokeSource& back, double grid_unit,
                                   Taken taken) {
    std::map<char32_t, const StrokeGlyph*> by_code;
    for (const StrokeGlyph& g : back.glyphs) by_code[g.code] = &g;
    const double rounding = grid_unit * std::sqrt(0.5) + 0.5;
    std::set<char32_t> seen;
    for (const StrokeGlyph& g : original.glyphs) {
        if (!taken(g.code) || !seen.insert(g.code).second) continue;
        const auto found = by_code.find(g.code);
        if (found == by_code.end()) {
            ADD_FAILURE() << g.name << " is not in the export";
            continue;
        }
        const StrokeGlyph& b = *found->second;
        if (!g.advance || !b.advance) {
            ADD_FAILURE() << g.name << " has no advance";
            continue;
        }
        EXPECT_NEAR(*b.advance * grid_unit, *g.advance, rounding) << g.name;
        EXPECT_LE(farthest(g, b, 1 / grid_unit) * grid_unit, rounding) << g.name;
        EXPECT_LE(farthest(b, g, grid_unit), rounding) << g.name;
    }
    return seen.size();
}

TEST(SvgCorpus, EveryFontConvertsChecksDrawsAndComesBack) {
    const auto files = corpus_files();
    if (files.empty()) GTEST_SKIP() << CORPUS << " missing: install inkscape (scripts/deps.sh test)";
    EXPECT_EQ(files.size(), 18u);
    for (const auto& path : files) {
        SCOPED_TRACE(path.filename().string());
        const auto bytes = ts::read_bytes(path);
        const StrokeSource original = source_of(std::string(bytes.begin(), bytes.end()));
        EXPECT_GT(original.glyphs.size(), 150u);

        auto font = std::make_unique<SymbolFont>();
        ImportReport report;
        std::string error;
        ASSERT_TRUE(font_of_strokes(original, {}, *font, report, error)) << error;
        const tt::Bytes file = font_file_image(*font);
        std::unique_ptr<SymbolFont> loaded;
        ASSERT_NO_FATAL_FAILURE(tt::expect_sound_file(file, 1000, loaded));

        std::vector<std::string> notes;
        const std::string text = svg_font_text(*loaded, Encoding::cp437, std::nullopt, "corpus", notes);
        EXPECT_EQ(notes, std::vector<std::string>{});
        const StrokeSource back = source_of(text);
        ASSERT_GT(back.units_per_em, 0);
        const double grid_unit = 1 / report.scale;   // in the source's units
        // The export's em makes the capitals 0.6615 of it, as in Inkscape's Hershey fonts.
        EXPECT_NEAR(back.units_per_em * CAPITAL_HEIGHT_OF_EM,
                    capital_height(*loaded, baseline_row(*loaded)), 1e-3 * back.units_per_em);
        // Reported and left out: characters without a code, and a character's second glyph.
        const std::size_t compared = expect_characters_back(
            original, back, grid_unit, [](char32_t c) { return code_of_unicode(Encoding::cp437, c) != 0; });
        EXPECT_GT(compared, 140u);

        auto again = std::make_unique<SymbolFont>();
        ASSERT_TRUE(font_of_strokes(back, {}, *again, report, error)) << error;
        EXPECT_TRUE(report.exact);
        // The same font, but for the em its source table keeps (now the export's): the
        // em of a font whose capitals are not 0.6615 of its source's em changes.
        write_source_metrics(*again, read_source_metrics(*again).symbols, read_source_metrics(*loaded).em);
        EXPECT_EQ(font_file_image(*again), file);
    }
}

// Without a code page asked for, each font becomes a set, and every character it has
// (the first glyph of each; those without a character are left out) comes back from
// the set's export with its advance and strokes.
TEST(SvgCorpus, EveryFontAsASetComesBackWithEveryCharacter) {
    const auto files = corpus_files();
    if (files.empty()) GTEST_SKIP() << CORPUS << " missing: install inkscape (scripts/deps.sh test)";
    std::size_t characters = 0;
    for (const auto& path : files) {
        SCOPED_TRACE(path.filename().string());
        const auto bytes = ts::read_bytes(path);
        const StrokeSource original = source_of(std::string(bytes.begin(), bytes.end()));
        FontSet set;
        ImportReport report;
        std::string error;
        ASSERT_TRUE(font_set_of_strokes(original, {}, set, report, error)) << error;
        std::vector<std::string> notes;
        const StrokeSource back = source_of(svg_font_of_set(font_to_write(set), std::nullopt, "corpus", notes));
        const std::size_t compared =
            expect_characters_back(original, back, 1 / report.scale, [](char32_t c) { return c != 0; });
        EXPECT_GT(compared, 190u) << "past the 146 of cp437";
        characters += compared;
    }
    std::printf("%zu characters of %zu fonts back from their sets\n", characters, files.size());
}

}  // namespace
