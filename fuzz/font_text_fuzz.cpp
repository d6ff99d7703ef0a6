// libFuzzer target for the font tool's text form. The input is read as a text: one
// that reads and builds into a file the reader accepts must dump to the same text. The
// input is also taken as a .FNT image: one the reader accepts must come back byte for
// byte through dump and build, and check and a small sheet must get through it.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "model/font_file.h"
#include "fonttool/font_findings.h"
#include "fonttool/sheet.h"
#include "formats/text_form/text_form.h"
#include "gk/gk_context.h"

namespace {

OwnedContext<gk::KitContext> kit;   // the sheet is drawn with the graphics kit

// Pixels worth drawing on every run; the sheet goes without grid dots, one fixed
// rectangle per node that would take most of a run.
constexpr long long SMALL_SHEET = 300'000;

bool accepted(const std::vector<std::uint8_t>& file) {
    if (file.size() + 1 >= FONT_BUFFER_SIZE) return false;
    auto image = std::make_unique<SymbolFont>();
    std::copy(file.begin(), file.end(), image->bytes.begin());
    return check_font_image(*image, file.size(), true).result == LOAD_OK;
}

// Dump, read back, build: the same bytes, or the target stops; then check and draw.
void round_trip(const std::vector<std::uint8_t>& file) {
    (void)font_findings(file);
    const std::string text = write_font_text(text_of_image(file));
    FontText read;
    TextError error;
    std::vector<std::uint8_t> built;
    std::string problem;
    if (!read_font_text(text, read, error) || !image_of_text(read, built, problem) || built != file)
        std::abort();

    auto font = std::make_unique<SymbolFont>();
    std::copy(file.begin(), file.end(), font->bytes.begin());
    expand_font_image(*font, file.size(), "FUZZ.FNT");
    const FontSet set = one_page_set(*font);
    const auto layout = sheet_layout(set, {1, false, 16});
    if (layout && static_cast<long long>(layout->width) * layout->height <= SMALL_SHEET) {
        (void)sheet_pixels(set, *layout);
        (void)sheet_svg(set, *layout);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> input(data, data + size);
    if (accepted(input)) round_trip(input);

    FontText text;
    TextError error;
    if (!read_font_text(std::string_view(reinterpret_cast<const char*>(data), size), text, error)) {
        if (error.line < 1 || error.column < 1) std::abort();
        return 0;
    }
    std::vector<std::uint8_t> built;
    std::string problem;
    if (image_of_text(text, built, problem) && accepted(built)) round_trip(built);
    return 0;
}
