// What a converter's fuzz target asks of the font it made: its file is one the
// editor's reader accepts and check finds clean. Gives the font as the editor loads it.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "model/font_file.h"
#include "fonttool/font_findings.h"

inline std::unique_ptr<SymbolFont> loaded_or_abort(const SymbolFont& converted) {
    const std::vector<std::uint8_t> file = font_file_image(converted);
    auto image = std::make_unique<SymbolFont>();
    std::copy(file.begin(), file.end(), image->bytes.begin());
    if (check_font_image(*image, file.size(), true).result != LOAD_OK || !font_findings(file).empty())
        std::abort();
    expand_font_image(*image, file.size(), "FUZZ.FNT");
    return image;
}
