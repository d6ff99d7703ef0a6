// The order a machine draws a plot's strokes in, so that the pen travels little with
// it up: each group's strokes from where the pen stands, the nearest end next (a
// stroke may be drawn backwards), then improved by reversing runs of them (2-opt)
// where that shortens the travel; strokes that meet end to start become one pen-down
// run. Groups (lines of text) keep their order.
#pragma once

#include "formats/plot/plot_lines.h"

// A stroke is weighed against those near it in the original order: the next stroke
// is sought among half this many on either side of the last one drawn, and runs of
// up to this many are reversed. Text runs left to right, so the nearest ends lie
// close in that order, and the work stays linear in the strokes however long a line.
constexpr std::size_t PEN_PATH_WINDOW = 24;

struct PenPathOptions {
    bool reorder = true;      // false: the strokes in their own order, only joined
    double join_within = 0;   // an end and a start this close are one point
};

// The pen starts at the origin and goes back to it after the last group. Every stroke is still drawn once, its segments the
// same (a reversed stroke has them reversed); a dot is never joined to another stroke.
void plan_pen_path(Plot& plot, const PenPathOptions& options);
