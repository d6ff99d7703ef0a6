// Freehand strokes. Nodes the pointer meets exactly are kept; nodes it only passes
// near are provisional and are taken back when the next exact node is met, so the
// stroke runs straight between exactly met nodes.
#include "editor/freehand_tool.h"

#include <vector>

#include "editor/canvas.h"
#include "editor/history_step.h"
#include "editor/rubber_shape.h"
#include "editor/tool_buttons.h"
#include "editor/tool_step.h"
#include "editor/undo_snapshot.h"
#include "model/point_list.h"
#include "model/transform/append_point.h"
#include "ui/colours.h"
#include "ui/menu_bar.h"

namespace {

constexpr int TRAIL_COLOUR = colours.foreground_colour;
constexpr int ERASE_COLOUR = colours.background_colour;

// The stroke being recorded: s[0] is PEN_UP, s[1] the first node; the words from
// `committed` on are provisional.
struct Stroke {
    Words s;
    int committed = 0;

    GridPoint last() const { return s.back(); }
    void mark() const { xor_rubber_lines(1, &s.back()); }

    void start(GridPoint p) {
        s = {PEN_UP, p};
        committed = 2;
        mark();
    }

    void extend(GridPoint p, int answer) {
        const int size = static_cast<int>(s.size());
        if (p == last() && (committed >= size || answer == SNAP_BETWEEN)) return;
        mark();
        std::vector<Segment> erased;
        append_point(s, p, answer == SNAP_ON_NODE ? committed : -1, &erased);
        for (const Segment& segment : erased) {
            const GridPoint ends[2] = {segment.from, segment.to};
            draw_segment(ERASE_COLOUR, ends);
        }
        if (answer == SNAP_ON_NODE) committed = static_cast<int>(s.size());
        const std::size_t n = s.size();
        if (!is_control(s[n - 2])) draw_segment(TRAIL_COLOUR, &s[n - 2]);
        mark();
    }
};

// Records one stroke into `recorded`: RESULT_CHANGED at a release on the grid, else
// RESULT_NONE or the command chosen meanwhile. The press takes the snapshot, so an
// Undo after a discarded stroke gives the list as it was at that press.
StepAnswer track_freehand(std::span<std::uint8_t> list, int count, Words& recorded) {
    show_prompt("Position First Point");
    Stroke stroke;
    bool recording = false;
    Button button = LEFT_BUTTON;
    StepAnswer result = STEP_NONE;
    for (;;) {
        const MenuEvent m = wait_tool_event(recording, button);
        if (m.is_command) {
            result = step_command(m.command);
            break;
        }
        if (const int step = history_code(m); step != 0 && !recording) {
            result = step_command(step);
            break;
        }
        const int x = m.x, y = m.y, kind = m.kind;
        if (kind == button.release) {
            if (!recording) break;   // its press came before the step: nothing drawn
            stroke.mark();
            GridPoint end;
            // Refused here, at the release, while the prompt still shows.
            if (snap_to_grid(x, y, end) != SNAP_OUTSIDE &&
                room_for(list, static_cast<std::size_t>(count) + stroke.s.size())) {
                recorded = stroke.s;
                result = STEP_CHANGED;
            }
            break;
        }
        if (!recording && press_or_drag(kind)) {
            if (right_button(kind)) button = RIGHT_BUTTON;
            undo_save(list, count);
            GridPoint p;
            snap_to_grid(x, y, p);
            stroke.start(p);
            show_prompt(nullptr);
            show_prompt("Drag New Points");
            recording = true;
        } else if (recording && kind == button.drag) {
            GridPoint p;
            const int answer = snap_to_grid(x, y, p);
            if (answer != SNAP_OUTSIDE) stroke.extend(p, answer);
        }
    }
    show_prompt(nullptr);
    return result;
}

}  // namespace

// The stroke goes in only when it fits whole. Cutting it at the last node that fits
// would store a shape the user did not draw, and a report in the middle of the drag
// would take the drag and the release from the user; refused at the release, the
// list keeps its old end and the snapshot still undoes to the same list.
StepAnswer freehand_tool(std::span<std::uint8_t> list, int& count) {
    Words stroke;
    return tool_step(
        list, count, [&] { return track_freehand(list, count, stroke); },
        [&](Words words) {
            words.insert(words.end(), stroke.begin(), stroke.end());
            return words;
        });
}
