// Where a writer puts its text as it makes it, piece by piece, so that a large output
// need never be held whole.
#pragma once

#include <functional>
#include <string_view>

using TextSink = std::function<void(std::string_view)>;
