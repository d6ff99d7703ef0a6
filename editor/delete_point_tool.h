// The DELETE tool: one pick removes every point on the picked node.
#pragma once

#include <cstdint>
#include <span>

#include "editor/step_answer.h"

// RESULT_CHANGED, RESULT_NONE (nothing lay on the node, or the release was outside
// the grid) or a CommandCode; after CMD_UNDO the snapshot is back in list and count.
StepAnswer delete_point_tool(std::span<std::uint8_t> list, int& count);
