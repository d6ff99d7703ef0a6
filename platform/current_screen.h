// The screen as the user sees it now: the graphics page, or the text screen while text
// mode is shown. Used by both backends and the shot command.
#pragma once

#include "gk/screen_image.h"

namespace screen_image {

// The text screen is rendered into a buffer of the platform's context that stays valid
// until the next call.
View current();

}  // namespace screen_image
