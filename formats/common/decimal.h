// Numbers to and from text as std::from_chars and std::to_chars give them, for every
// arithmetic type: the C++ library of the web build (Emscripten's libc++) has no
// floating-point forms of those, so there a double is read with strtod and written
// in the shortest form that reads back the same.
#pragma once

#include <charconv>
#include <type_traits>

namespace decimal {

std::from_chars_result parse_double(const char* first, const char* last, double& out);
std::to_chars_result shortest_double(char* first, char* last, double v);

// The C library's forms behind those in the web build, built everywhere so that the
// native tests hold them to std::from_chars and std::to_chars.
std::from_chars_result parse_double_by_strtod(const char* first, const char* last, double& out);
std::to_chars_result shortest_double_by_printf(char* first, char* last, double v);

template <class Number>
std::from_chars_result from_chars(const char* first, const char* last, Number& out, int base = 10) {
    if constexpr (std::is_floating_point_v<Number>) {
        double v = 0;
        const std::from_chars_result r = parse_double(first, last, v);
        if (r.ec == std::errc()) out = static_cast<Number>(v);
        return r;
    } else {
        return std::from_chars(first, last, out, base);
    }
}

template <class Number>
std::to_chars_result to_chars(char* first, char* last, Number v, int base = 10) {
    if constexpr (std::is_floating_point_v<Number>) return shortest_double(first, last, static_cast<double>(v));
    else return std::to_chars(first, last, v, base);
}

}  // namespace decimal
