/*
 * Fits the CXF reader and writer to the calls the format table makes, leaving the placing of
 * glyphs to the shared LFF code in both directions.
 */
#include <algorithm>

#include "formats/cxf/cxf.h"
#include "formats/common/printable_text.h"
#include "formats/lff/lff_font.h"

bool read_cxf_font(std::string_view text, const ImportOptions& asked, FormatRead& out, TextError& error) {
    return read_librecad_font(read_cxf, text, asked, out, error);
}

// This cannot refuse a font, so the error argument stays unnamed and the result is true; anything
// lost is told in notes.
bool write_cxf_font(const FontToWrite& font, const FormatWrite& asked, std::string& out, std::vector<std::string>& notes,
                    std::string&) {
    LffFont lff = lff_to_write(font, asked, notes);
    // LibreCAD reads four hex digits of a glyph's line: a character past them cannot be named.
    const auto past = std::remove_if(lff.glyphs.begin(), lff.glyphs.end(), [](const LffGlyph& g) { return g.code > 0xFFFF; });
    for (auto g = past; g != lff.glyphs.end(); ++g)
        notes.push_back(code_point_name(g->code) + " is past what a QCad font names: left out");
    lff.glyphs.erase(past, lff.glyphs.end());
    out = write_cxf(lff);
    return true;
}
