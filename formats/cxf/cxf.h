// The QCad 2 font format (.cxf), as LibreCAD reads it. Text: header lines
// "# Key: value" (Format "QCad 2 Font", Creator, Version, Name, Encoding,
// LetterSpacing, WordSpacing, LineSpacingFactor); each glyph a line "[x]" (the
// character itself) or "[#hhhh]" (its code point: LibreCAD takes the first four hex
// digits anywhere on the line) and its body up to the first empty line, of lines
// "L x1,y1,x2,y2" and arcs "A cx,cy,r,start,end" (degrees, counter-clockwise) or
// "AR ..." (clockwise). Letters are 9 units high, as in LFF, and set as LFF's are.
#pragma once

#include <string>
#include <string_view>

#include "formats/common/format.h"
#include "formats/lff/lff.h"

// The glyphs as LibreCAD fonts: lines that meet end to start joined into polylines,
// arcs as vertices with their bulge. false with the line and column when the text has
// no glyph line at all, is UTF-16, or has a coordinate or radius past
// LFF_MAX_COORDINATE; a line LibreCAD cannot read (too few numbers, an unknown
// letter) is noted and left out. The Encoding header says how "[x]" is read: ISO-8859-1
// (or latin1) byte by byte, else UTF-8.
bool read_cxf(std::string_view text, LffFont& out, LffNotes& notes, TextError& error);
// The font as CXF: the LFF header with the QCad format line, every polyline as its
// segments (a dot a line of no length). The polylines must be straight.
std::string write_cxf(const LffFont& font);

// The QCad row of FORMATS: read and placed as the LibreCAD row reads and places its
// glyphs, and the font written as to-lff places it; characters past U+FFFF, which a
// glyph's line cannot name, are left out and named.
bool read_cxf_font(std::string_view text, const ImportOptions& asked, FormatRead& out, TextError& error);
bool write_cxf_font(const FontToWrite& font, const FormatWrite& asked, std::string& out, std::vector<std::string>& notes,
                    std::string& error);
