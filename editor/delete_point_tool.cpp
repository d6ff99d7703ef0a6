#include "editor/delete_point_tool.h"

#include "editor/pick_grid_node.h"
#include "editor/tool_step.h"
#include "model/transform/delete_node.h"

StepAnswer delete_point_tool(std::span<std::uint8_t> list, int& count) {
    GridPoint node;
    bool removed = false;
    const StepAnswer r = tool_step(
        list, count, [&] { return pick_grid_node(PICK_NODE, node); },
        [&](const Words& before) {
            Words after = delete_node(before, node);
            removed = after != before;
            return after;
        });
    // A pick where nothing lies still replaces the snapshot, as any pick does.
    return r.result == RESULT_CHANGED && !removed ? STEP_NONE : r;
}
