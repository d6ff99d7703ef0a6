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
#include "font/point_list.h"
#include "transform/append_point.h"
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

// The stroke goes in only when it fits whole. Cutting it at the last node that fits
// would store a shape the user did not draw, and a report in the middle of the drag
// would take the drag and the release from the user; refused at the release, the
// list keeps its old end and the snapshot still undoes to the same list.
int store(std::span<std::uint8_t> list, int& count, const Words& s) {
    if (!room_for(list, static_cast<std::size_t>(count) + s.size())) return RESULT_NONE;
    for (std::size_t k = 0; k < s.size(); ++k) set_word(list, static_cast<std::size_t>(count) + k, s[k]);
    count += static_cast<int>(s.size());
    return RESULT_CHANGED;
}

}  // namespace

int track_freehand(std::span<std::uint8_t> list, int& count) {
    show_prompt("Position First Point");
    Stroke stroke;
    bool recording = false;
    Button button = LEFT_BUTTON;
    int result = RESULT_NONE;
    for (;;) {
        MenuResult m;
        menu_bar(MENU_WAIT_COMMAND | MENU_WAIT_EVENT, 0, &m);
        if (m.word[0] == MENU_COMMAND) {
            result = m.word[1];
            break;
        }
        if (const int step = history_code(m); step != 0 && !recording) {
            result = step;
            break;
        }
        const int x = m.word[0], y = m.word[1], kind = m.word[2];
        if (kind == button.release) {
            if (!recording) break;   // its press came before the step: nothing drawn
            stroke.mark();
            GridPoint end;
            if (snap_to_grid(x, y, end) != SNAP_OUTSIDE) result = store(list, count, stroke.s);
            break;
        }
        if (!recording && press_or_drag(kind)) {
            if (right_button(kind)) button = RIGHT_BUTTON;
            int before = count;
            undo_snapshot(UNDO_SAVE, list, before);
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

int freehand_tool(std::span<std::uint8_t> list, int& count) {
    offer_undo();
    int n = count;
    int r = track_freehand(list, n);
    if (r == RESULT_CHANGED) count = n;
    if (r == CMD_UNDO) r = take_undo(list, count);
    set_word(list, static_cast<std::size_t>(count), END_MARK);
    return r;
}
