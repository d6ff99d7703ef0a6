// What every converted font of a corpus must be: a file the editor's reader takes, that
// check finds nothing in, and that draws.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "fonttool/font_findings.h"
#include "fonttool/sheet.h"
#include "tests/unit/fonttool/tool_fixture.h"

namespace tt {

// Checks the file and loads it as the editor does into loaded; its sheet must show more
// than min_ink stroke pixels. Call under ASSERT_NO_FATAL_FAILURE.
inline void expect_sound_file(const Bytes& file, std::ptrdiff_t min_ink, std::unique_ptr<SymbolFont>& loaded) {
    ASSERT_EQ(refusal(file), "");
    EXPECT_EQ(font_findings(file), std::vector<Finding>{});
    loaded = buffer_of(file);
    expand_font_image(*loaded, file.size(), "CORPUS.FNT");
    const FontSet set = one_page_set(*loaded);
    const auto pixels = sheet_pixels(set, *sheet_layout(set, {}));
    EXPECT_GT(std::count(pixels.begin(), pixels.end(), SHEET_STROKE), min_ink);
}

}  // namespace tt
