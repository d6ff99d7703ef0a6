#include "formats/plot/plot_writers.h"

#include <cmath>
#include <cstdio>

namespace {

// Millimetres to the micrometre, without trailing zeros.
std::string mm(double v) {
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

void plot_svg(const Plot& plot, double pen, const TextSink& put) {
    put("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
        mm(plot.width) + "mm\" height=\"" + mm(plot.height) + "mm\" viewBox=\"0 0 " + mm(plot.width) + " " +
        mm(plot.height) + "\">\n");
    const std::string path_start = "  <path style=\"fill:none;stroke:#000000;stroke-width:" + mm(pen) +
                                   ";stroke-linecap:round;stroke-linejoin:round\" d=\"";
    auto point = [&](const char* move, PlotPoint p) { put(move + mm(p.x) + " " + mm(plot.height - p.y)); };
    for (const PlotLines& group : plot.groups) {
        bool started = false;   // a group without a point makes no path
        for (const PlotLine& line : group) {
            for (std::size_t i = 0; i < line.size(); ++i) {
                put(started ? " " : path_start);
                started = true;
                point(i == 0 ? "M " : "L ", line[i]);
            }
            if (line.size() == 1) point(" L ", line[0]);   // a dot
        }
        if (started) put("\"/>\n");
    }
    put("</svg>\n");
}

void plot_hpgl(const Plot& plot, const TextSink& put) {
    put("IN;SP1;");
    auto point = [](PlotPoint p) { return std::to_string(hpgl_units(p.x)) + "," + std::to_string(hpgl_units(p.y)); };
    for (const PlotLines& group : plot.groups)
        for (const PlotLine& line : group) {
            if (line.empty()) continue;
            put("PU" + point(line[0]) + ";PD");
            // A dot is drawn by putting the pen down where it stands.
            for (std::size_t i = line.size() == 1 ? 0 : 1; i < line.size(); ++i)
                put((i > 1 ? "," : "") + point(line[i]));
            put(";");
        }
    put("PU;SP0;\n");
}

void plot_gcode(const Plot& plot, const GcodeStyle& style, const TextSink& put) {
    const bool commands = !style.pen_up.empty() && !style.pen_down.empty();
    const std::string feed = " F" + mm(style.feed);
    const std::string up = (commands ? style.pen_up : "G0 Z" + mm(style.z_up)) + "\n";
    const std::string down = (commands ? style.pen_down : "G1 Z" + mm(style.z_down) + feed) + "\n";
    put("G21 G90\n" + up);
    for (const PlotLines& group : plot.groups)
        for (const PlotLine& line : group) {
            if (line.empty()) continue;
            put("G0 X" + mm(line[0].x) + " Y" + mm(line[0].y) + "\n" + down);
            for (std::size_t i = 1; i < line.size(); ++i)
                put("G1 X" + mm(line[i].x) + " Y" + mm(line[i].y) + (i == 1 ? feed : "") + "\n");
            put(up);
        }
    put("G0 X0 Y0\nM2\n");
}
