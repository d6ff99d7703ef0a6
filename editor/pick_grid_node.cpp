/*
 * Maps a variant number to a prompt and a mark, then leaves the whole interaction to
 * track_to_node.
 */
#include "editor/pick_grid_node.h"

#include <algorithm>

#include "editor/canvas.h"
#include "editor/draw_axis.h"
#include "editor/node_tracking.h"

namespace {

struct PickVariant {
    const char* prompt;
    void (*mark)(GridPoint node);
};

// Indexed by the PICK_ constants, so the order must follow their values.
constexpr PickVariant PICK_VARIANTS[] = {
    {"Select Point", [](GridPoint node) { xor_rubber_lines(1, &node); }},
    {"Position Axis", [](GridPoint node) { draw_axis(AXIS_VERTICAL, node); }},
    {"Position Axis", [](GridPoint node) { draw_axis(AXIS_HORIZONTAL, node); }},
};

}  // namespace

StepAnswer pick_grid_node(int variant, GridPoint& node) {
    // An out-of-range variant takes the nearest entry: -1 becomes 0 and 5 becomes 2.
    const PickVariant& v = PICK_VARIANTS[std::clamp(variant, PICK_NODE, PICK_HORIZONTAL_AXIS)];
    // A press outside the grid keeps waiting, so the user can slide in with the button held. A
    // release before any node is current still picks the node beneath it.
    const NodeTracking tracking{
        v.prompt, v.mark, [](int snap, GridPoint) { return snap == SNAP_OUTSIDE ? TRACK_WAIT : TRACK_START; },
        true};
    return track_to_node(tracking, node);
}
