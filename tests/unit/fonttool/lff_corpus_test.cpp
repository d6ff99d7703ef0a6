// Every LibreCAD font of Debian's librecad-data (installed by scripts/deps.sh test)
// converts, or is refused naming a --range that then converts; passes check clean;
// draws; goes out through to-lff with the same drawing within the rounding, and comes
// back onto the same grid with every symbol's points where they were; its glyphs
// advance as LibreCAD sets them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "formats/lff/lff_font.h"
#include "formats/lff/lff_glyphs.h"
#include "formats/common/glyph_metrics.h"
#include "formats/common/printable_text.h"
#include "formats/common/stroke_set_import.h"
#include "formats/common/symbol_strokes.h"
#include "tests/support/test_support.h"
#include "tests/unit/fonttool/converted_font.h"
#include "tests/unit/fonttool/stroke_distance.h"
#include "tests/unit/fonttool/tool_fixture.h"

namespace {

// Takes each installed font through a full circle and compares the drawings at two points.
// source_of turns LFF text into strokes, font_of_strokes fits them to a grid, and the resulting
// file image is loaded again and exported as LFF text. That text is read back and compared with
// the source by distance, since rounding moves points, and is then imported with the grid from its
// Korva line and compared with the loaded font exactly.
const std::filesystem::path CORPUS = "/usr/share/librecad/fonts";

using tt::farthest;
using tt::Strokes;

Strokes scaled(Strokes s, double k) {
    for (auto& stroke : s)
        for (StrokeVertex& v : stroke) v = {v.x * k, v.y * k, v.given};
    return s;
}

StrokeSource source_of(const std::string& text) { return tt::lff_source_of(text); }

double ink_height(const Strokes& s) {
    double low = 1e300, high = -1e300;
    for (const auto& stroke : s)
        for (const StrokeVertex& v : stroke) {
            low = std::min(low, v.y);
            high = std::max(high, v.y);
        }
    return high - low;
}

// Fonts whose H is not 9 units high, one with left bearings and no letter spacing:
// through from-lff and to-lff they keep their size, their bearings and their spacing.
TEST(LffCorpus, RoundTripsKeepScaleBearingsAndSpacing) {
    if (!std::filesystem::is_directory(CORPUS)) GTEST_SKIP() << CORPUS << " is missing: install librecad-data";
    struct Case {
        const char* file;
        double h_height;
    };
    for (const Case c : {Case{"iso3098.lff", 8.75}, Case{"kst32b.lff", 7.81}}) {
        SCOPED_TRACE(c.file);
        const auto bytes = ts::read_bytes(CORPUS / c.file);
        const std::string text(bytes.begin(), bytes.end());
        LffFont original;
        LffNotes lenient;
        TextError fault;
        ASSERT_TRUE(read_lff(text, original, lenient, fault));
        const StrokeSource source = source_of(text);
        auto font = std::make_unique<SymbolFont>();
        ImportReport report;
        std::string error;
        ASSERT_TRUE(font_of_strokes(source, {}, *font, report, error)) << error;
        std::vector<std::string> notes;
        const LffFont out = lff_of_font(*font, "ROUND", DEFAULT_ENCODING, std::nullopt, notes);
        for (const char* key : {"LetterSpacing", "WordSpacing"})
            EXPECT_EQ(lff_header_number(out, key, -1), lff_header_number(original, key, -2)) << key;
        const StrokeSource back = source_of(write_lff(out));
        const double unit = 1 / report.scale;
        const double within = unit * 0.5 * std::sqrt(2.0) + LFF_ARC_TOLERANCE + 1e-4;
        int compared = 0;
        for (const StrokeGlyph& g : back.glyphs) {
            const auto own = std::find_if(source.glyphs.begin(), source.glyphs.end(),
                                          [&](const StrokeGlyph& s) { return s.code == g.code; });
            if (own == source.glyphs.end() || g.strokes.empty()) continue;
            EXPECT_LE(farthest(g.strokes, own->strokes), within) << code_point_name(g.code);
            EXPECT_LE(farthest(own->strokes, g.strokes), within) << code_point_name(g.code);
            if (g.code == U'H') {
                EXPECT_NEAR(ink_height(g.strokes), c.h_height, unit);
            }
            ++compared;
        }
        EXPECT_GT(compared, 100);
    }
}

TEST(LffCorpus, EveryFontConvertsChecksDrawsAndComesBack) {
    if (!std::filesystem::is_directory(CORPUS)) GTEST_SKIP() << CORPUS << " is missing: install librecad-data";
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(CORPUS))
        if (e.path().extension() == ".lff") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    ASSERT_GE(files.size(), 40u);
    int refused = 0;
    for (const auto& path : files) {
        SCOPED_TRACE(path.filename().string());
        const auto bytes = ts::read_bytes(path);
        const StrokeSource source = source_of(std::string(bytes.begin(), bytes.end()));

        ImportOptions options;
        auto font = std::make_unique<SymbolFont>();
        ImportReport report;
        std::string error;
        if (!font_of_strokes(source, options, *font, report, error)) {
            ++refused;
            const std::size_t at = error.find("--range "), end = error.find(" fits");
            ASSERT_TRUE(at != std::string::npos && end != std::string::npos && end > at) << error;
            options.range = range_named(error.substr(at + 8, end - at - 8));
            ASSERT_TRUE(options.range) << error;
            ASSERT_TRUE(font_of_strokes(source, options, *font, report, error)) << error;
        }
        const tt::Bytes file = font_file_image(*font);
        std::unique_ptr<SymbolFont> loaded;
        ASSERT_NO_FATAL_FAILURE(tt::expect_sound_file(file, 500, loaded));

        std::vector<std::string> notes;
        const LffFont out = lff_of_font(*loaded, "CORPUS", options.encoding, std::nullopt, notes);
        const std::string text = write_lff(out);
        StrokeSource exported = source_of(text);
        const auto line = korva_line_of(lff_header_value(out, KORVA_LINE_KEY));
        ASSERT_TRUE(line);

        // The same drawing in the same place within the rounding: a point moves at most
        // half a grid unit each way. to-lff kept the source's scale and left bearings.
        const double unit = 1 / report.scale;   // source units per grid unit
        EXPECT_NEAR(line->scale, unit, 1e-5 * unit);
        const double rounding = unit * (0.5 * std::sqrt(2.0) + 0.5) + LFF_ARC_TOLERANCE + 1e-4;
        int compared = 0;
        for (const StrokeGlyph& g : exported.glyphs) {
            const auto own = std::find_if(source.glyphs.begin(), source.glyphs.end(),
                                          [&](const StrokeGlyph& s) { return s.code == g.code; });
            if (own == source.glyphs.end() || g.strokes.empty()) continue;
            const Strokes placed = scaled(g.strokes, unit / line->scale);
            EXPECT_LE(farthest(placed, own->strokes), rounding) << code_point_name(g.code);
            EXPECT_LE(farthest(own->strokes, placed), rounding) << code_point_name(g.code);
            ++compared;
        }
        EXPECT_GT(compared, 20);

        ImportOptions known;
        ASSERT_TRUE(place_on_korva_grid(*line, exported, known));
        auto back = std::make_unique<SymbolFont>();
        ASSERT_TRUE(font_of_strokes(exported, known, *back, report, error)) << error;
        EXPECT_TRUE(report.exact);
        ASSERT_EQ(symbol_count(*back), symbol_count(*loaded));
        EXPECT_EQ(get_u8(*back, hdr::FIRST_CODE), get_u8(*loaded, hdr::FIRST_CODE));
        EXPECT_EQ(h_resolution(*back), h_resolution(*loaded));
        EXPECT_EQ(v_resolution(*back), v_resolution(*loaded));
        int differing = 0;
        for (int i = 0; i < symbol_count(*back); ++i) differing += symbol_strokes(*back, i) != symbol_strokes(*loaded, i);
        EXPECT_EQ(differing, 0);
    }
    EXPECT_GE(refused, 1);   // amiri's Latin letters need more than 32000 bytes
}

// Each glyph advances as LibreCAD sets it, its rightmost ink plus the letter spacing,
// to the nearest grid unit: the rounding is each glyph's own, never the same shortfall
// on every letter (a spacing of 3 units is 27.27 grid units in unicode.lff).
TEST(LffCorpus, AdvancesAreLibreCadsToTheNearestGridUnit) {
    if (!std::filesystem::is_directory(CORPUS)) GTEST_SKIP() << CORPUS << " is missing: install librecad-data";
    for (const char* file : {"unicode.lff", "romans.lff", "iso3098.lff"}) {
        SCOPED_TRACE(file);
        const auto bytes = ts::read_bytes(CORPUS / file);
        const StrokeSource source = source_of(std::string(bytes.begin(), bytes.end()));
        FontSet set;
        ImportReport report;
        std::string error;
        ASSERT_TRUE(font_set_of_strokes(source, {}, set, report, error)) << error;
        std::vector<FontMetrics> metrics;
        for (const FontPage& page : set.pages) metrics.push_back(font_metrics(*page.font, {}));
        double sum = 0;
        int counted = 0;
        for (const StrokeGlyph& g : source.glyphs) {
            const auto place = find_character(set, g.code);
            if (!place || !g.room || g.strokes.empty()) continue;
            double right = -1e300;
            for (const auto& stroke : g.strokes)
                for (const StrokeVertex& v : stroke) right = std::max(right, v.x);
            const double exact = (right + *g.room) * report.scale;   // from the glyph's x = 0
            const int index = place->code - get_u8(*set.pages[place->page].font, hdr::FIRST_CODE);
            const double error_of = metrics[place->page].symbols.at(static_cast<std::size_t>(index)).advance - exact;
            EXPECT_LE(std::abs(error_of), 0.5 + 1e-6) << code_point_name(g.code);
            sum += error_of;
            ++counted;
        }
        ASSERT_GT(counted, 90);
        EXPECT_LT(std::abs(sum / counted), 0.15) << "the mean error of " << counted << " advances, in grid units";
    }
}

}  // namespace
