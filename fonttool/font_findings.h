// What check flags in a file the reader accepts without refusing it: point lists the
// tidy-up would change, points off the grid, odd control words, width entries that
// disagree with h_resolution, used_size and span fields that disagree with the data,
// and bytes left in gaps, which the editor drops when it saves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct Finding {
    std::size_t offset = 0;   // file byte the finding points at
    int symbol = -1;          // index, -1 when no symbol is concerned
    std::string text;
    friend bool operator==(const Finding&, const Finding&) = default;
};

std::vector<Finding> font_findings(std::span<const std::uint8_t> file);
