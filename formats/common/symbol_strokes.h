// A symbol's drawing as the stroke formats need it: polylines through its points in
// grid units (y up, as stored), and its blocks as rectangles, for each writer to draw
// as it can (outline, fill, hatching).
#pragma once

#include <optional>
#include <vector>

#include "model/symbol_font.h"

struct StrokePoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const StrokePoint&, const StrokePoint&) = default;
};
using Polyline = std::vector<StrokePoint>;   // open; a single point is a dot

struct GridRect {
    int left = 0, bottom = 0, right = 0, top = 0;   // left <= right, bottom <= top
    friend bool operator==(const GridRect&, const GridRect&) = default;
};

struct SymbolStrokes {
    std::vector<Polyline> strokes;   // in list order; a pen-up starts the next
    std::vector<GridRect> blocks;    // in list order
    int odd_controls = 0;            // control words the format does not know: they lift the pen
    friend bool operator==(const SymbolStrokes&, const SymbolStrokes&) = default;
};

SymbolStrokes symbol_strokes(const SymbolFont& f, int index);

// The box around every point and block, or nothing for an empty drawing.
std::optional<GridRect> ink_box(const SymbolStrokes& s);
