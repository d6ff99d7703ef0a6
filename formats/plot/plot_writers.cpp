#include "formats/plot/plot_writers.h"

#include <charconv>
#include <cmath>

namespace {

// Millimetres to the micrometre, without trailing zeros, appended to out: the
// micrometres as a whole number, so that only integers are formatted.
void put_mm(std::string& out, double v) {
    const double um = std::round(v * 1000);
    if (!(std::abs(um) < 1e15)) {   // beyond any plot, or not a number: no digits to trust
        out += '0';
        return;
    }
    auto n = static_cast<long long>(um);
    if (n < 0) out += '-', n = -n;   // n of 0 is "0", never "-0"
    char text[24];
    const auto whole = std::to_chars(text, text + sizeof text, n / 1000);
    out.append(text, whole.ptr);
    const int fraction = static_cast<int>(n % 1000);
    if (fraction == 0) return;
    char digits[4] = {'.', static_cast<char>('0' + fraction / 100), static_cast<char>('0' + fraction / 10 % 10),
                      static_cast<char>('0' + fraction % 10)};
    std::size_t length = 4;
    while (digits[length - 1] == '0') --length;
    out.append(digits, length);
}

std::string mm(double v) {
    std::string s;
    put_mm(s, v);
    return s;
}

void put_long(std::string& out, long v) {
    char text[24];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, v);
    out.append(text, ec == std::errc() ? end : text);
}

long hpgl_units(double v) { return std::lround(v * HPGL_UNITS_PER_MM); }

}  // namespace

void plot_svg(const Plot& plot, double pen, const TextSink& put) {
    const double margin = pen / 2;
    put("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
        mm(plot.width + pen) + "mm\" height=\"" + mm(plot.height + pen) + "mm\" viewBox=\"" + mm(-margin) + " " +
        mm(-margin) + " " + mm(plot.width + pen) + " " + mm(plot.height + pen) + "\">\n");
    const std::string path_start = "  <path style=\"fill:none;stroke:#000000;stroke-width:" + mm(pen) +
                                   ";stroke-linecap:round;stroke-linejoin:round\" d=\"";
    std::string text;
    auto point = [&](const char* move, PlotPoint p) {
        text += move;
        put_mm(text, p.x - plot.left);
        text += ' ';
        put_mm(text, plot.bottom + plot.height - p.y);
    };
    for (const PlotLines& group : plot.groups) {
        bool started = false;   // a group without a point makes no path
        for (const PlotLine& line : group) {
            text.clear();
            for (std::size_t i = 0; i < line.size(); ++i) {
                text += started ? " " : path_start;
                started = true;
                point(i == 0 ? "M " : "L ", line[i]);
            }
            if (line.size() == 1) point(" L ", line[0]);   // a dot
            put(text);
        }
        if (started) put("\"/>\n");
    }
    put("</svg>\n");
}

void plot_hpgl(const Plot& plot, const TextSink& put) {
    put("IN;SP1;");
    std::string text;
    auto point = [&](PlotPoint p) {
        put_long(text, hpgl_units(p.x));
        text += ',';
        put_long(text, hpgl_units(p.y));
    };
    for (const PlotLines& group : plot.groups)
        for (const PlotLine& line : group) {
            if (line.empty()) continue;
            text = "PU";   // every travel with the pen up
            point(line[0]);
            text += ";PD";
            // A dot is drawn by putting the pen down where it stands.
            for (std::size_t i = line.size() == 1 ? 0 : 1; i < line.size(); ++i) {
                if (i > 1) text += ',';
                point(line[i]);
            }
            text += ';';
            put(text);
        }
    put("PU;SP0;\n");
}

void plot_gcode(const Plot& plot, const GcodeStyle& style, const TextSink& put) {
    const bool commands = !style.pen_up.empty() && !style.pen_down.empty();
    const std::string feed = " F" + mm(style.feed);
    const std::string up = (commands ? style.pen_up : "G0 Z" + mm(style.z_up)) + "\n";
    const std::string down =
        (commands ? style.pen_down : "G1 Z" + mm(style.z_down) + " F" + mm(style.plunge_feed.value_or(style.feed / 3))) +
        "\n";
    put("G21 G90\n" + up);
    std::string text;
    auto point = [&](const char* move, PlotPoint p) {
        text += move;
        put_mm(text, p.x);
        text += " Y";
        put_mm(text, p.y);
    };
    for (const PlotLines& group : plot.groups)
        for (const PlotLine& line : group) {
            if (line.empty()) continue;
            text.clear();
            point("G0 X", line[0]);   // the pen is up: the last line lifted it
            text += '\n';
            text += down;
            for (std::size_t i = 1; i < line.size(); ++i) {
                point("G1 X", line[i]);
                if (i == 1) text += feed;   // after the plunge's own feed
                text += '\n';
            }
            text += up;
            put(text);
        }
    put("G0 X0 Y0\nM2\n");
}

void plot_dxf(const Plot& plot, const TextSink& put) {
    // Group code and value pairs, one a line, as DXF has them.
    put("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n9\n$INSUNITS\n70\n4\n"
        "9\n$EXTMIN\n10\n" + mm(plot.left) + "\n20\n" + mm(plot.bottom) + "\n9\n$EXTMAX\n10\n" +
        mm(plot.left + plot.width) + "\n20\n" + mm(plot.bottom + plot.height) +
        "\n0\nENDSEC\n"
        "0\nSECTION\n2\nTABLES\n"
        "0\nTABLE\n2\nLTYPE\n70\n1\n0\nLTYPE\n2\nCONTINUOUS\n70\n0\n3\nSolid line\n72\n65\n73\n0\n40\n0\n0\nENDTAB\n"
        "0\nTABLE\n2\nLAYER\n70\n1\n0\nLAYER\n2\nPEN\n70\n0\n62\n7\n6\nCONTINUOUS\n0\nENDTAB\n"
        "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n");
    std::string text;
    auto point = [&](PlotPoint p) {
        text += "10\n";
        put_mm(text, p.x);
        text += "\n20\n";
        put_mm(text, p.y);
        text += '\n';
    };
    for (const PlotLines& group : plot.groups)
        for (const PlotLine& line : group) {
            if (line.empty()) continue;
            if (line.size() == 1) {
                text = "0\nPOINT\n8\nPEN\n";
                point(line[0]);
            } else {
                text = "0\nPOLYLINE\n8\nPEN\n66\n1\n10\n0\n20\n0\n";
                for (const PlotPoint& p : line) {
                    text += "0\nVERTEX\n8\nPEN\n";
                    point(p);
                }
                text += "0\nSEQEND\n8\nPEN\n";
            }
            put(text);
        }
    put("0\nENDSEC\n0\nEOF\n");
}
