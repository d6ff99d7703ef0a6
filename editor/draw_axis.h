// The dashed exclusive-or axis through a grid node that flip and mirror reflect about.
#pragma once

#include "model/symbol_font.h"

constexpr int AXIS_VERTICAL = 0;     // through the node's column
constexpr int AXIS_HORIZONTAL = 1;   // through the node's row

// Draws the axis, or erases it by drawing it again.
void draw_axis(int orientation, GridPoint node);
