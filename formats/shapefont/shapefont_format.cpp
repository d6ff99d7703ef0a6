#include "formats/shapefont/shape_glyphs.h"

#include "formats/common/printable_text.h"

namespace {

// A shape that cannot be drawn, or a fault of a compiled file: by its shape and byte,
// at the line of its definition in a source text.
TextError fault_text(const ShapeError& e, bool source_text) {
    std::string where = e.number >= 0 ? "shape " + std::to_string(e.number) + ", " : "";
    where += "byte " + std::to_string(e.offset) + (source_text && e.number >= 0 ? " of its definition" : "");
    return {source_text ? e.line : 0, 0, where + ": " + e.message};
}

// The shapes drawn, and a font Korva wrote back on the grid its names keep unless a
// grid is asked for.
bool read_shapes(const ShapeFont& font, bool source_text, const ImportOptions& asked, FormatRead& out,
                 TextError& error) {
    ShapeError fault;
    std::vector<std::string> notes;
    const bool drawn = stroke_source_of(font, asked.encoding, out.source, notes, fault);
    for (const std::string& note : notes) out.notes.push_back({0, 0, note});
    if (!drawn) return refuse(error, fault_text(fault, source_text));
    if (asked.grid) return true;
    ImportOptions own = asked;
    if (place_on_shape_grid(font, out.source, own))
        out.metadata.grid = own.known;
    else if (!font.shapes.empty() && font.shapes.front().name.find("(Korva grid") != std::string::npos)
        out.notes.push_back({0, 0, "a shape has no column in its name: the grid is found anew"});
    return true;
}

// The shapes are numbered by code: a set of pages, or a page whose codes stand for
// characters past Latin-1, has no numbers in this form.
bool shapes_to_write(const FontToWrite& font, const FormatWrite& asked, ShapeFont& out, std::vector<std::string>& notes,
                     std::string& error) {
    const std::size_t pages = font.set->pages.size();
    if (pages > 1) return refuse(error, "a set of " + std::to_string(pages) + " pages needs the Unicode shape form");
    if (const auto base = font.page(0).characters.base; base && *base != 0)
        return refuse(error, "its codes stand for the characters from " + code_point_name(*base) +
                                 ", which need the Unicode shape form");
    return shape_font_of(font.lead(), asked.family, asked.baseline, out, notes, error);
}

}  // namespace

bool read_shp_font(std::string_view text, const ImportOptions& asked, FormatRead& out, TextError& error) {
    ShapeFont font;
    return read_shp(text, font, error) && read_shapes(font, true, asked, out, error);
}

bool read_shx_font(std::string_view bytes, const ImportOptions& asked, FormatRead& out, TextError& error) {
    ShapeFont font;
    ShapeError fault;
    if (!read_shx(bytes, font, fault)) return refuse(error, fault_text(fault, false));
    return read_shapes(font, false, asked, out, error);
}

bool write_shp_font(const FontToWrite& font, const FormatWrite& asked, std::string& out, std::vector<std::string>& notes,
                    std::string& error) {
    ShapeFont shapes;
    if (!shapes_to_write(font, asked, shapes, notes, error)) return false;
    out = write_shp(shapes);
    return true;
}

bool write_shx_font(const FontToWrite& font, const FormatWrite& asked, std::string& out, std::vector<std::string>& notes,
                    std::string& error) {
    ShapeFont shapes;
    if (!shapes_to_write(font, asked, shapes, notes, error)) return false;
    const std::vector<std::uint8_t> bytes = write_shx(shapes);
    out.assign(bytes.begin(), bytes.end());
    return true;
}
