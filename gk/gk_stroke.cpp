// Point lists: (x, y) byte pairs joined by lines, FF FE lifts the pen, FF FD is
// followed by the two corners of a filled block, FF FF ends the list.
#include "gk/gk_stroke.h"

#include "gk/gk_internal.h"

namespace gk {
namespace {

// Header fields of the symbol font layout.
constexpr std::size_t AT_FIRST_CODE = 0x54, AT_LAST_CODE = 0x55;
constexpr std::size_t AT_H_RESOLUTION = 0x56, AT_V_RESOLUTION = 0x58;
constexpr std::size_t AT_CENTRE_X = 0x64, AT_CENTRE_Y = 0x66;
constexpr std::size_t AT_OFFSET_TABLE = 0x6E, AT_DATA_START = 0x86;
constexpr std::size_t HEADER_NEEDED = AT_DATA_START + 4;

constexpr std::uint8_t CONTROL = 0xFF;
constexpr std::uint8_t BLOCK_MARK = 0xFD, END_MARK = 0xFF;

}  // namespace

StrokeFont::StrokeFont(const FontRef& font) : data_(font.stroke), size_(font.stroke_size) {
    if (!data_ || size_ < HEADER_NEEDED) return;
    first_ = data_[AT_FIRST_CODE];
    last_ = data_[AT_LAST_CODE];
    grid_w_ = static_cast<int>(u16(AT_H_RESOLUTION));
    grid_h_ = static_cast<int>(u16(AT_V_RESOLUTION));
    centre_x_ = static_cast<int>(u16(AT_CENTRE_X));
    centre_y_ = static_cast<int>(u16(AT_CENTRE_Y));
    offset_table_ = u32(AT_OFFSET_TABLE);
    data_start_ = u32(AT_DATA_START);
    valid_ = grid_w_ > 0 && grid_h_ > 0;
    if (!valid_) grid_w_ = grid_h_ = 1;
}

std::uint32_t StrokeFont::u16(std::size_t pos) const {
    return static_cast<std::uint32_t>(data_[pos] | data_[pos + 1] << 8);
}

std::uint32_t StrokeFont::u32(std::size_t pos) const {
    return u16(pos) | u16(pos + 2) << 16;
}

int StrokeFont::ref_dx(int w) const {
    return static_cast<int>(detail::floor_div(static_cast<long long>(centre_x_) * w, grid_w_));
}

int StrokeFont::ref_dy(int h) const {
    return static_cast<int>(detail::floor_div(static_cast<long long>(centre_y_) * h, grid_h_));
}

void StrokeFont::draw(int code, int ref_x, int ref_y, int w, int h) const {
    if (!valid_ || code < first_ || code > last_) return;
    const std::size_t entry = offset_table_ + 2 * static_cast<std::size_t>(code - first_);
    if (entry > size_ - 2) return;
    std::size_t pos = data_start_ + u16(entry);

    // Grid point to pixel; exact when w and h are multiples of the grid size.
    auto px = [&](std::uint8_t gx) {
        return ref_x + static_cast<int>(detail::floor_div(
                           static_cast<long long>(gx - centre_x_) * w, grid_w_));
    };
    auto py = [&](std::uint8_t gy) {
        return ref_y + static_cast<int>(detail::floor_div(
                           static_cast<long long>(gy - centre_y_) * h, grid_h_));
    };
    const int colour = detail::state().port.pen_colour;
    bool pen_down = false;
    int last_x = 0, last_y = 0;
    while (pos + 2 <= size_) {
        const std::uint8_t b0 = data_[pos], b1 = data_[pos + 1];
        pos += 2;
        if (b0 != CONTROL) {
            const int x = px(b0), y = py(b1);
            if (pen_down) detail::draw_line(last_x, last_y, x, y, detail::SOLID);
            last_x = x;
            last_y = y;
            pen_down = true;
            continue;
        }
        if (b1 == END_MARK) return;
        pen_down = false;                    // pen up, a block or an unknown control word
        if (b1 == BLOCK_MARK) {
            if (pos + 4 > size_) return;
            detail::fill_area(px(data_[pos]), py(data_[pos + 1]), px(data_[pos + 2]),
                              py(data_[pos + 3]), colour);
            pos += 4;
        }
    }
}

}  // namespace gk
