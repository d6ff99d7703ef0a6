// Keeps point lists canonical after each editing step; words are only removed.
#pragma once

#include <cstdint>
#include <span>

// list holds count + 1 two-byte words (END_MARK at index count); the span bounds
// every access.
void tidy_point_list(std::span<std::uint8_t> list, int& count);
