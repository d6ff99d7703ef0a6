// A plot as the machines read it: SVG in millimetres (vpype, Inkscape, the AxiDraw
// software), HPGL for pen plotters, G-code for GRBL and LinuxCNC engravers.
#pragma once

#include <string>

#include "formats/plot/plot_lines.h"
#include "formats/plot/text_sink.h"

// Each writer puts its text to put as it goes, a few numbers at a time.

// Strokes only, one <path> per group, no background; pen is the stroke width.
void plot_svg(const Plot& plot, double pen, const TextSink& put);

// IN;SP1; then PU/PD moves at HPGL_UNITS_PER_MM, the pen put away at the end.
constexpr int HPGL_UNITS_PER_MM = 40;
void plot_hpgl(const Plot& plot, const TextSink& put);

// Millimetres, absolute; travel with G0, drawing with G1 at the feed, ending M2. The pen
// goes up and down as Z moves, or as the given commands where both are given.
struct GcodeStyle {
    double z_up = 5;
    double z_down = 0;
    double feed = 1000;        // millimetres a minute
    std::string pen_up;        // a command such as "M5"; empty: Z moves
    std::string pen_down;      // a command such as "M3 S1000"
};
void plot_gcode(const Plot& plot, const GcodeStyle& style, const TextSink& put);
