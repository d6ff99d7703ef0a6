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
#include "formats/common/format.h"
#include "formats/common/stroke_import.h"
#include "formats/shapefont/shape_font.h"

// Shapes numbered by the symbols' codes, so no code page comes into it. y from the
// baseline (the font's own, or the row given); the header's above is the capital height
// (font_measures.h), below the deepest ink under the baseline. false with a message
// when a symbol needs more than a shape's 2000 bytes. notes say what the shapes cannot
// show as the font does.
bool shape_font_of(const SymbolFont& f, const std::string& name, std::optional<double> baseline, ShapeFont& out,
                   std::vector<std::string>& notes, std::string& error);

// Every shape but the header drawn as horizontal text draws it, the glyph of its
// number's character in the code page, advancing to where its pen ends; false with
// the fault of the first shape that cannot be drawn. notes name the shapes left out
// (numbers past 255).
bool stroke_source_of(const ShapeFont& font, Encoding encoding, StrokeSource& out, std::vector<std::string>& notes,
                      ShapeError& error);

// The grid a font Korva wrote names, with each glyph's column; false (nothing changed)
// when the names do not say it, as after editing in another program.
bool place_on_shape_grid(const ShapeFont& font, StrokeSource& source, ImportOptions& options);

// The rows of FORMATS for the source text (.shp) and the compiled file (.shx): the
// shapes drawn as stroke_source_of draws them, a font Korva wrote back on its own grid
// unless a grid is asked for, a fault by its shape and byte (and line in a .shp); the
// font as shape_font_of makes it (a set of more than one page, or a page of characters
// past Latin-1, refused).
bool read_shp_font(std::string_view text, const ImportOptions& asked, FormatRead& out, TextError& error);
bool read_shx_font(std::string_view bytes, const ImportOptions& asked, FormatRead& out, TextError& error);
bool write_shp_font(const FontToWrite& font, const FormatWrite& asked, std::string& out, std::vector<std::string>& notes,
                    std::string& error);
bool write_shx_font(const FontToWrite& font, const FormatWrite& asked, std::string& out, std::vector<std::string>& notes,
                    std::string& error);
