/*
 * Renders glyphs as .jhf text, a line each, checking every number against its columns or character
 * range before it is written. The first misfit ends the work with a message naming the glyph by
 * place and number, and out then holds only part of the text.
 */
#include <cstdio>

#include "formats/hershey/hershey.h"

namespace {

// 'R' is 82, so the range runs from '!' (33), which is -49, to '~' (126), which is 44.
constexpr int LOWEST = ' ' + 1 - HERSHEY_ORIGIN;   // a space is the pen-up's first half
constexpr int HIGHEST = '~' - HERSHEY_ORIGIN;

bool fits(int v) { return v >= LOWEST && v <= HIGHEST; }
char coordinate(int v) { return static_cast<char>(HERSHEY_ORIGIN + v); }

}  // namespace

bool write_hershey(const std::vector<HersheyGlyph>& glyphs, std::string& out, std::string& error) {
    out.clear();
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const HersheyGlyph& g = glyphs[i];
        const std::string name = "glyph " + std::to_string(i) + " (number " + std::to_string(g.number) + ")";
        if (g.vertices.size() + 1 > HERSHEY_MAX_PAIRS)
            return refuse(error, name + " has more than " + std::to_string(HERSHEY_MAX_PAIRS) + " pairs");
        if (g.number < 0 || g.number > 99999)
            return refuse(error, name + ": the number does not fit 5 columns");
        if (!fits(g.left) || !fits(g.right))
            return refuse(error, name + ": the bounds lie beyond the format's range");
        char head[16];
        // The checks above keep this at 8 characters. The added pair is the bounds, so number 1
        // with 8 vertices gives "    1  9".
        std::snprintf(head, sizeof head, "%5ld%3zu", g.number, g.vertices.size() + 1);
        out += head;
        out += coordinate(g.left);
        out += coordinate(g.right);
        for (const HersheyVertex& v : g.vertices) {
            if (v.pen_up) {
                // The vertex's own x and y are not used for a lift.
                out += " R";
                continue;
            }
            if (!fits(v.x) || !fits(v.y))
                return refuse(error, name + ": point " + std::to_string(v.x) + "," + std::to_string(v.y) +
                                         " lies beyond the format's range of " + std::to_string(LOWEST) +
                                         " to " + std::to_string(HIGHEST));
            out += coordinate(v.x);
            out += coordinate(v.y);
        }
        out += '\n';
    }
    return true;
}
