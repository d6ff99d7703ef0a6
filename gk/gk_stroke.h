// Stroke-font characters drawn in place from a symbol font buffer. Every read is
// checked against the buffer size, so a damaged font draws less, never reads outside.
#pragma once

#include "gk/gk.h"

#include <cstdint>

namespace gk {

class StrokeFont {
public:
    explicit StrokeFont(const FontRef& font);

    bool valid() const { return valid_; }
    // Pixel offsets of the reference point from the character box's left and bottom
    // edges at character size (w, h).
    int ref_dx(int w) const;
    int ref_dy(int h) const;
    // Draws character `code` with its reference point at (ref_x, ref_y), the grid
    // scaled to w x h pixels; codes outside the font draw nothing.
    void draw(int code, int ref_x, int ref_y, int w, int h) const;

private:
    std::uint32_t u16(std::size_t pos) const;
    std::uint32_t u32(std::size_t pos) const;

    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    bool valid_ = false;
    int first_ = 0, last_ = -1;
    int grid_w_ = 1, grid_h_ = 1;
    int centre_x_ = 0, centre_y_ = 0;
    std::size_t offset_table_ = 0, data_start_ = 0;
};

}  // namespace gk
