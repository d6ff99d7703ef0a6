// The screen on the page's canvas, 640 x 480 pixels that the page scales: only the
// blocks that changed are put, and the host's cursor takes the pointer's shape while
// the program shows its pointer.
#pragma once

#include <cstdint>
#include <vector>

namespace web_window {

struct View {
    std::vector<std::uint8_t> shown;   // the screen presented last, colour indices
    int shown_h = 0;
    std::vector<std::uint8_t> rgba;    // the canvas's pixels
    int cursor_scale = 0;              // of the cursor given, 0 before the first
    int cursor_shown = -1;             // -1 until first set
};

// Presents the current screen if it changed since the last present, and shows or hides
// the cursor as the program's pointer is.
void view_present(View& v);

// The screen pixel under a point of the page (client coordinates), clamped to the
// screen; false when the point lies outside the canvas.
bool screen_pixel(double client_x, double client_y, int& col, int& row);

}  // namespace web_window
