/*
 * Inspects the bytes of a font file and lists what is odd in it, without changing it.
 * font_findings reads the header into a Layout, checks the size and span fields, then each
 * symbol's width entry and point list, and last the gaps between the tables. The helpers append to
 * one list, which is sorted by file offset at the end. Offsets from the file are used without
 * bounds checks, so the file must be one the reader has accepted.
 */
#include "fonttool/font_findings.h"

#include <algorithm>

#include "model/point_list.h"
#include "formats/text_form/text_form.h"
#include "model/transform/tidy.h"

namespace {

constexpr int V_SPAN_EXTRA = 3;   // a file's spans exceed its resolutions by these
constexpr int H_SPAN_EXTRA = 2;

// Header values the checks share, with positions as file offsets. The span does not own its bytes,
// so the file must outlive the Layout.
struct Layout {
    std::span<const std::uint8_t> file;
    std::size_t tables, widths, data;
    int count, h, v;
    // Little-endian: the bytes 34 12 in hex read as 0x1234.
    std::size_t u16(std::size_t pos) const { return file[pos] | file[pos + 1] << 8; }
};

std::string point_text(GridPoint p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

void list_findings(const Layout& l, int i, std::vector<Finding>& out) {
    // The offset table holds two bytes a symbol, counted from the start of the data, not of the
    // file.
    const std::size_t start = l.data + l.u16(l.tables + 2 * static_cast<std::size_t>(i));
    const auto list = l.file.subspan(start, point_list_bytes(l.file.subspan(start)));
    const int words = static_cast<int>(word_count(list)) - 1;   // before the end mark

    // The tidy-up edits the buffer and count it is given, so it runs on a copy; the checks below
    // still need the words as the file has them.
    std::vector<std::uint8_t> tidied(list.begin(), list.end());
    int count = words;
    tidy_point_list(tidied, count);
    if (count != words)
        out.push_back({start, i,
                       "point list not in tidy form: the tidy-up removes " + std::to_string(words - count) +
                           " of its " + std::to_string(words) + " words"});

    int outside = 0;
    std::size_t first_outside = 0;
    for (int w = 0; w < words; ++w) {
        const GridPoint p = word_at(list, static_cast<std::size_t>(w));
        const std::size_t at = start + 2 * static_cast<std::size_t>(w);
        // Both corners must come before the end mark. With 5 words, a mark at word 2 has its
        // corners at 3 and 4, while one at word 3 is flagged. The length test comes first, so the
        // words after it are read only when they exist.
        if (p == BLOCK_MARK &&
            (w + 2 >= words || is_control(word_at(list, static_cast<std::size_t>(w + 1))) ||
             is_control(word_at(list, static_cast<std::size_t>(w + 2)))))
            out.push_back({at, i, "a block without its two corners"});
        if (is_control(p) && p != PEN_UP && p != BLOCK_MARK)
            out.push_back({at, i, "unknown control word " + word_text(p)});
        // A point at exactly h or v is still on the grid. The counter is raised only for a point
        // that is outside, and its old value of 0 picks out the first, so a list gets one finding
        // however many points stray.
        if (!is_control(p) && (p.x > l.h || p.y > l.v) && outside++ == 0) first_outside = at;
    }
    if (outside > 0) {
        const GridPoint p = word_at(list, (first_outside - start) / 2);
        out.push_back({first_outside, i,
                       std::to_string(outside) + " point(s) outside the " + std::to_string(l.h) + " x " +
                           std::to_string(l.v) + " grid, the first " + point_text(p)});
    }
}

// Bytes that are neither header, table nor list, behind the offset table (before it
// they are the file's own and the editor keeps them).
void gap_findings(const Layout& l, std::vector<Finding>& out) {
    // One flag per file byte. Everything from the data start on counts as used, so the gaps found
    // lie before it. If the offset table ends at 120 and the widths start at 124, the gap is 4
    // bytes up to byte 124.
    std::vector<bool> used(l.file.size(), false);
    const auto n = 2 * static_cast<std::size_t>(l.count);
    std::fill_n(used.begin() + static_cast<std::ptrdiff_t>(l.tables), n, true);
    std::fill_n(used.begin() + static_cast<std::ptrdiff_t>(l.widths), n, true);
    std::fill(used.begin() + static_cast<std::ptrdiff_t>(l.data), used.end(), true);
    for (std::size_t i = l.tables; i < l.file.size(); ++i) {
        if (used[i]) continue;
        std::size_t end = i, nonzero = 0;
        while (end < l.file.size() && !used[end]) nonzero += l.file[end++] != 0;
        // A gap of zeros alone gives no finding.
        if (nonzero > 0)
            out.push_back({i, -1,
                           std::to_string(nonzero) + " non-zero byte(s) in the gap of " +
                               std::to_string(end - i) + " bytes up to byte " + std::to_string(end) +
                               ", which saving drops"});
        // The byte at end is used or past the file, so the loop's own increment skips nothing that
        // matters.
        i = end;
    }
}

void field_finding(const Layout& l, std::size_t pos, std::size_t expected, const char* name,
                   const std::string& why, std::vector<Finding>& out) {
    // used_size is read as a 32-bit field, the spans as 16-bit ones.
    const std::size_t value = pos == hdr::USED_SIZE ? header_u32(l.file, pos) : l.u16(pos);
    if (value != expected)
        out.push_back({pos, -1,
                       std::string(name) + " is " + std::to_string(value) + ", " + why + " give " +
                           std::to_string(expected)});
}

}  // namespace

std::vector<Finding> font_findings(std::span<const std::uint8_t> file) {
    const Layout l{file,
                   header_u32(file, hdr::OFFSET_TABLE_START),
                   header_u32(file, hdr::WIDTH_TABLE_START),
                   header_u32(file, hdr::DATA_START),
                   file[hdr::LAST_CODE] - file[hdr::FIRST_CODE] + 1,
                   static_cast<int>(file[hdr::H_RESOLUTION] | file[hdr::H_RESOLUTION + 1] << 8),
                   static_cast<int>(file[hdr::V_RESOLUTION] | file[hdr::V_RESOLUTION + 1] << 8)};
    std::vector<Finding> out;
    // The expected size is what precedes the offset table, plus tables of EXPANDED_TABLES bytes,
    // plus the data to the end of the file. The file's own tables and gaps do not enter into it.
    field_finding(l, hdr::USED_SIZE, l.tables + EXPANDED_TABLES + file.size() - l.data, "used_size",
                  "the tables and point lists", out);
    field_finding(l, hdr::V_SPAN, static_cast<std::size_t>(l.v + V_SPAN_EXTRA), "v_span",
                  "v_resolution + 3 would", out);
    field_finding(l, hdr::H_SPAN, static_cast<std::size_t>(l.h + H_SPAN_EXTRA), "h_span",
                  "h_resolution + 2 would", out);
    for (int i = 0; i < l.count; ++i) {
        const std::size_t at = l.widths + 2 * static_cast<std::size_t>(i);
        if (l.u16(at) != static_cast<std::size_t>(l.h))
            out.push_back(
                {at, i,
                 "width entry " + std::to_string(l.u16(at)) + ", h_resolution is " + std::to_string(l.h)});
        list_findings(l, i, out);
    }
    gap_findings(l, out);
    // Stable, so findings at one offset keep the order they were made in: a list's tidy finding
    // stays before one about its first word.
    std::stable_sort(out.begin(), out.end(),
                     [](const Finding& a, const Finding& b) { return a.offset < b.offset; });
    return out;
}
