/*
 * Scales a word count, taken as a signed 16-bit value, by 0.2: 37 words rate 7.4.
 */
#include <cstdint>
#include <cstdio>

#include "model/transform/speed_rating.h"

double speed_rating(int count) { return static_cast<std::int16_t>(count) * 0.2; }

std::string speed_rating_text(int count) {
    char text[64];
    std::snprintf(text, sizeof text, "This symbol has a speed rating of %.1f", speed_rating(count));
    return text;
}
