// Pen paths for the machine writers: open polylines in the writer's unit (millimetres
// for SVG, HPGL and G-code), y up.
#pragma once

#include <vector>

struct PlotPoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const PlotPoint&, const PlotPoint&) = default;
};
using PlotLine = std::vector<PlotPoint>;   // the pen down from the first point to the last
using PlotLines = std::vector<PlotLine>;

// A picture for a machine: groups of pen paths (a line of text each), in millimetres,
// its lower left corner at 0, 0.
struct Plot {
    std::vector<PlotLines> groups;
    double width = 0;
    double height = 0;
};
