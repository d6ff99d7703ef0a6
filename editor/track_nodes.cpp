#include "editor/track_nodes.h"

#include "editor/canvas.h"
#include "editor/node_tracking.h"
#include "editor/tool_step.h"

// The rubber band runs from the node the press placed to the node under the pointer;
// while both are the same it is the start's cross.
StepAnswer track_nodes(const TrackStyle& style, GridPoint& start, GridPoint& end) {
    GridPoint first = END_MARK;
    const NodeTracking tracking{
        style.first_prompt,
        [&](GridPoint node) {
            const GridPoint band[2] = {first, node};
            style.xor_mark(2, band);
        },
        [&](int snap, GridPoint node) {
            if (snap == SNAP_OUTSIDE) return TRACK_END;
            first = node;
            show_prompt(nullptr);
            show_prompt(style.second_prompt);
            return TRACK_START;
        },
        false,
    };
    GridPoint last;
    const StepAnswer result = track_to_node(tracking, last);
    if (result.result == RESULT_CHANGED) {
        start = first;
        end = last;
    }
    return result;
}
