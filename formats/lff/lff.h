// The LibreCAD font format (.lff), as LibreCAD's own fonts are written and as LibreCAD
// reads them. UTF-8 text: header lines "# Key: value"; each glyph a line "[hhhh] c" (the
// code point in hex, "[#hhhh]" in some fonts, then the character for the reader's eye)
// and its body up to an empty line. A body line is "Chhhh" (draw glyph hhhh here too)
// or a polyline "x,y;x,y;..." whose vertex may carry ",A<bulge>": the segment that ends
// there is an arc, the bulge being the tangent of a quarter of its angle, positive
// turning counter-clockwise. Letters are 9 units high from the baseline at y = 0; a
// glyph advances its rightmost ink plus LetterSpacing, a space WordSpacing.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "formats/text_form/text_form.h"

struct LffVertex {
    double x = 0;
    double y = 0;
    double bulge = 0;   // of the segment that ends here; 0 for a straight one
    friend bool operator==(const LffVertex&, const LffVertex&) = default;
};
using LffPolyline = std::vector<LffVertex>;   // at least two vertices

struct LffGlyph {
    char32_t code = 0;
    int line = 0;                         // of its "[hhhh]" line; 0 when not read from a file
    std::vector<char32_t> references;     // "Chhhh" lines, in order
    std::vector<LffPolyline> polylines;   // in order
    friend bool operator==(const LffGlyph&, const LffGlyph&) = default;
};

struct LffFont {
    std::vector<std::pair<std::string, std::string>> header;   // "# Key: value", in order
    std::vector<LffGlyph> glyphs;                              // in file order
};

// LibreCAD's defaults where the header says nothing.
constexpr double LFF_LETTER_SPACING = 3;
constexpr double LFF_WORD_SPACING = 6.75;
constexpr double LFF_LETTER_HEIGHT = 9;
constexpr char32_t LFF_MAX_CODE = 0x10FFFF;
// A coordinate further from the origin than this (over a hundred letter heights; the
// fonts LibreCAD ships stay within 160) is no drawing anyone meant: the font is refused.
// Header numbers past it are taken as unreadable.
constexpr double LFF_MAX_COORDINATE = 1000;
// A bulge past this is read as none: the arc it stands for is a full turn to within
// rounding.
constexpr double LFF_MAX_BULGE = 1e6;

// What a reader says about a line it took leniently, as LibreCAD takes it: a vertex
// without two numbers left out, a polyline of fewer than two vertices, a line outside
// any glyph.
struct LffNotes {
    static constexpr std::size_t KEPT = 50;
    std::vector<TextError> kept;   // the first KEPT
    std::size_t more = 0;          // how many were not kept
    void add(TextError note);
};

// false with the line and column of the fault when the text has no glyph line at all
// (it is no LibreCAD font), is UTF-16, or has a coordinate past LFF_MAX_COORDINATE;
// everything else reads as LibreCAD reads it, with notes. A UTF-8 byte-order mark is
// passed over.
bool read_lff(std::string_view text, LffFont& out, LffNotes& notes, TextError& error);
// The text of the font; every number as the shortest text that reads back the same.
std::string write_lff(const LffFont& font);

// The header's value of key (matched without regard to case), or "".
std::string lff_header_value(const LffFont& font, std::string_view key);
// A number of the header, or fallback when it is absent, no number or past
// LFF_MAX_COORDINATE.
double lff_header_number(const LffFont& font, std::string_view key, double fallback);

// What the LibreCAD text formats (this one and the older CXF) share.
// The shortest text that reads back as v.
std::string lff_number_text(double v);
// A finite number and nothing else but spaces.
bool lff_number_of(std::string_view field, double& out);
// The parts of s between separators, empty ones skipped as LibreCAD skips them, each
// with its column (1-based) in the line, given the column of s.
std::vector<std::pair<std::string_view, int>> lff_parts_of(std::string_view s, char separator, int column);
