// A symbol font as a LibreCAD font, and the header line that takes it back onto its
// grid. Scaled so that the capital height is 9 (the H's height where the font has one,
// otherwise the grid's height above the baseline); each glyph's ink starts at x = 0, the
// baseline at y = 0; strokes are polylines, a block its outline and hatching a grid
// unit apart. LetterSpacing is the font's usual room between one glyph's ink and the
// next's (exact where the advances are derived from the ink), WordSpacing the space's
// advance.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/symbol_font.h"
#include "formats/common/code_page.h"
#include "formats/lff/lff.h"
#include "formats/common/format.h"
#include "formats/common/font_to_write.h"
#include "formats/common/stroke_import.h"

// The "# Korva:" header line: the grid, LibreCAD units per grid unit, the baseline's
// row, the code page and the first code, and each symbol's column of x = 0 ("-" for a
// symbol not written), as "grid 32x32 scale 0.75 baseline 10 encoding cp437 first 32
// left 3,4,-,5".
constexpr const char* KORVA_LINE_KEY = "Korva";

struct KorvaLine {
    Grid grid;
    double scale = 1;   // LibreCAD units per grid unit
    double baseline = 0;
    Encoding encoding = DEFAULT_ENCODING;
    int first_code = 0;
    std::vector<std::optional<int>> left;   // per symbol
};

std::string korva_line_text(const KorvaLine& line);
// Nothing when the text is no such line, or names a grid or column no font has.
std::optional<KorvaLine> korva_line_of(const std::string& text);

// Puts the glyphs of a font that to-lff wrote back on the grid of its Korva line: the
// import options for that grid, and each glyph's column. false (nothing changed) when
// a glyph has no column there, as after editing in another program.
bool place_on_korva_grid(const KorvaLine& line, StrokeSource& source, ImportOptions& options);

// The baseline is the font's (glyph_metrics.h) unless one is given; a set's scale,
// baseline and spacing are its first page's, which its pages share. notes say what
// LibreCAD cannot show as the font does: symbols without a character, advances
// LibreCAD sets otherwise. Only a single page in a code page gets the Korva line,
// which counts its codes.
LffFont lff_of_set(const FontToWrite& font, const std::string& name, std::optional<double> baseline,
                   std::vector<std::string>& notes);
// The same for a font whose codes stand for the code page's characters.
LffFont lff_of_font(const SymbolFont& f, const std::string& name, Encoding encoding, std::optional<double> baseline,
                    std::vector<std::string>& notes);

// What the rows of the LibreCAD text formats (LFF and the older CXF) share: the glyphs
// that read brings in with references drawn in, lines read leniently as notes, and a
// font Korva wrote back on the grid of its Korva line unless a grid is asked for; and
// the font to write as lff_of_set makes it, with the baseline asked.
using LffTextReader = bool (*)(std::string_view text, LffFont& out, LffNotes& notes, TextError& error);
bool read_librecad_font(LffTextReader read, std::string_view text, const ImportOptions& asked, FormatRead& out,
                        TextError& error);
LffFont lff_to_write(const FontToWrite& font, const FormatWrite& asked, std::vector<std::string>& notes);

// The LibreCAD row of FORMATS.
bool read_lff_font(std::string_view text, const ImportOptions& asked, FormatRead& out, TextError& error);
bool write_lff_font(const FontToWrite& font, const FormatWrite& asked, std::string& out, std::vector<std::string>& notes,
                    std::string& error);
