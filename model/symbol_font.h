// The in-memory symbol font: one 32000-byte buffer in the stroke-font layout the
// graphics kit draws from (256-byte header, offset and width tables with room for 255
// entries, the point-list area, the free scratch tail), and the operations that
// insert, remove, measure and rescale symbols. Multi-byte fields are little-endian.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "host/installed_context.h"

constexpr std::size_t FONT_BUFFER_SIZE = 32000;
constexpr int MAX_SYMBOLS = 255;
constexpr std::size_t HEADER_SIZE = 256;
constexpr std::size_t TABLE_ROOM = 510;
// In memory both tables keep their full room: data_start = offset_table_start + this.
constexpr std::size_t EXPANDED_TABLES = 2 * TABLE_ROOM;

// Point-list control words (byte 0 = 0xFF, byte 1 below).
constexpr std::uint8_t CONTROL_BYTE = 0xFF;
constexpr std::uint8_t PEN_UP_BYTE = 0xFE;
constexpr std::uint8_t BLOCK_MARK_BYTE = 0xFD;
constexpr std::uint8_t END_MARK_BYTE = 0xFF;

// FontHeader field offsets.
namespace hdr {
constexpr std::size_t VERSION = 0x00;
constexpr std::size_t REVISION = 0x01;
constexpr std::size_t NAME_LENGTH = 0x02;
constexpr std::size_t NAME = 0x03;             // 16 bytes
constexpr std::size_t NAME_SIZE = 16;
constexpr std::size_t WRITER_ID = 0x13;        // 30 bytes
constexpr std::size_t WRITER_ID_SIZE = 30;
constexpr std::size_t SIGNATURE = 0x32;        // 8 bytes "METAFONT"
constexpr std::size_t USED_SIZE = 0x3C;        // u32
constexpr std::size_t FLAGS = 0x4A;            // u16, bit 1: stroke font
constexpr std::size_t FIRST_CODE = 0x54;       // u8
constexpr std::size_t LAST_CODE = 0x55;        // u8
constexpr std::size_t H_RESOLUTION = 0x56;     // u16
constexpr std::size_t V_RESOLUTION = 0x58;     // u16
constexpr std::size_t V_SPAN = 0x60;           // u16
constexpr std::size_t H_SPAN = 0x62;           // u16
constexpr std::size_t CENTRE_X = 0x64;         // u16
constexpr std::size_t CENTRE_Y = 0x66;         // u16
constexpr std::size_t OFFSET_TABLE_START = 0x6E;  // u32
constexpr std::size_t WIDTH_TABLE_START = 0x72;   // u32
constexpr std::size_t DATA_START = 0x86;          // u32
}  // namespace hdr

struct GridPoint {
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    friend bool operator==(GridPoint, GridPoint) = default;
};
constexpr GridPoint PEN_UP{CONTROL_BYTE, PEN_UP_BYTE};
constexpr GridPoint BLOCK_MARK{CONTROL_BYTE, BLOCK_MARK_BYTE};
constexpr GridPoint END_MARK{CONTROL_BYTE, END_MARK_BYTE};
inline bool is_control(GridPoint p) { return p.x == CONTROL_BYTE; }

struct SymbolFont {
    std::array<std::uint8_t, FONT_BUFFER_SIZE> bytes{};
};

// Little-endian field access, bounded by the buffer (reads outside give 0,
// writes outside are dropped).
std::uint8_t get_u8(const SymbolFont& f, std::size_t pos);
std::uint16_t get_u16(const SymbolFont& f, std::size_t pos);
std::uint32_t get_u32(const SymbolFont& f, std::size_t pos);
void put_u8(SymbolFont& f, std::size_t pos, std::uint8_t v);
void put_u16(SymbolFont& f, std::size_t pos, std::uint16_t v);
void put_u32(SymbolFont& f, std::size_t pos, std::uint32_t v);

// Accessors.
int symbol_count(const SymbolFont& f);        // last_code - first_code + 1
std::size_t offset_table_start(const SymbolFont& f);
std::size_t width_table_start(const SymbolFont& f);
std::size_t data_start(const SymbolFont& f);
std::size_t used_size(const SymbolFont& f);
int h_resolution(const SymbolFont& f);
int v_resolution(const SymbolFont& f);
std::uint16_t offset_entry(const SymbolFont& f, int index);
void set_offset_entry(SymbolFont& f, int index, std::uint16_t value);
// Position in the buffer of symbol index's point list (data_start + offset entry).
std::size_t symbol_position(const SymbolFont& f, int index);
// Symbol index's stored list through its END_MARK, bounded by the point-list area
// (empty when its entry points outside the area or no END_MARK ends it there).
std::span<const std::uint8_t> symbol_list(const SymbolFont& f, int index);
// The words of a point list from pos to the end of the buffer (bounded view).
std::span<std::uint8_t> list_at(SymbolFont& f, std::size_t pos);
std::span<const std::uint8_t> list_at(const SymbolFont& f, std::size_t pos);
// Overlap-safe move of length bytes inside the buffer; a range reaching past the end
// is cut at the end.
void move_bytes(SymbolFont& f, std::size_t from, std::size_t to, std::size_t length);
// Text of the NUL-terminated name field (at most NAME_SIZE - 1 characters), and its
// setter, which upper-cases the text (the field names the file as the program spells
// its paths, whatever the host's spelling of it), cuts it to fit and sets name_length.
std::string font_name(const SymbolFont& f);
void set_font_name(SymbolFont& f, const std::string& name);

// Bytes through END_MARK, scanning at most the given span; returns 0 when the span
// holds no END_MARK.
std::size_t point_list_bytes(std::span<const std::uint8_t> points);

// Writes "METAFONT" at the signature field.
void write_signature(SymbolFont& f);
// Sets the header fields that follow from the resolution: both spans equal to it in
// memory, the reference point at the grid's centre.
void derive_grid_fields(SymbolFont& f);
// Sets h_resolution and v_resolution and the fields derived from them; the points stay.
void set_resolution(SymbolFont& f, int h, int v);
// Closes a gap of removed bytes that ends at end inside the point-list area: moves the
// area behind it down, lowers the offset entries above entry, lowers used_size.
void close_gap(SymbolFont& f, std::uint16_t entry, std::size_t end, std::size_t removed);

// The key of the message-file record that tells the user what an operation refused
// (no tag: nothing refused). The model only names it; its caller reports it.
struct MessageKey {
    const char* tag = nullptr;
    int line = 0;
    explicit operator bool() const { return tag != nullptr; }
};

struct FontState;

// Operations on the font they are given. Each returns 0 when done; a refusal is a
// named non-zero code, and the record that explains it is the caller's to report.
void new_font(SymbolFont& f);
constexpr int INSERT_DONE = 0;
constexpr int INSERT_REFUSED = 1;
int insert_symbol(SymbolFont& f, const std::uint8_t* points, std::size_t length, int index);
// Why insert_symbol refuses a list of length bytes: no room left, or last_code at 255.
MessageKey insert_refusal(const SymbolFont& f, std::size_t length);
// Removes the symbol and keeps its list in the paste buffer of state; when that buffer
// cannot be allocated the symbol still goes, the paste buffer is empty and
// DELETE_NOT_KEPT says so.
constexpr int DELETE_DONE = 0;
constexpr int DELETE_NOT_KEPT = 1;
int delete_symbol(SymbolFont& f, int index, FontState& state);
MessageKey delete_refusal(int result);
// Removes a symbol the user never had (the empty one a new-symbol edit started from)
// without touching the paste buffer, which keeps the user's last removed symbol.
void remove_placeholder_symbol(SymbolFont& f, int index);
// Coordinates are rounded half up and kept inside the new grid (and below 0xFF, so no
// point becomes a control word), whatever the list held before.
void rescale_symbol(SymbolFont& f, int index, int old_h, int old_v, int new_h, int new_v);
// Every symbol rescaled to the new grid, which then becomes the font's, with the header
// fields that follow from it.
void rescale_font(SymbolFont& f, int new_h, int new_v);

// Program-wide state of the font subsystem, in one context: the shell owns it and
// installs it.
struct FontState {
    std::unique_ptr<SymbolFont> current_storage;   // the buffer allocated at start-up
    std::unique_ptr<SymbolFont> second_storage;
    SymbolFont* current = nullptr;                 // the font operations act on
    SymbolFont* second = nullptr;                  // import source, load backup
    std::unique_ptr<std::uint8_t[]> paste;         // last removed point list, or null
    std::uint16_t paste_length = 0;
    bool font_modified = false;
    std::string current_font_path;
    // False while current_font_path names a file the font was not read from (one named
    // on the command line that could not be read): saving there asks first.
    bool current_path_is_own = true;
};
inline FontState& font_state() { return Installed<FontState>::get(); }

inline SymbolFont& current_font() { return *font_state().current; }

// Allocates both buffers (false when either fails) and frees them with the paste buffer.
bool allocate_font_buffers();
void free_font_buffers();

// Tag of the font model's reports.
constexpr const char* TAG_FONT_MODEL_INSERT = "a2521";
constexpr const char* TAG_FONT_MODEL_DELETE = "a2520";
