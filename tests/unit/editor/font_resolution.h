// Gives the current font another grid, with the header fields that follow it, as the
// resolution dialog would. Shared by the drawing tests and the benchmarks.
#pragma once

#include <cstdint>

#include "model/symbol_font.h"

inline void set_font_resolution(int w, int h) {
    SymbolFont& f = current_font();
    put_u16(f, hdr::H_RESOLUTION, static_cast<std::uint16_t>(w));
    put_u16(f, hdr::V_RESOLUTION, static_cast<std::uint16_t>(h));
    put_u16(f, hdr::H_SPAN, static_cast<std::uint16_t>(w));
    put_u16(f, hdr::V_SPAN, static_cast<std::uint16_t>(h));
    put_u16(f, hdr::CENTRE_X, static_cast<std::uint16_t>(w / 2));
    put_u16(f, hdr::CENTRE_Y, static_cast<std::uint16_t>(h / 2));
}
