// iMport: symbols marked in another font's table are appended to the current font,
// rescaled to its grid.
#pragma once

#include <array>
#include <cstdint>

// One mark per symbol index of the font imported from: 1 marked, 0 not.
using ImportMarks = std::array<std::uint8_t, 256>;

constexpr int MARK_ACCEPTED = 0;
constexpr int MARK_QUIT = 1;

void import_command();
// The marking on the current font's table (which import_command points at the font
// imported from): MARK_ACCEPTED, or MARK_QUIT after Quit, Escape or an empty font.
int mark_symbols(ImportMarks& marks);
