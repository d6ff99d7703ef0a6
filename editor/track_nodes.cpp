#include "editor/track_nodes.h"

#include "editor/canvas.h"
#include "editor/tool_step.h"
#include "ui/input.h"
#include "ui/menu_bar.h"

namespace {

// No node placed: the bit pattern of the end mark, which no grid node can have.
constexpr GridPoint NO_NODE = END_MARK;

struct Button {
    int release = EV_LEFT_UP;
    int drag = EV_LEFT_HELD;
};
constexpr Button RIGHT_BUTTON{EV_RIGHT_UP, EV_RIGHT_HELD};

bool press_or_drag(int kind) {
    return kind == EV_LEFT_DOWN || kind == EV_RIGHT_DOWN || kind == EV_LEFT_HELD ||
           kind == EV_RIGHT_HELD;
}
bool right_button(int kind) { return kind == EV_RIGHT_DOWN || kind == EV_RIGHT_HELD; }

struct Tracking {
    explicit Tracking(const TrackStyle& s) : style(s) {}

    const TrackStyle& style;
    GridPoint start = NO_NODE;
    GridPoint end = NO_NODE;
    Button button;
    bool dragging = false;

    void toggle_band() {
        if (end == NO_NODE) return;
        const GridPoint band[2] = {start, end};
        style.xor_mark(2, band);
    }
    // Answers a result when the press ends the step (outside the grid).
    bool place_start(int kind, int x, int y, int& result) {
        if (right_button(kind)) button = RIGHT_BUTTON;
        if (snap_to_grid(x, y, start) == SNAP_OUTSIDE) {
            result = RESULT_NONE;
            return true;
        }
        style.xor_mark(1, &start);
        end = start;
        show_prompt(nullptr);
        show_prompt(style.second_prompt);
        dragging = true;
        return false;
    }
    void drag_to(int x, int y) {
        GridPoint c;
        if (snap_to_grid(x, y, c) == SNAP_OUTSIDE) {
            toggle_band();
            end = NO_NODE;
        } else if (c != end) {
            toggle_band();
            end = c;
            toggle_band();
        }
    }
    // The end node is the one under the release; a release before any start node
    // was placed (its press came before the step) places nothing.
    int release_at(int x, int y) {
        toggle_band();
        end = NO_NODE;
        if (!dragging) return RESULT_NONE;
        return snap_to_grid(x, y, end) == SNAP_OUTSIDE ? RESULT_NONE : RESULT_CHANGED;
    }
};

}  // namespace

int track_nodes(const TrackStyle& style, GridPoint& start, GridPoint& end) {
    show_prompt(style.first_prompt);
    Tracking t{style};
    int result = RESULT_NONE;
    for (bool done = false; !done;) {
        MenuResult m;
        menu_bar(MENU_WAIT_COMMAND | MENU_WAIT_EVENT, 0, &m);
        if (m.word[0] == MENU_COMMAND) {
            t.toggle_band();
            result = m.word[1];
            break;
        }
        const int x = m.word[0], y = m.word[1], kind = m.word[2];
        if (press_or_drag(kind)) {
            if (!t.dragging)
                done = t.place_start(kind, x, y, result);
            else if (kind == t.button.drag)
                t.drag_to(x, y);
        } else if (kind == t.button.release) {
            result = t.release_at(x, y);
            done = true;
        }
    }
    if (result == RESULT_CHANGED) {
        start = t.start;
        end = t.end;
    }
    show_prompt(nullptr);
    return result;
}
