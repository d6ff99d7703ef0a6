// LibreCAD glyphs as the stroke formats' glyphs, as LibreCAD draws them: references
// drawn in, arcs flattened to chords, a code given twice taken from its later glyph,
// the advance the rightmost ink plus the letter spacing (a space the word spacing).
#pragma once

#include <string>
#include <vector>

#include "formats/lff/lff.h"
#include "formats/common/stroke_import.h"

// A chord stays this close to its arc, in LibreCAD's units (letters are 9 high).
constexpr double LFF_ARC_TOLERANCE = 0.01;
constexpr int LFF_MAX_ARC_CHORDS = 256;
// No symbol holds more points than a font buffer has words; a glyph past this is cut
// there and still does not fit, so it is refused rather than cut short.
constexpr std::size_t LFF_MAX_GLYPH_POINTS = 20000;
// Points all glyphs together may expand to: references that double at every step stop
// here instead of taking all memory.
constexpr std::size_t LFF_MAX_FONT_POINTS = 4000000;

// The points of the arc from p to q with the bulge, after p, ending at q exactly.
std::vector<StrokeVertex> arc_points(StrokeVertex p, StrokeVertex q, double bulge, double tolerance);

// The glyphs in file order (a code given twice once, where its later glyph stands);
// false with a message when they expand past LFF_MAX_FONT_POINTS. notes say what was
// left out: references to glyphs the font lacks or that lead back to themselves,
// earlier glyphs of a code given twice.
bool stroke_source_of(const LffFont& font, StrokeSource& out, std::vector<std::string>& notes,
                      std::string& error);
