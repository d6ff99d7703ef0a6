// SVG path data as polylines: M L H V Z, absolute and relative, taken exactly; the
// curves (C S Q T A) flattened into lines that stay within the tolerance of the curve.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "formats/common/stroke_import.h"

struct PathPolyline {
    std::vector<StrokeVertex> points;
    bool closed = false;   // Z drew the line back to the first point, which ends the list again
};

// What one path may hold, so no input makes the reader grow without end.
constexpr std::size_t SVG_PATH_MAX_POINTS = 200000;
constexpr int SVG_CURVE_MAX_LINES = 256;

// false with a message naming the byte of the fault.
bool read_svg_path(std::string_view d, double tolerance, std::vector<PathPolyline>& out, std::string& error);
