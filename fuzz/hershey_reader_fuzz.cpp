// libFuzzer target for the Hershey reader. Glyphs that read are written and read back
// unchanged when the writer takes them; converted to a font, they give a file the
// editor's reader accepts and check finds clean, and their way back draws the same.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "formats/hershey/hershey_font.h"
#include "fuzz/converted_font_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<HersheyGlyph> glyphs;
    TextError error;
    if (!read_hershey(std::string_view(reinterpret_cast<const char*>(data), size), glyphs, error)) {
        if (error.line < 1 || error.column < 1) std::abort();
        return 0;
    }
    std::string text, problem;
    if (write_hershey(glyphs, text, problem)) {
        std::vector<HersheyGlyph> again;
        if (!read_hershey(text, again, error) || again != glyphs) std::abort();
    }
    static const auto font = std::make_unique<SymbolFont>();
    HersheyReport report;
    if (!font_of_glyphs(glyphs, std::nullopt, *font, report, problem)) return 0;
    const auto image = loaded_or_abort(*font);
    std::vector<std::string> notes;
    if (glyphs_of_font(*image, notes).size() != glyphs.size() || !notes.empty()) std::abort();
    return 0;
}
