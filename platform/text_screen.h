// The 80 x 25 text screen shown while the display is in text mode (the splash).
// Each cell holds a code-page 437 character and an attribute (background * 16 +
// foreground); the backend draws it with the built-in 8 x 16 font, 640 x 400 pixels.
#pragma once

#include <cstdint>
#include <span>

namespace tscreen {

constexpr int COLS = 80;
constexpr int ROWS = 25;

struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 0x07;
};

std::span<Cell> cells();                     // COLS * ROWS, row-major from the top
void put(int row, int col, std::uint8_t ch, std::uint8_t attr);  // ignores cells outside
void clear(std::uint8_t attr);
// Renders the text screen into a 640 x 400 buffer of colour indices.
void render(std::span<std::uint8_t> out);

}  // namespace tscreen
