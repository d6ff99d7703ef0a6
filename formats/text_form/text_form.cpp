// From a file image to its text form and the text written out.
#include "formats/text_form/text_form.h"

#include <algorithm>

#include "model/point_list.h"

namespace {

constexpr std::size_t BYTES_PER_LINE = 16;
constexpr std::size_t WORDS_PER_LINE = 12;

// The width is in bytes and fixes the number of digits: 0x1F with width 2 is written as 0x001f.
std::string hex_number(std::uint32_t v, std::size_t width) {
    std::string out = "0x";
    for (std::size_t i = width; i-- > 0;) out += hex_pair(static_cast<std::uint8_t>(v >> (8 * i)));
    return out;
}

// Marks of the bytes the named fields, the tables and the lists account for.
std::vector<bool> covered_bytes(const FontText& t, std::size_t size) {
    std::vector<bool> covered(size, false);
    auto cover = [&](std::size_t from, std::size_t length) {
        for (std::size_t i = from; i < from + length && i < size; ++i) covered[i] = true;
    };
    for (const HeaderField& f : HEADER_FIELDS) cover(f.offset, f.width);
    const std::size_t n = t.symbols.size();
    // Both tables hold two bytes a symbol.
    cover(header_u32(t.header, hdr::OFFSET_TABLE_START), 2 * n);
    cover(header_u32(t.header, hdr::WIDTH_TABLE_START), 2 * n);
    // Everything from the data start to the end of the file counts as covered; cover clips the
    // length, so passing the whole size is enough.
    cover(header_u32(t.header, hdr::DATA_START), size);
    return covered;
}

// Collects non-zero bytes that nothing else accounts for. A run starts at such a byte, spans at
// most 16 bytes, stops before a covered one and loses its trailing zeros: 00 05 00 07 00 00 gives
// offset 1 with 05 00 07. Zeros outside the runs are left out altogether.
std::vector<ByteRun> loose_runs(std::span<const std::uint8_t> file, const std::vector<bool>& covered) {
    std::vector<ByteRun> runs;
    for (std::size_t i = 0; i < file.size(); ++i) {
        if (covered[i] || file[i] == 0) continue;
        ByteRun run{i, {}};
        std::size_t end = i;   // one past the last non-zero byte of the run
        for (std::size_t j = i; j < file.size() && j < i + BYTES_PER_LINE && !covered[j]; ++j)
            if (file[j] != 0) end = j + 1;
        run.bytes.assign(file.begin() + static_cast<std::ptrdiff_t>(i),
                         file.begin() + static_cast<std::ptrdiff_t>(end));
        runs.push_back(run);
        // The loop's own increment then lands on end, the first byte after the run.
        i = end - 1;
    }
    return runs;
}

}  // namespace

std::string hex_pair(std::uint8_t v) {
    constexpr char DIGITS[] = "0123456789abcdef";
    return {DIGITS[v >> 4], DIGITS[v & 0xF]};
}

// Reads little-endian by starting at the highest byte: 34 12 gives 0x1234. In a field wider than
// four bytes the upper ones are shifted out, so the value is of use only for numbers.
std::uint32_t field_value(std::span<const std::uint8_t> header, const HeaderField& f) {
    std::uint32_t v = 0;
    for (std::size_t i = f.width; i-- > 0;) v = v << 8 | header[f.offset + i];
    return v;
}

std::size_t header_u32(std::span<const std::uint8_t> header, std::size_t pos) {
    return field_value(header, HeaderField{"", pos, 4, FieldKind::Number});
}

// Zeros at the end are padding and dropped, while one in the middle is written as \x00. Quotes and
// backslashes are escaped too, a quote as \x22, so the text can stand between quotes without
// ambiguity.
std::string field_text(std::span<const std::uint8_t> header, const HeaderField& f) {
    std::size_t length = f.width;
    while (length > 0 && header[f.offset + length - 1] == 0) --length;
    std::string out;
    for (std::size_t i = 0; i < length; ++i) {
        const std::uint8_t c = header[f.offset + i];
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\')
            out += static_cast<char>(c);
        else
            out += "\\x" + hex_pair(c);
    }
    return out;
}

std::string word_text(GridPoint w) {
    // The named marks are tested before is_control, so a mark that also counts as a control word
    // still gets its own name.
    if (w == PEN_UP) return "up";
    if (w == BLOCK_MARK) return "block";
    if (w == END_MARK) return "end";
    if (is_control(w)) return "ctl:" + hex_pair(w.y);
    return std::to_string(w.x) + "," + std::to_string(w.y);
}

// Offsets from the header and the tables are used as they stand, so the tables and lists they lead
// to must lie within the file.
FontText text_of_image(std::span<const std::uint8_t> file) {
    FontText t;
    std::copy_n(file.begin(), std::min(file.size(), HEADER_SIZE), t.header.begin());
    // Both codes are included: 32 to 126 makes 95 symbols. A last code below the first gives none.
    const int count = file[hdr::LAST_CODE] - file[hdr::FIRST_CODE] + 1;
    const std::size_t tables = header_u32(t.header, hdr::OFFSET_TABLE_START);
    const std::size_t widths = header_u32(t.header, hdr::WIDTH_TABLE_START);
    const std::size_t data = header_u32(t.header, hdr::DATA_START);
    auto u16_at = [&](std::size_t pos) { return static_cast<std::uint16_t>(file[pos] | file[pos + 1] << 8); };
    for (int i = 0; i < count; ++i) {
        SymbolText s;
        s.index = i;
        s.code = file[hdr::FIRST_CODE] + i;
        s.at = u16_at(tables + 2 * static_cast<std::size_t>(i));
        s.width = u16_at(widths + 2 * static_cast<std::size_t>(i));
        // Offsets in the table count from the data start, not from the start of the file. The
        // list's length comes from its own content, two bytes a word.
        const auto list = file.subspan(data + s.at);
        const std::size_t bytes = point_list_bytes(list);
        for (std::size_t w = 0; w < bytes / 2; ++w) s.words.push_back(word_at(list, w));
        t.symbols.push_back(s);
    }
    // This must follow the loop, because covered_bytes takes the size of the tables from the
    // number of symbols collected.
    t.loose = loose_runs(file, covered_bytes(t, file.size()));
    return t;
}

std::string write_font_text(const FontText& t) {
    std::string out = "korva-font-text 1\n";
    for (const HeaderField& f : HEADER_FIELDS) {
        out += f.name;
        out += ' ';
        const std::uint32_t v = field_value(t.header, f);
        switch (f.kind) {
            case FieldKind::Number:
                out += std::to_string(v);
                break;
            case FieldKind::Hex:
                out += hex_number(v, f.width);
                break;
            case FieldKind::Text:
                out += '"' + field_text(t.header, f) + '"';
                break;
        }
        out += '\n';
    }
    // Written with their offsets, so bytes that no field or table describes still show up in the
    // text.
    for (const ByteRun& r : t.loose) {
        out += "bytes " + std::to_string(r.offset) + ' ';
        for (std::uint8_t b : r.bytes) out += hex_pair(b);
        out += '\n';
    }
    for (const SymbolText& s : t.symbols) {
        out += "\nsymbol " + std::to_string(s.index) + " code " + std::to_string(s.code) + " width " +
               std::to_string(s.width) + " at " + std::to_string(s.at) + "\n ";
        // A stroke a line, so a change to one stroke changes one line.
        std::size_t on_line = 0;
        for (const GridPoint w : s.words) {
            out += ' ' + word_text(w);
            // A line ends after a pen-up or after 12 other words, and the pen-up itself is not
            // counted. A stroke of exactly 12 points therefore has its "up" alone on the next
            // line. The end mark does not break the line, as the symbol's own line end follows.
            if (w != END_MARK && (w == PEN_UP || ++on_line == WORDS_PER_LINE)) {
                out += "\n ";
                on_line = 0;
            }
        }
        out += '\n';
    }
    return out;
}
