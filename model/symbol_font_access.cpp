// Bounded little-endian field access and the accessors every reader of the font goes through.
#include "model/symbol_font.h"

#include <algorithm>
#include <cstring>

#include "host/text_case.h"

std::uint8_t get_u8(const SymbolFont& f, std::size_t pos) {
    return pos < f.bytes.size() ? f.bytes[pos] : 0;
}

std::uint16_t get_u16(const SymbolFont& f, std::size_t pos) {
    // Each byte is bounded on its own, so a field that straddles the end of the buffer reads its
    // missing high byte as 0.
    return static_cast<std::uint16_t>(get_u8(f, pos) | get_u8(f, pos + 1) << 8);
}

std::uint32_t get_u32(const SymbolFont& f, std::size_t pos) {
    // The upper half is widened to unsigned before the shift, which keeps its top bit out of an
    // int's sign bit.
    return get_u16(f, pos) | static_cast<std::uint32_t>(get_u16(f, pos + 2)) << 16;
}

void put_u8(SymbolFont& f, std::size_t pos, std::uint8_t v) {
    if (pos < f.bytes.size()) f.bytes[pos] = v;
}

void put_u16(SymbolFont& f, std::size_t pos, std::uint16_t v) {
    put_u8(f, pos, static_cast<std::uint8_t>(v));
    put_u8(f, pos + 1, static_cast<std::uint8_t>(v >> 8));
}

void put_u32(SymbolFont& f, std::size_t pos, std::uint32_t v) {
    put_u16(f, pos, static_cast<std::uint16_t>(v));
    put_u16(f, pos + 2, static_cast<std::uint16_t>(v >> 16));
}

int symbol_count(const SymbolFont& f) {
    // Computed as int, so an empty font with first code 1 and last code 0 gives 0, and a last code
    // lower still gives a negative count instead of wrapping.
    return get_u8(f, hdr::LAST_CODE) - get_u8(f, hdr::FIRST_CODE) + 1;
}

std::size_t offset_table_start(const SymbolFont& f) { return get_u32(f, hdr::OFFSET_TABLE_START); }
std::size_t width_table_start(const SymbolFont& f) { return get_u32(f, hdr::WIDTH_TABLE_START); }
std::size_t data_start(const SymbolFont& f) { return get_u32(f, hdr::DATA_START); }
std::size_t used_size(const SymbolFont& f) { return get_u32(f, hdr::USED_SIZE); }
int h_resolution(const SymbolFont& f) { return get_u16(f, hdr::H_RESOLUTION); }
int v_resolution(const SymbolFont& f) { return get_u16(f, hdr::V_RESOLUTION); }

std::uint16_t offset_entry(const SymbolFont& f, int index) {
    // A negative index would turn into a huge position once cast to size_t. Otherwise entries are
    // two bytes apart: index 3 with the table at 256 reads position 262.
    if (index < 0) return 0;
    return get_u16(f, offset_table_start(f) + 2 * static_cast<std::size_t>(index));
}

void set_offset_entry(SymbolFont& f, int index, std::uint16_t value) {
    if (index >= 0) put_u16(f, offset_table_start(f) + 2 * static_cast<std::size_t>(index), value);
}

std::size_t symbol_position(const SymbolFont& f, int index) {
    return data_start(f) + offset_entry(f, index);
}

std::span<std::uint8_t> list_at(SymbolFont& f, std::size_t pos) {
    // subspan requires a position within the buffer, so one beyond it yields an empty view.
    if (pos >= f.bytes.size()) return {};
    return std::span<std::uint8_t>(f.bytes).subspan(pos);
}

std::span<const std::uint8_t> list_at(const SymbolFont& f, std::size_t pos) {
    if (pos >= f.bytes.size()) return {};
    return std::span<const std::uint8_t>(f.bytes).subspan(pos);
}

// Jumps from control byte to control byte: readers and the model's checks call this for
// every list of a font, and most bytes are coordinates.
std::size_t point_list_bytes(std::span<const std::uint8_t> points) {
    // Also keeps size() - 1 from wrapping on an empty span.
    if (points.size() < 2) return 0;
    const std::size_t last = points.size() - 1;   // an END_MARK needs a byte after its first
    for (std::size_t from = 0; from < last;) {
        const void* hit = std::memchr(points.data() + from, CONTROL_BYTE, last - from);
        if (!hit) return 0;
        const auto i = static_cast<std::size_t>(static_cast<const std::uint8_t*>(hit) - points.data());
        // Words start at even positions, so the parity test stops a y byte from pairing with the
        // next word's x. In 05 FF FF FF the hit at 1 is skipped and the one at 2 ends the list,
        // giving 4 bytes.
        if (i % 2 == 0 && points[i + 1] == END_MARK_BYTE) return i + 2;
        from = i + 1;
    }
    return 0;
}

void move_bytes(SymbolFont& f, std::size_t from, std::size_t to, std::size_t length) {
    const std::size_t size = f.bytes.size();
    if (from >= size || to >= size) return;
    // Cut against both ends, since source and destination must each stay inside the buffer.
    length = std::min({length, size - from, size - to});
    std::memmove(f.bytes.data() + to, f.bytes.data() + from, length);
}

std::string font_name(const SymbolFont& f) {
    std::string name;
    // Stops after 15 characters even when the field holds no NUL.
    for (std::size_t i = 0; i + 1 < hdr::NAME_SIZE && f.bytes[hdr::NAME + i] != 0; ++i)
        name += static_cast<char>(f.bytes[hdr::NAME + i]);
    return name;
}

void set_font_name(SymbolFont& f, const std::string& name) {
    const std::string upper = ascii_upper(name);
    const std::size_t length = std::min(upper.size(), hdr::NAME_SIZE - 1);
    // Clearing all 16 bytes removes the old name and leaves a NUL behind the new one, which takes
    // 15 at most; a 20-character name keeps its first 15.
    std::fill_n(f.bytes.begin() + hdr::NAME, hdr::NAME_SIZE, std::uint8_t{0});
    std::copy_n(upper.begin(), length, f.bytes.begin() + hdr::NAME);
    put_u8(f, hdr::NAME_LENGTH, static_cast<std::uint8_t>(length));
}

std::span<const std::uint8_t> symbol_list(const SymbolFont& f, int index) {
    const std::size_t start = symbol_position(f, index);
    const std::size_t used = used_size(f);
    if (start >= used) return {};
    const auto tail = list_at(f, start);
    // used_size comes from the header and may exceed the buffer, so the smaller bound wins.
    const auto area = tail.first(std::min(tail.size(), used - start));
    // Without an END_MARK the byte count is 0 and the result is an empty view.
    return area.first(point_list_bytes(area));
}
