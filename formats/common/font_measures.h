// What the stroke writers and the text setting measure a font by: the row its letters
// stand on, their capital height and the code page, from the font's own record
// (font_record.h) while it is for the font's grid, else from the font as it stands.
#pragma once

#include <optional>

#include "model/symbol_font.h"
#include "formats/common/code_page.h"

// The record's baseline while its grid is the font's, else the reference row (centre_y).
double baseline_row(const SymbolFont& f);

// Grid units from the baseline to the top of the capitals: the record's (for the
// font's grid and its own baseline), else the H's ink top where the font has an H,
// else the tallest capital A-Z; with every capital below the baseline, the H's from
// its foot to its top, else the grid's height above the baseline; never less than one
// grid unit.
double capital_height(const SymbolFont& f, double baseline);
// Measured from the drawings alone, as a converter records it.
double measured_capital_height(const SymbolFont& f, double baseline);

// The code page the font's record names; nothing for a font without one (read as cp437).
std::optional<Encoding> recorded_encoding(const SymbolFont& f);
