// A font set as one Unicode shape font: every character of every page is the shape of
// its number, drawn in grid units from its left bound and the set's baseline, and
// comes back from the compiled file and the source text as that character with its
// strokes. ezdxf's shape-file module reads both files and draws each shape as the
// symbol; pages that cannot share one unit are refused, characters past U+FFFF named.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "model/font_file.h"
#include "fonttool/font_set_files.h"
#include "formats/common/font_record.h"
#include "formats/common/source_metrics.h"
#include "formats/common/symbol_strokes.h"
#include "formats/shapefont/shape_glyphs.h"
#include "formats/common/font_to_write.h"
#include "formats/shapefont/shape_set.h"
#include "tests/support/test_support.h"

namespace {

using Stroke = std::vector<std::pair<int, int>>;

struct Symbol {
    std::vector<Stroke> strokes;   // grid points, y up
    int left = 0, right = 0;       // the source's bounds
};

struct Page {
    const char* name;
    char32_t base;
    int first_code;
    std::vector<Symbol> symbols;
};

constexpr int BASELINE = 4;
constexpr double CAPITAL_HEIGHT = 8;

// Three pages on one 16 x 16 grid standing on row 4: H and I from Latin-1, ā and ă
// (one reaching 3 rows under the baseline), and 一 丁 from the CJK block.
const Page PAGES[] = {
    {"U0000.FNT", 0, 'H', {{{{{2, 4}, {2, 12}}, {{8, 4}, {8, 12}}, {{2, 8}, {8, 8}}}, 1, 10},
                           {{{{5, 4}, {5, 10}}, {{5, 12}, {5, 12}}}, 3, 7}}},
    {"U0100.FNT", 0x0080, 0x81, {{{{{2, 4}, {6, 8}, {9, 1}}}, 2, 11}, {{{{1, 6}, {4, 4}, {7, 6}}, {{1, 10}, {7, 10}}}, 0, 8}}},
    {"U4E00.FNT", 0x4E00 - 0x80, 0x80, {{{{{1, 8}, {15, 8}}}, 0, 16}, {{{{1, 12}, {15, 12}}, {{8, 12}, {8, 2}, {6, 3}}}, 0, 16}}},
};

std::unique_ptr<SymbolFont> page_font(const Page& p, Grid grid = {16, 16}, int baseline = BASELINE) {
    std::vector<std::vector<std::uint8_t>> lists;
    std::vector<std::optional<SourceMetrics>> metrics;
    for (const Symbol& s : p.symbols) {
        std::vector<std::uint8_t> list;
        for (const Stroke& stroke : s.strokes) {
            if (!list.empty()) list.insert(list.end(), {PEN_UP.x, PEN_UP.y});
            for (const auto& [x, y] : stroke) list.insert(list.end(), {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)});
        }
        list.insert(list.end(), {END_MARK.x, END_MARK.y});
        lists.push_back(std::move(list));
        metrics.push_back(SourceMetrics{0, s.left, s.right});
    }
    auto f = std::make_unique<SymbolFont>();
    EXPECT_TRUE(assemble_font(*f, grid, p.first_code, source_table_end(lists.size()), lists));
    write_source_metrics(*f, metrics, 0);
    FontRecord record;
    record.unicode_base = p.base;
    record.grid = grid;
    record.baseline = baseline;
    record.capital_height = CAPITAL_HEIGHT;
    write_font_record(*f, record);
    return f;
}

FontPage page_of(const Page& p, Grid grid = {16, 16}, int baseline = BASELINE) {
    FontPage page;
    page.name = p.name;
    page.font = page_font(p, grid, baseline);
    page.characters = {DEFAULT_ENCODING, p.base};
    return page;
}

// What each character's shape must draw: its strokes from its left bound and the
// baseline, ending at its advance on the baseline.
struct Expected {
    char32_t character;
    std::vector<Stroke> lines;
    int end;
};

std::vector<Expected> expected_shapes() {
    std::vector<Expected> out;
    for (const Page& p : PAGES)
        for (std::size_t i = 0; i < p.symbols.size(); ++i) {
            const Symbol& s = p.symbols[i];
            Expected e{p.base + static_cast<char32_t>(p.first_code) + static_cast<char32_t>(i), {}, s.right - s.left};
            for (const Stroke& stroke : s.strokes) {
                Stroke line;
                for (const auto& [x, y] : stroke) line.emplace_back(x - s.left, y - BASELINE);
                e.lines.push_back(line);
            }
            out.push_back(e);
        }
    return out;
}

// The set written as page files into a folder and read back as the commands read it.
void load_set(const ts::TempDir& dir, FontSet& set) {
    std::filesystem::create_directory(dir.file("SET"));
    for (const Page& p : PAGES) ts::write_bytes(dir.file("SET") / p.name, font_file_image(*page_font(p)));
    ASSERT_TRUE(cli::load_font_set(dir.file("SET").string(), set));
}

std::string text_of(const std::vector<std::uint8_t>& b) { return {b.begin(), b.end()}; }

std::vector<Stroke> strokes_of(const StrokeGlyph& g) {
    std::vector<Stroke> out;
    for (const auto& stroke : g.strokes) {
        Stroke line;
        for (const StrokeVertex& v : stroke) line.emplace_back(static_cast<int>(v.x), static_cast<int>(v.y));
        out.push_back(line);
    }
    return out;
}

TEST(ShapeSets, EveryCharacterOfEveryPageIsTheShapeOfItsNumber) {
    ts::TempDir dir;
    FontSet set;
    ASSERT_NO_FATAL_FAILURE(load_set(dir, set));
    ShapeFont shapes;
    std::vector<std::string> notes;
    std::string error;
    ASSERT_TRUE(shape_set_of(set, "SET", std::nullopt, shapes, notes, error)) << error;
    EXPECT_TRUE(notes.empty());
    ASSERT_TRUE(shapes.unifont);
    // The header: above the recorded capital height, below the 3 rows under ā, the
    // modes, Unicode, embedding allowed and 0.
    EXPECT_EQ(shapes.shapes.front().number, 0);
    EXPECT_EQ(shapes.shapes.front().name, "SET (Korva grid 16x16 baseline 4)");
    EXPECT_EQ(shapes.shapes.front().bytes, (std::vector<std::uint8_t>{8, 3, 0, 0, 0, 0}));

    const std::vector<Expected> expected = expected_shapes();
    ShapeFont from_shx, from_shp;
    ShapeError shx_error;
    ASSERT_TRUE(read_shx(text_of(write_shx(shapes)), from_shx, shx_error)) << shx_error.message;
    TextError shp_error;
    const std::string shp = write_shp(shapes);
    EXPECT_NE(shp.find("*UNIFONT,6,SET (Korva grid 16x16 baseline 4)\n8,3,0,0,0,0\n"), std::string::npos) << shp;
    EXPECT_NE(shp.find("\n*04E01,"), std::string::npos) << shp;
    ASSERT_TRUE(read_shp(shp, from_shp, shp_error)) << shp_error.line << ": " << shp_error.message;
    for (const ShapeFont* read : {&from_shx, &from_shp}) {
        EXPECT_TRUE(read->unifont);
        StrokeSource source;
        ASSERT_TRUE(stroke_source_of(*read, DEFAULT_ENCODING, source, notes, shx_error)) << shx_error.message;
        ASSERT_EQ(source.glyphs.size(), expected.size());
        ImportOptions options;
        ASSERT_TRUE(place_on_shape_grid(*read, source, options));
        EXPECT_EQ(options.known->grid, (Grid{16, 16}));
        EXPECT_EQ(options.known->baseline, BASELINE);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const StrokeGlyph& g = source.glyphs[i];
            SCOPED_TRACE(g.name);
            EXPECT_EQ(g.code, expected[i].character);
            EXPECT_EQ(strokes_of(g), expected[i].lines);
            EXPECT_EQ(g.advance, expected[i].end);
            const Symbol& symbol = i < 2 ? PAGES[0].symbols[i] : PAGES[(i - 2) / 2 + 1].symbols[(i - 2) % 2];
            EXPECT_EQ(g.left, symbol.left);
        }
    }
}

// Where the readers' work folder is given (the smoke test that has shx-parser read the
// same file after this), the files are left there.
std::filesystem::path reader_folder(const ts::TempDir& dir) {
    const char* given = std::getenv("KORVA_SHAPE_READER_WORK");
    if (given == nullptr || *given == '\0') return dir.path;
    std::filesystem::create_directories(given);
    return given;
}

std::string json_of(const std::filesystem::path& shx, const std::filesystem::path& shp,
                    const std::vector<Expected>& expected) {
    std::string out = "{\"shx\": \"" + shx.string() + "\", \"shp\": \"" + shp.string() + "\", \"shapes\": {";
    for (std::size_t i = 0; i < expected.size(); ++i) {
        out += (i ? ", \"" : "\"") + std::to_string(expected[i].character) + "\": {\"lines\": [";
        for (std::size_t k = 0; k < expected[i].lines.size(); ++k) {
            out += k ? ", [" : "[";
            for (std::size_t j = 0; j < expected[i].lines[k].size(); ++j)
                out += (j ? ", [" : "[") + std::to_string(expected[i].lines[k][j].first) + ", " +
                       std::to_string(expected[i].lines[k][j].second) + "]";
            out += "]";
        }
        out += "], \"end\": [" + std::to_string(expected[i].end) + ", 0]}";
    }
    return out + "}}\n";
}

// The set's Unicode font as to-shx and to-shp write it, named SET.
void unifont_files(const FontSet& set, std::string& shx, std::string& shp) {
    FormatWrite asked;
    asked.family = "SET";
    std::string error;
    std::vector<std::string> notes;
    ASSERT_TRUE(write_shx_font(font_to_write(set), asked, shx, notes, error)) << error;
    ASSERT_TRUE(write_shp_font(font_to_write(set), asked, shp, notes, error)) << error;
    EXPECT_TRUE(notes.empty());
}

// The set's pages in a folder, read back, and its Unicode font's two files.
class ShapeSetFiles : public ::testing::Test {
protected:
    ts::TempDir dir;
    FontSet set;
    std::string shx, shp;
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(load_set(dir, set));
        ASSERT_NO_FATAL_FAILURE(unifont_files(set, shx, shp));
    }
};

TEST_F(ShapeSetFiles, EzdxfDrawsEveryShapeOfTheUnifontAsTheSymbol) {
    ASSERT_TRUE(shx.starts_with("AutoCAD-86 unifont 1.0\r\n\x1a"));
    const std::filesystem::path folder = reader_folder(dir);
    ts::write_text(folder / "unifont_set.shx", shx);
    ts::write_text(folder / "unifont_set.shp", shp);
    ts::write_text(folder / "unifont_set.json", json_of(folder / "unifont_set.shx", folder / "unifont_set.shp",
                                                        expected_shapes()));
    const ts::RunResult r = ts::run_program(
        dir, "/usr/bin/python3",
        {std::string(KORVA_SOURCE_DIR) + "/tests/unit/fonttool/shape_json_check.py", (folder / "unifont_set.json").string()});
    if (r.exit_status == 77) GTEST_SKIP() << r.stdout_text;
    EXPECT_EQ(r.exit_status, 0) << r.stdout_text << r.stderr_text;
    EXPECT_NE(r.stdout_text.find("ezdxf drew 6 shapes of 1 font(s) as the symbols, from the .shx and the .shp"),
              std::string::npos)
        << r.stdout_text;
}

// from-shx of the Unicode file gives the set back: every character on its page with
// its strokes, every point in place.
TEST_F(ShapeSetFiles, FromShxGivesTheSetBack) {
    ts::write_text(dir.file("set.shx"), shx);
    const ts::RunResult r = ts::run_program(dir, KORVA_FONT_BINARY, {"from-shx", "set.shx", "-o", "BACK/"});
    ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
    FontSet back;
    ASSERT_TRUE(cli::load_font_set(dir.file("BACK").string(), back));
    ASSERT_EQ(back.characters.size(), set.characters.size());
    for (const SetCharacter& c : set.characters) {
        SCOPED_TRACE(static_cast<int>(c.character));
        const auto place = find_character(back, c.character);
        ASSERT_TRUE(place);
        const SymbolFont& f = *back.pages[place->page].font;
        const SymbolFont& original = *set.pages[c.place.page].font;
        EXPECT_EQ(symbol_strokes(f, place->code - get_u8(f, hdr::FIRST_CODE)),
                  symbol_strokes(original, c.place.code - get_u8(original, hdr::FIRST_CODE)));
    }
}

TEST(ShapeSets, PagesThatCannotShareAUnitAreRefusedByName) {
    struct Case {
        const char* what;
        Grid grid;
        int baseline;
        std::optional<double> asked;
        const char* says;   // "": written
    };
    const Case cases[] = {
        {"another grid", {16, 20}, BASELINE, std::nullopt, "U0100.FNT is on a 16 x 20 grid, U0000.FNT on 16 x 16"},
        {"another baseline", {16, 16}, 6, std::nullopt, "U0100.FNT stands on row 6, U0000.FNT on row 4"},
        {"another baseline, one row asked for them all", {16, 16}, 6, 5.0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FontSet set;
        set.pages.push_back(page_of(PAGES[0]));
        set.pages.push_back(page_of(PAGES[1], c.grid, c.baseline));
        ASSERT_EQ(index_pages(set), "");
        ShapeFont shapes;
        std::vector<std::string> notes;
        std::string error;
        EXPECT_EQ(shape_set_of(set, "S", c.asked, shapes, notes, error), *c.says == '\0');
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

TEST(ShapeSets, CharactersPastAShapesNumberAreNamedAndLeftOut) {
    FontSet set;
    set.pages.push_back(page_of(PAGES[0]));
    set.pages.push_back(page_of({"U1F600.FNT", 0x1F600 - 0x80, 0x80, PAGES[2].symbols}));
    ASSERT_EQ(index_pages(set), "");
    ShapeFont shapes;
    std::vector<std::string> notes;
    std::string error;
    ASSERT_TRUE(shape_set_of(set, "S", std::nullopt, shapes, notes, error)) << error;
    ASSERT_EQ(shapes.shapes.size(), 3u);
    EXPECT_EQ(shapes.shapes.back().number, 'I');
    EXPECT_EQ(notes, (std::vector<std::string>{"U1F600.FNT: 2 character(s) past U+FFFF, beyond a shape's number: left out"}));
}

}  // namespace
