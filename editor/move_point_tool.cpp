/*
 * A press grabs what lies on a node, the drag shows it with an exclusive-or band, and the release
 * gives the target node for move_node. The grab made at the press is shared by the tracking
 * callbacks, so the band follows the same neighbours for the whole drag.
 */
#include "editor/move_point_tool.h"

#include <algorithm>

#include "editor/canvas.h"
#include "editor/canvas_geometry.h"
#include "editor/node_tracking.h"
#include "editor/tool_step.h"
#include "model/point_list.h"
#include "ui/colours.h"
#include "ui/drawing_frame.h"

void draw_move_band(const Grab& grab, GridPoint p) {
    DrawingFrame frame;
    gk::raster_op(gk::OP_XOR);
    gk::pen_colour(colours.foreground_colour);
    for (const NeighbourLink& link : grab.links) {
        const GridPoint q = grab.list[link.word];
        if (link.kind == LINK_BLOCK && q != p) {
            const int x1 = node_screen_x(p.x), y1 = node_screen_y(p.y);
            const int x2 = node_screen_x(q.x), y2 = node_screen_y(q.y);
            // Either corner may be the left or upper one, so the edges are sorted first. The far
            // edges go one further: corners at x 60 and 40 give 40 to 61.
            gk::paint_rect({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1});
        } else {
            const GridPoint line[] = {p, q};   // a cross where q is p itself
            xor_rubber_lines(2, line);
        }
    }
}

StepAnswer grab_and_drag(std::span<std::uint8_t> list, int count, GridPoint& from, GridPoint& to) {
    Grab grab;
    const NodeTracking tracking{
        "Select Point", [&](GridPoint p) { draw_move_band(grab, p); },
        [&](int snap, GridPoint g) {
            if (snap == SNAP_OUTSIDE) return TRACK_END;
            // The grab must be filled before TRACK_START is answered, because the tracker draws
            // the first band from it at once.
            grab = grab_node(read_words(list, count), g);
            // Written back in place while count stays as it is, which relies on the grab keeping
            // the number of words.
            for (std::size_t i = 0; i < grab.list.size(); ++i) set_word(list, i, grab.list[i]);
            // Nothing is attached to this node, so the step ends without a drag and from stays
            // unset.
            if (grab.links.empty()) return TRACK_END;
            from = g;
            show_prompt(nullptr);
            show_prompt("Drag To New Position");
            return TRACK_START;
        },
        false};
    return track_to_node(tracking, to);
}

StepAnswer move_point_tool(std::span<std::uint8_t> list, int& count) {
    GridPoint from, to;
    return tool_step(
        list, count, [&] { return grab_and_drag(list, count, from, to); },
        [&](const Words& words) { return move_node(words, from, to); });
}
