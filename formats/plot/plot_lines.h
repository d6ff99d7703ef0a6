// Pen paths for the machine writers: open polylines in the writer's unit (millimetres
// for SVG, HPGL and G-code), y up.
#pragma once

#include <cstddef>
#include <vector>

struct PlotPoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const PlotPoint&, const PlotPoint&) = default;
};
using PlotLine = std::vector<PlotPoint>;   // the pen down from the first point to the last
using PlotLines = std::vector<PlotLine>;

// The segments a machine draws for a line of points: one between each two, one for a dot.
template <class Line>
std::size_t segments_of(const Line& line) {
    return line.size() <= 1 ? line.size() : line.size() - 1;
}

// A picture for a machine: groups of pen paths (a line of text each), in millimetres,
// its lower left corner at left, bottom.
struct Plot {
    std::vector<PlotLines> groups;
    double left = 0;
    double bottom = 0;
    double width = 0;
    double height = 0;
    double grid_unit = 0;   // millimetres of one unit of the font's grid, where the plot is text
};
