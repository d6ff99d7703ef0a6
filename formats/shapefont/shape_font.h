// AutoCAD shape fonts: the source text (.shp) and the compiled file (.shx), in the plain
// "AutoCAD-86 shapes 1.0" form of one page of at most 255 characters or the Unicode
// form "AutoCAD-86 unifont 1.0", whose shape numbers are the characters (U+0001 to
// U+FFFF). Shape 0 is the font's header: its name is the font's name and its bytes are
// above (the capital height), below (the descent), modes (0: horizontal only) and 0;
// a Unicode font's has the encoding (0: Unicode) and the embedding (0: allowed) before
// the 0. Every other shape is the character of its number, a definition of command
// bytes ending in 0:
//   0xLD (L >= 1)  a vector: length L (1-15) in direction D, sixteen directions
//                  counter-clockwise from east, the odd ones half a step off the axes
//   0 end, 1 pen down, 2 pen up (each shape starts with the pen down)
//   3 n / 4 n      divide / multiply the vector length by n (1-255)
//   5 / 6          push / pop the position (at most 4 deep)
//   7 n            draw shape n here (in a Unicode font n is two bytes, high first,
//                  as the source text writes them)
//   8 dx,dy        a displacement (signed bytes); 9 dx,dy,... 0,0 several
//   10 r,oct       an arc of whole octants: radius r, oct = sign (clockwise) |
//                  start octant << 4 | octants (0: a full circle)
//   11 so,eo,rh,rl,oct  an arc ending within octants: start and end offsets in
//                  1/256 of an octant, a 16-bit radius
//   12 dx,dy,b     an arc to dx,dy with bulge b (-127..127, 127 a half circle);
//                  13 dx,dy,b,... 0,0 several
//   14             the next command is for vertical text only
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/text_form/text_form.h"

struct Shape {
    int number = 0;
    std::string name;
    std::vector<std::uint8_t> bytes;   // the definition, ending in its 0
    int line = 0;            // of its "*" line in a .shp; 0 otherwise
    std::size_t at = 0;      // offset of its first definition byte in a .shx
};

struct ShapeFont {
    std::vector<Shape> shapes;   // by number, shape 0 (the header) first when there is one
    bool unifont = false;        // the Unicode form; its .shp header line is *UNIFONT
};

constexpr const char* SHX_SIGNATURE = "AutoCAD-86 shapes 1.0\r\n\x1a";
constexpr std::size_t SHX_SIGNATURE_SIZE = 24;
constexpr const char* SHX_UNIFONT_SIGNATURE = "AutoCAD-86 unifont 1.0\r\n\x1a";
constexpr std::size_t SHX_UNIFONT_SIGNATURE_SIZE = 25;
// A Unicode font's header bytes: above, below, modes, encoding, embedding, 0.
constexpr std::size_t UNIFONT_HEADER_BYTES = 6;
// What AutoCAD compiles in one definition.
constexpr std::size_t SHAPE_MAX_BYTES = 2000;
constexpr int SHAPE_MAX_NUMBER = 65535;
constexpr std::size_t SHAPE_STACK_DEPTH = 4;

// A fault of a compiled file or a definition: the shape's number (-1 for the file's
// own header and index) and the offset of the byte, in the file for a .shx and in the
// definition for a .shp (whose line is then given too).
struct ShapeError {
    int number = -1;
    std::size_t offset = 0;
    int line = 0;
    std::string message;
};

std::string write_shp(const ShapeFont& font);
std::vector<std::uint8_t> write_shx(const ShapeFont& font);

// false with the line and column of the fault: a "*" line without number, byte count
// and name, a byte that is no number from -128 to 255, a count that differs from the
// bytes given, a shape given twice, a *UNIFONT line after a shape, no shape at all.
bool read_shp(std::string_view text, ShapeFont& out, TextError& error);
// The compiled file: the signature, then the first and last shape numbers and the
// count (16 bits each, little-endian), an index of (number, bytes) pairs in number
// order, the definitions in the same order (each its name, a 0 byte, then its bytes),
// and "EOF". The Unicode form: its signature, the count of records with the header's
// (32 bits), the header's length (16 bits) and the header (its name, a 0 byte, its six
// bytes), then each character's record: its number and length (16 bits each), its
// name, a 0 byte and its bytes; nothing after the last.
// false with the fault: neither form (big fonts are named), an index, header or
// definition past the file's end, numbers out of order (given twice in a Unicode
// font, whose records may come in any order), a definition without its name's end,
// anything but "EOF" after the last definition (anything at all in a Unicode font).
bool read_shx(std::string_view bytes, ShapeFont& out, ShapeError& error);
