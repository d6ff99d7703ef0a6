// Point appender: repeats collapse, straight continuations replace their predecessor.
#include "model/transform/append_point.h"

#include <cmath>
#include <numbers>

namespace {

// Directions closer than this count as the same straight line.
constexpr double SAME_BEARING = 0.00001;

bool continues_straight(GridPoint before, GridPoint last, GridPoint p) {
    if (is_control(before) || is_control(last)) return false;
    // Both bearings point backwards along the path, so they match only when the direction holds.
    // For (2,2), (4,4), (6,6) both differences are (-2,-2) and the middle point goes; a reversal
    // differs by 180 degrees.
    const double back = bearing_degrees(last.x - p.x, last.y - p.y);
    const double previous = bearing_degrees(before.x - last.x, before.y - last.y);
    return std::fabs(back - previous) < SAME_BEARING;
}

}  // namespace

double bearing_degrees(int dx, int dy) {
    if (dx == 0 && dy == 0) return 0.0;
    constexpr double pi = std::numbers::pi;
    const double r = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
    const double f = std::asin(dy / r);
    // asin covers only half the circle, so the sign of dx picks the side: (1,0) gives 90 and
    // (-1,0) gives 270.
    const double angle = dx >= 0 ? pi / 2 - f : 3 * pi / 2 + f;
    return angle * 180.0 / pi;
}

void append_point(std::vector<GridPoint>& list, GridPoint p, int roll_back_to, std::vector<Segment>* erased) {
    if (list.size() < 2) {
        list.push_back(p);
        return;
    }
    if (roll_back_to >= 0) {
        while (list.size() > static_cast<std::size_t>(roll_back_to)) {
            const GridPoint dropped = list.back();
            list.pop_back();
            // The first word of a list has no predecessor, so dropping it records no segment.
            if (erased && !list.empty()) erased->push_back({list.back(), dropped});
        }
    }
    const std::size_t n = list.size();
    if (n >= 1 && list[n - 1] == p) {
        // The push below puts the same point back, so a repeat leaves the list unchanged.
        list.pop_back();
    } else if (n >= 2 && continues_straight(list[n - 2], list[n - 1], p)) {
        list.pop_back();
    }
    list.push_back(p);
}
