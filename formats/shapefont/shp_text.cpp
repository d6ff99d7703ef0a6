// The .shp text: "*number,bytes,name" lines, each followed by its bytes as numbers
// separated by commas (a leading 0 makes a number hex, as 012 is 18; parentheses only
// group), ";" starting a comment. Lines are kept under 80 characters (AutoCAD compiles
// up to 128), broken after a comma. A Unicode font's header line is
// "*UNIFONT,6,name", and its shapes are numbered in hex (*04E00), as the characters are.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <set>

#include "formats/shapefont/shape_commands.h"
#include "formats/shapefont/shape_font.h"
#include "formats/common/text_lines.h"

namespace {

// The comma added after a broken line makes it 79 characters at most.
constexpr std::size_t LINE_ROOM = 78;

// The leading 0 is what makes shp_number read the digits as hex: 65 is written 041, and 0 is 00.
std::string hex_digits(int v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "0%X", v);
    return buf;
}

std::string argument_text(std::uint8_t b, ArgumentKind kind) {
    switch (kind) {
        case ArgumentKind::signed_byte: return std::to_string(signed_byte(b));
        // The top bit becomes a minus sign and the other seven bits hex: 0x92 is written -012, and
        // 0x80 is -00, whose sign the number's value alone would lose.
        case ArgumentKind::octant_byte: return (b & 0x80 ? "-" : "") + hex_digits(b & 0x7F);
        default: return std::to_string(b);
    }
}

// The words of a definition: a vector as 0LD, a command in decimal with its arguments
// in parentheses.
std::vector<std::string> words_of(const std::vector<std::uint8_t>& bytes, bool unifont) {
    std::vector<std::string> words;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        ShapeCommand c;
        std::string ignored;
        if (!command_at(bytes, pos, unifont, c, ignored)) {   // a broken end: its bytes as they are
            for (; pos < bytes.size(); ++pos) words.push_back(std::to_string(bytes[pos]));
            break;
        }
        if (c.code >= 0x10) {
            words.push_back(hex_digits(c.code));
        } else {
            words.push_back(std::to_string(c.code));
            // size counts the command byte too. The parentheses go on the first and last argument,
            // so 8, 3, 0xFD gives the words "8", "(3" and "-3)", and a lone argument gets both.
            const std::size_t args = c.size - 1;
            for (std::size_t i = 0; i < args; ++i) {
                std::string w = argument_text(bytes[pos + 1 + i], argument_kind(c.code, i, args));
                if (i == 0) w = "(" + w;
                if (i + 1 == args) w += ")";
                words.push_back(std::move(w));
            }
        }
        pos += c.size;
    }
    return words;
}

void trim(std::string_view& s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
}

// A number as the compiler reads it: a leading 0 (after a sign) makes it hex.
bool shp_number(std::string_view s, int& out) {
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // A 0 alone stays decimal; 010 is 16 and -012 is -18.
    const int base = s.size() > 1 && s.front() == '0' ? 16 : 10;
    if (s.empty() || s.size() > 8) return false;
    // A word with something left over, such as 12a, is refused, and out may have changed by then.
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out, base);
    if (ec != std::errc() || end != s.data() + s.size()) return false;
    if (negative) out = -out;
    return true;
}

// Carries the state of a read from line to line. header opens a shape as the last of font.shapes,
// data adds its numbers to values and minus, which stay the same length, and close_shape turns
// them into the shape's bytes. A shape is closed only by the next "*" line or the end of the text,
// so read_shp has to call close_shape once more after the last line.
struct Reading {
    ShapeFont& font;
    TextError& error;
    std::set<int> numbers;
    std::size_t declared = 0;
    int declared_column = 0;
    std::vector<int> values;   // of the open shape, as written
    std::vector<bool> minus;   // each written with a minus sign: -00 is a clockwise octant byte

    bool fault(int line, int column, std::string message) { return refuse(error, {line, column, std::move(message)}); }

    // The open shape's bytes (an octant byte's sign is its top bit, every other
    // negative byte is two's complement), and its byte count against them.
    bool close_shape() {
        if (font.shapes.empty()) return true;
        Shape& s = font.shapes.back();
        // At first each negative number becomes two's complement, -3 giving 0xFD, because which
        // bytes are octants shows only when the commands are walked.
        for (const int v : values) s.bytes.push_back(static_cast<std::uint8_t>(v & 0xFF));
        // Shape 0 is left out, its bytes being numbers and not commands. The shape had no bytes
        // before, so a position in s.bytes is the same in values and minus.
        for (std::size_t pos = 0; s.number != 0 && pos < s.bytes.size();) {
            ShapeCommand c;
            std::string ignored;
            if (!command_at(s.bytes, pos, font.unifont, c, ignored)) break;
            const std::size_t args = c.size - 1;
            // -012 was first stored as 0xEE and becomes 0x92 here; -00 becomes 0x80.
            for (std::size_t i = 0; i < args; ++i)
                if (argument_kind(c.code, i, args) == ArgumentKind::octant_byte && minus[pos + 1 + i])
                    s.bytes[pos + 1 + i] = static_cast<std::uint8_t>(0x80 | (-values[pos + 1 + i] & 0x7F));
            pos += c.size;
        }
        values.clear();
        minus.clear();
        if (s.bytes.size() == declared) return true;
        return fault(s.line, declared_column,
                     "shape " + std::to_string(s.number) + " says " + std::to_string(declared) + " bytes but has " +
                         std::to_string(s.bytes.size()));
    }

    bool header(std::string_view text, int line) {
        // Has to come first: it checks the shape before against declared, which this line is about
        // to replace.
        if (!close_shape()) return false;
        const std::size_t a = text.find(','), b = a == std::string_view::npos ? a : text.find(',', a + 1);
        if (text.starts_with("*BIGFONT")) return fault(line, 1, "big fonts are not supported");
        if (b == std::string_view::npos) return fault(line, 1, "a shape line is *number,bytes,name");
        // Only the first two commas split the line, so the name may hold more.
        std::string_view number = text.substr(1, a - 1), count = text.substr(a + 1, b - a - 1), name = text.substr(b + 1);
        trim(number);
        trim(count);
        trim(name);
        Shape s;
        int bytes = 0;
        // The Unicode font's header, shape 0, before any shape, whose 7s it reads otherwise.
        if (number == "UNIFONT") {
            if (!font.shapes.empty()) return fault(line, 1, "the *UNIFONT line comes before every shape");
            font.unifont = true;
        } else if (!shp_number(number, s.number) || s.number < 0 || s.number > SHAPE_MAX_NUMBER) {
            return fault(line, 2, "the shape's number is no number from 0 to 65535");
        }
        if (!shp_number(count, bytes) || bytes < 1 || static_cast<std::size_t>(bytes) > SHAPE_MAX_BYTES)
            return fault(line, static_cast<int>(a) + 2, "the byte count is no number from 1 to 2000");
        // A *UNIFONT line leaves s.number at 0, so a later *0 counts as given twice.
        if (!numbers.insert(s.number).second)
            return fault(line, 2, "shape " + std::to_string(s.number) + " is given twice");
        s.name = std::string(name);
        s.line = line;
        declared = static_cast<std::size_t>(bytes);
        // a counts from 0 and the byte count starts one past it: in *65,7,x a is 3 and the column
        // 5.
        declared_column = static_cast<int>(a) + 2;
        font.shapes.push_back(std::move(s));
        return true;
    }

    bool data(std::string_view text, int line, std::size_t line_start) {
        if (font.shapes.empty()) return fault(line, 1, "bytes before the first shape line");
        std::size_t pos = 0;
        while (pos <= text.size()) {
            std::size_t end = text.find(',', pos);
            if (end == std::string_view::npos) end = text.size();
            std::string_view word = text.substr(pos, end - pos);
            trim(word);
            while (!word.empty() && word.front() == '(') word.remove_prefix(1);
            while (!word.empty() && word.back() == ')') word.remove_suffix(1);
            // Once more, for spaces inside the parentheses, as in ( 3 ).
            trim(word);
            const int column = static_cast<int>(line_start + pos) + 1;
            // An empty word adds no byte, so a line may end in the comma where write_shp broke it.
            if (!word.empty()) {
                int v = 0;
                if (!shp_number(word, v) || v < -128 || v > 255)
                    return fault(line, column, "\"" + std::string(word) + "\" is no byte from -128 to 255");
                // Tested at each number, so an overlong definition stops growing before its count
                // is compared.
                if (values.size() >= SHAPE_MAX_BYTES)
                    return fault(line, column, "shape " + std::to_string(font.shapes.back().number) +
                                                   " runs past 2000 bytes");
                values.push_back(v);
                // Taken from the text, since -00 has the value 0.
                minus.push_back(word.front() == '-');
            }
            pos = end + 1;
        }
        return true;
    }
};

}  // namespace

std::string write_shp(const ShapeFont& font) {
    std::string out;
    for (const Shape& s : font.shapes) {
        // Plain numbers are decimal; in the Unicode form shape 0 is the word UNIFONT and the
        // others are hex, so character 65 is *041.
        const std::string number =
            !font.unifont ? std::to_string(s.number) : s.number == 0 ? "UNIFONT" : hex_digits(s.number);
        out += "*" + number + "," + std::to_string(s.bytes.size()) + "," + s.name + "\n";
        std::vector<std::string> words;
        if (s.number == 0)   // the header's bytes are numbers, not commands
            for (const std::uint8_t b : s.bytes) words.push_back(std::to_string(b));
        else
            words = words_of(s.bytes, font.unifont);
        std::string line;
        for (const std::string& w : words) {
            // The 1 is the comma before the word: at 76 characters, 041 would make 80, so it
            // starts the next line.
            if (!line.empty() && line.size() + w.size() + 1 > LINE_ROOM) {
                out += line + ",\n";
                line.clear();
            }
            line += (line.empty() ? "" : ",") + w;
        }
        out += line + "\n";
    }
    return out;
}

bool read_shp(std::string_view text, ShapeFont& out, TextError& error) {
    out = {};
    if (utf16_marked(text)) return refuse(error, {1, 1, UTF16_REFUSAL});
    text.remove_prefix(utf8_mark_size(text));
    // Works on out directly, so after false it may hold the shapes read so far.
    Reading r{out, error, {}, 0, 0, {}, {}};
    for (const TextLine& l : text_lines(text)) {
        const int line = l.number;
        // Without a ";" find gives npos, and substr then keeps the whole line.
        std::string_view content = l.text.substr(0, l.text.find(';'));
        const std::size_t lead = content.find_first_not_of(" \t");
        if (lead == std::string_view::npos) continue;
        content.remove_prefix(lead);
        trim(content);
        if (content.empty()) continue;
        const bool ok = content.front() == '*' ? r.header(content, line) : r.data(content, line, lead);
        if (!ok) return false;
    }
    if (!r.close_shape()) return false;
    if (out.shapes.empty()) return refuse(error, {1, 1, "no shape line: this is no shape file"});
    // Sorting waits until the last shape is closed, as close_shape works on the last in the list.
    // The numbers are unique by now, so there are no ties to keep in order, and a header, being 0,
    // comes first.
    std::sort(out.shapes.begin(), out.shapes.end(), [](const Shape& a, const Shape& b) { return a.number < b.number; });
    return true;
}
