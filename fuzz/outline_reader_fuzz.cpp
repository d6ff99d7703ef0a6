// libFuzzer target for the outline path: font bytes through FreeType's memory reader,
// the medial axis and the centre lines. A font that reads converts to a file the
// editor's reader accepts and check finds clean, or is refused with a message; every
// glyph stays within the reader's point bounds.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

#include "formats/outline/outline_source.h"
#include "fuzz/converted_font_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    OutlineFont font;
    std::vector<std::string> notes;
    std::string error;
    if (!read_outline_font(std::span(data, size), 0, DEFAULT_ENCODING, std::nullopt, font, notes, error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    std::size_t points = 0;
    for (const OutlineGlyph& g : font.glyphs) {
        std::size_t in_glyph = 0;
        for (const Contour& c : g.contours) in_glyph += c.size();
        if (in_glyph > OUTLINE_MAX_GLYPH_POINTS) std::abort();
        points += in_glyph;
    }
    if (points > OUTLINE_MAX_FONT_POINTS) std::abort();
    CentreLineOptions options;
    options.simplify = OUTLINE_SIMPLIFY_OF_EM * font.units_per_em;
    std::vector<OutlineGlyphReport> reports;
    const StrokeSource source = centre_line_source(font, options, reports);
    if (reports.size() != source.glyphs.size()) std::abort();
    static const auto symbols = std::make_unique<SymbolFont>();
    ImportReport report;
    std::string problem;
    if (!font_of_strokes(source, {}, *symbols, report, problem)) {
        if (problem.empty()) std::abort();
        return 0;
    }
    loaded_or_abort(*symbols);
    return 0;
}
