// Word wrap for the dialogs' texts.
#include "platform/wk.h"

namespace wk {

namespace {

// Splits one paragraph (no line breaks) into lines of at most width characters,
// breaking after the last blank that fits and cutting words longer than a line.
void wrap_paragraph(std::string_view text, std::size_t width, std::vector<std::string>& lines) {
    const std::size_t first = lines.size();
    while (text.size() > width) {
        std::size_t cut = text.rfind(' ', width);
        std::size_t next = cut;
        if (cut == std::string_view::npos || cut == 0) {
            cut = next = width;
        } else {
            while (cut > 0 && text[cut - 1] == ' ') --cut;   // no blanks at the line end
            if (cut == 0) cut = next = width;
        }
        lines.emplace_back(text.substr(0, cut));
        text.remove_prefix(next);
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    }
    // Blanks eaten by the last break leave nothing to show; an empty paragraph is a line.
    if (!text.empty() || lines.size() == first) lines.emplace_back(text);
}

}  // namespace

int word_wrap(const char* text, int width, std::vector<std::string>& lines) {
    lines.clear();
    if (!text || !*text || width < 1) return 0;
    std::string_view rest(text);
    for (;;) {
        const std::size_t brk = rest.find('\n');
        if (brk == std::string_view::npos) {
            if (!rest.empty()) wrap_paragraph(rest, static_cast<std::size_t>(width), lines);
            break;
        }
        wrap_paragraph(rest.substr(0, brk), static_cast<std::size_t>(width), lines);
        rest.remove_prefix(brk + 1);
    }
    return static_cast<int>(lines.size());
}

}  // namespace wk
