#include "editor/node_tracking.h"

#include <optional>

#include "editor/canvas.h"
#include "editor/tool_step.h"
#include "ui/input.h"
#include "ui/menu_bar.h"

namespace {

// An event's code minus its button's press code.
constexpr int RELEASE = 1, HELD = 2;

class Tracker {
public:
    explicit Tracker(const NodeTracking& t) : t_(t) {}

    int run(GridPoint& picked) {
        for (;;) {
            MenuResult r;
            menu_bar(MENU_WAIT_COMMAND | MENU_WAIT_EVENT, 0, &r);
            if (r.word[0] == MENU_COMMAND) {
                erase();
                return r.word[1];
            }
            const int event = r.word[2];
            if (event < EV_LEFT_DOWN || event > EV_RIGHT_HELD) continue;   // keys
            const int button = event >= EV_RIGHT_DOWN ? EV_RIGHT_DOWN : EV_LEFT_DOWN;
            const int action = event - button;
            GridPoint node;
            const int snap = snap_to_grid(r.word[0], r.word[1], node);
            if (!tracking_ && action != RELEASE) {
                if (button == EV_RIGHT_DOWN) expected_ = EV_RIGHT_DOWN;
                const int start = t_.first_node(snap, node);
                if (start == TRACK_WAIT) continue;
                if (start != TRACK_START) return start;
                tracking_ = true;
                show(node);
            } else if (button != expected_) {
                continue;
            } else if (action == HELD) {
                follow(snap, node);
            } else if (action == RELEASE) {
                if (!tracking_ && !t_.release_picks_before_start) return RESULT_NONE;
                erase();
                if (snap == SNAP_OUTSIDE) return RESULT_NONE;
                picked = node;
                return RESULT_CHANGED;
            }
        }
    }

private:
    void show(GridPoint node) {
        marked_ = node;
        t_.toggle_mark(node);
    }
    void erase() {
        if (marked_) t_.toggle_mark(*marked_);
        marked_.reset();
    }
    void follow(int snap, GridPoint node) {
        if (snap == SNAP_OUTSIDE) {
            erase();
        } else if (marked_ != node) {
            erase();
            show(node);
        }
    }

    const NodeTracking& t_;
    bool tracking_ = false;
    int expected_ = EV_LEFT_DOWN;
    std::optional<GridPoint> marked_;
};

}  // namespace

int track_to_node(const NodeTracking& tracking, GridPoint& node) {
    show_prompt(tracking.prompt);
    const int result = Tracker(tracking).run(node);
    show_prompt(nullptr);
    return result;
}
