// CAD shape fonts: the commands drawn as horizontal text draws them, what the reader
// refuses with the shape and byte at fault, the source text and the compiled file, and
// every Hershey font through .shx, .shp and .cxf and back onto its own grid unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <span>

#include "formats/cxf/cxf.h"
#include "formats/common/symbol_strokes.h"
#include "formats/hershey/hershey_font.h"
#include "formats/lff/lff_font.h"
#include "formats/lff/lff_glyphs.h"
#include "formats/shapefont/shape_drawing.h"
#include "formats/shapefont/shape_glyphs.h"
#include "tests/support/test_support.h"

namespace {

using Codes = std::vector<std::uint8_t>;

// A font of a header and the shapes given, numbered from 65.
ShapeFont font_of(std::vector<Codes> shapes) {
    // The header takes index 0 and number 0, so the first shape given sits at index 1 with number
    // 65 and the next with 66. The cases rely on this when a 7 names 66 or when they draw index 1.
    ShapeFont f;
    f.shapes.push_back({0, "T", {9, 3, 0, 0}});
    int number = 65;
    for (Codes& s : shapes) f.shapes.push_back({number++, "s", std::move(s)});
    return f;
}

// The default index passes over the header at 0 and draws the first shape given. A failed draw is
// only an EXPECT here, since ASSERT cannot be used in a function that returns a value; the caller
// then goes on with whatever was drawn.
ShapeDrawing drawn(const ShapeFont& f, std::size_t index = 1) {
    ShapeDrawing d;
    ShapeError error;
    EXPECT_TRUE(draw_shape(f, index, d, error)) << error.message;
    return d;
}

using Points = std::vector<std::pair<double, double>>;
// Keeps x and y alone, so that strokes compare with == against plain pairs.
Points points(const std::vector<StrokeVertex>& s) {
    Points out;
    for (const StrokeVertex& v : s) out.emplace_back(v.x, v.y);
    return out;
}

// Each case compares the strokes exactly, without tolerance, which works because every coordinate
// is a whole number or a half and so has an exact double.
TEST(ShapeCommands, DrawAsHorizontalTextDrawsThem) {
    struct Case {
        const char* what;
        Codes bytes;
        std::vector<Points> strokes;
        // Where the pen rests after the last command, checked apart from the strokes because moves
        // with the pen up change it without adding a point.
        std::pair<double, double> end;
    };
    // In a vector byte the low nibble is the direction, 0 east, 4 north, 8 west, 12 south: 0x24
    // goes 2 north. Odd directions step by halves: 0x21 adds (2,1) and 0x23 adds (1,2). Scales
    // compound: 4,3 makes a length of 1 into 3, and 3,6 then makes it 3/6 = 0.5. After 14 a
    // command is skipped with its arguments, so 14,8,5,5 draws nothing.
    const Case cases[] = {
        {"vectors: length in the high nibble, the sixteen directions", {0x10, 0x24, 0x28, 0x1C, 0}, {{{0, 0}, {1, 0}, {1, 2}, {-1, 2}, {-1, 1}}}, {-1, 1}},
        {"the odd directions are half a step off the axes", {0x21, 0x23, 0x2F, 0}, {{{0, 0}, {2, 1}, {3, 3}, {5, 2}}}, {5, 2}},
        {"pen up between strokes", {0x14, 2, 0x10, 1, 0x1C, 0}, {{{0, 0}, {0, 1}}, {{1, 1}, {1, 0}}}, {1, 0}},
        {"8 and 9 displacements, signed", {8, 3, 0xFE, 9, 1, 1, 0xFF, 0, 0, 0, 0}, {{{0, 0}, {3, -2}, {4, -1}, {3, -1}}}, {3, -1}},
        {"a displacement of nothing is a dot", {2, 8, 2, 2, 1, 8, 0, 0, 0}, {{{2, 2}, {2, 2}}}, {2, 2}},
        {"4 multiplies and 3 divides the vector length", {4, 3, 0x10, 3, 6, 0x14, 0}, {{{0, 0}, {3, 0}, {3, 0.5}}}, {3, 0.5}},
        {"5 and 6 push and pop the position, lifting the pen between", {5, 0x20, 6, 0x14, 0}, {{{0, 0}, {2, 0}}, {{0, 0}, {0, 1}}}, {0, 1}},
        {"14 passes over the next command for horizontal text", {14, 8, 5, 5, 14, 0x10, 0x14, 0}, {{{0, 0}, {0, 1}}}, {0, 1}},
        {"7 draws a subshape where the pen is", {0x10, 7, 66, 0x10, 0}, {{{0, 0}, {1, 0}, {1, 1}, {2, 1}}}, {2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The second shape, number 66, is one step up; only the subshape case calls it. There the
        // pen goes from (1,0) to (1,1) inside 66 and the caller carries on from that point within
        // the same stroke.
        const ShapeFont f = font_of({c.bytes, {0x14, 0}});
        const ShapeDrawing d = drawn(f);
        std::vector<Points> got;
        for (const auto& s : d.strokes) got.push_back(points(s));
        EXPECT_EQ(got, c.strokes);
        EXPECT_EQ(std::make_pair(d.end_x, d.end_y), c.end);
    }
}

// The arc commands 10 and 11 start where the pen is and give no centre, so the centre follows from
// the starting octant. With radius 2 from octant 0 the pen at (0,0) is east of the centre, which
// puts the centre at (-2,0); two octants counter-clockwise end at (-2,2).
TEST(ShapeCommands, ArcsEndWhereTheyShouldAndStayOnTheirCircle) {
    struct Case {
        const char* what;
        Codes bytes;
        // The centre is worked out by hand for the test; the drawing itself yields only points and
        // the pen's end.
        std::pair<double, double> centre, end;
        double radius;
    };
    // The sine and cosine of 45 degrees. A start in octant 1 with radius 4 puts the centre 4 * s45
    // to the left of the pen and as far below it.
    const double s45 = std::sqrt(0.5);
    const Case cases[] = {
        // From octant 0 (east of the centre) a quarter turn counter-clockwise.
        {"10: whole octants counter-clockwise", {10, 2, 0x02, 0}, {-2, 0}, {-2, 2}, 2},
        {"10: clockwise, the octant byte's top bit", {10, 2, 0x82, 0}, {-2, 0}, {-2, -2}, 2},
        {"10: 0 octants is the full circle", {10, 3, 0x40, 0}, {3, 0}, {0, 0}, 3},
        // From octant 1 plus no offset to the same octant plus 128/256 of it: 45 to 67.5 degrees.
        {"11: within octants, offsets in 1/256", {11, 0, 128, 0, 4, 0x11, 0}, {-4 * s45, -4 * s45},
         {-4 * s45 + 4 * std::cos(67.5 * std::numbers::pi / 180), -4 * s45 + 4 * std::sin(67.5 * std::numbers::pi / 180)}, 4},
        {"12: bulge 127 is a half circle to the left", {12, 4, 0, 127, 0}, {2, 0}, {4, 0}, 2},
        {"13: bulges until 0,0", {13, 4, 0, 0x81, 0, 0, 0}, {2, 0}, {4, 0}, 2},
    };
    // The two bulge cases share one circle: a chord of 4 with a bulge of 127 or -127 (0x81) is a
    // diameter, so the radius is 2 and the centre (2,0). The sign decides the side, which the
    // distances below do not tell apart.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ShapeDrawing d = drawn(font_of({c.bytes}));
        ASSERT_EQ(d.strokes.size(), 1u);
        EXPECT_NEAR(d.end_x, c.end.first, 1e-9);
        EXPECT_NEAR(d.end_y, c.end.second, 1e-9);
        const auto& s = d.strokes.front();
        // At least three chords, so that an arc drawn as a single straight line cannot pass.
        ASSERT_GE(s.size(), 4u);
        for (std::size_t i = 0; i < s.size(); ++i) {
            // Every vertex lies on the circle itself, not merely near it; only the chords between
            // vertices may fall inside.
            EXPECT_NEAR(std::hypot(s[i].x - c.centre.first, s[i].y - c.centre.second), c.radius, 1e-9) << i;
            if (i == 0) continue;
            // Each chord's middle lies within the tolerance of the circle.
            const double mx = (s[i].x + s[i - 1].x) / 2, my = (s[i].y + s[i - 1].y) / 2;
            // A chord between two points of a circle strays farthest at its middle, so this one
            // point bounds the whole chord. The 1e-12 allows for rounding.
            EXPECT_LE(c.radius - std::hypot(mx - c.centre.first, my - c.centre.second), SHAPE_ARC_TOLERANCE + 1e-12);
        }
    }
}

TEST(ShapeCommands, WhatCannotBeDrawnIsRefusedWithTheShapeAndTheByte) {
    struct Case {
        const char* what;
        std::vector<Codes> shapes;
        int number;
        // Counted from the first byte of the shape at fault. It points at the argument where one
        // value is wrong (a radius of 0 after 10 is byte 1), and at the command where the command
        // as a whole fails, as with a bulge of -128 or a 9 list without its 0,0.
        std::size_t offset;
        const char* says;
    };
    // Twelve shapes, 65 to 76, each calling the next. Shape 73 is the eighth call down from 65, so
    // its own call of 74 is one too deep and is blamed at byte 1 of 73. The missing 77 that the
    // last shape names is never reached.
    std::vector<Codes> deep;
    for (int i = 0; i < 12; ++i) deep.push_back({7, static_cast<std::uint8_t>(66 + i), 0});
    const Case cases[] = {
        {"byte 15", {{0x10, 15, 0}}, 65, 1, "no command"},
        {"a radius of 0", {{10, 0, 0x02, 0}}, 65, 1, "radius 0"},
        {"a fractional radius of 0", {{0x10, 11, 0, 0, 0, 0, 0x02, 0}}, 65, 4, "radius 0"},
        {"an octant count past 7", {{10, 2, 0x08, 0}}, 65, 2, "0 to 7 octants"},
        {"a scale of 0", {{4, 0, 0}}, 65, 1, "scale of 0"},
        {"a bulge of -128", {{12, 3, 3, 0x80, 0}}, 65, 0, "-127 to 127"},
        {"a pop of the empty stack", {{0x10, 6, 0}}, 65, 1, "empty stack"},
        {"a fifth push", {{5, 5, 5, 5, 5, 0}}, 65, 4, "stack"},
        {"a subshape the font lacks", {{7, 99, 0}}, 65, 1, "not in the font"},
        {"a subshape that leads back", {{7, 66, 0}, {7, 65, 0}}, 66, 1, "leads back"},
        {"subshapes too deep", deep, 73, 1, "deeper than 8"},
        {"bytes after the end", {{0x10, 0, 0x10, 0}}, 65, 1, "before its byte count"},
        {"no end", {{0x10, 0x10}}, 65, 2, "no 0 at its end"},
        {"a 9 list without its 0,0", {{9, 1, 1, 2, 0}}, 65, 0, "no 0,0"},
        {"arguments past the end", {{8, 1}}, 65, 0, "lacks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShapeFont f = font_of(c.shapes);
        // Spacing the shapes 1000 apart shows which shape an offset was counted from: the call of
        // 65 made by shape 66 must be reported at 66001, not at 65001.
        for (Shape& s : f.shapes) s.at = 1000 * static_cast<std::size_t>(s.number);   // as a .shx places them
        ShapeDrawing d;
        ShapeError error;
        // Drawing starts at shape 65 in every case, yet the error names the shape being read when
        // it failed, which for nested calls is a deeper one.
        ASSERT_FALSE(draw_shape(f, 1, d, error));
        EXPECT_EQ(error.number, c.number);
        EXPECT_EQ(error.offset, 1000 * static_cast<std::size_t>(c.number) + c.offset);
        EXPECT_NE(error.message.find(c.says), std::string::npos) << error.message;
    }
}

TEST(ShapeCommands, CommandsWithoutEndAreBounded) {
    // Each shape draws the next twice: 2^9 draws of the last, many points each.
    std::vector<Codes> doubling;
    // Shapes 65 to 72 hold the calls and 73 the vectors, a depth of eight, which the nesting limit
    // still lets through. What stops the drawing must therefore be the limit on points.
    for (int i = 0; i < 8; ++i)
        doubling.push_back({7, static_cast<std::uint8_t>(66 + i), 7, static_cast<std::uint8_t>(66 + i), 0});
    // A thousand vectors, each adding a point, so that a few dozen draws of this shape already
    // pass 20000.
    Codes many(1000, 0x11);
    many.push_back(0);
    doubling.push_back(many);
    ShapeDrawing d;
    ShapeError error;
    ASSERT_FALSE(draw_shape(font_of(doubling), 1, d, error));
    EXPECT_NE(error.message.find("more than 20000 points"), std::string::npos) << error.message;
}

// Built from the iterators so that zero bytes are kept; the readers take a string while write_shx
// gives bytes.
std::string text_of(const std::vector<std::uint8_t>& b) { return {b.begin(), b.end()}; }

TEST(ShapeFiles, TheCompiledFileIsLaidOutAsTheFormatSays) {
    const ShapeFont f = font_of({{0x14, 0}, {2, 8, 3, 0xFD, 0}});
    const std::vector<std::uint8_t> shx = write_shx(f);
    // The lengths are passed to std::string because a bare literal would end at its first zero
    // byte. Numbers are two bytes, low first. A length in the index counts the name and its zero
    // too: shape 66 has 5 bytes of commands and 2 of name, so 7.
    const std::string expected = std::string("AutoCAD-86 shapes 1.0\r\n\x1a", 24) +
                                 std::string("\0\0\x42\0\x03\0", 6) +                             // first 0, last 66, 3 shapes
                                 std::string("\0\0\x06\0\x41\0\x04\0\x42\0\x07\0", 12) +          // (number, bytes)
                                 std::string("T\0\x09\x03\0\0s\0\x14\0s\0\x02\x08\x03\xfd\0", 17) + "EOF";
    EXPECT_EQ(text_of(shx), expected);
    ShapeFont back;
    ShapeError error;
    ASSERT_TRUE(read_shx(text_of(shx), back, error)) << error.message;
    ASSERT_EQ(back.shapes.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(back.shapes[i].bytes, f.shapes[i].bytes);
        EXPECT_EQ(back.shapes[i].name, f.shapes[i].name);
    }
    // Signature, counts, index, the header's definition, shape 65's definition, then the name "s"
    // and its zero: 54. The position is that of the first command byte, not of the name, so byte
    // offsets in a drawing error can be added to it directly.
    EXPECT_EQ(back.shapes[2].at, 24u + 6 + 12 + 6 + 4 + 2);   // where its bytes start, for the messages
}

// A compiled file that lies, refused at the byte at fault.
struct LyingFile {
    const char* what;
    std::string file;
    // Counted from the start of the file, unlike the offsets within a shape in the drawing cases
    // above.
    std::size_t offset;
    const char* says;
};

// Returns nothing because ASSERT_FALSE needs a void function. It leaves at the first file that is
// wrongly accepted, as there is then no error to compare.
void expect_refused_at(std::span<const LyingFile> cases) {
    for (const LyingFile& c : cases) {
        SCOPED_TRACE(c.what);
        ShapeFont f;
        ShapeError error;
        ASSERT_FALSE(read_shx(c.file, f, error));
        EXPECT_EQ(error.offset, c.offset) << error.message;
        EXPECT_NE(error.message.find(c.says), std::string::npos) << error.message;
    }
}

TEST(ShapeFiles, ACompiledFileThatLiesIsRefusedAtTheByte) {
    // The fields the cases overwrite: first code at 24, last at 26, count at 28, then index
    // entries of four bytes at 30, 34 and 38. The definitions start at 42, shape 65's at 48, and
    // EOF takes the last three bytes. A change to the shapes here moves these offsets.
    const std::string good = text_of(write_shx(font_of({{0x14, 0}, {0x10, 0}})));
    // Overwrites bytes without changing the file's length, so that every later offset stays put
    // and only the one field lies.
    auto with = [&](std::size_t at, std::string bytes) { return std::string(good).replace(at, bytes.size(), bytes); };
    const LyingFile cases[] = {
        {"cut inside the header", good.substr(0, 27), 24, "inside its header"},
        {"an index past the file", with(28, std::string("\x40\x00", 2)), 30, "index"},
        {"a length past the file", with(36, std::string("\xff\x00", 2)), 48, "past the file's end"},
        {"numbers out of order", with(34, std::string("\x42\x00", 2)), 38, "follows"},
        {"first and last that differ from the index", with(26, std::string("\x43\x00", 2)), 24, "first and last"},
        {"something after the definitions", good + "x", good.size() - 3, "EOF"},
        {"no EOF", good.substr(0, good.size() - 3), good.size() - 3, "EOF"},
        {"a name without its end", with(48, "ssss"), 48, "no bytes after its name"},
        {"a big font", "AutoCAD-86 bigfont 1.0\r\n\x1a", 0, "big fonts"},
        {"no signature", "AutoCAD-86 shapes 2.0\r\n\x1a", 0, "signature"},
    };
    expect_refused_at(cases);
}

// A Unicode font of a header and shapes numbered by characters; U+4E00 draws U+4E01
// through a 7 whose number is two bytes, high first.
ShapeFont unifont_of() {
    ShapeFont f;
    // Besides the signature, this makes the number after a 7 two bytes long; without it the 0x4E
    // alone would be read as the subshape's number.
    f.unifont = true;
    f.shapes = {{0, "U", {9, 3, 0, 0, 0, 0}}, {0x41, "a", {0x14, 0}}, {0x4E00, "b", {7, 0x4E, 0x01, 0x10, 0}},
                {0x4E01, "c", {0x24, 0}}};
    return f;
}

TEST(ShapeFiles, TheUnicodeFileIsLaidOutAsTheFormatSays) {
    // There is no index here: each record carries its own number and length, low byte first, so
    // U+4E00 is stored as 00 4E. Inside a definition the number after 7 is high byte first, 4E 01.
    // The record of U+4E00 has a length of 7, its 5 bytes of commands and 2 of name.
    const ShapeFont f = unifont_of();
    const std::string expected = std::string("AutoCAD-86 unifont 1.0\r\n\x1a", 25) +
                                 std::string("\x04\0\0\0\x08\0", 6) +           // 4 records with the header's; its 8 bytes
                                 std::string("U\0\x09\x03\0\0\0\0", 8) +       // the header
                                 std::string("\x41\0\x04\0a\0\x14\0", 8) +       // number, length, name, bytes
                                 std::string("\0\x4e\x07\0b\0\x07\x4e\x01\x10\0", 11) +
                                 std::string("\x01\x4e\x04\0c\0\x24\0", 8);     // and nothing after it
    const std::string shx = text_of(write_shx(f));
    EXPECT_EQ(shx, expected);
    ShapeFont from_shx, from_shp;
    ShapeError error;
    ASSERT_TRUE(read_shx(shx, from_shx, error)) << error.message;
    TextError text_error;
    const std::string shp = write_shp(f);
    // The header is written under the word UNIFONT instead of the number 0, and it has six bytes
    // where a plain font's has four.
    EXPECT_EQ(shp.substr(0, shp.find("*041")), "*UNIFONT,6,U\n9,3,0,0,0,0\n");
    // The subshape's number is written as a pair, 0x4E being 78, yet it counts as two bytes in the
    // 5 of the heading.
    EXPECT_NE(shp.find("*04E00,5,b\n7,(78,1),010,0\n"), std::string::npos) << shp;
    ASSERT_TRUE(read_shp(shp, from_shp, text_error)) << text_error.message;
    for (const ShapeFont* read : {&from_shx, &from_shp}) {
        EXPECT_TRUE(read->unifont);
        ASSERT_EQ(read->shapes.size(), f.shapes.size());
        for (std::size_t i = 0; i < f.shapes.size(); ++i) {
            EXPECT_EQ(read->shapes[i].number, f.shapes[i].number);
            EXPECT_EQ(read->shapes[i].bytes, f.shapes[i].bytes);
        }
        // Index 2 is U+4E00. Its subshape draws 2 up and its own vector then 1 to the right, so a
        // wrong byte order in the subshape's number would show here as a failed draw.
        ShapeDrawing d;
        ASSERT_TRUE(draw_shape(*read, 2, d, error)) << error.message;
        ASSERT_EQ(d.strokes.size(), 1u);
        EXPECT_EQ(points(d.strokes.front()), (Points{{0, 0}, {0, 2}, {1, 2}}));
    }
    // Signature, counts, the header's 8 bytes, the 8 of the record of U+0041, then number, length
    // and name of this record: 53.
    EXPECT_EQ(from_shx.shapes[2].at, 25u + 6 + 8 + 8 + 6);   // where its bytes start, for the messages
}

TEST(ShapeFiles, AUnicodeFileThatLiesIsRefusedAtTheByte) {
    // The count of records is at 25, the header's length at 29 and the header at 31. In a record
    // the length is 2 bytes after its start and the name 4 bytes after, so a bad length at 41 is
    // reported at 43. The doubled number is reported where that record's command bytes start, 58 +
    // 4 + 2 = 64.
    const std::string good = text_of(write_shx(unifont_of()));
    auto with = [&](std::size_t at, std::string bytes) { return std::string(good).replace(at, bytes.size(), bytes); };
    // The record of U+0041 starts at 39, U+4E00's at 47, U+4E01's at 58.
    const LyingFile cases[] = {
        {"cut inside the header", good.substr(0, 30), 25, "inside its header"},
        {"more records than the file holds", with(25, std::string("\xff\xff\0\0", 4)), 25, "records cannot be"},
        {"no record at all", with(25, std::string("\0\0\0\0", 4)), 25, "records cannot be"},
        {"a header past the file", with(29, std::string("\xff\0", 2)), 31, "past the file's end"},
        {"a header without its name's end", with(31, "UUUUUUUU"), 31, "no bytes after its name"},
        {"a record past the file", with(41, std::string("\x40\0", 2)), 43, "past the file's end"},
        {"a record shorter than its name", with(41, std::string("\x02\0", 2)), 43, "no bytes after its name"},
        {"cut inside a record's number", good.substr(0, 49), 47, "inside a record's number"},
        {"a number given twice", with(58, std::string("\x41\0", 2)), 64, "shape 65 is given twice"},
        {"something after the last record", good + "EOF", good.size(), "bytes after the last"},
    };
    expect_refused_at(cases);
    // Records out of order are taken by their numbers.
    const std::string swapped = good.substr(0, 39) + good.substr(47, 11) + good.substr(39, 8) + good.substr(58);
    ShapeFont f;
    ShapeError error;
    ASSERT_TRUE(read_shx(swapped, f, error)) << error.message;
    // The file holds U+4E00 first, yet the shapes come out in ascending order with the header
    // still at index 0. The older kind of file refuses the same disorder, as its test above shows.
    EXPECT_EQ(f.shapes[1].number, 0x41);
    EXPECT_EQ(f.shapes[2].number, 0x4E00);
}

TEST(ShapeFiles, TheSourceTextReadsAsTheCompilerReadsIt) {
    const char* text =
        "; a comment\n"
        "*0,4,Test font\n"
        "9,3,0,0\n"
        "*65,9,uca   ; trailing comment\n"
        "2,8,(-3,012),1,\n"   // continued on the next line; 012 is hex
        "  10,(2,-043),0\n"
        "*042,2,ucb\n"        // a hex shape number
        "024,0\n"
        "*043,4,ucc\n"
        "10,(3,-00),0\n";    // a clockwise circle from octant 0: its sign alone sets the top bit
    ShapeFont f;
    TextError error;
    ASSERT_TRUE(read_shp(text, f, error)) << error.line << ": " << error.message;
    ASSERT_EQ(f.shapes.size(), 4u);
    // The name ends before the blanks and the comment that follow it.
    EXPECT_EQ(f.shapes[1].name, "uca");
    // The octant byte's sign is its top bit; other negatives are two's complement.
    EXPECT_EQ(f.shapes[1].bytes, (Codes{2, 8, 0xFD, 0x12, 1, 10, 2, 0xC3, 0}));
    // A leading zero marks hex in a shape number as it does in a byte: 042 is 66, not 42.
    EXPECT_EQ(f.shapes[2].number, 0x42);
    // Lines are counted as they stand in the text, with the comment line and the continued line
    // included.
    EXPECT_EQ(f.shapes[2].line, 7);
    // Since -0 equals 0 as an integer, the sign has to be noticed apart from the value, or the
    // circle would turn the other way.
    EXPECT_EQ(f.shapes[3].bytes, (Codes{10, 3, 0x80, 0}));
    // Written and read again, the same bytes.
    ShapeFont back;
    // The text need not match, since comments, line breaks and the choice of decimal or hex are
    // not kept; only the bytes are compared.
    ASSERT_TRUE(read_shp(write_shp(f), back, error)) << error.message;
    for (std::size_t i = 0; i < f.shapes.size(); ++i) EXPECT_EQ(back.shapes[i].bytes, f.shapes[i].bytes) << i;

    struct Bad {
        const char* text;
        // Both count from 1. A wrong byte count is blamed on the count in the heading, column 5 of
        // "*65,3,a", and not on the bytes; a number given twice is blamed on its second use.
        int line, column;
        const char* says;
    };
    const Bad bad[] = {
        {"*65,3,a\n2,0\n", 1, 5, "says 3 bytes but has 2"},
        {"*65,2,a\n2,300\n", 2, 3, "no byte"},
        {"*65,2,a\n2,x\n", 2, 3, "no byte"},
        {"*65,a\n", 1, 1, "number,bytes,name"},
        {"*65,1,a\n0\n*65,1,b\n0\n", 3, 2, "given twice"},
        {"2,0\n", 1, 1, "before the first shape"},
        {"*65,1,a\n0\n*UNIFONT,1,x\n0\n", 3, 1, "comes before every shape"},
        {"; nothing\n", 1, 1, "no shape"},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.text);
        ASSERT_FALSE(read_shp(b.text, f, error));
        EXPECT_EQ(error.line, b.line);
        EXPECT_EQ(error.column, b.column);
        EXPECT_NE(error.message.find(b.says), std::string::npos) << error.message;
    }
}

TEST(ShapeFiles, TheHeadersNameKeepsTheGridBaselineAndCodePage) {
    struct Case {
        const char* name;
        bool kept;
        // Empty when the name says no code page, which is kept apart from a name that says cp437.
        std::optional<Encoding> encoding;
    };
    // The note has to parse as a whole: an unknown code page, a missing keyword or a missing
    // bracket loses the grid and the baseline too. The baseline is a row counted from the top, so
    // 40 cannot lie on a grid 32 high.
    const Case cases[] = {
        {"F (Korva grid 22x32 baseline 16)", true, std::nullopt},
        {"F (Korva grid 22x32 baseline 16 encoding latin1)", true, Encoding::latin1},
        {"F (Korva grid 22x32 baseline 16 encoding cp437)", true, Encoding::cp437},
        {"F (Korva grid 22x32 baseline 16 encoding ebcdic)", false, std::nullopt},
        {"F (Korva grid 22x32 baseline 16 latin1)", false, std::nullopt},
        {"F (Korva grid 22x32 baseline 40)", false, std::nullopt},   // below the grid's top
        {"F (Korva grid 22x32 baseline 16", false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShapeFont f;
        f.shapes.push_back({0, c.name, {9, 3, 0, 0}});
        const std::optional<ShapeHeader> kept = korva_shape_header(f);
        ASSERT_EQ(kept.has_value(), c.kept);
        if (!kept) continue;
        EXPECT_EQ(kept->grid, (Grid{22, 32}));
        EXPECT_EQ(kept->baseline, 16);
        EXPECT_EQ(kept->encoding, c.encoding);
    }
    // Written: the page is named where it is not cp437.
    EXPECT_EQ(header_shape("F", {{22, 32}, 16, Encoding::latin1}, 21, 4, false).name,
              "F (Korva grid 22x32 baseline 16 encoding latin1)");
    // Leaving cp437 out means that a name written for it reads back with no encoding at all, as
    // the first case above shows.
    EXPECT_EQ(header_shape("F", {{22, 32}, 16, Encoding::cp437}, 21, 4, false).name, "F (Korva grid 22x32 baseline 16)");
}

std::vector<std::filesystem::path> hershey_fonts() {
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory("/usr/share/hershey-fonts"))
        for (const auto& e : std::filesystem::directory_iterator("/usr/share/hershey-fonts"))
            if (e.path().extension() == ".jhf") files.push_back(e.path());
    // Directory order is unspecified, so the sort keeps the order of the fonts the same from run
    // to run. Without the directory the list is empty, which the caller's count turns into a
    // failure.
    std::sort(files.begin(), files.end());
    return files;
}

// The symbols of back match those of f with a character in cp437, point for point,
// on the same grid; only empty symbols at the ends may be missing.
void expect_same_symbols(const SymbolFont& f, const SymbolFont& back) {
    EXPECT_EQ(h_resolution(back), h_resolution(f));
    EXPECT_EQ(v_resolution(back), v_resolution(f));
    // The two fonts may start at different codes once empty symbols at the ends are gone, so
    // symbols are matched by code and not by index. If f starts at 32 and back at 33, symbol 1 of
    // f is code 33 and is compared with symbol 0 of back.
    const int first = get_u8(f, hdr::FIRST_CODE), back_first = get_u8(back, hdr::FIRST_CODE);
    int compared = 0;
    for (int i = 0; i < symbol_count(f); ++i) {
        if (unicode_of_code(DEFAULT_ENCODING, first + i) == 0) continue;
        const int j = first + i - back_first;
        if (j < 0 || j >= symbol_count(back)) {   // an empty glyph past the last drawn one, which CXF leaves out
            EXPECT_FALSE(ink_box(symbol_strokes(f, i))) << "code " << first + i;
            continue;
        }
        EXPECT_EQ(symbol_strokes(back, j), symbol_strokes(f, i)) << "code " << first + i;
        ++compared;
    }
    // Guards against a pass in which nearly every symbol was skipped and nothing compared.
    EXPECT_GT(compared, 20);
}

// The font comes back through out because the ASSERT inside needs a void function. Out is set
// before anything can fail, but after a failure its font may be incomplete, so callers wrap the
// call in ASSERT_NO_FATAL_FAILURE before they use it.
void import(const StrokeSource& source, const ImportOptions& options, std::unique_ptr<SymbolFont>& out) {
    out = std::make_unique<SymbolFont>();
    ImportReport report;
    std::string error;
    ASSERT_TRUE(font_of_strokes(source, options, *out, report, error)) << error;
    EXPECT_TRUE(report.exact);
}

TEST(ShapeFontRoundTrips, EveryHersheyFontComesBackThroughShxShpAndCxf) {
    const auto files = hershey_fonts();
    ASSERT_GE(files.size(), 30u) << "install hershey-fonts-data (scripts/deps.sh test)";
    for (const auto& path : files) {
        SCOPED_TRACE(path.filename().string());
        const auto bytes = ts::read_bytes(path);
        std::vector<HersheyGlyph> glyphs;
        TextError text_error;
        ASSERT_TRUE(read_hershey(std::string(bytes.begin(), bytes.end()), glyphs, text_error));
        auto font = std::make_unique<SymbolFont>();
        HersheyReport hershey_report;
        std::string error;
        ASSERT_TRUE(font_of_glyphs(glyphs, std::nullopt, *font, hershey_report, error)) << error;

        // The font made from the Hershey glyphs is the reference. It is turned into shapes once,
        // and both file kinds are written from that same ShapeFont, so a difference in only one of
        // them points at its own writer or reader.
        ShapeFont shapes;
        std::vector<std::string> notes;
        ASSERT_TRUE(shape_font_of(*font, "F", std::nullopt, DEFAULT_ENCODING, shapes, notes, error)) << error;
        ShapeFont from_shx, from_shp;
        ShapeError shape_error;
        ASSERT_TRUE(read_shx(text_of(write_shx(shapes)), from_shx, shape_error)) << shape_error.message;
        TextError shp_error;
        ASSERT_TRUE(read_shp(write_shp(shapes), from_shp, shp_error)) << shp_error.message;
        for (const ShapeFont* read : {&from_shx, &from_shp}) {
            StrokeSource source;
            ASSERT_TRUE(stroke_source_of(*read, DEFAULT_ENCODING, source, notes, shape_error)) << shape_error.message;
            ImportOptions options;
            // Has to come between reading the strokes and importing them: the options start out as
            // defaults, and this step sets them up from the font just read.
            ASSERT_TRUE(place_on_shape_grid(*read, source, options));
            std::unique_ptr<SymbolFont> back;
            ASSERT_NO_FATAL_FAILURE(import(source, options, back));
            expect_same_symbols(*font, *back);
        }

        // The CXF leg goes through the LffFont structure, which write_cxf and read_cxf share with
        // the LFF code.
        const LffFont lff = lff_of_font(*font, "F", DEFAULT_ENCODING, std::nullopt, notes);
        LffFont cxf;
        LffNotes lff_notes;
        ASSERT_TRUE(read_cxf(write_cxf(lff), cxf, lff_notes, text_error)) << text_error.message;
        // Nothing may be noted, so the reader understood every line that the writer produced.
        EXPECT_TRUE(lff_notes.kept.empty());
        StrokeSource source;
        std::vector<std::string> drawn;
        ASSERT_TRUE(stroke_source_of(cxf, source, drawn, error)) << error;
        ImportOptions options;
        // In CXF the grid travels in a header line of its own, looked up by key, where the shape
        // fonts keep it in the header shape's name.
        const auto line = korva_line_of(lff_header_value(cxf, KORVA_LINE_KEY));
        ASSERT_TRUE(line);
        ASSERT_TRUE(place_on_korva_grid(*line, source, options));
        std::unique_ptr<SymbolFont> back;
        ASSERT_NO_FATAL_FAILURE(import(source, options, back));
        expect_same_symbols(*font, *back);
    }
}

TEST(CxfFonts, GlyphsReadAsLibreCadReadsThem) {
    const char* text =
        "# Format:            QCad 2 Font\n"
        "# LetterSpacing:     2\n"
        "\n"
        "[A] 3\n"
        "L 0,0,3,9\n"
        "L 3,9,6,0\n"           // continues the first
        "L 1,3,5,3\n"
        "\n"
        "[#00e4]\n"
        "A 3,3,3,0,180\n"       // a half circle over the top
        "AR 3,3,3,0,180\n"      // and the other way round, under
        "L 1,2\n"               // too few numbers
        "\n"
        "L 9,9,9,9\n"           // outside any glyph: passed over
        "[B]\n"
        "\n";
    LffFont f;
    LffNotes notes;
    TextError error;
    ASSERT_TRUE(read_cxf(text, f, notes, error)) << error.message;
    ASSERT_EQ(f.glyphs.size(), 2u);   // the empty B is dropped, as LibreCAD drops it
    EXPECT_EQ(f.glyphs[0].code, U'A');
    // The second line starts at 3,9 where the first one ended, so they join into one polyline of
    // three points; the crossbar touches neither end and stays apart.
    ASSERT_EQ(f.glyphs[0].polylines.size(), 2u);
    EXPECT_EQ(f.glyphs[0].polylines[0].size(), 3u);
    EXPECT_EQ(f.glyphs[1].code, U'\u00e4');
    ASSERT_EQ(f.glyphs[1].polylines.size(), 2u);
    // A bulge is the tangent of a quarter of the arc's angle, so a half turn gives tan(45 degrees)
    // = 1. It is kept on the vertex the arc ends at, hence back().
    EXPECT_NEAR(f.glyphs[1].polylines[0].back().bulge, 1, 1e-12);    // counter-clockwise half turn
    EXPECT_NEAR(f.glyphs[1].polylines[1].back().bulge, -1, 1e-12);   // clockwise
    // The arc ends at 180 degrees: centre 3 less radius 3 is 0.
    EXPECT_NEAR(f.glyphs[1].polylines[1].back().x, 0, 1e-12);
    ASSERT_EQ(notes.kept.size(), 1u);
    // The line with too few numbers is noted and reading goes on. The line outside any glyph
    // leaves no note, which is why there is just one.
    EXPECT_EQ(notes.kept[0].line, 12);
    // The 3 is the fallback for a missing entry, chosen to differ from the 2 in the text so that a
    // failed lookup shows.
    EXPECT_EQ(lff_header_number(f, "LetterSpacing", 3), 2);

    // A coordinate of 2000 refuses the whole file, whereas a line with too few numbers is merely
    // noted.
    EXPECT_FALSE(read_cxf("[A]\nL 0,0,2000,0\n", f, notes, error));
    EXPECT_EQ(error.line, 2);
    // A header without a single glyph is refused as well.
    EXPECT_FALSE(read_cxf("# Name: x\n", f, notes, error));
    EXPECT_FALSE(read_cxf("\xff\xfe[\0A\0]\0", f, notes, error));
}

}  // namespace
