// The medial axis of a glyph's filled area: the centres of the largest circles that fit
// inside it, as the interior edges of the Voronoi diagram of the outline's segments
// (Boost.Polygon, on integer coordinates). Overlapping contours are united first, so
// the area is the one a renderer fills (non-zero winding).
#pragma once

#include <vector>

#include "formats/outline/outline_reader.h"

// Integer units per em of the diagram's input: fine enough that rounding moves no
// point by more than 1/131072 em, small enough for exact 64-bit predicates.
constexpr int OUTLINE_AXIS_UNITS_PER_EM = 65536;

struct AxisNode {
    OutlinePoint at;
    double radius = 0;   // of the largest circle inside the area centred here
};

struct AxisEdge {
    int a = 0, b = 0;                  // node indices
    std::vector<OutlinePoint> points;   // from node a to node b, both included
};

struct MedialAxis {
    std::vector<AxisNode> nodes;
    std::vector<AxisEdge> edges;
    std::vector<Contour> rings;         // the filled area's boundary
    std::vector<bool> outer;            // per ring: an outer boundary, else a hole's
    std::vector<AxisNode> deepest;      // per ring: its deepest interior point (outer rings)
    bool overlapping = false;           // contours overlapped and were united
    bool self_touching = false;         // the boundary passes a point twice
};

// In font units. Edges between a segment and its own end point, edges reaching the
// boundary and edges outside the area are not part of the axis.
MedialAxis medial_axis_of(const std::vector<Contour>& contours, double units_per_em);

// Whether a point lies in the filled area the rings bound.
bool inside_rings(const std::vector<Contour>& rings, OutlinePoint p);
// The distance from p to the nearest point of the rings; 0 without rings.
double distance_to_outline(const std::vector<Contour>& rings, OutlinePoint p);
// The distance from p along the unit direction d to the first ring crossed; 0 if none.
double distance_to_rings(const std::vector<Contour>& rings, OutlinePoint p, OutlinePoint d);
