// A plot as the machines read it: SVG in millimetres (vpype, Inkscape, the AxiDraw
// software), HPGL for pen plotters, G-code for GRBL and LinuxCNC engravers, DXF for
// CAD programs and laser cutters.
#pragma once

#include <optional>
#include <string>

#include "formats/plot/plot_lines.h"
#include "formats/plot/text_sink.h"

// Each writer puts its text to put as it goes, in pieces of up to 64 KiB.

// Strokes only, one <path> per group, no background; pen is the stroke width. The
// picture reaches half the pen beyond the plot on every side, where the ink reaches.
void plot_svg(const Plot& plot, double pen, const TextSink& put);

// IN;SP1; then PU/PD moves at HPGL_UNITS_PER_MM, the pen put away at the end.
constexpr int HPGL_UNITS_PER_MM = 40;
void plot_hpgl(const Plot& plot, const TextSink& put);

// Millimetres, absolute; travel with G0 and the pen up, drawing with G1 at the feed,
// the plunge at the plunge feed, ending with the pen up at the origin and M2. The pen
// goes up and down as Z moves, or as the given commands where both are given. The
// caller sees to it that z_up lies above z_down.
struct GcodeStyle {
    double z_up = 5;
    double z_down = 0;
    double feed = 1000;                  // millimetres a minute
    std::optional<double> plunge_feed;   // the move down; default a third of the feed
    std::string pen_up;                  // a command such as "M5"; empty: Z moves
    std::string pen_down;                // a command such as "M3 S1000"
};
void plot_gcode(const Plot& plot, const GcodeStyle& style, const TextSink& put);

// ASCII DXF of AutoCAD R12 (AC1009) in millimetres: one layer, a POLYLINE of VERTEXes
// per pen-down run, a dot a POINT.
void plot_dxf(const Plot& plot, const TextSink& put);
