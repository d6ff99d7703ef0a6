// Feeding script steps to the emulated devices at the program's polls.
#include "platform/script.h"

#include "platform/backend.h"
#include "platform/devices.h"
#include "gk/gk.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace script {
namespace {

// Script positions count y upward, so each one passes through to_driver before it reaches the
// mouse.
void move_to(const Step& s) {
    int dx = 0, dy = 0;
    to_driver(s.x, s.y, dx, dy);
    mouse::host_move(dx, dy);
}

void apply_input(const Step& s) {
    switch (s.op) {
    case Op::Key:
        // The key is pressed and let go within the step, its modifiers with it.
        bios::set_shift_bits(s.shift);
        bios::key_push(s.key);
        bios::set_shift_bits(0);
        break;
    case Op::Move:
        move_to(s);
        break;
    case Op::Press:
    case Op::Release:
        // The pointer moves first, so that the button changes at the position the step names.
        move_to(s);
        mouse::host_button(s.button, s.op == Op::Press);
        break;
    case Op::Click:
        move_to(s);
        // Both changes happen in one step, unlike a `drag`, whose press and release lie in
        // separate polls.
        mouse::host_button(s.button, true);
        mouse::host_button(s.button, false);
        break;
    case Op::Close:
        backend::request_close();
        break;
    case Op::Hide:
        backend::request_keep();
        break;
    case Op::Signal:
        std::raise(s.count);   // through the program's own handler, as from outside
        break;
    // advance deals with these itself and never passes them on; they are listed to keep the switch
    // complete.
    case Op::Idle:
    case Op::Shot:
    case Op::Title:
        break;
    }
}

// The window title as it is now, one line added to the file.
bool append_title(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) return false;
    const std::string line = backend::title() + "\n";
    const bool written = std::fwrite(line.data(), 1, line.size(), f) == line.size();
    // fclose stands first so the file is closed even after a short write. Its result counts
    // because buffered data may fail to reach the disk only then.
    return std::fclose(f) == 0 && written;
}

}  // namespace

// Turns y over: with 480 rows, y 0 at the bottom becomes row 479 counted from the top.
void to_driver(int x, int y, int& driver_x, int& driver_y) {
    mouse::from_screen(x, gk::SCREEN_H - 1 - y, driver_x, driver_y);
}

Outcome advance(Stepper& s) {
    // Checked before anything else, so shots, titles and idle polls also wait until earlier input
    // is consumed.
    if (backend::input_pending()) return Outcome::Waiting;
    while (s.next < s.steps.size()) {
        const Step& step = s.steps[s.next];
        if (step.op == Op::Shot || step.op == Op::Title) {
            const bool shot = step.op == Op::Shot;
            if (!(shot ? backend::write_shot(step.file.c_str()) : append_title(step.file))) {
                s.failure = "line " + std::to_string(step.line) + ": cannot write " + (shot ? "shot" : "title") +
                            " \"" + step.file + "\"";
                // next stays on the failed step, so another call would try the same one again.
                return Outcome::Failed;
            }
            ++s.next;
            continue;
        }
        if (step.op == Op::Idle) {
            // `idle 3` loads 3 here, answers Idle on three polls as it counts down to 0, and on
            // the fourth falls through to the step after it. Resetting to -1 lets a following
            // `idle` load its own count.
            if (s.idle_left < 0) s.idle_left = step.count;
            if (s.idle_left > 0) {
                --s.idle_left;
                return Outcome::Idle;
            }
            s.idle_left = -1;
            ++s.next;
            continue;
        }
        apply_input(step);
        ++s.next;
        return Outcome::Input;
    }
    return Outcome::Ended;
}

void end_run(int status) {
    // quick_exit isn't bound to flush the C streams, so buffered output could be lost without
    // this.
    std::fflush(nullptr);
    std::quick_exit(status);
}

bool load_from_environment(Stepper& s) {
    s = Stepper{};
    const char* path = std::getenv("KORVA_SCRIPT");
    // An empty variable counts as not set. s has been reset by then, so the caller gets an empty
    // stepper.
    if (!path || !*path) return false;
    Error error;
    if (!load(path, s.steps, error)) {
        if (error.line == 0)
            std::fprintf(stderr, "script %s: %s\n", path, error.message.c_str());
        else
            std::fprintf(stderr, "script %s line %d: %s\n", path, error.line, error.message.c_str());
        // Doesn't return, so reaching the end of the function means the script was loaded.
        end_run(EXIT_SCRIPT_ERROR);
    }
    return true;
}

// Callers never get Failed back, since that outcome ends the run here.
Outcome poll_step(Stepper& s) {
    Outcome o = advance(s);
    if (o == Outcome::Failed) {
        std::fprintf(stderr, "script %s\n", s.failure.c_str());
        end_run(EXIT_SCRIPT_ERROR);
    }
    return o;
}

}  // namespace script
