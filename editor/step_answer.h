// What a tool's step did, kept apart from the commands that end it: a result is never
// an int beside CMD_UNDO, so the compiler refuses to take one for the other.
#pragma once

enum class StepResult { RESULT_CHANGED, RESULT_NONE };
using enum StepResult;

// A step's answer: the list changed or not, and the command chosen meanwhile that
// ended it (a menu item's code, CMD_UNDO, a history key's code; 0 for none).
struct StepAnswer {
    StepResult result = RESULT_NONE;
    int command = 0;
    bool operator==(const StepAnswer&) const = default;
};

constexpr StepAnswer STEP_CHANGED{RESULT_CHANGED, 0};
constexpr StepAnswer STEP_NONE{};
constexpr StepAnswer step_command(int command) { return {RESULT_NONE, command}; }
