// Shape tool steps: the interaction is the shared node tracking with the kind's
// prompts and rubber shape; the points come from the shape generator.
#include "editor/shape_tool.h"

#include <array>
#include <utility>

#include "editor/canvas_geometry.h"
#include "editor/rubber_shape.h"
#include "editor/tool_step.h"
#include "editor/track_nodes.h"
#include "model/transform/shape_points.h"

namespace {

// TrackStyle's callback receives only the nodes, so the kind is fixed at compile time, giving each
// shape a plain function that fits the table.
template <int KIND>
void xor_shape_mark(int n, const GridPoint* nodes) {
    xor_rubber_shape(KIND, n, nodes);
}

constexpr const char* CORNER_PROMPT = "Position First Corner";
constexpr const char* OPPOSITE_PROMPT = "Drag Opposite Corner";
constexpr const char* CENTRE_PROMPT = "Position Centre";
constexpr const char* BOUNDING_PROMPT = "Drag Corner of Bounding Rectangle";

// The kind is the index here, so the rows must stay in the order of the SHAPE_ values.
constexpr std::array<TrackStyle, 4> SHAPE_STYLES = {{
    {CORNER_PROMPT, OPPOSITE_PROMPT, xor_shape_mark<SHAPE_RECTANGLE>},
    {CORNER_PROMPT, OPPOSITE_PROMPT, xor_shape_mark<SHAPE_BLOCK>},
    {CENTRE_PROMPT, BOUNDING_PROMPT, xor_shape_mark<SHAPE_OVAL>},
    {CENTRE_PROMPT, BOUNDING_PROMPT, xor_shape_mark<SHAPE_ARC>},
}};

}  // namespace

StepAnswer track_shape(int kind, GridPoint& p1, GridPoint& p2) {
    // A kind outside the table, such as -1 or 4, ends the step at once with no prompt and no wait.
    // The negative test also has to come before the cast below, which would turn -1 into a huge
    // index.
    if (kind < 0 || kind >= static_cast<int>(SHAPE_STYLES.size())) return STEP_NONE;
    return track_nodes(SHAPE_STYLES[static_cast<std::size_t>(kind)], p1, p2);
}

StepAnswer shape_tool(int kind, std::span<std::uint8_t> list, int& count) {
    GridPoint p1, p2;
    return tool_step(
        list, count, [&] { return track_shape(kind, p1, p2); },
        [&](Words words) {
            // The grid size is read when the points are made and handed to the generator with both
            // nodes.
            const CanvasGrid grid = current_canvas_grid();
            return append_shape(std::move(words), kind, p1, p2, grid.w, grid.h);
        });
}
