// The shape tools: rectangle, block, oval and quarter arc from two dragged nodes.
#pragma once

#include <cstdint>
#include <span>

#include "editor/step_answer.h"
#include "model/symbol_font.h"

// One shape of the kind (SHAPE_RECTANGLE .. SHAPE_ARC): RESULT_CHANGED after appending
// it, RESULT_NONE, or the command chosen meanwhile (CMD_UNDO after restoring the
// snapshot).
StepAnswer shape_tool(int kind, std::span<std::uint8_t> list, int& count);

// The press, drag and release that place the two nodes, with the kind's prompts and
// rubber shape.
StepAnswer track_shape(int kind, GridPoint& p1, GridPoint& p2);
