// A text file's lines with their numbers, for readers that name the line of a problem.
#pragma once

#include <string_view>
#include <vector>

struct TextLine {
    std::string_view text;   // without the line break (a CR before it is dropped too)
    int number = 0;          // from 1
};

std::vector<TextLine> text_lines(std::string_view text);
