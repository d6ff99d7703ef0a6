// An outline font's glyphs as centre-line strokes for the shared stroke import, with
// what was done to each glyph and where its centre line is unreliable.
#pragma once

#include <string>
#include <vector>

#include "formats/outline/outline_strokes.h"

struct OutlineGlyphReport {
    std::string label;       // outline_glyph_label
    CentreLineNotes notes;
    bool overlapping = false;
    bool self_touching = false;
};

// One glyph per outline glyph, strokes in font units; reports in the same order.
StrokeSource centre_line_source(const OutlineFont& font, const CentreLineOptions& options,
                                std::vector<OutlineGlyphReport>& reports);

// The line a glyph's report deserves, or "" when nothing about it is worth a line:
// what was pruned, joined and met, and a stem thinner than a grid unit (scale: grid
// units per font unit) or an outline touching itself, which make the axis unreliable.
std::string report_line(const OutlineGlyphReport& report, double units_per_em, double scale);
