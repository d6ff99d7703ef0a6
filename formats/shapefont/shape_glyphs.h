// A symbol font as shapes and shapes as the stroke formats' glyphs. One shape unit is
// one grid unit, so every point lands on whole units: x from the symbol's left edge
// (its glyph metrics), y from the baseline. Each shape draws its strokes and ends
// with the pen up at (advance, 0), its advance rounded to a whole unit. Shape numbers
// are the symbols' codes (in a Unicode font, their characters). The header shape's
// name carries the grid and the baseline, "NAME (Korva grid 22x32 baseline 16)", with
// the code page where it is not cp437 ("... baseline 16 encoding latin1)"), and each
// shape's name its symbol's column of x = 0, "c41 left 3", so that from-shx puts every
// point back on its node with the code it had.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/symbol_font.h"
#include "formats/common/code_page.h"
#include "formats/common/format.h"
#include "formats/common/glyph_metrics.h"
#include "formats/common/stroke_import.h"
#include "formats/shapefont/shape_font.h"

// Shapes numbered by the symbols' codes, the header naming the code page they are in.
// y from the baseline (the font's own, or the row given); the header's above is the
// capital height (font_measures.h), below the deepest ink under the baseline. false
// with a message when a symbol needs more than a shape's 2000 bytes. notes say what
// the shapes cannot show as the font does.
bool shape_font_of(const SymbolFont& f, const std::string& name, std::optional<double> baseline, Encoding encoding,
                   ShapeFont& out, std::vector<std::string>& notes, std::string& error);

// What the pieces of shape_font_of do for a font of any form (shape_set.h). The shape
// of symbol index of f, numbered number, in grid units from its left edge and the
// baseline the metrics give; below grows to its ink under the baseline. where starts
// the messages and notes ("" or a page's name and ": ").
bool symbol_shape(const SymbolFont& f, const FontMetrics& metrics, int index, int number, const std::string& where,
                  Shape& out, int& below, std::vector<std::string>& notes, std::string& error);
// The header shape: name and what it keeps for from-shx, the page named where it is
// not cp437 (nothing for a Unicode font), above and below clamped to a byte.
struct ShapeHeader {
    Grid grid;
    int baseline = 0;
    std::optional<Encoding> encoding;
};
Shape header_shape(const std::string& name, const ShapeHeader& kept, double above, int below, bool unifont);

// Every shape but the header drawn as horizontal text draws it, the glyph of its
// number's character (a Unicode font's number is its character; otherwise the code's
// in the code page), advancing to where its pen ends; false with the fault of the
// first shape that cannot be drawn. notes name the shapes left out (numbers past 255
// of a font of one page).
bool stroke_source_of(const ShapeFont& font, Encoding encoding, StrokeSource& out, std::vector<std::string>& notes,
                      ShapeError& error);

// What the header of a font Korva wrote keeps; nothing when its name does not say it.
std::optional<ShapeHeader> korva_shape_header(const ShapeFont& font);
// The grid a font Korva wrote names, with each glyph's column; false (nothing changed)
// when the names do not say it, as after editing in another program.
bool place_on_shape_grid(const ShapeFont& font, StrokeSource& source, ImportOptions& options);

// The rows of FORMATS for the source text (.shp) and the compiled file (.shx): the
// shapes drawn as stroke_source_of draws them, in the code page the header names (else
// the one asked for), a font Korva wrote back on its own grid unless a grid is asked
// for, a fault by its shape and byte (and line in a .shp); the font as shape_font_of
// makes it, or a set of more than one page, or a page of characters past Latin-1, in
// the Unicode form (shape_set.h).
bool read_shp_font(std::string_view text, const ImportOptions& asked, FormatRead& out, TextError& error);
bool read_shx_font(std::string_view bytes, const ImportOptions& asked, FormatRead& out, TextError& error);
bool write_shp_font(const FontToWrite& font, const FormatWrite& asked, std::string& out, std::vector<std::string>& notes,
                    std::string& error);
bool write_shx_font(const FontToWrite& font, const FormatWrite& asked, std::string& out, std::vector<std::string>& notes,
                    std::string& error);
