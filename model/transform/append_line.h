// The words a straight line adds to a point list.
#pragma once

#include <vector>

#include "model/symbol_font.h"

// The first line of an empty list is its two nodes; any later one starts a new
// stroke after a pen-up (the tidy-up joins it when it continues the last stroke).
std::vector<GridPoint> append_line(std::vector<GridPoint> words, GridPoint start, GridPoint end);
