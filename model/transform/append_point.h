// The point appender shared by the ellipse generator and the freehand stroke: it drops
// repeated points and merges points that continue the last segment straight on.
#pragma once

#include <vector>

#include "model/symbol_font.h"

struct Segment {
    GridPoint from;
    GridPoint to;
};

// Compass bearing of (dx, dy) in degrees: 0 up, 90 right, 180 down, 270 left; 0 for
// (0, 0).
double bearing_degrees(int dx, int dy);

// Appends p to list. With roll_back_to >= 0 the words from that index on (provisional
// points) are taken back first and each segment that ended at one of them is added to
// erased, last first, so that the caller can wipe it off the screen.
void append_point(std::vector<GridPoint>& list, GridPoint p, int roll_back_to = -1,
                  std::vector<Segment>* erased = nullptr);
