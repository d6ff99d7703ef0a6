// The speed rating of a symbol: a figure proportional to its point-list length.
#pragma once

#include <string>

// count is the number of words before END_MARK, every kind of word alike.
double speed_rating(int count);
// "This symbol has a speed rating of %.1f"
std::string speed_rating_text(int count);
