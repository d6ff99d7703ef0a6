// Metrics a converted font keeps from its source (a Hershey glyph's number and bounds,
// an SVG glyph's advance), in the bytes between the header and the offset table, which
// the editor keeps as they are. Each entry carries a hash of the grid and of the point
// list it was made for, so it follows its drawing wherever the editor moves it and
// stops counting once the drawing or the grid changes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "model/symbol_font.h"

struct SourceMetrics {
    std::uint32_t number = 0;   // the source's glyph number (Hershey), else 0
    int left = 0;               // grid x of the left bound
    int right = 0;              // grid x of the right bound: left + advance
    // A LibreCAD glyph's room after its rightmost ink (the font's LetterSpacing), in
    // its source's units to the millionth; such a glyph has no number.
    std::optional<double> room = std::nullopt;
    friend bool operator==(const SourceMetrics&, const SourceMetrics&) = default;
};

// Where the table of count entries ends, behind the header; the font record
// (font_record.h) follows it.
std::size_t source_table_size(std::size_t count);
// Where the font's table ends (the header's end when it has none): the font record
// starts there.
std::size_t source_metrics_end(const SymbolFont& f);

// Writes an entry per symbol (nothing: the symbol has no source metrics), for the points and grid the font holds now, with the
// font's em (grid units per em, 0 when the source had none) or, for a LibreCAD font,
// its letter height instead (grid units of the 9 its text height stands for, whatever
// its capitals measure). The room must be there.
void write_source_metrics(SymbolFont& f, std::span<const std::optional<SourceMetrics>> entries, double em,
                          double letter_height = 0);

struct SourceTable {
    std::vector<std::optional<SourceMetrics>> symbols;   // per symbol, while it matches
    double em = 0;                                       // 0: none, or the grid changed
    double letter_height = 0;                            // likewise, for a LibreCAD font
};
// The entries that still describe their symbols. Symbols with the same drawing share
// its entries in order (a copy gets the last). The older table without hashes, which
// from-hershey wrote by symbol index, is read by index while the count still matches.
SourceTable read_source_metrics(const SymbolFont& f);
