// A symbol font as shapes and shapes as the stroke formats' glyphs. One shape unit is
// one grid unit, so every point lands on whole units: x from the symbol's left edge
// (its glyph metrics), y from the baseline. Each shape draws its strokes and ends
// with the pen up at (advance, 0), its advance rounded to a whole unit. Shape numbers
// are the symbols' codes. The header shape's name carries the grid and the baseline,
// "NAME (Korva grid 22x32 baseline 16)", and each shape's name its symbol's column
// of x = 0, "c41 left 3", so that from-shx puts every point back on its node.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/symbol_font.h"
#include "formats/common/code_page.h"
#include "formats/common/stroke_import.h"
#include "formats/shapefont/shape_font.h"

// above is the capital height (the H's, else the grid's height above the baseline),
// below the deepest ink under the baseline. false with a message when a symbol needs
// more than a shape's 2000 bytes. notes say what the shapes cannot show as the font
// does.
bool shape_font_of(const SymbolFont& f, const std::string& name, Encoding encoding, std::optional<double> baseline,
                   ShapeFont& out, std::vector<std::string>& notes, std::string& error);

// Every shape but the header drawn as horizontal text draws it, the glyph of its
// number's character in the code page, advancing to where its pen ends; false with
// the fault of the first shape that cannot be drawn. notes name the shapes left out
// (numbers past 255).
bool stroke_source_of(const ShapeFont& font, Encoding encoding, StrokeSource& out, std::vector<std::string>& notes,
                      ShapeError& error);

// The grid a font Korva wrote names, with each glyph's column; false (nothing changed)
// when the names do not say it, as after editing in another program.
bool place_on_shape_grid(const ShapeFont& font, StrokeSource& source, ImportOptions& options);
