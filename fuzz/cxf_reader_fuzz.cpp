// libFuzzer target for the QCad font reader. A refusal and every note name a line and
// column; the glyphs, drawn as LibreCAD draws them (on the grid of a Korva line where
// the text has one), make a font the editor's reader accepts and check finds clean, or
// are refused with a message; that font written as CXF again reads without a note.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "formats/cxf/cxf.h"
#include "formats/lff/lff_font.h"
#include "formats/lff/lff_glyphs.h"
#include "fuzz/converted_font_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LffFont font;
    LffNotes notes;
    TextError error;
    if (!read_cxf(std::string_view(reinterpret_cast<const char*>(data), size), font, notes, error)) {
        if (error.line < 1 || error.column < 1 || error.message.empty()) std::abort();
        return 0;
    }
    for (const TextError& note : notes.kept)
        if (note.line < 1 || note.column < 1) std::abort();
    StrokeSource source;
    std::vector<std::string> drawn;
    std::string problem;
    if (!stroke_source_of(font, source, drawn, problem)) return 0;
    ImportOptions options;
    if (const auto line = korva_line_of(lff_header_value(font, KORVA_LINE_KEY)))
        place_on_korva_grid(*line, source, options);
    static const auto symbols = std::make_unique<SymbolFont>();
    ImportReport report;
    if (!font_of_strokes(source, options, *symbols, report, problem)) {
        if (problem.empty()) std::abort();
        return 0;
    }
    const auto image = loaded_or_abort(*symbols);
    std::vector<std::string> lff_notes;
    const LffFont out = lff_of_font(*image, "fuzz", DEFAULT_ENCODING, std::nullopt, lff_notes);
    LffFont back;
    LffNotes back_notes;
    if (read_cxf(write_cxf(out), back, back_notes, error) && !back_notes.kept.empty()) std::abort();
    return 0;
}
