// The one-line prompt above the canvas frame; it remembers its text so the next
// call can erase it by drawing it again in the background colour.
#include <algorithm>
#include <array>
#include <cstring>

#include "ui/colours.h"
#include "ui/drawing_frame.h"
#include "ui/program_state.h"
#include "ui/prompt_line.h"

namespace {
constexpr int PROMPT_X = 238;
constexpr int PROMPT_Y = 455;
}  // namespace

void show_prompt(const char* text) {
    DrawingFrame frame;
    std::array<char, 128>& shown = ui_context().prompt;
    gk::back_colour(colours.background_colour);
    if (text != nullptr) {
        gk::pen_colour(colours.highlight_colour);
        const std::size_t length = std::min(std::strlen(text), shown.size() - 1);
        std::memcpy(shown.data(), text, length);
        shown[length] = '\0';
    } else {
        gk::pen_colour(colours.background_colour);
    }
    // The prompt is always text, whatever font the caller has selected.
    gk::select_font(gk::text_font());
    gk::text_align(1, 2);
    gk::move_to(PROMPT_X, PROMPT_Y);
    gk::draw_string(shown.data());
}
