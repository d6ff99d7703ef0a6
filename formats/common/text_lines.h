// A text file's lines with their numbers, for readers that name the line of a problem.
#pragma once

#include <string_view>
#include <vector>

// Byte-order marks at the start of a text file: UTF-8's is passed over; UTF-16's (in
// either byte order) marks text no reader here takes, and the reader says so.
constexpr const char* UTF16_REFUSAL = "UTF-16 is not supported; save it as UTF-8";
bool utf16_marked(std::string_view text);
std::size_t utf8_mark_size(std::string_view text);   // 3 after the mark, else 0

struct TextLine {
    std::string_view text;   // without the line break (a CR before it is dropped too)
    int number = 0;          // from 1
};

std::vector<TextLine> text_lines(std::string_view text);
