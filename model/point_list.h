// Word access to point lists held as bytes inside a font buffer (x byte, y byte).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "model/symbol_font.h"

inline std::size_t word_count(std::span<const std::uint8_t> list) { return list.size() / 2; }
inline GridPoint word_at(std::span<const std::uint8_t> list, std::size_t i) {
    return 2 * i + 1 < list.size() ? GridPoint{list[2 * i], list[2 * i + 1]} : END_MARK;
}
inline void set_word(std::span<std::uint8_t> list, std::size_t i, GridPoint p) {
    if (2 * i + 1 < list.size()) {
        list[2 * i] = p.x;
        list[2 * i + 1] = p.y;
    }
}
