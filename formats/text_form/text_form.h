// The readable text form of a .FNT file: header fields by name, every other byte of
// the file that is not zero by its offset, and one block per symbol (index, code,
// width entry, offset entry, point words). It holds the whole file, so building a dump
// gives back the file byte for byte.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/symbol_font.h"

enum class FieldKind { Number, Hex, Text };

// A header field written by name.
struct HeaderField {
    const char* name;
    std::size_t offset;
    std::size_t width;   // bytes
    FieldKind kind;
};

constexpr HeaderField HEADER_FIELDS[] = {
    {"version", hdr::VERSION, 1, FieldKind::Hex},
    {"revision", hdr::REVISION, 1, FieldKind::Number},
    {"name_length", hdr::NAME_LENGTH, 1, FieldKind::Number},
    {"name", hdr::NAME, hdr::NAME_SIZE, FieldKind::Text},
    {"writer_id", hdr::WRITER_ID, hdr::WRITER_ID_SIZE, FieldKind::Text},
    {"signature", hdr::SIGNATURE, 8, FieldKind::Text},
    {"used_size", hdr::USED_SIZE, 4, FieldKind::Number},
    {"flags", hdr::FLAGS, 2, FieldKind::Hex},
    {"first_code", hdr::FIRST_CODE, 1, FieldKind::Number},
    {"last_code", hdr::LAST_CODE, 1, FieldKind::Number},
    {"h_resolution", hdr::H_RESOLUTION, 2, FieldKind::Number},
    {"v_resolution", hdr::V_RESOLUTION, 2, FieldKind::Number},
    {"v_span", hdr::V_SPAN, 2, FieldKind::Number},
    {"h_span", hdr::H_SPAN, 2, FieldKind::Number},
    {"centre_x", hdr::CENTRE_X, 2, FieldKind::Number},
    {"centre_y", hdr::CENTRE_Y, 2, FieldKind::Number},
    {"offset_table_start", hdr::OFFSET_TABLE_START, 4, FieldKind::Number},
    {"width_table_start", hdr::WIDTH_TABLE_START, 4, FieldKind::Number},
    {"data_start", hdr::DATA_START, 4, FieldKind::Number},
};

struct ByteRun {
    std::size_t offset = 0;
    std::vector<std::uint8_t> bytes;
    friend bool operator==(const ByteRun&, const ByteRun&) = default;
};

struct SymbolText {
    int index = 0;
    int code = 0;
    std::uint16_t width = 0;        // width table entry
    std::uint16_t at = 0;           // offset table entry
    std::vector<GridPoint> words;   // through the end mark
};

struct FontText {
    std::array<std::uint8_t, HEADER_SIZE> header{};   // the named fields; other bytes are loose
    std::vector<ByteRun> loose;                       // in offset order, each starting non-zero
    std::vector<SymbolText> symbols;                  // in index order
};

std::uint32_t field_value(std::span<const std::uint8_t> header, const HeaderField& f);
std::size_t header_u32(std::span<const std::uint8_t> header, std::size_t pos);
// The text of a Text field: printable characters as they are, others as \xNN; the
// trailing zeros left out.
std::string field_text(std::span<const std::uint8_t> header, const HeaderField& f);

// The text form of a file image the reader accepts in expand mode.
FontText text_of_image(std::span<const std::uint8_t> file);
std::string write_font_text(const FontText& text);
// Two lower-case hex digits.
std::string hex_pair(std::uint8_t v);
// How a point word is written: "x,y", "up", "block", "end" or "ctl:NN".
std::string word_text(GridPoint w);

struct TextError {
    int line = 0;
    int column = 0;
    std::string message;
};
bool read_font_text(std::string_view text, FontText& out, TextError& error);

// Sets the error and answers false, for code that stops at the first fault.
inline bool refuse(std::string& error, std::string text) {
    error = std::move(text);
    return false;
}
inline bool refuse(TextError& error, TextError fault) {
    error = std::move(fault);
    return false;
}

// The file the text describes; false with a message when its parts do not fit
// together (a byte given twice with different values, one past the file's end).
bool image_of_text(const FontText& text, std::vector<std::uint8_t>& out, std::string& error);
