// The MOVE tool: every point on a grabbed node is dragged to another node, with a
// rubber band showing the strokes and blocks attached to it.
#pragma once

#include <cstdint>
#include <span>

#include "editor/step_answer.h"
#include "model/symbol_font.h"
#include "model/transform/move_node.h"

// Draws the band for node p, or erases it by drawing it again: a line to each
// polyline neighbour, an inverted area for each block corner opposite.
void draw_move_band(const Grab& grab, GridPoint p);

// The interaction of one move. Grabbing a block by an unstored corner stores it along
// its other diagonal at once, in list, even when the move is then abandoned.
// RESULT_CHANGED with from and to set, RESULT_NONE or a CommandCode.
StepAnswer grab_and_drag(std::span<std::uint8_t> list, int count, GridPoint& from, GridPoint& to);

// RESULT_CHANGED, RESULT_NONE or a CommandCode; after CMD_UNDO the snapshot is back
// in list and count.
StepAnswer move_point_tool(std::span<std::uint8_t> list, int& count);
