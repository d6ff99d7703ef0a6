// The host side of the platform: one backend per run shows the screen and feeds the
// emulated devices. KORVA_BACKEND=headless selects the scripted off-screen backend;
// otherwise the SDL2 window is used (in the web build, the browser page's canvas). Both replay KORVA_SCRIPT when it is set (headless
// runs without one end at the first wait for input).
#pragma once

#include <cstdint>
#include <string>

namespace backend {

enum class Kind { Sdl, Headless };

// Start-up steps that KORVA_FAIL=graphics|windowing|mouse|memory makes fail; the
// variable may name several, separated by commas.
enum class FailStep { Graphics, Windowing, Mouse, Memory };
bool fail_requested(FailStep step);

// Opens the display (window or off-screen) and loads the script; false when the host
// cannot. A script that cannot be read or has a bad line ends the run with status 2.
bool open();
void close();
bool is_open();
Kind kind();

// One poll of the input devices (called by bios::key_check). Takes in host input or
// the next script step. When nothing is pending it presents the screen if it changed
// and then waits for host input, at most 10 ms. Before open() it only lets the clock
// run, so device-level tests can poll without a display or a script.
void poll();

// Input is pending while keys wait, mouse changes are unread, or the program holds
// input it has taken in but not yet acted on (its queue of button changes). A script
// step waits for all of it, and a scripted run never ends under it.
bool input_pending();
// The same without unread mouse changes: keys or the program's own queue.
bool keys_or_queue_pending();
void set_program_pending(bool (*probe)());

// Requests to end the run from outside the program's menus: the window's close button
// (or a script's `close`), and SIGTERM, SIGHUP or SIGINT (signal 0: one of the two the
// window library took itself); and Hide, the host hiding the program where it may end
// it unasked (the browser's page hidden, or a script's `hide`), which keeps the work and
// goes on. The poll that takes one calls the program's handler from inside the poll;
// a close request that comes while the handler answers another is dropped, a signal
// never is, and hides that come before the poll are answered once.
enum class QuitRequest { Close, Signal, Hide };
void set_quit_handler(void (*handler)(QuitRequest request, int signal));
void request_close();
void request_end(int signal);
void request_keep();
// A request waits for the handler: a poll then returns without waiting for the host.
bool quit_pending();

// For a window backend's poll once it has taken in the host's events (took: any came;
// clock_read: the program has read the clock since its previous poll): true when the
// poll goes back to the program at once, with input to act on or a request to end,
// rather than presenting and waiting. Mouse input that a wait on the clock leaves
// unread (the splash ignores the mouse) must not make it spin: once nothing new comes,
// such a poll sleeps to the tick.
bool poll_returns_at_once(bool took, bool clock_read);

// Sleeps until host input comes or units of the clock have passed (the splash's wait;
// in headless mode it returns at once, the virtual clock moving only by polls).
void wait_input(unsigned units);

// Hundredths of a second, wrapping at 60000: real time in a window, one unit per
// poll without new input in headless mode.
unsigned clock();

// Writes the screen as it is now to a PNG file (the `shot` script command).
bool write_shot(const char* path);

// The host window's title (UTF-8). Both backends keep the latest so a script's
// `title FILE` can record it; the window shows it.
void set_title(const std::string& text);
const std::string& title();

}  // namespace backend
