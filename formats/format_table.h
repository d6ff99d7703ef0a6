// The stroke-font formats korva-font reads and writes, one row each.
#pragma once

#include <span>
#include <string_view>

#include "formats/common/format.h"

std::span<const Format> formats();
// The row of that name, or null.
const Format* format_named(std::string_view name);
