// Hershey glyphs to a symbol font and back. The glyphs become symbols in file order
// from code 32. Without a grid the grid is the smallest even one, centred on the
// Hershey origin, on which every point lands unchanged (y turned upward); the glyph
// numbers and bounds are kept as source metrics (source_metrics.h), so the way back
// gives the same glyphs.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/symbol_font.h"
#include "formats/hershey/hershey.h"
#include "formats/common/stroke_import.h"

constexpr int HERSHEY_FIRST_CODE = 32;

struct HersheyReport {
    int joined = 0;   // pen-ups dropped where a stroke starts where the last one ended
    int moved = 0;    // points the rescale moved off their exact place
    int merged = 0;   // points the rescale merged or dropped
};

// The font as the editor holds it in memory, name field empty, its symbols from
// first_code on. false with a message when the glyphs do not fit a font (more than 255,
// more than the codes from first_code to 255, coordinates no grid holds, more bytes
// than a font buffer holds).
bool font_of_glyphs(const std::vector<HersheyGlyph>& glyphs, std::optional<Grid> grid, SymbolFont& font,
                    HersheyReport& report, std::string& error, int first_code = HERSHEY_FIRST_CODE);

// How many symbols a font holds from first_code to the last code, 255.
constexpr int codes_from(int first_code) { return MAX_SYMBOLS + 1 - first_code; }

// The glyphs of a font as the editor holds it; notes tell what the format cannot say
// (blocks become their outlines, unknown control words lift the pen).
std::vector<HersheyGlyph> glyphs_of_font(const SymbolFont& font, std::vector<std::string>& notes);
