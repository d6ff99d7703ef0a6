// Outline fonts (TrueType, OpenType/CFF, and the faces of a collection) read through
// FreeType: each glyph of the code page's characters as closed contours in font units,
// y up from the baseline, x from the glyph origin, curves flattened into lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "formats/common/code_page.h"
#include "formats/common/stroke_import.h"

// Curves become lines that stay within this fraction of the em of the curve.
constexpr double OUTLINE_CURVE_TOLERANCE_OF_EM = 0.001;
constexpr int OUTLINE_CURVE_MAX_LINES = 64;
// Bounds on what a font may make the converter hold and work through: a real glyph has
// a few hundred points (the busiest Latin-1 glyph of DejaVu Serif about 500), a real
// font's code page a few tens of thousands, every character of DejaVu Sans about
// 400,000. A glyph past its bound, or with a point
// further than OUTLINE_MAX_REACH_EM ems from its origin, is left out and named.
constexpr std::size_t OUTLINE_MAX_GLYPH_POINTS = 6000;
constexpr std::size_t OUTLINE_MAX_FONT_POINTS = 2000000;
constexpr double OUTLINE_MAX_REACH_EM = 4;

struct OutlinePoint {
    double x = 0;
    double y = 0;
};
using Contour = std::vector<OutlinePoint>;   // closed: the last point joins the first

struct OutlineGlyph {
    char32_t code = 0;
    std::string name;   // the font's glyph name, else "gid N"
    double advance = 0;
    std::vector<Contour> contours;
};

struct OutlineFont {
    double units_per_em = 0;
    int faces = 0;   // in the file (more than one in a collection)
    std::string family;
    std::vector<OutlineGlyph> glyphs;   // by symbol code, those the font has
};

// "glyph "A" (U+0041)", as the reports name a glyph.
std::string outline_glyph_label(const OutlineGlyph& g);

// The glyphs of the codes (range, or 1-255) the encoding gives characters and the font
// maps; without an encoding, of every character the font maps (for a font set). false
// with a message when FreeType refuses the file or the face has no outlines; glyphs
// left out are named in notes.
bool read_outline_font(std::span<const std::uint8_t> bytes, int face_index, std::optional<Encoding> encoding,
                       std::optional<CodeRange> range, OutlineFont& out, std::vector<std::string>& notes,
                       std::string& error);
