// Differences between two fonts in their text form: header fields by name, other
// bytes by offset, symbols one by one and their point words one by one.
#pragma once

#include <string>
#include <vector>

#include "formats/text_form/text_form.h"

// One line per difference, empty when the two texts describe the same file.
std::vector<std::string> font_differences(const FontText& a, const FontText& b, const std::string& name_a,
                                          const std::string& name_b);

// Word-by-word differences of two point lists: "  w" kept, "- w" only in a, "+ w"
// only in b, in list order.
std::vector<std::string> word_differences(const std::vector<GridPoint>& a, const std::vector<GridPoint>& b);
