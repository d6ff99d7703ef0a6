// The press, drag and release that picks one grid node, shared by the node and axis
// pickers and the move tool: a mark follows the held button from node to node, the
// release decides.
#pragma once

#include <functional>

#include "editor/step_answer.h"
#include "model/symbol_font.h"

// Answers of NodeTracking::first_node.
enum TrackAnswer {
    TRACK_WAIT,    // nothing current yet: keep waiting for a press
    TRACK_START,   // the node is current: draw its mark and follow the drags
    TRACK_END,     // the pick ends with RESULT_NONE
};

struct NodeTracking {
    const char* prompt;
    // Draws the mark at a node, or erases it by drawing it again.
    std::function<void(GridPoint)> toggle_mark;
    // The first press (or drag) while nothing is current, with its snap answer.
    std::function<TrackAnswer(int snap, GridPoint node)> first_node;
    // Whether a release while nothing is current picks the node under it; otherwise
    // such a release ends the pick with RESULT_NONE.
    bool release_picks_before_start;
};

// RESULT_CHANGED with node = the node under the release, RESULT_NONE, or the
// CommandCode of a menu item chosen meanwhile (the mark erased first).
StepAnswer track_to_node(const NodeTracking& tracking, GridPoint& node);
