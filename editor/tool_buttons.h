// The button a drawing interaction follows: the first press or drag decides it, and
// only its drags and its release count from then on.
#pragma once

#include "ui/input.h"
#include "ui/menu_bar.h"

struct Button {
    int release = EV_LEFT_UP;
    int drag = EV_LEFT_HELD;
};
constexpr Button LEFT_BUTTON{EV_LEFT_UP, EV_LEFT_HELD};
constexpr Button RIGHT_BUTTON{EV_RIGHT_UP, EV_RIGHT_HELD};

inline bool press_or_drag(int kind) {
    return kind == EV_LEFT_DOWN || kind == EV_RIGHT_DOWN || kind == EV_LEFT_HELD ||
           kind == EV_RIGHT_HELD;
}
inline bool right_button(int kind) { return kind == EV_RIGHT_DOWN || kind == EV_RIGHT_HELD; }

// The wait of every tool interaction: a chosen command, a key, or a button event in
// the editing area. `dragging` tells whether a drag of `button` is under way. "Undo"
// chosen then ends the step with the button still down; its drags and its release
// are kept from the steps after it, until a new press, so they start nothing there.
MenuEvent wait_tool_event(bool dragging, const Button& button);
