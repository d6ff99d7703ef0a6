/*
 * The tracking lambda fills two local nodes by reference and the append lambda reads the same two,
 * so the stroke added is the one just dragged; tool_step ties both to the list.
 */
#include "editor/line_tool.h"

#include "editor/canvas.h"
#include "editor/tool_step.h"
#include "editor/track_nodes.h"
#include "model/transform/append_line.h"

namespace {
constexpr TrackStyle LINE_STYLE{"Position Start Point", "Drag End Point", xor_rubber_lines};
}  // namespace

StepAnswer track_line(GridPoint& start, GridPoint& end) { return track_nodes(LINE_STYLE, start, end); }

StepAnswer line_tool(std::span<std::uint8_t> list, int& count) {
    GridPoint start, end;
    return tool_step(
        list, count, [&] { return track_line(start, end); },
        [&](Words words) { return append_line(std::move(words), start, end); });
}
