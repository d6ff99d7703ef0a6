// One font of the import (a single font, or a page of a set): its symbols' lists on
// the placement assembled into a font, with the source metrics of its glyphs and the
// record of what the source says of the font as a whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/symbol_font.h"
#include "formats/common/font_record.h"
#include "formats/common/stroke_placement.h"

struct PageGlyphs {
    int first = 0;                                  // the first symbol's code
    std::vector<const StrokeGlyph*> taken;          // per symbol, null for a code without a glyph
    std::vector<std::vector<std::uint8_t>> lists;   // per symbol
};

// Where the page's table and its record, with the record's kerning, end.
std::size_t page_table_end(const PageGlyphs& page, const FontRecord& record);

// Assembles the page on the placement, rescaling a centred font onto the grid asked
// as the editor rescales one (moved and merged counted in report). record names the
// code page or the Unicode base and holds the kerning in source units; the grid, the
// source's baseline, the capital height (given, else measured on the page) and the
// kerning in grid units are written into it. Adds the page's symbols to report and
// sets its scale; false when the page does not fit a font.
bool make_page(SymbolFont& font, const StrokeSource& source, const ImportOptions& options, const Placement& p,
               const PageGlyphs& page, FontRecord record, std::optional<double> capital, ImportReport& report);
