/*
 * Compares the current screen with a copy of the last one presented and reduces the differences to
 * a few row bands with column limits. The caller owns that copy: changed_bands only reads it, and
 * remember brings it up to date afterwards. Calling remember first would erase the very
 * differences being looked for.
 */
#include "platform/screen_changes.h"

#include "gk/gk.h"

#include <algorithm>
#include <cstring>

namespace screen_changes {
namespace {

constexpr int BAND_GAP_ROWS = 8;

}  // namespace

Band whole_screen(int screen_h) {
    // A 400-row screen in the 480-row area has a margin of 40, so the band runs from row -40 to
    // row 439.
    const int margin = (gk::SCREEN_H - screen_h) / 2;
    return {-margin, screen_h - 1 + margin, 0, gk::SCREEN_W - 1};
}

std::vector<Band> changed_bands(std::span<const std::uint8_t> shown, const screen_image::View& screen) {
    std::vector<Band> bands;
    const int width = screen.width;
    const std::size_t pixels = static_cast<std::size_t>(width) * screen.height;
    // An empty or too short copy, as before the first presentation, cannot be compared, so
    // everything counts as changed.
    if (shown.size() < pixels || screen.index.size() < pixels) return {whole_screen(screen.height)};
    for (int r = 0; r < screen.height; ++r) {
        const std::uint8_t* now = screen.index.data() + static_cast<std::size_t>(r) * width;
        const std::uint8_t* was = shown.data() + static_cast<std::size_t>(r) * width;
        // Past this test at least one byte differs, which is what stops both column scans inside
        // the row.
        if (std::memcmp(now, was, width) == 0) continue;
        int c0 = 0, c1 = width - 1;
        while (now[c0] == was[c0]) ++c0;
        while (now[c1] == was[c1]) --c1;
        // After a change in row 10, one in row 18 joins its band and one in row 19 starts another.
        if (!bands.empty() && r - bands.back().last_row <= BAND_GAP_ROWS) {
            Band& b = bands.back();
            b.last_row = r;
            b.first_col = std::min(b.first_col, c0);
            b.last_col = std::max(b.last_col, c1);
        } else {
            bands.push_back({r, r, c0, c1});
        }
    }
    return bands;
}

void remember(std::vector<std::uint8_t>& shown, const screen_image::View& screen, const std::vector<Band>& bands,
              bool all) {
    if (all || shown.size() != screen.index.size()) {
        shown.assign(screen.index.begin(), screen.index.end());
        return;
    }
    for (const Band& b : bands) {
        // Bands from whole_screen reach into the margins, which have no pixels in the index.
        const int first = std::max(b.first_row, 0), last = std::min(b.last_row, screen.height - 1);
        if (first > last) continue;
        const std::size_t at = static_cast<std::size_t>(first) * screen.width;
        const std::size_t n = static_cast<std::size_t>(last - first + 1) * screen.width;
        std::copy_n(screen.index.begin() + static_cast<std::ptrdiff_t>(at), n,
                    shown.begin() + static_cast<std::ptrdiff_t>(at));
    }
}

}  // namespace screen_changes
