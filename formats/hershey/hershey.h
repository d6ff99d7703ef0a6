// The Hershey .jhf text format: per glyph a 5-column number, a 3-column count of
// coordinate pairs, then the pairs as characters offset from 'R' (x, then y downward);
// " R" lifts the pen and the first pair holds the left and right bounds. A glyph longer
// than its line continues on the next ones.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formats/text_form/text_form.h"

struct HersheyVertex {
    int x = 0;
    int y = 0;   // downward, as in the file
    bool pen_up = false;
    friend bool operator==(const HersheyVertex&, const HersheyVertex&) = default;
};

struct HersheyGlyph {
    long number = 0;
    int left = 0;
    int right = 0;
    std::vector<HersheyVertex> vertices;
    friend bool operator==(const HersheyGlyph&, const HersheyGlyph&) = default;
};

constexpr int HERSHEY_ORIGIN = 'R';
constexpr int HERSHEY_MAX_PAIRS = 999;   // what the count columns hold

// false with the line and column of the first fault.
bool read_hershey(std::string_view text, std::vector<HersheyGlyph>& out, TextError& error);
// One glyph a line; false with a message when a glyph does not fit the format.
bool write_hershey(const std::vector<HersheyGlyph>& glyphs, std::string& out, std::string& error);
