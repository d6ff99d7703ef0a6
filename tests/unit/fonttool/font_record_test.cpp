// The font's own record behind the source metrics: written and read back, later tags
// passed over, every kind of damage refused (and the font then read as one without a
// record), fonts of before read as they were, and the measures taken from it.
#include <gtest/gtest.h>

#include <memory>

#include "model/point_list.h"
#include "formats/common/font_measures.h"
#include "formats/common/font_record.h"
#include "formats/common/source_metrics.h"
#include "formats/common/stroke_import.h"
#include "formats/common/symbol_strokes.h"

namespace {

using Lists = std::vector<std::vector<std::uint8_t>>;
constexpr std::uint8_t UP_X = PEN_UP.x, UP_Y = PEN_UP.y, END_X = END_MARK.x, END_Y = END_MARK.y;

// Codes from 'A' on a 16 x 16 grid (centre row 8): A reaches row 12, B row 14, C is
// empty, then symbols to 'H' (code 72), which reaches row 11.
Lists letters() {
    Lists lists(8, {END_X, END_Y});
    lists[0] = {2, 4, 6, 12, 10, 4, END_X, END_Y};
    lists[1] = {2, 4, 2, 14, UP_X, UP_Y, 3, 3, END_X, END_Y};
    lists[7] = {2, 4, 2, 11, END_X, END_Y};
    return lists;
}

std::unique_ptr<SymbolFont> font_of(const Lists& lists, std::size_t table_end) {
    auto f = std::make_unique<SymbolFont>();
    EXPECT_TRUE(assemble_font(*f, {16, 16}, 'A', table_end, lists));
    return f;
}

// A converted font: source metrics, then the record.
std::unique_ptr<SymbolFont> converted(const FontRecord& r, const Lists& lists = letters()) {
    auto f = font_of(lists, source_table_end(lists.size(), r.kerning.size(), r.kerning_across.size()));
    write_source_metrics(*f, std::vector<std::optional<SourceMetrics>>(lists.size()), 0);
    write_font_record(*f, r);
    return f;
}

const FontRecord LATIN1_ON_ROW_4{Encoding::latin1, std::nullopt, Grid{16, 16}, 4, 7.5, {}, {}};

// The record's bytes as the layout in font_record.h gives them.
void put_record(SymbolFont& f, std::uint8_t version, const std::vector<std::uint8_t>& entries) {
    const std::size_t at = source_metrics_end(f);
    const char magic[] = "KVFR";
    for (std::size_t i = 0; i < 4; ++i) put_u8(f, at + i, static_cast<std::uint8_t>(magic[i]));
    put_u8(f, at + 4, version);
    put_u16(f, at + 5, static_cast<std::uint16_t>(entries.size()));
    std::uint32_t h = 2166136261u;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        put_u8(f, at + 11 + i, entries[i]);
        h = (h ^ entries[i]) * 16777619u;
    }
    put_u32(f, at + 7, h);
}

TEST(FontRecord, ComesBackAsWrittenAndPassesOverLaterTags) {
    const FontRecord cases[] = {
        LATIN1_ON_ROW_4,
        {Encoding::cp437, std::nullopt, Grid{16, 16}, 8, 21, {}, {}},
        {std::nullopt, char32_t{0x0400}, Grid{200, 254}, -3.25, 0.001, {}, {}},
        // A page of a set: pairs on the page and pairs whose right character is on another.
        {std::nullopt, char32_t{0x0080}, Grid{20, 20}, 4, 7.5, {{0x80, 0x81, -1}},
         {{0x80, U'a', -2.5}, {0x80, U'\U0001F600', 3}, {0x81, U'A', -0.015625}}},
        // Adjustments in 1/64 unit, the extremes of the i16 included.
        {Encoding::latin1, std::nullopt, Grid{16, 16}, 4, 7.5,
         {{'A', 'T', -1.5}, {'A', 'V', 0.015625}, {'T', 'o', -512}, {0xFF, 0x01, 511.984375}}, {}},
        {},
    };
    for (const FontRecord& r : cases) {
        const FontRecordRead read = read_font_record(*converted(r));
        EXPECT_TRUE(read.present);
        EXPECT_EQ(read.damage, "");
        EXPECT_EQ(read.record, r);
    }
    // Tag 9 (none Korva knows yet) is skipped by its length; a kerning entry of no pairs holds none.
    const auto f = converted({});
    put_record(*f, 1, {9, 3, 0, 7, 7, 7, 6, 2, 0, 0, 0, 1, 1, 0, 1});
    const FontRecordRead read = read_font_record(*f);
    EXPECT_EQ(read.damage, "");
    EXPECT_EQ(read.record, (FontRecord{Encoding::latin1, std::nullopt, std::nullopt, std::nullopt, std::nullopt, {}, {}}));
}

TEST(FontRecord, DamageIsNamedAndNothingOfItTaken) {
    struct Case {
        const char* name;
        std::uint8_t version;
        std::vector<std::uint8_t> entries;
        void (*spoil)(SymbolFont&);   // after the record is written, or null
        const char* why;
    };
    // Code page latin1 and baseline row 2: what a sound record of these entries says.
    const Case cases[] = {
        {"LaterVersion", 2, {1, 1, 0, 1}, nullptr, "version 2"},
        {"UnknownPage", 1, {1, 1, 0, 7}, nullptr, "code page 7"},
        {"WrongSize", 1, {1, 2, 0, 1, 0}, nullptr, "entry 1 is 2 bytes, not 1"},
        {"CutShortEntry", 1, {1, 1, 0, 1, 4, 0}, nullptr, "an entry is cut short"},
        {"EntryPastTheRecord", 1, {4, 8, 0, 0xD0, 0x07, 0, 0}, nullptr, "entry 4 runs past the record"},
        {"ByteChanged", 1, {1, 1, 0, 1}, [](SymbolFont& f) { put_u8(f, source_metrics_end(f) + 14, 0); },
         "its hash does not match"},
        {"PastTheOffsetTable", 1, {1, 1, 0, 1},
         [](SymbolFont& f) { put_u16(f, source_metrics_end(f) + 5, 0xFFFF); }, "it runs past the offset table"},
        {"KerningCountWrong", 1, {1, 1, 0, 1, 6, 6, 0, 2, 0, 'A', 'V', 0, 1}, nullptr, "not its count's pairs"},
        {"KerningOutOfOrder", 1, {1, 1, 0, 1, 6, 10, 0, 2, 0, 'A', 'V', 0, 1, 'A', 'T', 0, 1}, nullptr,
         "out of order"},
        {"KerningRepeated", 1, {1, 1, 0, 1, 6, 10, 0, 2, 0, 'A', 'V', 0, 1, 'A', 'V', 0, 2}, nullptr,
         "out of order"},
        {"AcrossCountWrong", 1, {1, 1, 0, 1, 7, 9, 0, 2, 0, 'A', 0x00, 0x01, 0, 0, 0, 1}, nullptr, "not its count's pairs"},
        {"AcrossNoCharacter", 1, {1, 1, 0, 1, 7, 9, 0, 1, 0, 'A', 0x00, 0x00, 0x11, 0, 0, 1}, nullptr, "name no character"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto f = converted({});
        put_record(*f, c.version, c.entries);
        if (c.spoil) c.spoil(*f);
        const FontRecordRead read = read_font_record(*f);
        EXPECT_TRUE(read.present);
        EXPECT_NE(read.damage.find(c.why), std::string::npos) << read.damage;
        EXPECT_EQ(read.record, FontRecord{});
        EXPECT_EQ(recorded_encoding(*f), std::nullopt);
        EXPECT_EQ(baseline_row(*f), 8) << "the reference row, as without a record";
    }
}

TEST(FontRecord, FontsWithoutOneReadAsBefore) {
    // The table without room for the record, as every font before it was written, and
    // a font of no table at all.
    const Lists lists = letters();
    const auto old = font_of(lists, source_table_end(lists.size()) - FONT_RECORD_ROOM);
    write_source_metrics(*old, std::vector<std::optional<SourceMetrics>>(lists.size()), 0);
    const auto plain = font_of(lists, HEADER_SIZE);
    for (const SymbolFont* f : {old.get(), plain.get()}) {
        const FontRecordRead read = read_font_record(*f);
        EXPECT_FALSE(read.present);
        EXPECT_EQ(read.damage, "");
        EXPECT_EQ(recorded_encoding(*f), std::nullopt);
        EXPECT_EQ(baseline_row(*f), 8);
    }
}

// The baseline and capital height of the record while it is for the font's grid; the
// capitals measured otherwise: the H, else the tallest capital, else the ascent.
TEST(FontMeasures, TheRecordWhileItsGridHoldsElseTheDrawings) {
    const auto f = converted(LATIN1_ON_ROW_4);
    EXPECT_EQ(baseline_row(*f), 4);
    EXPECT_EQ(capital_height(*f, 4), 7.5) << "the record's";
    EXPECT_EQ(capital_height(*f, 3), 8) << "another baseline: the H measured, 11 - 3";
    EXPECT_EQ(recorded_encoding(*f), Encoding::latin1);

    Lists no_h = letters();
    no_h.resize(7);
    EXPECT_EQ(measured_capital_height(*converted({}, no_h), 4), 10) << "B, the tallest, reaches 14";
    EXPECT_EQ(measured_capital_height(*converted({}, {{END_X, END_Y}, {1, 1, END_X, END_Y}}), 4), 12)
        << "capitals below the baseline: the grid's 16 less the baseline";

    const auto rescaled = converted(LATIN1_ON_ROW_4);
    rescale_font(*rescaled, 32, 32);
    EXPECT_EQ(baseline_row(*rescaled), 16) << "the record is for the old grid: the new centre row";
    EXPECT_EQ(recorded_encoding(*rescaled), Encoding::latin1) << "the code page stays whatever the grid";
}

// What every converter records: a Hershey font stands 9 units below its glyph origin,
// the others on y = 0, in the code page they were read in.
TEST(FontMeasures, TheImporterRecordsTheSourcesBaseline) {
    StrokeGlyph h;
    h.code = U'H';
    h.strokes = {{{0, 9}, {0, -12}}, {{6, 9}, {6, -12}}};   // Hershey's y, turned up as its reader turns it
    for (auto& stroke : h.strokes)
        for (StrokeVertex& v : stroke) v.y = -v.y;
    StrokeSource hershey;
    hershey.glyphs = {h};
    hershey.baseline = -9;
    ImportOptions centred;
    centred.first_code = 'H';
    centred.centred = true;
    centred.encoding = Encoding::latin1;
    SymbolFont font;
    ImportReport report;
    std::string error;
    ASSERT_TRUE(font_of_strokes(hershey, centred, font, report, error)) << error;
    const double centre = get_u16(font, hdr::CENTRE_Y);
    EXPECT_EQ(baseline_row(font), centre - 9);
    EXPECT_EQ(capital_height(font, baseline_row(font)), 21);
    EXPECT_EQ(recorded_encoding(font), Encoding::latin1);

    StrokeSource svg;
    StrokeGlyph l;
    l.code = U'L';
    l.strokes = {{{0, 20}, {0, 0}, {10, 0}}, {{5, -6}, {5, -6}}};
    svg.glyphs = {l};
    ASSERT_TRUE(font_of_strokes(svg, {}, font, report, error)) << error;
    const SymbolStrokes s = symbol_strokes(font, 0);
    EXPECT_EQ(baseline_row(font), s.strokes[0][1].y) << "the foot of the L";
    EXPECT_EQ(recorded_encoding(font), Encoding::cp437);
}

}  // namespace
