// A picture of the screen in the palette it is shown in, and its PNG form: what the
// backends present, the shot command writes and the font tool's sheets are drawn as.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace screen_image {

// The standard 16-colour VGA palette, 0xRRGGBB.
constexpr std::array<std::uint32_t, 16> VGA_RGB{
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

constexpr int TEXT_W = 640, TEXT_H = 400;

struct View {
    int width = 0;
    int height = 0;
    std::span<const std::uint8_t> index;   // width * height colour indices, row 0 on top
};

constexpr std::uint32_t rgb(std::uint8_t index) { return VGA_RGB[index & 0x0F]; }

// Writes a view as a colour-mapped PNG file in the palette; false on any failure.
bool write_png(const char* path, const View& view);
// The same PNG file's bytes; empty on any failure.
std::vector<std::uint8_t> png_bytes(const View& view);

}  // namespace screen_image
