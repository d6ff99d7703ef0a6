// Reading a .FNT file into a font buffer: checks in the order of the result table,
// structural checks before any table or list of the image is trusted, then either a
// rebuild symbol by symbol (target restored on failure) or an in-place expansion of
// the compact tables (target marked empty on failure).
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "model/font_file.h"
#include "host/host.h"
#include "host/path_parts.h"

namespace {

constexpr const char* TAG_READER = "a2530";
constexpr int LINE_NOT_FOUND = 201;
constexpr int LINE_NOT_A_FILE = 203;
constexpr int LINE_TOO_LARGE = 219;
constexpr int LINE_READ_FAILED = 281;
constexpr int LINE_NOT_STROKE_FONT = 304;
constexpr int LINE_EXPANDED_TOO_LARGE = 324;

constexpr std::uint16_t STROKE_FONT_FLAG = 0x02;
constexpr std::uint8_t CURRENT_VERSION = 0x22;
constexpr std::size_t RESERVED_5C = 0x5C;
constexpr std::size_t RESERVED_5E = 0x5E;

FontRead fail(int line, int result) { return {result, {TAG_READER, line}}; }

// The image's own header values, as read.
struct FileLayout {
    std::size_t size = 0;    // bytes of the file
    std::size_t tables = 0;  // T, offset table
    std::size_t widths = 0;  // width table
    std::size_t data = 0;    // point-list area
    int count = 0;           // from the codes; may be out of range
};

FileLayout layout_of(const SymbolFont& image, std::size_t size) {
    return {size, offset_table_start(image), width_table_start(image), data_start(image),
            get_u8(image, hdr::LAST_CODE) - get_u8(image, hdr::FIRST_CODE) + 1};
}

// A table of count entries lying between the header and the point-list area.
bool table_fits(std::size_t start, const FileLayout& l) {
    return start >= HEADER_SIZE && start + 2 * static_cast<std::size_t>(l.count) <= l.data;
}

// Bytes of symbol i's list inside the area, or 0 when it starts outside or runs off
// the image without an end mark.
std::size_t file_list_bytes(const SymbolFont& image, const FileLayout& l, int i) {
    const std::size_t start = l.data + offset_entry(image, i);
    if (start >= l.size) return 0;
    return point_list_bytes(list_at(image, start).first(l.size - start));
}

// Expanding keeps the area as it is, so its lists must cover it exactly once; fault
// gets the area offset where that first fails.
bool lists_tile_area(const SymbolFont& image, const FileLayout& l, std::size_t& fault) {
    std::vector<std::pair<std::size_t, std::size_t>> lists;
    for (int i = 0; i < l.count; ++i)
        lists.emplace_back(offset_entry(image, i), file_list_bytes(image, l, i));
    std::sort(lists.begin(), lists.end());
    std::size_t next = 0;
    for (const auto& [offset, bytes] : lists) {
        if (offset != next) {
            fault = std::min(offset, next);
            return false;
        }
        next += bytes;
    }
    fault = next;
    return next == l.size - l.data;
}

ImageRefusal refused(const char* reason, std::size_t offset) {
    return {LOAD_READ_FAILED, reason, offset};
}

ImageRefusal structure_refusal(const SymbolFont& image, const FileLayout& l, bool expanding) {
    if (l.count < 0 || l.count > MAX_SYMBOLS)
        return refused("first_code and last_code give no symbol count from 0 to 255", hdr::FIRST_CODE);
    if (get_u8(image, hdr::FIRST_CODE) == 0)   // an empty font needs first_code - 1
        return refused("first_code is 0", hdr::FIRST_CODE);
    if (h_resolution(image) == 0) return refused("h_resolution is 0", hdr::H_RESOLUTION);
    if (v_resolution(image) == 0) return refused("v_resolution is 0", hdr::V_RESOLUTION);
    if (l.data > l.size) return refused("data_start lies past the end of the file", hdr::DATA_START);
    if (!table_fits(l.tables, l))
        return refused("the offset table does not lie between the header and the point lists",
                       hdr::OFFSET_TABLE_START);
    if (!table_fits(l.widths, l))
        return refused("the width table does not lie between the header and the point lists",
                       hdr::WIDTH_TABLE_START);
    for (int i = 0; i < l.count; ++i)
        if (file_list_bytes(image, l, i) == 0)
            return refused("a point list starts outside the file or has no end mark",
                           l.tables + 2 * static_cast<std::size_t>(i));
    if (std::size_t fault = 0; expanding && !lists_tile_area(image, l, fault))
        return refused("the point lists do not cover the point-list area exactly once", l.data + fault);
    return {};
}

// Report line of each refusal of check_font_image.
int refusal_line(int result) {
    switch (result) {
    case LOAD_TOO_LARGE: return LINE_TOO_LARGE;
    case LOAD_NOT_STROKE_FONT: return LINE_NOT_STROKE_FONT;
    case LOAD_EXPANDED_TOO_LARGE: return LINE_EXPANDED_TOO_LARGE;
    default: return LINE_READ_FAILED;
    }
}

// Steps from the read to the last check; LOAD_OK when the image can be taken in.
FontRead read_image(const std::string& path, SymbolFont& target, std::size_t size, bool expanding) {
    std::size_t bytes_read = 0;
    const int error = host::read_file(path, std::span<std::uint8_t>(target.bytes).first(size + 1), bytes_read);
    if (error != host::ERR_NONE) return fail(LINE_READ_FAILED, -error);
    if (bytes_read != size) return fail(LINE_READ_FAILED, LOAD_READ_FAILED);
    const ImageRefusal refusal = check_font_image(target, size, expanding);
    if (refusal.result != LOAD_OK) return fail(refusal_line(refusal.result), refusal.result);
    return {};
}

void fix_header(SymbolFont& f, const std::string& path) {
    if (get_u8(f, hdr::VERSION) <= CURRENT_VERSION) {
        put_u8(f, hdr::VERSION, CURRENT_VERSION);
        write_signature(f);
    }
    const PathParts parts = split_path(path);
    set_font_name(f, parts.base + parts.extension);
    derive_grid_fields(f);
    put_u16(f, RESERVED_5C, 0);
    put_u16(f, RESERVED_5E, 0);
}

void set_expanded_starts(SymbolFont& f, std::size_t tables) {
    put_u32(f, hdr::WIDTH_TABLE_START, static_cast<std::uint32_t>(tables + TABLE_ROOM));
    put_u32(f, hdr::DATA_START, static_cast<std::uint32_t>(tables + EXPANDED_TABLES));
}

void expand_in_place(SymbolFont& f, const FileLayout& l) {
    // The width table may lie where the area lands, or the area where the widths land.
    std::array<std::uint8_t, TABLE_ROOM> widths{};
    const std::size_t width_bytes = 2 * static_cast<std::size_t>(l.count);
    std::copy_n(f.bytes.begin() + l.widths, width_bytes, widths.begin());
    move_bytes(f, l.data, l.tables + EXPANDED_TABLES, l.size - l.data);
    std::copy_n(widths.begin(), width_bytes, f.bytes.begin() + l.tables + TABLE_ROOM);
    set_expanded_starts(f, l.tables);
    put_u32(f, hdr::USED_SIZE,
            static_cast<std::uint32_t>(l.tables - l.data + l.size + EXPANDED_TABLES));
}

FontRead rebuild(SymbolFont& target, SymbolFont& backup, const FileLayout& l) {
    std::copy_n(target.bytes.begin(), l.size + 1, backup.bytes.begin());
    put_u32(target, hdr::USED_SIZE, static_cast<std::uint32_t>(l.tables + EXPANDED_TABLES));
    put_u8(target, hdr::LAST_CODE, static_cast<std::uint8_t>(get_u8(target, hdr::FIRST_CODE) - 1));
    set_expanded_starts(target, l.tables);
    for (int i = 0; i < l.count; ++i) {
        const std::size_t start = l.data + offset_entry(backup, i);
        const std::size_t bytes = file_list_bytes(backup, l, i);
        if (insert_symbol(target, backup.bytes.data() + start, bytes, i) != INSERT_DONE)
            return {LOAD_NOTHING_TO_CHOOSE, insert_refusal(target, bytes), true};
    }
    return {LOAD_OK, {}, true};
}

}  // namespace

ImageRefusal check_font_image(const SymbolFont& image, std::size_t size, bool expanding) {
    if (size + 1 >= FONT_BUFFER_SIZE) return {LOAD_TOO_LARGE, "larger than a font buffer holds", 0};
    if (size < HEADER_SIZE) return refused("shorter than the 256-byte header", size);
    if ((get_u16(image, hdr::FLAGS) & STROKE_FONT_FLAG) == 0)
        return {LOAD_NOT_STROKE_FONT, "not a stroke font (flags bit 1 is clear)", hdr::FLAGS};
    const FileLayout l = layout_of(image, size);
    const long long expanded = static_cast<long long>(l.tables) - static_cast<long long>(l.data) +
                               static_cast<long long>(size) + static_cast<long long>(EXPANDED_TABLES);
    if (expanded >= static_cast<long long>(FONT_BUFFER_SIZE))
        return {LOAD_EXPANDED_TOO_LARGE, "too large once its tables are expanded", hdr::OFFSET_TABLE_START};
    return structure_refusal(image, l, expanding);
}

void expand_font_image(SymbolFont& image, std::size_t size, const std::string& path) {
    fix_header(image, path);
    expand_in_place(image, layout_of(image, size));
}

FontRead read_font_file(const std::string& file, SymbolFont& target, SymbolFont* backup) {
    std::uint64_t file_bytes = 0;
    if (host::file_size(file, file_bytes) != host::ERR_NONE) {
        const bool missing = host::entry_kind(file) == host::EntryKind::MISSING;
        return fail(missing ? LINE_NOT_FOUND : LINE_NOT_A_FILE, LOAD_NOT_FOUND);
    }
    if (file_bytes + 1 >= FONT_BUFFER_SIZE) return fail(LINE_TOO_LARGE, LOAD_TOO_LARGE);
    const auto size = static_cast<std::size_t>(file_bytes);
    if (backup) std::copy_n(target.bytes.begin(), size + 1, backup->bytes.begin());

    if (const FontRead read = read_image(file, target, size, backup == nullptr); read.result != LOAD_OK) {
        if (backup) {
            std::copy_n(backup->bytes.begin(), size + 1, target.bytes.begin());
        } else {
            put_u8(target, hdr::FIRST_CODE, 1);   // first_code 1, last_code 0: no symbol
            put_u8(target, hdr::LAST_CODE, 0);
        }
        return read;
    }
    if (!backup) {
        expand_font_image(target, size, file);
        return {LOAD_OK, {}, true};
    }
    fix_header(target, file);
    return rebuild(target, *backup, layout_of(target, size));
}
