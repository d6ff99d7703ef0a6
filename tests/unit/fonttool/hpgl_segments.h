// The segments an HPGL plot draws, for the tests that compare a text's plot with the
// strokes of the symbols it should be set in.
#pragma once

#include <algorithm>
#include <array>
#include <set>
#include <sstream>
#include <string>

namespace tt {

// A segment in HPGL units, its ends in order whichever way it was drawn.
using Segment = std::array<long, 4>;
inline Segment segment(long x0, long y0, long x1, long y1) {
    return std::min(Segment{x0, y0, x1, y1}, Segment{x1, y1, x0, y0});
}

// Every pen-down move of the plot (a dot a segment of no length).
inline std::multiset<Segment> hpgl_segments(const std::string& hpgl) {
    std::multiset<Segment> out;
    std::istringstream in(hpgl);
    std::string command;
    long x = 0, y = 0;
    while (std::getline(in, command, ';')) {
        const std::string name = command.substr(0, 2);
        std::istringstream numbers(command.substr(std::min<std::size_t>(2, command.size())));
        long nx = 0, ny = 0;
        char comma = 0;
        while (numbers >> nx >> comma >> ny) {
            if (name == "PD") out.insert(segment(x, y, nx, ny));
            x = nx, y = ny;
            numbers >> comma;
        }
    }
    return out;
}

}  // namespace tt
