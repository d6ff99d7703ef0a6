// The built-in 8 x 16 text font: one glyph per code-page 437 character.
#pragma once

#include <cstdint>

namespace gk {

constexpr int TEXT_GLYPH_W = 8;
constexpr int TEXT_GLYPH_H = 16;
// Rows of the glyph cell below the baseline (descenders).
constexpr int TEXT_GLYPH_DESCENT = 4;

// Row r (0 = top) of character c; bit 7 is the left column.
extern const std::uint8_t TEXT_FONT_GLYPHS[256][TEXT_GLYPH_H];

}  // namespace gk
