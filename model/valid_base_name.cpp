// The characters a font file's base name may hold.
#include <string_view>

#include "model/font_file.h"

namespace {
constexpr std::string_view NAME_PUNCTUATION = "#$%&'()@!-{}_`^~";

bool allowed(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           NAME_PUNCTUATION.find(c) != std::string_view::npos;
}
}  // namespace

int valid_base_name(const std::string& text) {
    for (char c : text)
        if (!allowed(c)) return 1;
    return 0;
}
