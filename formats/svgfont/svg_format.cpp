/*
 * Two thin adapters: reading returns the verdict of read_svg_font unchanged, while writing passes
 * notes along and reports success in every case.
 */
#include "formats/svgfont/svg_font.h"

bool read_svg_font_file(std::string_view text, const ImportOptions&, FormatRead& out, TextError& error) {
    return read_svg_font(text, out.source, error);
}

bool write_svg_font_file(const FontToWrite& font, const FormatWrite& asked, std::string& out,
                         std::vector<std::string>& notes, std::string&) {
    out = svg_font_of_set(font, asked.baseline, asked.family, notes);
    return true;
}
