/*
 * Parses .jhf text into glyphs, one record at a time. The fixed columns give the number and the
 * pair count, the count says how many characters the body must have, and following lines are
 * joined on until it has them. Only a body of exactly that length is decoded, so the pair loop can
 * step by two. The first fault stops the reading; glyphs before it remain in out.
 */
#include <charconv>

#include "formats/hershey/hershey.h"
#include "formats/common/text_lines.h"

namespace {

constexpr std::size_t NUMBER_COLUMNS = 5;
constexpr std::size_t COUNT_COLUMNS = 3;

// Padding is accepted on the left only: "  12" passes, while "12  ", an all-blank field and a
// negative number fail.
bool field_number(std::string_view field, long& out) {
    while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), out);
    return !field.empty() && ec == std::errc() && end == field.data() + field.size() && out >= 0;
}

}  // namespace

bool read_hershey(std::string_view text, std::vector<HersheyGlyph>& out, TextError& error) {
    out.clear();
    const std::vector<TextLine> lines = text_lines(text);
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const TextLine& head = lines[l];
        if (head.text.find_first_not_of(' ') == std::string_view::npos) continue;   // blank line
        HersheyGlyph g;
        long pairs = 0;
        if (head.text.size() < NUMBER_COLUMNS + COUNT_COLUMNS ||
            !field_number(head.text.substr(0, NUMBER_COLUMNS), g.number))
            return refuse(error, TextError{head.number, 1, "expected a glyph number in columns 1 to 5"});
        // The count includes the bounds pair, so 1 is a glyph with no vertices.
        if (!field_number(head.text.substr(NUMBER_COLUMNS, COUNT_COLUMNS), pairs) || pairs < 1)
            return refuse(error,
                          TextError{head.number, 6, "expected a count of at least 1 in columns 6 to 8"});
        // The pairs, continued over as many lines as they need.
        std::string body(head.text.substr(NUMBER_COLUMNS + COUNT_COLUMNS));
        std::vector<std::pair<int, int>> where;   // line and column of each character
        for (std::size_t c = 0; c < body.size(); ++c)
            where.emplace_back(head.number, static_cast<int>(NUMBER_COLUMNS + COUNT_COLUMNS + c + 1));
        // Moving l here makes the outer loop resume after the continuation lines.
        while (body.size() < 2 * static_cast<std::size_t>(pairs) && l + 1 < lines.size()) {
            const TextLine& more = lines[++l];
            for (std::size_t c = 0; c < more.text.size(); ++c)
                where.emplace_back(more.number, static_cast<int>(c + 1));
            body += more.text;
        }
        const std::size_t wanted = 2 * static_cast<std::size_t>(pairs);
        if (body.size() > wanted && body.find_first_not_of(' ', wanted) == std::string::npos)
            body.resize(wanted);
        if (body.size() != wanted) {
            // A short body is faulted just past the end of the last line read, a long one at its
            // first surplus character, which where can place because it runs parallel to body.
            const auto [line, column] =
                body.size() < wanted ? std::pair{lines[l].number, static_cast<int>(lines[l].text.size()) + 1}
                                     : where[wanted];
            return refuse(error, TextError{line, column,
                                           "glyph " + std::to_string(g.number) + " should have " +
                                               std::to_string(pairs) + " coordinate pairs"});
        }
        // 'R' is 82, so 'H' (72) is -10; unsigned char keeps bytes above 127 from turning
        // negative.
        g.left = static_cast<unsigned char>(body[0]) - HERSHEY_ORIGIN;
        g.right = static_cast<unsigned char>(body[1]) - HERSHEY_ORIGIN;
        for (std::size_t p = 2; p < body.size(); p += 2) {
            // Read as a point this would be -50,0, which is why the writer's range begins at -49.
            if (body[p] == ' ' && body[p + 1] == 'R') {
                g.vertices.push_back({0, 0, true});
                continue;
            }
            g.vertices.push_back({static_cast<unsigned char>(body[p]) - HERSHEY_ORIGIN,
                                  static_cast<unsigned char>(body[p + 1]) - HERSHEY_ORIGIN, false});
        }
        out.push_back(std::move(g));
    }
    return true;
}
