// The empty font, symbol insertion and removal, and the program-wide font state.
#include "model/symbol_font.h"

#include <algorithm>
#include <cstring>
#include <new>


namespace {

constexpr const char* WRITER_ID_TEXT = "Korva Symbol Editor 1.01";
constexpr int LINE_NO_ROOM = 137;
constexpr int LINE_TOO_MANY = 155;
constexpr int LINE_NOT_KEPT = 161;

// One header field of the empty font: position, width in bytes, value.
struct NewField {
    std::size_t offset;
    int width;
    std::uint32_t value;
};

// The "new" column of the header table; name, writer_id, signature and the 32 bytes
// at 0x9E are written separately.
constexpr NewField NEW_HEADER[] = {
    {0x00, 1, 0x22},  {0x01, 1, 1},      {0x31, 1, 0x3F},  {0x3A, 1, 0},
    {0x3B, 1, 0},     {0x3C, 4, 1276},   {0x40, 2, 0},     {0x42, 2, 0},
    {0x44, 2, 1},     {0x46, 2, 0},      {0x48, 2, 0},     {0x4A, 2, 2},
    {0x4C, 2, 0xFFFF}, {0x4E, 2, 0xFFFF}, {0x50, 2, 0},    {0x52, 2, 0},
    {0x54, 1, 1},     {0x55, 1, 0},      {0x56, 2, 16},    {0x58, 2, 16},
    {0x5A, 2, 0},     {0x5C, 2, 0},      {0x5E, 2, 0},     {0x60, 2, 16},
    {0x62, 2, 16},    {0x64, 2, 8},      {0x66, 2, 8},     {0x68, 2, 0},
    {0x6A, 2, 2},     {0x6C, 2, 2},      {0x6E, 4, 256},   {0x72, 4, 766},
    {0x76, 4, 0},     {0x7A, 4, 0},      {0x7E, 4, 0},     {0x82, 4, 0},
    {0x86, 4, 1276},  {0x8A, 4, 0},      {0x8E, 4, 0},     {0x92, 4, 0},
    {0x96, 4, 0},     {0x9A, 4, 0},      {0xBE, 2, 0},
};
constexpr std::size_t RESERVED_ZEROS = 0xC0;   // 64 bytes
constexpr std::size_t RESERVED_ZEROS_SIZE = 64;
constexpr char SIGNATURE_TEXT[] = "METAFONT";

void put_field(SymbolFont& f, const NewField& field) {
    switch (field.width) {
    case 1: put_u8(f, field.offset, static_cast<std::uint8_t>(field.value)); break;
    case 2: put_u16(f, field.offset, static_cast<std::uint16_t>(field.value)); break;
    default: put_u32(f, field.offset, field.value); break;
    }
}

}  // namespace

void write_signature(SymbolFont& f) {
    // Eight characters are copied, so the literal's terminating NUL stays out of the field.
    std::copy_n(SIGNATURE_TEXT, 8, f.bytes.begin() + hdr::SIGNATURE);
}

void derive_grid_fields(SymbolFont& f) {
    const auto h = static_cast<std::uint16_t>(h_resolution(f));
    const auto v = static_cast<std::uint16_t>(v_resolution(f));
    put_u16(f, hdr::V_SPAN, v);
    put_u16(f, hdr::H_SPAN, h);
    // Integer halves: a resolution of 16 gives 8, and 17 also gives 8.
    put_u16(f, hdr::CENTRE_X, static_cast<std::uint16_t>(h / 2));
    put_u16(f, hdr::CENTRE_Y, static_cast<std::uint16_t>(v / 2));
}

void set_resolution(SymbolFont& f, int h, int v) {
    put_u16(f, hdr::H_RESOLUTION, static_cast<std::uint16_t>(h));
    put_u16(f, hdr::V_RESOLUTION, static_cast<std::uint16_t>(v));
    // Runs last because it reads both resolutions back from the header.
    derive_grid_fields(f);
}

// Writes only header bytes, so whatever the tables and the point area held stays there. The font
// is empty because first code 1 and last code 0 give a count of 0, and because used size and data
// start are both 1276, which is 256 plus the two 510-byte tables.
void new_font(SymbolFont& f) {
    for (const NewField& field : NEW_HEADER) put_field(f, field);
    set_font_name(f, "");
    // Cleared first because the text is copied without its NUL; the zeros left behind it end the
    // string.
    std::fill_n(f.bytes.begin() + hdr::WRITER_ID, hdr::WRITER_ID_SIZE, std::uint8_t{0});
    std::copy_n(WRITER_ID_TEXT, std::strlen(WRITER_ID_TEXT), f.bytes.begin() + hdr::WRITER_ID);
    write_signature(f);
    std::fill_n(f.bytes.begin() + RESERVED_ZEROS, RESERVED_ZEROS_SIZE, std::uint8_t{0});
}

MessageKey insert_refusal(const SymbolFont& f, std::size_t length) {
    // An exact fill is refused too, which keeps used_size below the buffer size as
    // first_broken_invariant demands. An empty font at 1276 takes at most 30723 bytes.
    if (used_size(f) + length >= FONT_BUFFER_SIZE) return {TAG_FONT_MODEL_INSERT, LINE_NO_ROOM};
    // The last code is a single byte, so one more symbol after 255 would wrap it to 0.
    if (get_u8(f, hdr::LAST_CODE) >= MAX_SYMBOLS) return {TAG_FONT_MODEL_INSERT, LINE_TOO_MANY};
    return {};
}

int insert_symbol(SymbolFont& f, const std::uint8_t* points, std::size_t length, int index) {
    if (insert_refusal(f, length)) return INSERT_REFUSED;
    const std::size_t used = used_size(f);
    // The list is stored behind all the others whatever index says; only the offset table decides
    // the symbol order.
    std::memmove(f.bytes.data() + used, points, length);   // source may overlap the tail
    const int n = symbol_count(f);
    // An index of n is valid and appends; anything outside 0 to n puts the symbol first.
    if (index < 0 || index > n) index = 0;
    // Runs from the top down so that no entry is overwritten before it is copied. With n = 3 and
    // index 1, entry 2 goes to 3, then 1 to 2, and slot 1 is free.
    for (int i = n; i > index; --i) set_offset_entry(f, i, offset_entry(f, i - 1));
    // Entries are relative to data_start, so the first symbol of an empty font gets 0. The refusal
    // check keeps used below 32000, which fits 16 bits.
    set_offset_entry(f, index, static_cast<std::uint16_t>(used - data_start(f)));
    put_u16(f, width_table_start(f) + 2 * static_cast<std::size_t>(n),
            static_cast<std::uint16_t>(h_resolution(f)));
    put_u8(f, hdr::LAST_CODE, static_cast<std::uint8_t>(get_u8(f, hdr::LAST_CODE) + 1));
    put_u32(f, hdr::USED_SIZE, static_cast<std::uint32_t>(used + length));
    return INSERT_DONE;
}

namespace {

// Keeps a copy of the removed list; on allocation failure the paste buffer is empty
// and its length stays as it was.
int fill_paste_buffer(FontState& state, const std::uint8_t* list, std::size_t length) {
    state.paste.reset();
    state.paste.reset(new (std::nothrow) std::uint8_t[length]);
    if (!state.paste) return DELETE_NOT_KEPT;
    std::memcpy(state.paste.get(), list, length);
    // The list is a view inside the 32000-byte buffer, so its length fits 16 bits.
    state.paste_length = static_cast<std::uint16_t>(length);
    return DELETE_DONE;
}

}  // namespace

// The gap is the bytes from end - removed up to end. It may be a whole list or just the freed tail
// of one that became shorter, as after rescaling.
void close_gap(SymbolFont& f, std::uint16_t entry, std::size_t end, std::size_t removed) {
    const std::size_t used = used_size(f);
    if (end > used || removed > end) return;   // not a gap inside the area
    move_bytes(f, end, end - removed, used - end);
    const int n = symbol_count(f);
    for (int i = 0; i < n; ++i) {
        const std::uint16_t e = offset_entry(f, i);
        // The entry of the list that shrank or went stays, as do those stored before it. With
        // entries 0, 10 and 24 and the 14 bytes at 10 removed, 24 becomes 10.
        if (e > entry) set_offset_entry(f, i, static_cast<std::uint16_t>(e - removed));
    }
    put_u32(f, hdr::USED_SIZE, static_cast<std::uint32_t>(used - removed));
}

void remove_placeholder_symbol(SymbolFont& f, int index) {
    const int n = symbol_count(f);
    if (index < 0 || index >= n) return;
    // Entry and length are read before close_gap moves the bytes they describe.
    const std::uint16_t entry = offset_entry(f, index);
    const std::size_t start = data_start(f) + entry;
    const std::size_t length = symbol_list(f, index).size();
    // close_gap visits entries up to symbol_count, so it must run before the last code is lowered,
    // or the last entry would keep its old offset.
    close_gap(f, entry, start + length, length);
    for (int i = index; i + 1 < n; ++i) set_offset_entry(f, i, offset_entry(f, i + 1));
    put_u8(f, hdr::LAST_CODE, static_cast<std::uint8_t>(get_u8(f, hdr::LAST_CODE) - 1));
}

int delete_symbol(SymbolFont& f, int index, FontState& state) {
    if (index < 0 || index >= symbol_count(f)) return DELETE_DONE;
    const auto list = symbol_list(f, index);
    const int result = fill_paste_buffer(state, list.data(), list.size());
    // The list is a view into the font, so it has to be copied before this call moves other bytes
    // over it.
    remove_placeholder_symbol(f, index);
    return result;
}

MessageKey delete_refusal(int result) {
    return result == DELETE_NOT_KEPT ? MessageKey{TAG_FONT_MODEL_DELETE, LINE_NOT_KEPT} : MessageKey{};
}

bool allocate_font_buffers() {
    // Each buffer starts zero-filled, which is not yet an empty font; new_font writes the header
    // for that. If just one allocation succeeds, the state keeps that buffer until
    // free_font_buffers.
    font_state().current_storage.reset(new (std::nothrow) SymbolFont);
    font_state().second_storage.reset(new (std::nothrow) SymbolFont);
    font_state().current = font_state().current_storage.get();
    font_state().second = font_state().second_storage.get();
    return font_state().current && font_state().second;
}

void free_font_buffers() {
    // The plain pointers do not own the buffers, so they are cleared before the storage they point
    // to goes.
    font_state().current = nullptr;
    font_state().second = nullptr;
    font_state().current_storage.reset();
    font_state().second_storage.reset();
    font_state().paste.reset();
}
