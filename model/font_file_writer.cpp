// Writing a font as a .FNT file: the two tables compacted to the symbol
// count in a copy that is written, the name field set to the file's.
#include <algorithm>
#include <array>
#include <memory>

#include "model/font_file.h"
#include "host/host.h"
#include "host/path_parts.h"

namespace {

constexpr const char* TAG_WRITER = "a2519";
constexpr int LINE_PATH_NOT_FOUND = 195;
constexpr int LINE_WRITE_FAILED = 206;
constexpr int V_SPAN_EXTRA = 3;   // the file's spans exceed the resolutions
constexpr int H_SPAN_EXTRA = 2;

// Where the width table and the point-list area lie in the file.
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

// Moves the width entries and then the area down to the compact places; the widths
// move first, so the area never overwrites them before they have moved.
void compact(SymbolFont& f) {
    const std::size_t t = offset_table_start(f);
    const std::size_t width_bytes = 2 * static_cast<std::size_t>(std::max(symbol_count(f), 0));
    const std::size_t area_bytes = area_size(f);
    const TablePlaces to = compact_places(f);
    move_bytes(f, t + TABLE_ROOM, to.widths, width_bytes);
    move_bytes(f, t + EXPANDED_TABLES, to.data, area_bytes);
    put_u32(f, hdr::WIDTH_TABLE_START, static_cast<std::uint32_t>(to.widths));
    put_u32(f, hdr::DATA_START, static_cast<std::uint32_t>(to.data));
    put_u16(f, hdr::V_SPAN, static_cast<std::uint16_t>(get_u16(f, hdr::V_SPAN) + V_SPAN_EXTRA));
    put_u16(f, hdr::H_SPAN, static_cast<std::uint16_t>(get_u16(f, hdr::H_SPAN) + H_SPAN_EXTRA));
}

}  // namespace

std::vector<std::uint8_t> font_file_image(const SymbolFont& font) {
    const auto image = std::make_unique<SymbolFont>(font);
    compact(*image);
    const std::size_t file_bytes = std::min(data_start(*image) + area_size(*image), FONT_BUFFER_SIZE);
    return {image->bytes.begin(), image->bytes.begin() + static_cast<std::ptrdiff_t>(file_bytes)};
}

int write_font_file(const std::string& path, SymbolFont& font, host::Reason& why) {
    std::array<std::uint8_t, hdr::NAME_SIZE + 1> kept{};   // name_length and name
    std::copy_n(font.bytes.begin() + hdr::NAME_LENGTH, kept.size(), kept.begin());
    const PathParts parts = split_path(path);
    set_font_name(font, parts.base + parts.extension);

    const int error = host::write_file(path, font_file_image(font), &why);
    if (error != host::ERR_NONE) std::copy(kept.begin(), kept.end(), font.bytes.begin() + hdr::NAME_LENGTH);
    return error;
}

MessageKey write_refusal(int error, host::Reason why) {
    if (error == host::ERR_NONE) return {};
    // A missing folder says so; every other failure is told with the host's reason.
    const bool missing_folder = error == host::ERR_PATH_NOT_FOUND && why == host::Reason::NONE;
    return {TAG_WRITER, missing_folder ? LINE_PATH_NOT_FOUND : LINE_WRITE_FAILED};
}
