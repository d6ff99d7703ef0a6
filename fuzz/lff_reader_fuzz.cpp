// libFuzzer target for the LibreCAD font reader. A font that reads is written and read
// back to the same header and glyphs, with nothing to note; a refusal names its line
// and column. Its glyphs, drawn as LibreCAD draws them (on the grid of a Korva line
// where it has one), make a font the editor's reader accepts and check finds clean, or
// are refused.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <memory>

#include "model/font_file.h"
#include "fonttool/font_findings.h"
#include "formats/lff/lff.h"
#include "formats/lff/lff_font.h"
#include "formats/lff/lff_glyphs.h"

namespace {

bool same_drawing(const LffGlyph& a, const LffGlyph& b) {
    return a.code == b.code && a.references == b.references && a.polylines == b.polylines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LffFont font;
    LffNotes notes;
    TextError error;
    if (!read_lff(std::string_view(reinterpret_cast<const char*>(data), size), font, notes, error)) {
        if (error.line < 1 || error.column < 1) std::abort();
        return 0;
    }
    for (const TextError& note : notes.kept)
        if (note.line < 1 || note.column < 1) std::abort();
    LffFont back;
    const bool read_back = read_lff(write_lff(font), back, notes, error);
    if (read_back != !font.glyphs.empty()) std::abort();
    if (!read_back) return 0;
    if (back.header != font.header || back.glyphs.size() != font.glyphs.size() || !notes.kept.empty())
        std::abort();
    for (std::size_t i = 0; i < font.glyphs.size(); ++i)
        if (!same_drawing(back.glyphs[i], font.glyphs[i])) std::abort();

    StrokeSource source;
    std::vector<std::string> drawn;
    std::string problem;
    if (!stroke_source_of(font, source, drawn, problem)) return 0;
    static const auto symbols = std::make_unique<SymbolFont>();
    ImportReport report;
    ImportOptions options;
    if (const auto line = korva_line_of(lff_header_value(font, KORVA_LINE_KEY)))
        place_on_korva_grid(*line, source, options);
    if (!font_of_strokes(source, options, *symbols, report, problem)) return 0;
    const std::vector<std::uint8_t> file = font_file_image(*symbols);
    auto image = std::make_unique<SymbolFont>();
    std::copy(file.begin(), file.end(), image->bytes.begin());
    if (check_font_image(*image, file.size(), true).result != LOAD_OK || !font_findings(file).empty()) std::abort();
    return 0;
}
