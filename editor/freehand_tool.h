// The freehand tool: one stroke along the pointer's path per step.
#pragma once

#include <cstdint>
#include <span>

#include "editor/step_answer.h"

// RESULT_CHANGED after adding a stroke, RESULT_NONE when it was discarded or did not
// fit, or the command chosen meanwhile (CMD_UNDO after restoring the snapshot).
StepAnswer freehand_tool(std::span<std::uint8_t> list, int& count);
