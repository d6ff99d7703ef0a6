// libFuzzer target for the compiled shape-font reader, in both its forms, and the
// shape drawing under it, fed files whose lengths, offsets and counts lie. A file that
// reads is written again to the same bytes after its signature (a Unicode file whose
// records came out of order, to one that reads as the same shapes) and, where its names
// and definitions fit the source text, goes through the .shp text to the same shapes. A shape that cannot be drawn names a shape
// of the file and an offset inside it; the drawings make a font the editor's reader
// accepts and check finds clean, or are refused with a message.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "formats/shapefont/shape_drawing.h"
#include "formats/shapefont/shape_glyphs.h"
#include "fuzz/converted_font_check.h"

namespace {

bool fits_text(const ShapeFont& f) {
    for (const Shape& s : f.shapes) {
        if (s.bytes.empty() || s.bytes.size() > SHAPE_MAX_BYTES) return false;
        for (const char c : s.name)
            if (static_cast<unsigned char>(c) < 0x20 || c == ';' || c == 0x7F) return false;
        if (!s.name.empty() && (s.name.front() == ' ' || s.name.back() == ' ')) return false;
    }
    return true;
}

bool same_shapes(const ShapeFont& a, const ShapeFont& b) {
    if (a.unifont != b.unifont || a.shapes.size() != b.shapes.size()) return false;
    for (std::size_t i = 0; i < a.shapes.size(); ++i)
        if (a.shapes[i].number != b.shapes[i].number || a.shapes[i].name != b.shapes[i].name ||
            a.shapes[i].bytes != b.shapes[i].bytes)
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    ShapeFont font;
    ShapeError error;
    if (!read_shx(file, font, error)) {
        if (error.message.empty() || error.offset > size) std::abort();
        return 0;
    }
    // The same bytes after the signature (a 1.1 file is written as 1.0, laid out alike).
    const std::vector<std::uint8_t> again = write_shx(font);
    const std::string_view written(reinterpret_cast<const char*>(again.data()), again.size());
    bool in_order = true;
    for (std::size_t i = 1; i < font.shapes.size(); ++i) in_order = in_order && font.shapes[i - 1].at < font.shapes[i].at;
    if (in_order && written.substr(SHX_SIGNATURE_SIZE) != file.substr(SHX_SIGNATURE_SIZE)) std::abort();
    ShapeFont reread;
    if (!read_shx(written, reread, error) || !same_shapes(reread, font)) std::abort();
    if (fits_text(font)) {
        ShapeFont text;
        TextError text_error;
        if (!read_shp(write_shp(font), text, text_error) || !same_shapes(text, font)) std::abort();
    }

    StrokeSource source;
    std::vector<std::string> notes;
    if (!stroke_source_of(font, DEFAULT_ENCODING, source, notes, error)) {
        bool named = false;
        for (const Shape& s : font.shapes) named = named || (s.number == error.number && error.offset >= s.at &&
                                                             error.offset <= s.at + s.bytes.size());
        if (!named || error.message.empty()) std::abort();
        return 0;
    }
    for (const StrokeGlyph& g : source.glyphs) {
        std::size_t points = 0;
        for (const auto& s : g.strokes) points += s.size();
        if (points > 2 * SHAPE_MAX_POINTS) std::abort();
    }
    ImportOptions options;
    place_on_shape_grid(font, source, options);
    static const auto symbols = std::make_unique<SymbolFont>();
    ImportReport report;
    std::string problem;
    if (!font_of_strokes(source, options, *symbols, report, problem)) {
        if (problem.empty()) std::abort();
        return 0;
    }
    loaded_or_abort(*symbols);
    return 0;
}
