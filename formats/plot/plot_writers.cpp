/*
 * Four writers turn the same plot into SVG, HPGL, G-code or DXF text, walking its groups and lines
 * in order. Each gathers its output in a PlotText of its own and must flush it last, or the tail
 * still in the buffer would never reach the sink. SVG shifts the drawing to its corner and turns y
 * over, while the others keep the plot's coordinates. Empty lines are skipped, and a line of one
 * point becomes a dot in the way each format allows.
 */
#include "formats/plot/plot_writers.h"

#include <cmath>

#include "formats/plot/plot_text.h"

namespace {

// Rounds each coordinate from the origin, not the length of a segment, so rounding errors do not
// add up along a line.
long hpgl_units(double v) { return std::lround(v * HPGL_UNITS_PER_MM); }

}  // namespace

void plot_svg(const Plot& plot, double pen, const TextSink& put) {
    // Half the pen's width falls outside a path on the edge. With pen 0.5 and width 100 the view
    // box runs from -0.25 and is 100.5 wide, the same number as the width in mm, so one unit stays
    // one millimetre.
    const double margin = pen / 2;
    PlotText text(put);
    text.add("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
             mm_text(plot.width + pen) + "mm\" height=\"" + mm_text(plot.height + pen) + "mm\" viewBox=\"" +
             mm_text(-margin) + " " + mm_text(-margin) + " " + mm_text(plot.width + pen) + " " +
             mm_text(plot.height + pen) + "\">\n");
    const std::string path_start = "  <path style=\"fill:none;stroke:#000000;stroke-width:" + mm_text(pen) +
                                   ";stroke-linecap:round;stroke-linejoin:round\" d=\"";
    auto point = [&](std::string_view move, PlotPoint p) {
        text.add(move);
        text.add_mm(p.x - plot.left);
        text.add(' ');
        // SVG's y runs down, so the plot's top maps to 0: with bottom 10 and height 50, y 60 gives
        // 0 and y 10 gives 50.
        text.add_mm(plot.bottom + plot.height - p.y);
    };
    for (const PlotLines& group : plot.groups) {
        bool started = false;   // a group without a point makes no path
        for (const PlotLine& line : group) {
            for (std::size_t i = 0; i < line.size(); ++i) {
                // The flag outlasts a line, so all lines of a group go into one path element, each
                // beginning with its own M.
                if (started)
                    text.add(' ');
                else
                    text.add(path_start);
                started = true;
                point(i == 0 ? "M " : "L ", line[i]);
            }
            // A segment of no length still shows, because the round cap paints a disc as wide as
            // the pen.
            if (line.size() == 1) point(" L ", line[0]);   // a dot
        }
        if (started) text.add("\"/>\n");
    }
    text.add("</svg>\n");
    text.flush();
}

void plot_hpgl(const Plot& plot, const TextSink& put) {
    PlotText text(put);
    text.add("IN;SP1;");
    auto point = [&](PlotPoint p) {
        text.add_integer(hpgl_units(p.x));
        text.add(',');
        text.add_integer(hpgl_units(p.y));
    };
    for (const PlotLines& group : plot.groups)
        for (const PlotLine& line : group) {
            if (line.empty()) continue;
            text.add("PU");   // every travel with the pen up
            point(line[0]);
            text.add(";PD");
            // A dot is drawn by putting the pen down where it stands.
            for (std::size_t i = line.size() == 1 ? 0 : 1; i < line.size(); ++i) {
                // The first pair after PD has no comma before it, whether it is a dot's (i = 0) or
                // a longer line's second point (i = 1).
                if (i > 1) text.add(',');
                point(line[i]);
            }
            text.add(';');
        }
    text.add("PU;SP0;\n");
    text.flush();
}

void plot_gcode(const Plot& plot, const GcodeStyle& style, const TextSink& put) {
    // Both commands are needed: with only one given, lifting and lowering both fall back to Z
    // moves, so the two never mix.
    const bool commands = !style.pen_up.empty() && !style.pen_down.empty();
    const std::string feed = " F" + mm_text(style.feed);
    const std::string up = (commands ? style.pen_up : "G0 Z" + mm_text(style.z_up)) + "\n";
    // Without a plunge feed the pen goes down at a third of the drawing feed: 1500 gives F500.
    const std::string down = (commands ? style.pen_down
                                       : "G1 Z" + mm_text(style.z_down) + " F" +
                                             mm_text(style.plunge_feed.value_or(style.feed / 3))) +
                             "\n";
    PlotText text(put);
    text.add("G21 G90\n");
    text.add(up);
    auto point = [&](std::string_view move, PlotPoint p) {
        text.add(move);
        text.add_mm(p.x);
        text.add(" Y");
        text.add_mm(p.y);
    };
    for (const PlotLines& group : plot.groups)
        for (const PlotLine& line : group) {
            if (line.empty()) continue;
            point("G0 X", line[0]);   // the pen is up: the last line lifted it
            text.add('\n');
            text.add(down);
            for (std::size_t i = 1; i < line.size(); ++i) {
                point("G1 X", line[i]);
                // A feed holds until the next F, so giving it on the first drawing move is enough
                // for the rest of the line.
                if (i == 1) text.add(feed);   // after the plunge's own feed
                text.add('\n');
            }
            // Also ends a dot, which is only the pen going down and up, and leaves the pen lifted
            // for the final move home.
            text.add(up);
        }
    text.add("G0 X0 Y0\nM2\n");
    text.flush();
}

void plot_dxf(const Plot& plot, const TextSink& put) {
    PlotText text(put);
    // Group code and value pairs, one a line, as DXF has them.
    text.add("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n9\n$INSUNITS\n70\n4\n"
             "9\n$EXTMIN\n10\n" + mm_text(plot.left) + "\n20\n" + mm_text(plot.bottom) + "\n9\n$EXTMAX\n10\n" +
             mm_text(plot.left + plot.width) + "\n20\n" + mm_text(plot.bottom + plot.height) +
             "\n0\nENDSEC\n"
             "0\nSECTION\n2\nTABLES\n"
             "0\nTABLE\n2\nLTYPE\n70\n1\n0\nLTYPE\n2\nCONTINUOUS\n70\n0\n3\nSolid line\n72\n65\n73\n0\n40\n0\n0\nENDTAB\n"
             "0\nTABLE\n2\nLAYER\n70\n1\n0\nLAYER\n2\nPEN\n70\n0\n62\n7\n6\nCONTINUOUS\n0\nENDTAB\n"
             "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n");
    auto point = [&](PlotPoint p) {
        text.add("10\n");
        text.add_mm(p.x);
        text.add("\n20\n");
        text.add_mm(p.y);
        text.add('\n');
    };
    for (const PlotLines& group : plot.groups)
        for (const PlotLine& line : group) {
            if (line.empty()) continue;
            if (line.size() == 1) {
                text.add("0\nPOINT\n8\nPEN\n");
                point(line[0]);
            } else {
                // The 66/1 pair announces the vertices that follow, up to SEQEND. No closed flag
                // is written, so a closed outline closes only by repeating its first point.
                text.add("0\nPOLYLINE\n8\nPEN\n66\n1\n10\n0\n20\n0\n");
                for (const PlotPoint& p : line) {
                    text.add("0\nVERTEX\n8\nPEN\n");
                    point(p);
                }
                text.add("0\nSEQEND\n8\nPEN\n");
            }
        }
    text.add("0\nENDSEC\n0\nEOF\n");
    text.flush();
}
