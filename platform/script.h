// Input scripts: the reader of the script language (one command a line, `#` comments,
// coordinates in screen pixels with the origin bottom-left) and the stepper that feeds
// the steps to the emulated devices, one input step per poll, only once everything
// given before has been consumed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace script {

// `type` and `drag` are read as the key, press, move and release steps they stand for.
enum class Op { Key, Move, Press, Release, Click, Idle, Shot, Title, Close, Hide, Signal };

struct Step {
    Op op = Op::Idle;
    int line = 0;              // line of the script the step comes from
    std::uint16_t key = 0;     // Key: the BIOS key word
    std::uint8_t shift = 0;    // Key: the keyboard flag byte's shift bits held with it
    int button = 0;            // Press, Release, Click: mouse::LEFT or mouse::RIGHT
    int x = 0, y = 0;          // Move, Press, Release, Click: screen pixels, y up
    int count = 0;             // Idle: polls to let pass; Signal: the signal's number
    std::string file;          // Shot, Title
    bool operator==(const Step&) const = default;
};

struct Error {
    int line = 0;              // 0: the file itself could not be read
    std::string message;
};

constexpr int DRAG_STEPS_DEFAULT = 8;
constexpr int DRAG_STEPS_MAX = 10000;
constexpr int IDLE_MAX = 1000000000;

bool parse(std::string_view text, std::vector<Step>& steps, Error& error);
bool load(const std::string& path, std::vector<Step>& steps, Error& error);

// What one poll did with the script.
enum class Outcome {
    Input,      // an input step was taken: the poll delivered something new
    Waiting,    // earlier input is not consumed yet; no step taken
    Idle,       // an `idle` poll passed
    Ended,      // nothing pending and no steps left
    Failed,     // a `shot` or `title` could not be written (message in Stepper::failure)
};

struct Stepper {
    std::vector<Step> steps;
    std::size_t next = 0;
    int idle_left = -1;        // polls left of the current `idle`, -1 before it starts
    std::string failure;
};

// One poll's worth of the script, per the rules above; non-input steps (`shot`, `title`,
// an `idle 0`) run and the stepper goes on to the next step in the same poll.
Outcome advance(Stepper& s);

// The driver position of a screen pixel (origin bottom-left, y up).
void to_driver(int x, int y, int& driver_x, int& driver_y);

// For the backends: loads KORVA_SCRIPT into s; false when the variable is not set.
// A script that cannot be read or has a bad line is reported on standard error with
// its line number and ends the run with status 2.
bool load_from_environment(Stepper& s);
// Takes one poll's step; a failed shot is reported and ends the run with status 2.
Outcome poll_step(Stepper& s);

constexpr int EXIT_SCRIPT_ERROR = 2;
constexpr int EXIT_SCRIPT_ENDED = 3;

// Ends the run from the middle of the program's loops: the output streams are flushed
// and no static destructors run under frames that are still live.
[[noreturn]] void end_run(int status);

}  // namespace script
