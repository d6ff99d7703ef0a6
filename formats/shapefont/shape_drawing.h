// A shape drawn as horizontal text draws it, in shape units from its origin, y up:
// its strokes (arcs as chords within SHAPE_ARC_TOLERANCE) and where the pen ends,
// the next character's origin.
#pragma once

#include <cstddef>
#include <vector>

#include "formats/common/stroke_import.h"
#include "formats/shapefont/shape_font.h"

constexpr double SHAPE_ARC_TOLERANCE = 0.01;   // shape units; a Korva font's are grid units
constexpr int SHAPE_MAX_DEPTH = 8;             // subshapes drawn within subshapes
constexpr std::size_t SHAPE_MAX_POINTS = 20000;      // no symbol holds more
constexpr std::size_t SHAPE_MAX_COMMANDS = 1000000;  // commands one character may run, subshapes and all
constexpr double SHAPE_MAX_COORDINATE = 32768;       // units from the origin

struct ShapeDrawing {
    std::vector<std::vector<StrokeVertex>> strokes;
    double end_x = 0;
    double end_y = 0;
};

// The shape at index of the font; false with the shape and byte at fault: a command
// byte the format does not define (15), an argument it forbids (a radius or a scale of
// 0, an octant count past 7, a bulge or arc displacement of -128), a pop of an empty
// stack or a push past 4, a subshape the font lacks or that leads back to itself or
// goes deeper than SHAPE_MAX_DEPTH, bytes after the end or no end, a drawing past the
// bounds above.
bool draw_shape(const ShapeFont& font, std::size_t index, ShapeDrawing& out, ShapeError& error);
