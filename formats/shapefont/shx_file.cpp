// The compiled file: the signature, then the first and last shape numbers and the
// count (16 bits each, little-endian), an index of (number, bytes) pairs in number
// order, the definitions in the same order (each its name, a 0 byte, then its bytes),
// and "EOF".
#include <cstring>

#include "formats/shapefont/shape_font.h"

namespace {

void put_u16(std::vector<std::uint8_t>& out, std::size_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

constexpr std::string_view END = "EOF";

struct Bytes {
    std::string_view data;
    std::size_t pos = 0;
    bool has(std::size_t n) const { return n <= data.size() && pos <= data.size() - n; }
    int u16() {
        const int v = static_cast<std::uint8_t>(data[pos]) | static_cast<std::uint8_t>(data[pos + 1]) << 8;
        pos += 2;
        return v;
    }
};

bool fault(ShapeError& error, int number, std::size_t offset, std::string message) {
    error = {number, offset, 0, std::move(message)};
    return false;
}

}  // namespace

std::vector<std::uint8_t> write_shx(const ShapeFont& font) {
    std::vector<std::uint8_t> out(SHX_SIGNATURE, SHX_SIGNATURE + SHX_SIGNATURE_SIZE);
    put_u16(out, font.shapes.empty() ? 0 : font.shapes.front().number);
    put_u16(out, font.shapes.empty() ? 0 : font.shapes.back().number);
    put_u16(out, font.shapes.size());
    for (const Shape& s : font.shapes) {
        put_u16(out, s.number);
        put_u16(out, s.name.size() + 1 + s.bytes.size());
    }
    for (const Shape& s : font.shapes) {
        out.insert(out.end(), s.name.begin(), s.name.end());
        out.push_back(0);
        out.insert(out.end(), s.bytes.begin(), s.bytes.end());
    }
    out.insert(out.end(), END.begin(), END.end());
    return out;
}

bool read_shx(std::string_view bytes, ShapeFont& out, ShapeError& error) {
    out = {};
    const std::string_view signature(SHX_SIGNATURE, SHX_SIGNATURE_SIZE);
    if (bytes.starts_with("AutoCAD-86 unifont 1.0"))
        return fault(error, -1, 0, "the Unicode shape font (unifont) is not supported yet");
    if (bytes.starts_with("AutoCAD-86 bigfont 1.0")) return fault(error, -1, 0, "big fonts are not supported");
    // 1.1 files are laid out as 1.0 ones.
    if (!bytes.starts_with(signature) &&
        !bytes.starts_with(std::string(signature).replace(signature.find("1.0"), 3, "1.1")))
        return fault(error, -1, 0, "no \"AutoCAD-86 shapes 1.0\" signature: this is no compiled shape file");
    Bytes in{bytes, SHX_SIGNATURE_SIZE};
    if (!in.has(6)) return fault(error, -1, in.pos, "the file ends inside its header");
    const int first = in.u16(), last = in.u16(), count = in.u16();
    if (!in.has(4 * static_cast<std::size_t>(count)))
        return fault(error, -1, in.pos, "the index of " + std::to_string(count) + " shapes runs past the file's end");
    std::vector<std::pair<int, std::size_t>> index;
    for (int i = 0; i < count; ++i) {
        const std::size_t at = in.pos;
        const int number = in.u16();
        const std::size_t length = static_cast<std::size_t>(in.u16());
        if (!index.empty() && number <= index.back().first)
            return fault(error, number, at, "shape " + std::to_string(number) + " follows shape " +
                                                std::to_string(index.back().first) + " in the index");
        if (length < 2) return fault(error, number, at + 2, "a definition of " + std::to_string(length) + " bytes");
        index.emplace_back(number, length);
    }
    if (count == 0) return fault(error, -1, SHX_SIGNATURE_SIZE + 4, "no shape at all");
    if (index.front().first != first || index.back().first != last)
        return fault(error, -1, SHX_SIGNATURE_SIZE, "the first and last numbers differ from the index's");
    for (const auto& [number, length] : index) {
        const std::size_t at = in.pos;
        if (!in.has(length))
            return fault(error, number, at, "shape " + std::to_string(number) + "'s " + std::to_string(length) +
                                                " bytes run past the file's end");
        const std::string_view record = bytes.substr(at, length);
        const std::size_t name_end = record.find('\0');
        if (name_end == std::string_view::npos || name_end + 1 == record.size())
            return fault(error, number, at, "shape " + std::to_string(number) + " has no bytes after its name");
        Shape s;
        s.number = number;
        s.name = std::string(record.substr(0, name_end));
        s.at = at + name_end + 1;
        s.bytes.assign(record.begin() + static_cast<std::ptrdiff_t>(name_end) + 1, record.end());
        out.shapes.push_back(std::move(s));
        in.pos += length;
    }
    if (bytes.substr(in.pos) != END)
        return fault(error, -1, in.pos, "the definitions end in something other than \"EOF\"");
    return true;
}
