#include "formats/cxf/cxf.h"
#include "formats/lff/lff_font.h"

bool read_cxf_font(std::string_view text, const ImportOptions& asked, FormatRead& out, TextError& error) {
    return read_librecad_font(read_cxf, text, asked, out, error);
}

bool write_cxf_font(const SymbolFont& font, const FormatWrite& asked, std::string& out, std::vector<std::string>& notes,
                    std::string&) {
    out = write_cxf(lff_to_write(font, asked, notes));
    return true;
}
