// A font set (font_set.h) as one Unicode shape font, "AutoCAD-86 unifont 1.0": every
// character of every page is the shape of its Unicode number, drawn as shape_font_of
// draws a page's symbols. The header is the single page's: above the capital height of
// the first page (the set's pages record one), below the deepest ink of all, the grid
// and baseline in its name.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "formats/common/font_set.h"
#include "formats/shapefont/shape_font.h"

// The set's characters (its index, as load_font_set makes it) as shapes, y from the
// baseline row given or the pages' own. false with a message naming the pages when
// they stand on other grids or baselines (a shape unit is one grid unit of them all),
// when the set has no character, or when a symbol needs more than 2000 bytes. notes
// name what is left out: characters past U+FFFF, beyond a shape's number.
bool shape_set_of(const FontSet& set, const std::string& name, std::optional<double> baseline, ShapeFont& out,
                  std::vector<std::string>& notes, std::string& error);
