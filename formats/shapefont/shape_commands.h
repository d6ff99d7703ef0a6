// The commands of a shape definition one at a time: where each starts, how many bytes
// it takes with its arguments, and which of those arguments are signed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

struct ShapeCommand {
    std::uint8_t code = 0;   // the first byte: a command 0-15 or a vector 0xLD
    std::size_t at = 0;      // its offset in the definition
    std::size_t size = 1;    // bytes with its arguments
};

// The command at pos, in a Unicode font's definition where unifont (7 takes two bytes);
// false with what is wrong when its arguments run past the end of the definition (9
// and 13 without their 0,0).
bool command_at(std::span<const std::uint8_t> bytes, std::size_t pos, bool unifont, ShapeCommand& out,
                std::string& error);

// How the argument i of a command is written and read: a signed byte (8, 9, 12, 13),
// an octant byte, a sign and hex digits (the last of 10 and 11), or an unsigned byte.
enum class ArgumentKind { unsigned_byte, signed_byte, octant_byte };
ArgumentKind argument_kind(std::uint8_t code, std::size_t i, std::size_t args);

inline int signed_byte(std::uint8_t b) { return b < 128 ? b : b - 256; }
