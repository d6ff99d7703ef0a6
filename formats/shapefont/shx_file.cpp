// The compiled file in its two forms, laid out as shape_font.h says.
#include <algorithm>
#include <cstring>

#include "formats/shapefont/shape_font.h"

namespace {

// Low byte first. Bits above the sixteenth are dropped: 0x1234 goes out as 34 12.
void put_u16(std::vector<std::uint8_t>& out, std::size_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

constexpr std::string_view END = "EOF";

// A reading place in the file's bytes. u16 does not check its reach, so has must have vouched for
// the bytes before it is called.
struct Bytes {
    std::string_view data;
    std::size_t pos = 0;
    // n is compared with the size first, so the subtraction cannot wrap around when n is larger
    // than the whole file.
    bool has(std::size_t n) const { return n <= data.size() && pos <= data.size() - n; }
    int u16() {
        // The casts keep a byte above 0x7F from turning negative where char is signed, so the
        // result lies in 0 to 65535.
        const int v = static_cast<std::uint8_t>(data[pos]) | static_cast<std::uint8_t>(data[pos + 1]) << 8;
        pos += 2;
        return v;
    }
};

// The result is false whatever is passed, so a reader can fill in the error and leave in one
// return. Callers pass -1 as the number when no single shape is at fault.
bool fault(ShapeError& error, int number, std::size_t offset, std::string message) {
    error = {number, offset, 0, std::move(message)};
    return false;
}

// A record of length bytes at the reader's place: its name up to a 0 byte, then its
// bytes, at least one.
bool take_record(Bytes& in, int number, std::size_t length, Shape& out, ShapeError& error) {
    const std::size_t at = in.pos;
    if (!in.has(length))
        return fault(error, number, at, "shape " + std::to_string(number) + "'s " + std::to_string(length) +
                                            " bytes run past the file's end");
    const std::string_view record = in.data.substr(at, length);
    // The search stays within the record, so a name without its 0 byte cannot run on into the next
    // record.
    const std::size_t name_end = record.find('\0');
    // A length of 0 ends here too, as nothing is found. "AB" and its 0 byte in a record of 3 give
    // name_end 2, and 2 + 1 leaves no bytes for the shape.
    if (name_end == std::string_view::npos || name_end + 1 == record.size())
        return fault(error, number, at, "shape " + std::to_string(number) + " has no bytes after its name");
    out.number = number;
    out.name = std::string(record.substr(0, name_end));
    // The file offset of the first byte after the name: a record at 100 named "AB" has its bytes
    // from 103.
    out.at = at + name_end + 1;
    out.bytes.assign(record.begin() + static_cast<std::ptrdiff_t>(name_end) + 1, record.end());
    in.pos += length;
    return true;
}

// Records may come in any order; the shapes are kept by number.
bool read_unifont(std::string_view bytes, ShapeFont& out, ShapeError& error) {
    out.unifont = true;
    Bytes in{bytes, SHX_UNIFONT_SIGNATURE_SIZE};
    if (!in.has(6)) return fault(error, -1, in.pos, "the file ends inside its header");
    // Kept so that a count the file cannot hold is reported at the count's own place, not where
    // reading has got to.
    const std::size_t count_at = in.pos;
    const std::size_t records = static_cast<std::size_t>(in.u16()) | static_cast<std::size_t>(in.u16()) << 16;
    // The header is one of the counted records, but it has only a length before it and no number;
    // it is stored as shape 0.
    const std::size_t header_length = static_cast<std::size_t>(in.u16());
    // Each character record takes at least 6 bytes: no more can be in the file.
    if (records == 0 || records - 1 > (bytes.size() - in.pos) / 6)
        return fault(error, -1, count_at, std::to_string(records) + " records cannot be in the file's " +
                                              std::to_string(bytes.size()) + " bytes");
    Shape header;
    if (!take_record(in, 0, header_length, header, error)) return false;
    out.shapes.push_back(std::move(header));
    for (std::size_t i = 1; i < records; ++i) {
        if (!in.has(4)) return fault(error, -1, in.pos, "the file ends inside a record's number and length");
        const int number = in.u16();
        const std::size_t length = static_cast<std::size_t>(in.u16());
        Shape s;
        if (!take_record(in, number, length, s, error)) return false;
        out.shapes.push_back(std::move(s));
    }
    // This form has no closing mark, so the last record must end exactly at the file's end.
    if (in.pos != bytes.size()) return fault(error, -1, in.pos, "bytes after the last of the file's records");
    // Sorting starts after the header, which stays in front. Equal numbers keep their file order,
    // so the fault below points at the later of two.
    std::stable_sort(out.shapes.begin() + 1, out.shapes.end(),
                     [](const Shape& a, const Shape& b) { return a.number < b.number; });
    // Sorted, equal numbers are neighbours. The header is searched as well, so a character record
    // numbered 0 is refused as a second shape 0.
    const auto twice = std::adjacent_find(out.shapes.begin(), out.shapes.end(),
                                          [](const Shape& a, const Shape& b) { return a.number == b.number; });
    if (twice != out.shapes.end()) {
        const Shape& second = *(twice + 1);
        return fault(error, second.number, second.at, "shape " + std::to_string(second.number) + " is given twice");
    }
    return true;
}

void put_record(std::vector<std::uint8_t>& out, const Shape& s) {
    out.insert(out.end(), s.name.begin(), s.name.end());
    out.push_back(0);
    out.insert(out.end(), s.bytes.begin(), s.bytes.end());
}

// Must agree with what put_record writes, as readers step over records by this length. "AB" with 5
// bytes takes 2 + 1 + 5 = 8.
std::size_t record_size(const Shape& s) { return s.name.size() + 1 + s.bytes.size(); }

// The Unicode form: shape 0 is its header record, every other shape a record of its own.
std::vector<std::uint8_t> write_unifont(const ShapeFont& font) {
    std::vector<std::uint8_t> out(SHX_UNIFONT_SIGNATURE, SHX_UNIFONT_SIGNATURE + SHX_UNIFONT_SIGNATURE_SIZE);
    // Only the first shape is looked at, so a shape 0 has to stand in front, where read_unifont
    // puts it.
    const bool headed = !font.shapes.empty() && font.shapes.front().number == 0;
    // Without a shape 0 the header is written with an empty name and zero bytes, since the form
    // cannot do without that record.
    const Shape header = headed ? font.shapes.front() : Shape{0, "", std::vector<std::uint8_t>(UNIFONT_HEADER_BYTES, 0)};
    const std::size_t records = font.shapes.size() + (headed ? 0 : 1);
    // The count is 32 bits wide, low half first: 70000 goes out as 0x1170, then 1.
    put_u16(out, records & 0xFFFF);
    put_u16(out, records >> 16);
    put_u16(out, record_size(header));
    put_record(out, header);
    for (std::size_t i = headed ? 1 : 0; i < font.shapes.size(); ++i) {
        put_u16(out, font.shapes[i].number);
        put_u16(out, record_size(font.shapes[i]));
        put_record(out, font.shapes[i]);
    }
    return out;
}

}  // namespace

std::vector<std::uint8_t> write_shx(const ShapeFont& font) {
    if (font.unifont) return write_unifont(font);
    std::vector<std::uint8_t> out(SHX_SIGNATURE, SHX_SIGNATURE + SHX_SIGNATURE_SIZE);
    // The range is taken from the two ends of the list, so the shapes must be in ascending order;
    // read_shx refuses a file whose index disagrees.
    put_u16(out, font.shapes.empty() ? 0 : font.shapes.front().number);
    put_u16(out, font.shapes.empty() ? 0 : font.shapes.back().number);
    put_u16(out, font.shapes.size());
    // The whole index comes before the first record. It holds lengths and no offsets, so the
    // records below must follow in the same order.
    for (const Shape& s : font.shapes) {
        put_u16(out, s.number);
        put_u16(out, record_size(s));
    }
    for (const Shape& s : font.shapes) put_record(out, s);
    out.insert(out.end(), END.begin(), END.end());
    return out;
}

bool read_shx(std::string_view bytes, ShapeFont& out, ShapeError& error) {
    out = {};
    const std::string_view signature(SHX_SIGNATURE, SHX_SIGNATURE_SIZE);
    if (bytes.starts_with(std::string_view(SHX_UNIFONT_SIGNATURE, SHX_UNIFONT_SIGNATURE_SIZE)))
        return read_unifont(bytes, out, error);
    if (bytes.starts_with("AutoCAD-86 bigfont 1.0")) return fault(error, -1, 0, "big fonts are not supported");
    // 1.1 files are laid out as 1.0 ones.
    if (!bytes.starts_with(signature) &&
        !bytes.starts_with(std::string(signature).replace(signature.find("1.0"), 3, "1.1")))
        return fault(error, -1, 0, "no \"AutoCAD-86 shapes 1.0\" signature: this is no compiled shape file");
    Bytes in{bytes, SHX_SIGNATURE_SIZE};
    if (!in.has(6)) return fault(error, -1, in.pos, "the file ends inside its header");
    // The declarations are evaluated from left to right, which matches the order of the fields in
    // the file.
    const int first = in.u16(), last = in.u16(), count = in.u16();
    // An index entry is a number and a length, 4 bytes: 10 shapes need 40.
    if (!in.has(4 * static_cast<std::size_t>(count)))
        return fault(error, -1, in.pos, "the index of " + std::to_string(count) + " shapes runs past the file's end");
    std::vector<std::pair<int, std::size_t>> index;
    for (int i = 0; i < count; ++i) {
        const std::size_t at = in.pos;
        const int number = in.u16();
        const std::size_t length = static_cast<std::size_t>(in.u16());
        // Numbers must rise strictly, so a repeated one fails here and no sorting is needed,
        // unlike in read_unifont.
        if (!index.empty() && number <= index.back().first)
            return fault(error, number, at, "shape " + std::to_string(number) + " follows shape " +
                                                std::to_string(index.back().first) + " in the index");
        // The shortest record is the 0 byte of an empty name and one byte more. The offset is that
        // of the length, 2 past the number.
        if (length < 2) return fault(error, number, at + 2, "a definition of " + std::to_string(length) + " bytes");
        index.emplace_back(number, length);
    }
    // This must come before index.front() and index.back(), which need an entry. The count stands
    // 4 bytes into the header, after the first and last numbers.
    if (count == 0) return fault(error, -1, SHX_SIGNATURE_SIZE + 4, "no shape at all");
    if (index.front().first != first || index.back().first != last)
        return fault(error, -1, SHX_SIGNATURE_SIZE, "the first and last numbers differ from the index's");
    // The reader now stands just past the index, and the records lie there end to end, so each
    // length leads to the next one.
    for (const auto& [number, length] : index) {
        Shape s;
        if (!take_record(in, number, length, s, error)) return false;
        out.shapes.push_back(std::move(s));
    }
    // The rest of the file is compared whole, so extra bytes after the mark are refused as well as
    // a missing mark.
    if (bytes.substr(in.pos) != END)
        return fault(error, -1, in.pos, "the definitions end in something other than \"EOF\"");
    return true;
}
