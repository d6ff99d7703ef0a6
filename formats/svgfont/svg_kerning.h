// An SVG font's <hkern> elements: the classes of u1/u2 (characters, and Unicode ranges
// as U+0041-005A or U+004?) and g1/g2 (glyph names), comma-separated, taken together
// and expanded to every pair of the font's characters; k closes the pair up by that many
// units (the advance shrinks by k).
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "formats/common/stroke_import.h"
#include "formats/svgfont/xml_reader.h"

// Far more pairs than any font's kerning expands to (Relief SingleLine: about 23,000),
// so that no file makes the reader hold more than a few megabytes of them.
constexpr std::size_t SVG_MAX_KERNING_PAIRS = 200000;

struct FontCharacters {
    std::set<char32_t> characters;             // those of the font's glyphs
    std::map<std::string, char32_t> by_name;   // a glyph's character by its glyph-name
};

// Appends the element's pairs between the font's characters, k its number; false with
// why when the pairs would be past SVG_MAX_KERNING_PAIRS.
bool read_hkern(const XmlElement& e, double k, const FontCharacters& font, std::vector<KerningPair>& out,
               std::string& why);
