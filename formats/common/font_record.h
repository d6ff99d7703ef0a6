// What a converted font says of itself as a whole, in the bytes between the header and
// the offset table (behind the per-symbol source metrics, source_metrics.h), which the
// editor keeps as they are: its code page, the row its letters stand on and their
// capital height, for the grid it was made on. A font without the record reads as it
// always did (code page 437, the reference row); a damaged record is never trusted.
//
// Layout, little-endian: "KVFR", u8 version (1), u16 length of the entries, u32 FNV-1a
// hash of the entries; then entries {u8 tag, u16 length, bytes}. An unknown tag is
// passed over by its length, so that a later version may add one.
//   1 code page   u8: 0 cp437, 1 latin1
//   2 Unicode base u32: the character of code 0 (code c stands for base + c), for a
//                  page of a font set (font_set.h); in place of a code page
//   3 grid        u16 width, u16 height: the grid the rows below are for
//   4 baseline    i32: the row letters stand on, in thousandths of a grid unit
//   5 cap height  i32: the capital height above the baseline, thousandths of a unit
//   6 kerning     u16 count, then per pair u8 left code, u8 right code, i16 the
//                  change of the advance between them in 1/64 grid unit (negative
//                  closes them up); sorted by codes, each pair once
//   7 kerning across pages  u16 count, then per pair u8 left code, u32 the right
//                  character (on another page of the font's set), i16 as in 6;
//                  sorted by code and character, each pair once
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/symbol_font.h"
#include "formats/common/code_page.h"
#include "formats/common/stroke_import.h"

// What the advance from the left symbol to the right one changes by, in grid units.
struct CodeKerning {
    std::uint8_t left = 0;
    std::uint8_t right = 0;
    double adjust = 0;
    friend bool operator==(const CodeKerning&, const CodeKerning&) = default;
};

// The same for a pair whose right character lies on another page of the font's set.
struct KerningAcross {
    std::uint8_t left = 0;
    char32_t right = 0;
    double adjust = 0;
    friend bool operator==(const KerningAcross&, const KerningAcross&) = default;
};

struct FontRecord {
    std::optional<Encoding> encoding;
    std::optional<char32_t> unicode_base;
    std::optional<Grid> grid;
    std::optional<double> baseline;         // grid row
    std::optional<double> capital_height;   // grid units above the baseline
    std::vector<CodeKerning> kerning;       // sorted by codes, each pair once
    std::vector<KerningAcross> kerning_across;   // sorted by code and character, each once
    friend bool operator==(const FontRecord&, const FontRecord&) = default;
};

// Bytes the record may take behind the source metrics without kerning; its entry
// (a head and a count) and each pair take more (font_record_room), at most the pairs
// an entry's length holds.
constexpr std::size_t FONT_RECORD_ROOM = 48;
constexpr std::size_t KERNING_HEAD_BYTES = 3 + 2;
constexpr std::size_t KERNING_PAIR_BYTES = 4;
constexpr std::size_t KERNING_ACROSS_PAIR_BYTES = 7;
constexpr std::size_t MAX_KERNING_PAIRS = (0xFFFF - 2) / KERNING_PAIR_BYTES;
constexpr std::size_t MAX_KERNING_ACROSS_PAIRS = (0xFFFF - 2) / KERNING_ACROSS_PAIR_BYTES;
constexpr std::size_t font_record_room(std::size_t pairs, std::size_t across = 0) {
    return FONT_RECORD_ROOM + (pairs == 0 ? 0 : KERNING_HEAD_BYTES + KERNING_PAIR_BYTES * pairs) +
           (across == 0 ? 0 : KERNING_HEAD_BYTES + KERNING_ACROSS_PAIR_BYTES * across);
}

// What the source table of count entries (source_metrics.h) and the record behind it,
// with room for that many kerning pairs, need behind the header; the offset table
// starts there or later.
std::size_t source_table_end(std::size_t count, std::size_t kerning_pairs = 0, std::size_t kerning_across = 0);

struct FontRecordRead {
    bool present = false;
    FontRecord record;     // empty unless present
    std::string damage;    // why a record that is there was not taken
};
FontRecordRead read_font_record(const SymbolFont& f);

// Writes the record where the source metrics end; the room must be there
// (source_table_end reserves it).
void write_font_record(SymbolFont& f, const FontRecord& record);
