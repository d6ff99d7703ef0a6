// How far two drawings in source units lie from each other, for the tests that bring a
// converted font back to its source; and a LibreCAD font's glyphs as the importer takes them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "formats/lff/lff_font.h"
#include "formats/lff/lff_glyphs.h"

namespace tt {

using Strokes = std::vector<std::vector<StrokeVertex>>;

inline double segment_distance(StrokeVertex p, StrokeVertex a, StrokeVertex b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    const double t = len2 == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0);
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// How far the farthest vertex of a lies from the drawing of b.
inline double farthest(const Strokes& a, const Strokes& b) {
    double worst = 0;
    for (const auto& stroke : a)
        for (const StrokeVertex& p : stroke) {
            double nearest = 1e300;
            for (const auto& other : b)
                for (std::size_t i = 0; i < other.size(); ++i)
                    nearest = std::min(nearest, segment_distance(p, other[i], other[i + 1 < other.size() ? i + 1 : i]));
            worst = std::max(worst, nearest);
        }
    return worst;
}

// The glyphs of a LibreCAD font's text, references drawn in.
inline StrokeSource lff_source_of(const std::string& text) {
    LffFont font;
    LffNotes notes;
    TextError text_error;
    EXPECT_TRUE(read_lff(text, font, notes, text_error)) << text_error.line << ": " << text_error.message;
    StrokeSource source;
    std::vector<std::string> drawn;
    std::string error;
    EXPECT_TRUE(stroke_source_of(font, source, drawn, error)) << error;
    return source;
}

}  // namespace tt
