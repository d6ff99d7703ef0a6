// LINE: one straight stroke per step, placed with press, drag and release.
#pragma once

#include <cstdint>
#include <span>

#include "editor/step_answer.h"
#include "model/symbol_font.h"

// RESULT_CHANGED after adding a line, RESULT_NONE, or the CommandCode chosen meanwhile
// (CMD_UNDO after the snapshot went back into the list).
StepAnswer line_tool(std::span<std::uint8_t> list, int& count);
// The line tool's interaction: the two nodes of a line, or why there is none.
StepAnswer track_line(GridPoint& start, GridPoint& end);
