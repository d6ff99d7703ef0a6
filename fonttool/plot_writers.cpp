/*
 * Writes a Plot as SVG, HPGL or G-code text, one function per format. Each walks the groups and
 * their lines in order, travels to a line's first point with the pen up and draws from there. A
 * line of one point becomes a dot in each format, and an empty line writes nothing.
 */
#include "fonttool/plot_writers.h"

#include <cmath>
#include <cstdio>

namespace {

// Millimetres to the micrometre, without trailing zeros.
std::string mm(double v) {
    // Rounded before the test for zero, so that -0.0004 prints as "0". Erasing stops at the point,
    // so "100.000" ends as "100" and "12.500" as "12.5".
    const double rounded = std::round(v * 1000) / 1000;
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", rounded == 0 ? 0.0 : rounded);   // no "-0"
    std::string s = text;
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
}

long hpgl_units(double v) { return std::lround(v * HPGL_UNITS_PER_MM); }

}  // namespace

std::string plot_svg(const Plot& plot, double pen) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
                      mm(plot.width) + "mm\" height=\"" + mm(plot.height) + "mm\" viewBox=\"0 0 " + mm(plot.width) +
                      " " + mm(plot.height) + "\">\n";
    const std::string style = "fill:none;stroke:#000000;stroke-width:" + mm(pen) +
                              ";stroke-linecap:round;stroke-linejoin:round";
    // One path per group. SVG's y runs downwards, so each y is taken from the height: 5 in a plot
    // 20 high becomes 15.
    for (const PlotLines& group : plot.groups) {
        std::string d;
        for (const PlotLine& line : group) {
            for (std::size_t i = 0; i < line.size(); ++i)
                d += (d.empty() ? "" : " ") + std::string(i == 0 ? "M " : "L ") + mm(line[i].x) + " " +
                     mm(plot.height - line[i].y);
            if (line.size() == 1) d += " L " + mm(line[0].x) + " " + mm(plot.height - line[0].y);   // a dot
        }
        if (!d.empty()) out += "  <path style=\"" + style + "\" d=\"" + d + "\"/>\n";
    }
    return out + "</svg>\n";
}

std::string plot_hpgl(const Plot& plot) {
    std::string out = "IN;SP1;";
    auto point = [](PlotPoint p) { return std::to_string(hpgl_units(p.x)) + "," + std::to_string(hpgl_units(p.y)); };
    for (const PlotLines& group : plot.groups)
        for (const PlotLine& line : group) {
            if (line.empty()) continue;
            // PD takes all further points as one list; the comma starts with the second of them,
            // so none follows PD itself.
            out += "PU" + point(line[0]) + ";PD";
            // A dot is drawn by putting the pen down where it stands.
            for (std::size_t i = line.size() == 1 ? 0 : 1; i < line.size(); ++i)
                out += (i > 1 ? "," : "") + point(line[i]);
            out += ";";
        }
    return out + "PU;SP0;\n";
}

std::string plot_gcode(const Plot& plot, const GcodeStyle& style) {
    // The style's own pen commands count only as a pair; with either one empty, both moves go by Z
    // height.
    const bool commands = !style.pen_up.empty() && !style.pen_down.empty();
    const std::string feed = " F" + mm(style.feed);
    const std::string up = commands ? style.pen_up : "G0 Z" + mm(style.z_up);
    const std::string down = commands ? style.pen_down : "G1 Z" + mm(style.z_down) + feed;
    // Millimetres and absolute coordinates, then the pen up before the first travel, which would
    // otherwise draw.
    std::string out = "G21 G90\n" + up + "\n";
    for (const PlotLines& group : plot.groups)
        for (const PlotLine& line : group) {
            if (line.empty()) continue;
            out += "G0 X" + mm(line[0].x) + " Y" + mm(line[0].y) + "\n" + down + "\n";
            // The feed goes with the first drawing move of every line, since a pen command of the
            // style's own need not set one.
            for (std::size_t i = 1; i < line.size(); ++i)
                out += "G1 X" + mm(line[i].x) + " Y" + mm(line[i].y) + (i == 1 ? feed : "") + "\n";
            out += up + "\n";
        }
    return out + "G0 X0 Y0\nM2\n";
}
