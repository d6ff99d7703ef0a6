// What a stroke format says of a font beyond its glyphs' strokes, in one form for every
// format: a reader fills in what its file says, a writer is given what to write with.
// Per-glyph metrics travel with the glyphs (StrokeGlyph: advance, start, number) and
// the em with the source (StrokeSource::units_per_em); what is font-wide is here.
#pragma once

#include <optional>
#include <vector>

#include "formats/common/code_page.h"
#include "formats/common/stroke_import.h"

struct FontMetadata {
    // Reading: the grid a file says its glyphs were drawn on, with the baseline's row
    // (a LibreCAD font to-lff wrote); each glyph's column of x = 0 is in its StrokeGlyph.
    std::optional<KnownGrid> grid;
    // Reading: the coordinates are whole units about each glyph's origin, so the font
    // goes on the centred grid with every point in place (Hershey).
    bool centred = false;
    // Reading: the code page between symbol codes and characters the file names (a
    // command's --encoding wins). A writer takes each glyph's character with it
    // (font_to_write.h).
    std::optional<Encoding> encoding;
    // Reading: glyphs without characters are numbered in file order from this code
    // (Hershey: 32; a command's --first-code wins).
    std::optional<int> first_code;
    // Writing: the grid row letters stand on; nothing: the row the font's record gives
    // (font_record.h), else its reference row.
    std::optional<double> baseline;
    // To come, read and written by no format yet: the character of the first code for
    // a font of one Unicode block that no code page holds (the font's record has a tag
    // reserved for it). Kerning pairs travel with the glyphs (StrokeSource).
    std::optional<char32_t> unicode_base;
};
