// The freehand tool: one stroke along the pointer's path per step.
#pragma once

#include <cstdint>
#include <span>

// RESULT_CHANGED after adding a stroke, RESULT_NONE when it was discarded, or the
// command chosen meanwhile (CMD_UNDO after restoring the snapshot). The list ends with
// END_MARK at count in every case.
int freehand_tool(std::span<std::uint8_t> list, int& count);

// Records one stroke; with RESULT_CHANGED its words stand from the old count on and
// count is moved past them. Writes no END_MARK.
int track_freehand(std::span<std::uint8_t> list, int& count);
