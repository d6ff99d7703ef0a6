// File images with odd layouts for the font tool's tests, built on the font tests'
// own byte-by-byte images.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/font_file.h"
#include "tests/unit/font_ui/font_image.h"

namespace tt {

using Bytes = std::vector<std::uint8_t>;
using ft::P;
using ft::Words;

inline std::size_t u32_at(const Bytes& b, std::size_t pos) {
    return b[pos] | b[pos + 1] << 8 | b[pos + 2] << 16 | static_cast<std::size_t>(b[pos + 3]) << 24;
}

inline std::unique_ptr<SymbolFont> buffer_of(const Bytes& file) {
    auto f = std::make_unique<SymbolFont>();
    std::copy(file.begin(), file.end(), f->bytes.begin());
    return f;
}

// Empty when the editor's reader takes the file in expand mode, else why not.
inline std::string refusal(const Bytes& file) {
    return check_font_image(*buffer_of(file), file.size(), true).reason;
}

// n bytes of value fill put in at pos, the header's starts behind it moved on.
inline Bytes with_gap(Bytes file, std::size_t pos, std::size_t n, std::uint8_t fill) {
    file.insert(file.begin() + static_cast<std::ptrdiff_t>(pos), n, fill);
    for (std::size_t field : {hdr::OFFSET_TABLE_START, hdr::WIDTH_TABLE_START, hdr::DATA_START}) {
        const std::size_t at = u32_at(file, field);
        if (at >= pos) ft::put32(file, field, at + n);
    }
    return file;
}

// The width table before the offset table.
inline Bytes tables_swapped(Bytes file) {
    const std::size_t t = u32_at(file, hdr::OFFSET_TABLE_START), w = u32_at(file, hdr::WIDTH_TABLE_START);
    const std::size_t n = w - t;
    std::rotate(file.begin() + static_cast<std::ptrdiff_t>(t), file.begin() + static_cast<std::ptrdiff_t>(w),
                file.begin() + static_cast<std::ptrdiff_t>(w + n));
    ft::put32(file, hdr::OFFSET_TABLE_START, t + n);
    ft::put32(file, hdr::WIDTH_TABLE_START, t);
    ft::put32(file, hdr::USED_SIZE, u32_at(file, hdr::USED_SIZE) + n);
    return file;
}

// Three tidy symbols on the 16 x 16 grid, every field as the editor writes it.
inline Bytes three_symbols() {
    ft::FileLayout l;
    l.lists = {
        {P(1, 2), P(3, 4)}, {P(0, 0), P(2, 2), PEN_UP, P(5, 5), P(6, 6)}, {BLOCK_MARK, P(1, 1), P(4, 4)}};
    return ft::build_file(l);
}

// A, B and C on an 8 x 8 grid: two strokes, a block, a dot.
inline Bytes abc_font() {
    ft::FileLayout l;
    l.first_code = 'A';
    l.h_resolution = 8;
    l.v_resolution = 8;
    l.lists = {{P(0, 0), P(4, 8), P(8, 0), PEN_UP, P(2, 4), P(6, 4)}, {BLOCK_MARK, P(1, 1), P(5, 7)}, {P(3, 3)}};
    return ft::build_file(l);
}

// One symbol, code '!', that is a block filling the whole 8 x 8 grid: its hatching
// grows with the height and the fineness of the pen.
inline Bytes full_block_font() {
    ft::FileLayout l;
    l.first_code = '!';
    l.h_resolution = 8;
    l.v_resolution = 8;
    l.lists = {{BLOCK_MARK, P(0, 0), P(8, 8)}};
    return ft::build_file(l);
}

}  // namespace tt
