// The 80 x 25 text screen and its rendering with the built-in font.
#include "platform/text_screen.h"

#include "platform/platform_context.h"
#include "gk/text_font.h"

#include <array>

namespace tscreen {
namespace {

// The cells live in the platform context, and every function here goes through this one reference.
std::array<Cell, COLS * ROWS>& screen() { return platform_context().text_cells; }

}  // namespace

// A live view, not a copy: writing through it changes the screen.
std::span<Cell> cells() { return screen(); }

void put(int row, int col, std::uint8_t ch, std::uint8_t attr) {
    if (row < 0 || row >= ROWS || col < 0 || col >= COLS) return;
    screen()[static_cast<std::size_t>(row * COLS + col)] = Cell{ch, attr};
}

void clear(std::uint8_t attr) { screen().fill(Cell{' ', attr}); }

void render(std::span<std::uint8_t> out) {
    constexpr int W = COLS * gk::TEXT_GLYPH_W;
    // A buffer that is too small is left untouched, with no sign to the caller.
    if (out.size() < static_cast<std::size_t>(W * ROWS * gk::TEXT_GLYPH_H)) return;
    for (int row = 0; row < ROWS; ++row)
        for (int col = 0; col < COLS; ++col) {
            const Cell cell = screen()[static_cast<std::size_t>(row * COLS + col)];
            const auto fg = static_cast<std::uint8_t>(cell.attr & 0x0F);
            // All four high bits select the background, giving 16 colours and no blinking.
            // Attribute 0x07 is colour 7 on 0.
            const auto bg = static_cast<std::uint8_t>(cell.attr >> 4 & 0x0F);
            for (int r = 0; r < gk::TEXT_GLYPH_H; ++r) {
                const std::uint8_t bits = gk::TEXT_FONT_GLYPHS[cell.ch][r];
                std::uint8_t* line =
                    &out[static_cast<std::size_t>((row * gk::TEXT_GLYPH_H + r) * W +
                                                  col * gk::TEXT_GLYPH_W)];
                // The top bit of a glyph row is its leftmost pixel, so bits 0x81 colour the first
                // and last of the eight.
                for (int c = 0; c < gk::TEXT_GLYPH_W; ++c) line[c] = bits & (0x80 >> c) ? fg : bg;
            }
        }
}

}  // namespace tscreen
