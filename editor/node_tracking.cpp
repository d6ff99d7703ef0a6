/*
 * Runs one pick as a small state machine fed by wait_tool_event: waiting for a press, then
 * tracking until the release. The caller's first_node callback decides whether a press starts
 * tracking, and its toggle_mark draws and erases the mark. Since the same call does both, the
 * tracker remembers where the mark stands and must toggle it exactly once before leaving that
 * node.
 */
#include "editor/node_tracking.h"

#include <optional>

#include "editor/canvas.h"
#include "editor/history_step.h"
#include "editor/tool_buttons.h"
#include "editor/tool_step.h"
#include "ui/menu_bar.h"

namespace {

class Tracker {
public:
    explicit Tracker(const NodeTracking& t) : t_(t) {}

    StepAnswer run(GridPoint& picked) {
        for (;;) {
            const MenuEvent r = wait_tool_event(tracking_, button_);
            if (r.is_command) {
                erase();
                return step_command(r.command);
            }
            // History keys count only before tracking starts; during a drag they fall through and
            // are ignored.
            if (const int step = history_code(r); step != 0 && !tracking_) return step_command(step);
            const int kind = r.kind;
            GridPoint node;
            if (!tracking_ && press_or_drag(kind)) {
                // Fixes which drag and release codes belong to this pick, so events of the other
                // button do not move or end it.
                if (right_button(kind)) button_ = RIGHT_BUTTON;
                const TrackAnswer start = t_.first_node(snap_to_grid(r.x, r.y, node), node);
                // Tracking stays off, so a later drag event of the held button asks first_node
                // again.
                if (start == TRACK_WAIT) continue;
                if (start == TRACK_END) return STEP_NONE;
                tracking_ = true;
                show(node);
            } else if (tracking_ && kind == button_.drag) {
                follow(snap_to_grid(r.x, r.y, node), node);
            } else if (kind == button_.release) {
                if (!tracking_ && !t_.release_picks_before_start) return STEP_NONE;
                // Erased before the release is judged, so no mark is left behind whether the node
                // is accepted or lies outside.
                erase();
                if (snap_to_grid(r.x, r.y, node) == SNAP_OUTSIDE) return STEP_NONE;
                picked = node;
                return STEP_CHANGED;
            }
        }
    }

private:
    void show(GridPoint node) {
        marked_ = node;
        t_.toggle_mark(node);
    }
    // Clearing marked_ makes a second call harmless; toggling again would draw the mark back.
    void erase() {
        if (marked_) t_.toggle_mark(*marked_);
        marked_.reset();
    }
    void follow(int snap, GridPoint node) {
        if (snap == SNAP_OUTSIDE) {
            erase();
        } else if (marked_ != node) {
            // Reached only when the node differs, so small movements around one node redraw
            // nothing. After a trip outside the grid marked_ is empty, which also differs, and the
            // mark returns.
            erase();
            show(node);
        }
    }

    // Held by reference: the NodeTracking must outlive the run.
    const NodeTracking& t_;
    bool tracking_ = false;
    Button button_ = LEFT_BUTTON;
    std::optional<GridPoint> marked_;
};

}  // namespace

StepAnswer track_to_node(const NodeTracking& tracking, GridPoint& node) {
    show_prompt(tracking.prompt);
    const StepAnswer result = Tracker(tracking).run(node);
    show_prompt(nullptr);
    return result;
}
