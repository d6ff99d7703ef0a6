// The screen pointer's shape, which every window backend gives the host's cursor.
#pragma once

#include <array>
#include <string_view>

namespace pointer_arrow {

constexpr char OUTLINE = 'X', FILL = 'o';   // anything else is clear

// Hot spot at the top-left corner.
constexpr std::array<std::string_view, 17> ARROW{{
    "X          ",
    "XX         ",
    "XoX        ",
    "XooX       ",
    "XoooX      ",
    "XooooX     ",
    "XoooooX    ",
    "XooooooX   ",
    "XoooooooX  ",
    "XooooooooX ",
    "XoooooXXXXX",
    "XooXooX    ",
    "XoX XooX   ",
    "XX  XooX   ",
    "X    XooX  ",
    "     XooX  ",
    "      XX   ",
}};

constexpr int WIDTH = static_cast<int>(ARROW[0].size());
constexpr int HEIGHT = static_cast<int>(ARROW.size());

}  // namespace pointer_arrow
