/*
 * Carries .jhf text to a stroke source and a font's glyphs back to text, each in two steps. When
 * parsing fails, out stays untouched; the options asked for are ignored both ways.
 */
#include "formats/hershey/hershey_font.h"

bool read_hershey_font(std::string_view text, const ImportOptions&, FormatRead& out, TextError& error) {
    std::vector<HersheyGlyph> glyphs;
    if (!read_hershey(text, glyphs, error)) return false;
    out.source = hershey_source(glyphs);
    out.metadata.centred = true;
    out.metadata.first_code = HERSHEY_FIRST_CODE;
    return true;
}

bool write_hershey_font(const FontToWrite& font, const FormatWrite&, std::string& out, std::vector<std::string>& notes,
                        std::string& error) {
    return write_hershey(glyphs_of_set(font, notes), out, error);
}
