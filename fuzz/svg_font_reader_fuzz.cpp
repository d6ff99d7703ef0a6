// libFuzzer target for the SVG font reader (the XML reader and path data under it).
// A font that reads converts to a file the editor's reader accepts and check finds
// clean, or is refused with a message; what to-svgfont writes of it reads again and
// converts again.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "formats/svgfont/svg_font.h"
#include "fuzz/converted_font_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StrokeSource source;
    TextError error;
    if (!read_svg_font(std::string_view(reinterpret_cast<const char*>(data), size), source, error)) {
        if (error.line < 1 || error.column < 1 || error.message.empty()) std::abort();
        return 0;
    }
    static const auto font = std::make_unique<SymbolFont>();
    ImportReport report;
    std::string problem;
    if (!font_of_strokes(source, {}, *font, report, problem)) {
        if (problem.empty()) std::abort();
        return 0;
    }
    const auto image = loaded_or_abort(*font);
    std::vector<std::string> notes;
    StrokeSource back;
    if (!read_svg_font(svg_font_text(*image, DEFAULT_ENCODING, std::nullopt, "fuzz", notes), back, error)) std::abort();
    if (back.glyphs.empty()) return 0;   // nothing drawn and no advance of its own: nothing written
    static const auto again = std::make_unique<SymbolFont>();
    if (!font_of_strokes(back, {}, *again, report, problem)) std::abort();
    return 0;
}
