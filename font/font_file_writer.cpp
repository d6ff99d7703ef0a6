// Writing the current font as a .FNT file: the two tables compacted to the symbol
// count for the write, expanded again afterwards, the name field set to the file's.
#include <algorithm>
#include <array>

#include "font/font_file.h"
#include "font/symbol_table.h"
#include "platform/host.h"
#include "ui/path_parts.h"
#include "ui/report.h"

namespace {

constexpr const char* TAG_WRITER = "a2519";
constexpr int LINE_PATH_NOT_FOUND = 195;
constexpr int LINE_WRITE_FAILED = 206;
constexpr int V_SPAN_EXTRA = 3;   // the file's spans exceed the resolutions
constexpr int H_SPAN_EXTRA = 2;

// Where the width table and the point-list area lie in one of the two layouts.
struct TablePlaces {
    std::size_t widths;
    std::size_t data;
};

// Bytes of the point-list area (kept by used_size in either layout).
std::size_t area_size(const SymbolFont& f) {
    const std::size_t start = offset_table_start(f) + EXPANDED_TABLES;
    const std::size_t used = std::min(used_size(f), FONT_BUFFER_SIZE);
    return used > start ? used - start : 0;
}

TablePlaces compact_places(const SymbolFont& f) {
    const std::size_t t = offset_table_start(f);
    const std::size_t n = static_cast<std::size_t>(std::max(symbol_count(f), 0));
    return {t + 2 * n, t + 4 * n};
}

TablePlaces expanded_places(const SymbolFont& f) {
    const std::size_t t = offset_table_start(f);
    return {t + TABLE_ROOM, t + EXPANDED_TABLES};
}

// Moves the width entries and the area from one layout to the other. Compacting moves
// both down, the widths first; expanding moves both up, the area first; so neither
// overwrites the other before it has moved.
void relayout(SymbolFont& f, TablePlaces from, TablePlaces to, int span_change) {
    const std::size_t width_bytes = 2 * static_cast<std::size_t>(std::max(symbol_count(f), 0));
    const std::size_t area_bytes = area_size(f);
    if (to.data < from.data) {
        move_bytes(f, from.widths, to.widths, width_bytes);
        move_bytes(f, from.data, to.data, area_bytes);
    } else {
        move_bytes(f, from.data, to.data, area_bytes);
        move_bytes(f, from.widths, to.widths, width_bytes);
    }
    put_u32(f, hdr::WIDTH_TABLE_START, static_cast<std::uint32_t>(to.widths));
    put_u32(f, hdr::DATA_START, static_cast<std::uint32_t>(to.data));
    put_u16(f, hdr::V_SPAN, static_cast<std::uint16_t>(get_u16(f, hdr::V_SPAN) + V_SPAN_EXTRA * span_change));
    put_u16(f, hdr::H_SPAN, static_cast<std::uint16_t>(get_u16(f, hdr::H_SPAN) + H_SPAN_EXTRA * span_change));
}

}  // namespace

int save_font(const std::string& path, SymbolFont& font) {
    std::array<std::uint8_t, hdr::NAME_SIZE + 1> kept{};   // name_length and name
    std::copy_n(font.bytes.begin() + hdr::NAME_LENGTH, kept.size(), kept.begin());
    const std::string old_name = font_name(font);
    const PathParts parts = split_path(path);
    set_font_name(font, parts.base + parts.extension);

    relayout(font, expanded_places(font), compact_places(font), +1);
    const std::size_t file_bytes = std::min(data_start(font) + area_size(font), FONT_BUFFER_SIZE);
    const int error = host::write_file(path, std::span<const std::uint8_t>(font.bytes).first(file_bytes));
    if (error != host::ERR_NONE) {
        std::copy(kept.begin(), kept.end(), font.bytes.begin() + hdr::NAME_LENGTH);
        report_error(TAG_WRITER, error == host::ERR_PATH_NOT_FOUND ? LINE_PATH_NOT_FOUND : LINE_WRITE_FAILED);
    }
    refresh_font_title(old_name.c_str(), font_name(font).c_str());
    relayout(font, compact_places(font), expanded_places(font), -1);
    return error == host::ERR_NONE ? 1 : -error;
}
