/*
 * Cuts text into numbered lines and recognises byte-order marks. The lines are views into the
 * caller's text, which must outlive them.
 */
#include "formats/common/text_lines.h"

std::vector<TextLine> text_lines(std::string_view text) {
    std::vector<TextLine> out;
    int number = 0;
    while (!text.empty()) {
        ++number;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        out.push_back({line, number});
        // "a\r\nb\n" gives two lines; the final break starts no third one.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return out;
}

bool utf16_marked(std::string_view text) { return text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF"); }

std::size_t utf8_mark_size(std::string_view text) { return text.starts_with("\xEF\xBB\xBF") ? 3 : 0; }
