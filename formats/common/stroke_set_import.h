// A source's glyphs as a font set (font_set.h) where one font cannot hold them: the
// glyphs taken by their characters, all on one placement (found as for a single font,
// stroke_import.h, a placement fitting when every glyph fits a page of its own), and
// packed into pages by aligned blocks of 128 characters (stroke_set_pages.h).
#pragma once

#include <string>

#include "formats/common/font_set.h"
#include "formats/common/stroke_import.h"

// The set's pages as the editor holds them in memory, each page's name field its file
// name, indexed (index_pages). The options' grid, known grid and centring count; the
// code page, --range and first code are a single font's. report adds up the pages
// (symbols, points moved and merged, kerning kept and dropped) and names each glyph
// left out: one without a character, a character's second glyph, a glyph that fits no
// page. false with a message when no glyph is taken or the pages are more than a set
// is read with.
bool font_set_of_strokes(const StrokeSource& source, const ImportOptions& options, FontSet& set,
                         ImportReport& report, std::string& error);
