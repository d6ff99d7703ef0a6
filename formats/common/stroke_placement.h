// Where the import puts a source's glyphs on the grid (stroke_import.h says how the
// grid is found), and the glyphs' point lists there. Shared by the import of a single
// font and of a set (stroke_set_import.h), which judge differently what fits.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "formats/common/stroke_import.h"

using GlyphRefs = std::vector<const StrokeGlyph*>;

// Grid x = origin_x + x * scale, grid y = baseline + y * scale, rounded. Found grids
// put the source's origin on a whole node, so what to-svgfont writes converts to the
// same font.
struct Placement {
    double scale = 1;
    double origin_x = 0;
    Grid grid;
    double baseline = 0;
};

// The placement of the glyphs: centred on the origin (options.centred), the one known,
// or found on their common unit and refined where rounding moves a point too far, the
// finest of those tried on which too_big does not hold. Sets report.capital_height and
// report.worst where points are rounded. Nothing with the error when no grid holds a
// centred font.
std::optional<Placement> choose_placement(const StrokeSource& source, const GlyphRefs& glyphs,
                                          const ImportOptions& options,
                                          const std::function<bool(const Placement&)>& too_big, ImportReport& report,
                                          std::string& error);

// A glyph's words on the placement, tidied as the editor keeps every list, with what
// the rounding moved, merged and joined counted in report.
std::vector<std::uint8_t> glyph_list(const StrokeGlyph& g, const Placement& p, bool centred, ImportReport& report);
