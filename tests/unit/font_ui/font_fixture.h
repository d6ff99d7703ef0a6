// Building fonts and point lists for the font tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <vector>

#include "model/font_invariants.h"
#include "model/point_list.h"
#include "model/symbol_font.h"

namespace ft {

using Words = std::vector<GridPoint>;
inline constexpr GridPoint P(int x, int y) {
    return {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
}

// The list's bytes with END_MARK appended.
inline std::vector<std::uint8_t> bytes_of(const Words& words) {
    std::vector<std::uint8_t> out;
    for (GridPoint p : words) out.insert(out.end(), {p.x, p.y});
    out.insert(out.end(), {END_MARK.x, END_MARK.y});
    return out;
}

// The words of symbol i before its END_MARK.
inline Words symbol_words(const SymbolFont& f, int i) {
    const auto list = list_at(f, symbol_position(f, i));
    const std::size_t bytes = point_list_bytes(list);
    Words out;
    for (std::size_t w = 0; w + 1 < bytes / 2; ++w) out.push_back(word_at(list, w));
    return out;
}

// The bytes of a font that carry meaning: header, the entries in use, the area.
inline std::vector<std::uint8_t> meaningful(const SymbolFont& f) {
    const auto n = static_cast<std::size_t>(symbol_count(f));
    std::vector<std::uint8_t> out(f.bytes.begin(), f.bytes.begin() + HEADER_SIZE);
    const auto take = [&](std::size_t from, std::size_t length) {
        out.insert(out.end(), f.bytes.begin() + from, f.bytes.begin() + from + length);
    };
    take(offset_table_start(f), 2 * n);
    take(width_table_start(f), 2 * n);
    take(data_start(f), used_size(f) - data_start(f));
    return out;
}

// A fresh empty current font in buffers owned by the fixture.
class FontTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(allocate_font_buffers());
        new_font(current_font());
        font_state().font_modified = false;
        font_state().current_font_path.clear();
        font_state().paste_length = 0;
    }
    void TearDown() override { free_font_buffers(); }

    SymbolFont& font() { return current_font(); }
    int add(const Words& words, int index = -2) {
        const auto b = bytes_of(words);
        return insert_symbol(current_font(), b.data(), b.size(), index == -2 ? symbol_count(font()) : index);
    }
    void expect_sound() { EXPECT_EQ(first_broken_invariant(font()), ""); }
};

}  // namespace ft
