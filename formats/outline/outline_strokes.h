// A glyph's centre lines from the medial axis of its filled area: the branches that
// only reach into corners, stroke ends and serifs pruned, the rest joined into as few
// polylines as the drawing allows (a closed loop where the axis closes), stroke ends
// met at junctions, square ends drawn out to the outline, small parts made dots, and
// every line simplified (Douglas-Peucker).
#pragma once

#include <optional>
#include <vector>

#include "formats/outline/outline_medial_axis.h"

// Lines are simplified within this fraction of the em: under half a grid unit of the
// largest grid.
constexpr double OUTLINE_SIMPLIFY_OF_EM = 0.003;

constexpr double OUTLINE_PRUNE_PART_OF_RADIUS = 8;
// An end carries straight on from another within about 25 degrees.
constexpr double OUTLINE_STRAIGHT_ON_COS = 0.9;
// An edge's line into a junction is taken over this part of the junction's radius
// outside its circle.
constexpr double OUTLINE_CUT_DIRECTION_OF_RADIUS = 0.25;
// A round cap's outline stays this part of its radius from its circle.
constexpr double OUTLINE_ROUND_CAP_TOLERANCE = 0.12;
constexpr int OUTLINE_END_STEPS = 256;
// Two junctions along a link shorter than this many radii are one crossing when the
// strokes carry on across it within about 35 degrees.
constexpr double OUTLINE_CROSSING_LINK_OF_RADIUS = 4;
constexpr double OUTLINE_CROSSING_COS = 0.82;
constexpr double OUTLINE_CROSSING_LINK_SIN = 0.17;   // the link askew by 10 degrees or more

struct CentreLineOptions {
    // A branch from a junction to a free end is pruned when its ink reaches less than
    // 1/OUTLINE_PRUNE_PART_OF_RADIUS of the stem's half-width past the junction's circle:
    // the stem given (font units), else the local one, twice the inscribed radius there.
    std::optional<double> stem;
    double simplify = 0;   // font units
    // Half the font's usual stem (font units, 0 unknown): a dot wider than a pen of it is
    // drawn as the loop that pen goes round to fill it.
    double pen = 0;
};

// A dot's loop is drawn when its deepest circle is wider than the pen's by this part of
// the pen's radius; the loop has this many sides.
constexpr double OUTLINE_DOT_ROUND_OF_PEN = 0.25;
constexpr int OUTLINE_DOT_SIDES = 16;
// A stroke's free end is a head (a comma's) drawn as a dot's loop where its circle is
// this many times as wide as the stroke's, that circle's diameter further on, and the
// stroke has narrowed below the head by the next part at its radius (a stroke tapering
// from a wide end, the stem of a serif !, is as wide there as at its end);
constexpr double OUTLINE_HEAD_OF_TAIL = 1.5;
constexpr double OUTLINE_HEAD_OF_NECK = 1.2;
// and round: the outline on the side away from the stroke no further than this part of
// that circle's radius beyond it (a square end's corners are 41 % beyond; a pen's loop
// of straight sides, stroked, 15 to 20 %).
constexpr double OUTLINE_HEAD_ROUND_TOLERANCE = 0.25;

// Half the usual stem of the glyphs whose axes are given: the median inscribed radius
// along their axes, weighted by length.
double typical_half_stem(const std::vector<MedialAxis>& axes);

struct CentreLineNotes {
    int pruned = 0;             // branches taken off
    double longest_pruned = 0;  // font units
    int joined = 0;             // pairs of stroke ends carried on through a junction
    int met = 0;                // junctions close together made one
    int extended = 0;           // square ends drawn out to the outline
    int dots = 0;
    int heads = 0;              // free ends drawn round as the dots they widen into
    double thin_stem = 0;       // twice the radius most of the axis is wider than
};

using CentreLine = std::vector<OutlinePoint>;   // a closed line ends at its start

std::vector<CentreLine> centre_lines(const MedialAxis& axis, double units_per_em, const CentreLineOptions& options,
                                     CentreLineNotes& notes);

// The polyline within the tolerance, its ends kept.
CentreLine simplified(const CentreLine& line, double tolerance);
