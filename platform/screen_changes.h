// What changed on the screen since a backend presented it last: blocks of rows, each
// with the columns that changed in them, so that only those are sent to the host.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "gk/screen_image.h"

namespace screen_changes {

// A block of the screen that changed, rows and columns inclusive.
struct Band {
    int first_row = 0, last_row = -1;
    int first_col = 0, last_col = -1;
};

// The whole screen area: the screen and, above and below a shorter one (the 640 x 400
// text screen, centred in the 640 x 480 area), its margins.
Band whole_screen(int screen_h);

// The changed parts of the screen against shown (the screen presented last, of the
// same size), as bands. Changed rows closer than a few rows share a band; apart, each
// group is sent on its own, so a changed menu item and a changed prompt line do not
// drag the rows between along.
std::vector<Band> changed_bands(std::span<const std::uint8_t> shown, const screen_image::View& screen);

// The shown copy takes the rows of the bands that lie on the screen, or the whole
// screen with all.
void remember(std::vector<std::uint8_t>& shown, const screen_image::View& screen, const std::vector<Band>& bands,
              bool all);

}  // namespace screen_changes
