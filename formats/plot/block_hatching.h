// A filled block as a pen draws it: the outline, then lines across it a pen width
// apart, so that a plotter or engraver covers the block as the screen fills it.
#pragma once

#include <cstddef>

#include "formats/plot/plot_lines.h"

struct PlotRect {
    double left = 0, bottom = 0, right = 0, top = 0;   // left <= right, bottom <= top
};

// More lines than this in one block are spread out to this many, so that a fine pen on
// a large block cannot make an endless file.
constexpr int MAX_HATCH_LINES = 1000;

// The outline as one closed polyline, then the hatching as one polyline running to and
// fro inside it (horizontal passes a pen width apart, joined along the sides). A block
// of no width or height is its outline alone; pen is in the rectangle's unit.
PlotLines block_hatching(const PlotRect& r, double pen);

// The segments block_hatching draws: the outline's four, and the hatching's passes and
// the joins between them, counted without drawing any.
std::size_t block_hatching_segments(const PlotRect& r, double pen);
