/*
 * Carries LibreCAD text fonts between their text and the FormatRead and FontToWrite of the other
 * formats. Reading runs the given parser into an LffFont, has stroke_source_of turn that into
 * strokes, and lets a Korva header line settle the grid. Writing goes through lff_to_write, whose
 * LffFont write_lff turns into text.
 */
#include "formats/lff/lff_font.h"
#include "formats/lff/lff_glyphs.h"

bool read_librecad_font(LffTextReader read, std::string_view text, const ImportOptions& asked, FormatRead& out,
                        TextError& error) {
    LffFont font;
    LffNotes lenient;
    if (!read(text, font, lenient, error)) return false;
    out.notes = lenient.kept;
    if (lenient.more > 0) out.notes.push_back({0, 0, "and " + std::to_string(lenient.more) + " more such line(s)"});
    std::vector<std::string> drawn;
    std::string problem;
    const bool expanded = stroke_source_of(font, out.source, drawn, problem);
    // Copied before the result is checked, so a font refused for its size still shows what was
    // left out of it.
    for (const std::string& line : drawn) out.notes.push_back({0, 0, line});
    if (!expanded) return refuse(error, TextError{0, 0, problem});
    const auto korva = korva_line_of(lff_header_value(font, KORVA_LINE_KEY));
    if (!korva || asked.grid) return true;
    // A copy, as place_on_korva_grid sets the options it is given; the caller learns the grid and
    // encoding from out.metadata.
    ImportOptions own = asked;
    if (place_on_korva_grid(*korva, out.source, own)) {
        out.metadata.grid = own.known;
        out.metadata.encoding = own.encoding;
    } else {
        out.notes.push_back({0, 0, "a glyph has no column in the Korva line: the grid is found anew"});
    }
    return true;
}

LffFont lff_to_write(const FontToWrite& font, const FormatWrite& asked, std::vector<std::string>& notes) {
    return lff_of_set(font, asked.family, asked.baseline, notes);
}

bool read_lff_font(std::string_view text, const ImportOptions& asked, FormatRead& out, TextError& error) {
    return read_librecad_font(read_lff, text, asked, out, error);
}

bool write_lff_font(const FontToWrite& font, const FormatWrite& asked, std::string& out, std::vector<std::string>& notes,
                    std::string&) {
    out = write_lff(lff_to_write(font, asked, notes));
    return true;
}
