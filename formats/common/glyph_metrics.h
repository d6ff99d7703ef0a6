// Where each symbol sits in a line of text: its left edge and advance in grid units,
// and the font's baseline (its record's, else the reference row: font_measures.h). A symbol has its source's metrics while they still describe
// it (source_metrics.h); otherwise they are derived from its ink: the left edge at the
// leftmost ink, the advance to the rightmost ink plus the letter spacing, an empty
// symbol advancing a word space. Monospace sets every symbol at the grid's pitch. The
// kerning pairs of the font's record (font_record.h) change the advance between two
// symbols, and its pairs across pages the advance to a character on another page of its
// set, unless turned off or monospace; on a grid rescaled since the record was written,
// in proportion to the width.
#pragma once

#include <optional>
#include <vector>

#include "model/symbol_font.h"
#include "formats/common/font_record.h"

struct MetricsOptions {
    std::optional<double> spacing;    // letter spacing in grid units
    std::optional<double> baseline;   // grid row
    bool monospace = false;
    bool kerning = true;
};

struct GlyphMetrics {
    double left = 0;      // grid x where the symbol's advance starts
    double advance = 0;   // grid units to the next symbol's left edge
    bool from_source = false;
    friend bool operator==(const GlyphMetrics&, const GlyphMetrics&) = default;
};

struct FontMetrics {
    double baseline = 0;
    double spacing = 0;
    double word_space = 0;
    std::vector<GlyphMetrics> symbols;   // per symbol index
    std::vector<CodeKerning> kerning;    // sorted by codes
    std::vector<KerningAcross> kerning_across;   // sorted by code and character
};

// Fractions of the grid height: the default letter spacing and the word space.
constexpr double SPACING_OF_HEIGHT = 0.1;
constexpr double WORD_SPACE_OF_HEIGHT = 0.5;

FontMetrics font_metrics(const SymbolFont& f, const MetricsOptions& options);

// Grid units the advance from the left code to the right one changes by (0 without a pair).
double kerning_between(const FontMetrics& m, int left, int right);
// The same from the left code to a character on another page of the font's set.
double kerning_across(const FontMetrics& m, int left, char32_t right);
