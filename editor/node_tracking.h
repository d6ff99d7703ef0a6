// The press, drag and release that picks one grid node, shared by the node and axis
// pickers and the move tool: a mark follows the held button from node to node, the
// release decides.
#pragma once

#include <functional>

#include "font/symbol_font.h"

// Answers of NodeTracking::first_node besides a result that ends the pick.
constexpr int TRACK_WAIT = -3;    // nothing current yet: keep waiting for a press
constexpr int TRACK_START = -4;   // the node is current: draw its mark and follow the drags

struct NodeTracking {
    const char* prompt;
    // Draws the mark at a node, or erases it by drawing it again.
    std::function<void(GridPoint)> toggle_mark;
    // The first press (or drag) while nothing is current, with its snap answer.
    std::function<int(int snap, GridPoint node)> first_node;
    // Whether a release while nothing is current picks the node under it; otherwise
    // such a release ends the pick with RESULT_NONE.
    bool release_picks_before_start;
};

// RESULT_CHANGED with node = the node under the release, RESULT_NONE, or the
// CommandCode of a menu item chosen meanwhile (the mark erased first).
int track_to_node(const NodeTracking& tracking, GridPoint& node);
