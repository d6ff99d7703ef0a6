#include "formats/shapefont/shape_glyphs.h"

#include "formats/shapefont/shape_set.h"

namespace {

// A shape that cannot be drawn, or a fault of a compiled file: by its shape and byte,
// at the line of its definition in a source text.
TextError fault_text(const ShapeError& e, bool source_text) {
    std::string where = e.number >= 0 ? "shape " + std::to_string(e.number) + ", " : "";
    where += "byte " + std::to_string(e.offset) + (source_text && e.number >= 0 ? " of its definition" : "");
    return {source_text ? e.line : 0, 0, where + ": " + e.message};
}

// The shapes drawn, their numbers standing for the characters of the code page the
// header names (--encoding then only says the page of the font made), and a font Korva
// wrote back on the grid its names keep unless a grid is asked for.
bool read_shapes(const ShapeFont& font, bool source_text, const ImportOptions& asked, FormatRead& out,
                 TextError& error) {
    ShapeError fault;
    std::vector<std::string> notes;
    if (const auto kept = korva_shape_header(font); kept && !font.unifont) out.metadata.encoding = kept->encoding;
    const bool drawn = stroke_source_of(font, out.metadata.encoding.value_or(asked.encoding), out.source, notes, fault);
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

// Shapes numbered by code, in the code page's form; a set of pages, or a page whose
// codes stand for characters past Latin-1, in the Unicode form, numbered by character.
bool shapes_to_write(const FontToWrite& font, const FormatWrite& asked, ShapeFont& out, std::vector<std::string>& notes,
                     std::string& error) {
    const PageCharacters& page = font.page(0).characters;
    if (font.set->pages.size() > 1 || (page.base && *page.base != 0))
        return shape_set_of(*font.set, asked.family, asked.baseline, out, notes, error);
    // A page of a set whose base is 0 holds its characters at their own codes, as Latin-1 does.
    const Encoding encoding = page.base ? Encoding::latin1 : page.encoding;
    return shape_font_of(font.lead(), asked.family, asked.baseline, encoding, out, notes, error);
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
