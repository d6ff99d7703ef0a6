/*
 * Extends its own copy of the list, so the caller's words stay unchanged.
 */
#include "model/transform/append_line.h"

std::vector<GridPoint> append_line(std::vector<GridPoint> words, GridPoint start, GridPoint end) {
    if (!words.empty()) words.push_back(PEN_UP);
    words.push_back(start);
    words.push_back(end);
    return words;
}
