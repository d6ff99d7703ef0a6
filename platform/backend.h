// The host side of the platform: one backend per run shows the screen and feeds the
// emulated devices. KORVA_BACKEND=headless selects the scripted off-screen backend;
// otherwise the SDL2 window is used.
#pragma once

#include <cstdint>
#include <span>

namespace backend {

enum class Kind { Sdl, Headless };

// Start-up steps that KORVA_FAIL=graphics|windowing|mouse|memory makes fail.
enum class FailStep { Graphics, Windowing, Mouse, Memory };
bool fail_requested(FailStep step);

// Opens the display (window or off-screen); false when the host cannot.
bool open();
void close();
bool is_open();
Kind kind();

// One poll of the input devices (called by bios::key_check). Takes in host input or
// the next script step. When nothing is pending it presents
// the screen if it changed and then waits for host input, at most 10 ms.
void poll();

// Presents the current screen now (graphics page or text screen).
void present();

// Hundredths of a second, wrapping at 60000.
unsigned clock();

// Writes the screen as it is now to a PNG file (the `shot` script command).
bool write_shot(const char* path);

}  // namespace backend
