// SVG 1.1 fonts as Inkscape's Hershey Text extension reads them: a <font> with its
// horiz-adv-x, a <font-face> with units-per-em, ascent and descent, a <missing-glyph>,
// and one <glyph unicode glyph-name horiz-adv-x d> per character, y upward from the
// baseline and x from the glyph's left edge.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/symbol_font.h"
#include "formats/common/code_page.h"
#include "formats/common/font_to_write.h"
#include "formats/common/format.h"
#include "formats/common/stroke_import.h"
#include "formats/text_form/text_form.h"

// Curves are flattened into lines within this fraction of the em.
constexpr double SVG_CURVE_TOLERANCE_OF_EM = 0.001;
// Far more points than a font holds (about 16,000), so that no file makes the reader
// hold more than a few megabytes of them, however its curves are flattened.
constexpr std::size_t SVG_FONT_MAX_POINTS = 400000;

// A coordinate or advance further from the origin than this many em is no drawing anyone
// meant (Inkscape's fonts stay within about 4): the font is refused. The bound is held
// between SVG_LEAST_BOUND and SVG_MOST_BOUND units: to-svgfont writes grid units (at
// most 254 from the origin) under the em of the font's source, however small or large
// the grid made it, and no em carries the bound past what the import's arithmetic holds.
constexpr double SVG_MAX_COORDINATE_EMS = 100;
constexpr double SVG_LEAST_BOUND = 1000;
constexpr double SVG_MOST_BOUND = 1e7;

// The first font of the document, each glyph's subpaths as strokes (a closed one ends
// where it started). A glyph whose unicode is not one character gets code 0. false
// with the line and column of the fault (the element, for a fault in its path data or
// past the bound); UTF-16 text is refused, a UTF-8 byte-order mark passed over.
bool read_svg_font(std::string_view text, StrokeSource& out, TextError& error);

// Inkscape's Hershey fonts (HersheySans1 and its kin) have capitals 21 Hershey units
// high in an em of 1000 where a Hershey unit is 31.5: an SVG font whose capitals take
// this share of the em is set by Hershey Text at their size.
constexpr double CAPITAL_HEIGHT_OF_EM = 21 * 31.5 / 1000;

// The font's symbols as an SVG font: coordinates in grid units from each symbol's left
// edge and the baseline (glyph_metrics.h; the font's own, or the row given), so they
// stay whole; each stroke an open subpath, a block a closed rectangle; units-per-em
// makes the capital height CAPITAL_HEIGHT_OF_EM of the em. Notes tell what the format
// cannot say (symbols without a character are left out). The kerning pairs of each
// page's record, within it and to other pages, become <hkern> elements. A set's em,
// ascent and word space are its first page's, which its pages share.
std::string svg_font_of_set(const FontToWrite& font, std::optional<double> baseline, const std::string& family,
                            std::vector<std::string>& notes);
// The same for a font whose codes stand for the code page's characters.
std::string svg_font_text(const SymbolFont& f, Encoding encoding, std::optional<double> baseline,
                          const std::string& family, std::vector<std::string>& notes);

// The SVG font row of FORMATS: read_svg_font, and svg_font_of_set.
bool read_svg_font_file(std::string_view text, const ImportOptions& asked, FormatRead& out, TextError& error);
bool write_svg_font_file(const FontToWrite& font, const FormatWrite& asked, std::string& out,
                         std::vector<std::string>& notes, std::string& error);
