// Upper case the way the program's names and labels use it: ASCII letters only, so
// host names with other bytes keep them.
#pragma once

#include <string>

constexpr char ascii_upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

inline std::string ascii_upper(std::string text) {
    for (char& c : text) c = ascii_upper(c);
    return text;
}
