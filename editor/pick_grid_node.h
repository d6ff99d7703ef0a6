// Picking one grid node with press, drag and release: a point to delete or an axis.
#pragma once

#include "editor/step_answer.h"
#include "model/symbol_font.h"

constexpr int PICK_NODE = 0;              // "Select Point", a cross on the node
constexpr int PICK_VERTICAL_AXIS = 1;     // "Position Axis", the axis through its column
constexpr int PICK_HORIZONTAL_AXIS = 2;   // "Position Axis", the axis through its row

// RESULT_CHANGED with node = the node under the release, RESULT_NONE for a release
// outside the grid, or the CommandCode of a menu item chosen meanwhile.
StepAnswer pick_grid_node(int variant, GridPoint& node);
