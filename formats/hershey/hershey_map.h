// A map giving Hershey glyphs their characters, so that a Hershey font can become a
// font by characters (a set where one font cannot hold them): one line a glyph,
// "GLYPH_NUMBER U+HHHH" (the glyph's number in the .jhf), "#" starting a comment.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "formats/common/stroke_import.h"
#include "formats/text_form/text_form.h"

using GlyphMap = std::map<long, char32_t>;   // glyph number to character

// false with the line and column of the first line that is no such pair, names a
// number mapped before, or a code point that is no character.
bool read_glyph_map(std::string_view text, GlyphMap& out, TextError& error);

// Gives each glyph of the source its character by its number; the glyphs not in the
// map are taken out, one line in left_out each.
void map_glyphs(const GlyphMap& map, StrokeSource& source, std::vector<std::string>& left_out);
