// The press, rubber-band, release interaction that places two grid nodes, shared by
// the line and shape tools; it only draws exclusive-or marks and never touches a list.
#pragma once

#include "editor/step_answer.h"
#include "model/symbol_font.h"

struct TrackStyle {
    const char* first_prompt;                          // before the press
    const char* second_prompt;                         // while dragging
    void (*xor_mark)(int n, const GridPoint* nodes);   // n = 2: rubber band, a cross when equal
};

// RESULT_CHANGED with both nodes set, RESULT_NONE, or the CommandCode of a menu item
// chosen meanwhile. The screen is left as it was.
StepAnswer track_nodes(const TrackStyle& style, GridPoint& start, GridPoint& end);
