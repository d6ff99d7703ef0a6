// Differences between two fonts in their text form: header fields by name, other
// bytes by offset, symbols one by one and their point words one by one.
#pragma once

#include <string>
#include <vector>

#include "formats/common/font_set.h"
#include "formats/text_form/text_form.h"

// One line per difference, empty when the two texts describe the same file.
std::vector<std::string> font_differences(const FontText& a, const FontText& b, const std::string& name_a,
                                          const std::string& name_b);

// Differences between two fonts as sets (a single font a set of one page), by
// character: each character only in one, and each whose symbol's grid or point words
// differ, named by its page and code in each; one line per difference.
std::vector<std::string> set_differences(const FontSet& a, const FontSet& b, const std::string& name_a,
                                         const std::string& name_b);

// Word-by-word differences of two point lists: "  w" kept, "- w" only in a, "+ w"
// only in b, in list order.
std::vector<std::string> word_differences(const std::vector<GridPoint>& a, const std::vector<GridPoint>& b);
