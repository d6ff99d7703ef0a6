// Hershey glyphs to a symbol font and back. The glyphs become symbols in file order
// from code 32. Without a grid the grid is the smallest even one, centred on the
// Hershey origin, on which every point lands unchanged (y turned upward); the glyph
// numbers and bounds are kept as source metrics (source_metrics.h), so the way back
// gives the same glyphs.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/symbol_font.h"
#include "formats/hershey/hershey.h"
#include "formats/common/stroke_import.h"
#include "formats/common/format.h"

constexpr int HERSHEY_FIRST_CODE = 32;
// Hershey's letters stand 9 units below the glyph origin (its capitals reach from 12
// above it to 9 below, in every occidental font of the set), so the baseline is
// that far from the origin's row.
constexpr int HERSHEY_BASELINE_BELOW_ORIGIN = 9;

// The glyphs as the shared importer takes them: each a glyph without a character,
// numbered in file order, y turned upward, its number and bounds kept as metrics.
StrokeSource hershey_source(const std::vector<HersheyGlyph>& glyphs);
// The import options a Hershey font goes in with: the centred grid, codes from
// first_code.
ImportOptions hershey_import(std::optional<Grid> grid, int first_code = HERSHEY_FIRST_CODE);

// The importer's report.
using HersheyReport = ImportReport;

// The font as the editor holds it in memory, name field empty, its symbols from
// first_code on: the shared importer on hershey_source and hershey_import. false with a
// message when the glyphs do not fit a font (more than 255, more than the codes from
// first_code to 255, coordinates no grid holds, more bytes than a font buffer holds).
bool font_of_glyphs(const std::vector<HersheyGlyph>& glyphs, std::optional<Grid> grid, SymbolFont& font,
                    HersheyReport& report, std::string& error, int first_code = HERSHEY_FIRST_CODE);

// The glyphs of a font or a set as the editor holds it, in the order of FontToWrite's
// glyphs (a set's by character); a glyph without source metrics is numbered by its
// place, counted from 1. notes tell what the format cannot say (blocks become their
// outlines, unknown control words lift the pen).
std::vector<HersheyGlyph> glyphs_of_set(const FontToWrite& font, std::vector<std::string>& notes);
std::vector<HersheyGlyph> glyphs_of_font(const SymbolFont& font, std::vector<std::string>& notes);

// The Hershey row of FORMATS: the glyphs for the centred grid from code 32, and the
// .jhf text of a font (refused when a glyph does not fit the format).
bool read_hershey_font(std::string_view text, const ImportOptions& asked, FormatRead& out, TextError& error);
bool write_hershey_font(const FontToWrite& font, const FormatWrite& asked, std::string& out,
                        std::vector<std::string>& notes, std::string& error);
