// .FNT file images built byte by byte in the tests, independently of the writer.
#pragma once

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "tests/unit/font_ui/font_fixture.h"

namespace ft {

// Describes a .FNT file and turns the description into bytes without using the code that saves
// fonts, so the reader is tested against an independent image. build_file lays out the header, an
// optional gap, the offset and width tables and then the lists, and put16 and put32 store numbers
// low byte first. The defaults give a font the reader accepts; a test changes the fields it cares
// about, or patches the finished bytes for damage that a layout cannot express.
struct FileLayout {
    std::vector<Words> lists;        // in index order
    std::vector<int> area_order;     // indices in the order their lists lie; empty: index order
    std::size_t gap = 0;             // bytes between the header and the offset table
    int first_code = 1;
    int h_resolution = 16;
    int v_resolution = 16;
    std::uint8_t version = 0x22;
    std::uint16_t flags = 2;
};

inline void put16(std::vector<std::uint8_t>& b, std::size_t pos, unsigned v) {
    b[pos] = static_cast<std::uint8_t>(v);
    b[pos + 1] = static_cast<std::uint8_t>(v >> 8);
}
inline void put32(std::vector<std::uint8_t>& b, std::size_t pos, std::size_t v) {
    put16(b, pos, static_cast<unsigned>(v & 0xFFFF));
    put16(b, pos + 2, static_cast<unsigned>(v >> 16));
}

inline std::vector<std::uint8_t> build_file(const FileLayout& s) {
    const std::size_t n = s.lists.size();
    const std::size_t t = HEADER_SIZE + s.gap;
    // Tables take two bytes per symbol each, the compact form. The lists are appended later, and
    // the table entries are then reached by index, which stays valid when the vector grows.
    std::vector<std::uint8_t> file(t + 4 * n, 0);
    std::copy_n("Test writer", 11, file.begin() + hdr::WRITER_ID);
    std::copy_n("METAFONT", 8, file.begin() + hdr::SIGNATURE);
    for (std::size_t i = HEADER_SIZE; i < t; ++i) file[i] = static_cast<std::uint8_t>(i);
    file[hdr::VERSION] = s.version;
    put16(file, hdr::FLAGS, s.flags);
    file[hdr::FIRST_CODE] = static_cast<std::uint8_t>(s.first_code);
    // Three symbols from code 1 end at code 3. With none the last code is one below the first,
    // which is how an empty font is written.
    file[hdr::LAST_CODE] = static_cast<std::uint8_t>(s.first_code + static_cast<int>(n) - 1);
    put16(file, hdr::H_RESOLUTION, static_cast<unsigned>(s.h_resolution));
    put16(file, hdr::V_RESOLUTION, static_cast<unsigned>(s.v_resolution));
    // Both spans differ from the resolution on purpose, so a test can see whether the reader
    // replaced them.
    put16(file, hdr::V_SPAN, static_cast<unsigned>(s.v_resolution + 3));
    put16(file, hdr::H_SPAN, static_cast<unsigned>(s.h_resolution + 2));
    put16(file, 0x5C, 0x1234);   // reserved words the reader clears
    put16(file, 0x5E, 0x5678);
    put32(file, hdr::OFFSET_TABLE_START, t);
    put32(file, hdr::WIDTH_TABLE_START, t + 2 * n);
    put32(file, hdr::DATA_START, t + 4 * n);

    // Must be empty or name each index once. An index left out would keep offset 0 and width 0,
    // and its list would be missing from the area.
    std::vector<int> order = s.area_order;
    if (order.empty()) {
        order.resize(n);
        std::iota(order.begin(), order.end(), 0);
    }
    std::size_t area = 0;
    for (int i : order) {
        // The running size of the area is the offset of the list about to be appended, while the
        // entry's place follows the symbol index. With order 1, 0 the first entry gets the length
        // of list 1.
        put16(file, t + 2 * static_cast<std::size_t>(i), static_cast<unsigned>(area));
        put16(file, t + 2 * n + 2 * static_cast<std::size_t>(i), static_cast<unsigned>(s.h_resolution));
        const auto bytes = bytes_of(s.lists[static_cast<std::size_t>(i)]);
        file.insert(file.end(), bytes.begin(), bytes.end());
        area += bytes.size();
    }
    // Counts both tables at their full 510 bytes, so it is the size the font takes in memory and
    // is larger than a file with fewer than 255 symbols.
    put32(file, hdr::USED_SIZE, t + 2 * TABLE_ROOM + area);
    return file;
}

// Lists of the given word counts, each word telling its symbol and place apart.
inline std::vector<Words> numbered_lists(const std::vector<std::size_t>& lengths) {
    // Coordinates are taken modulo 200 and so stay below 0xFF, which keeps a word from being read
    // as the end mark however long the list is. Symbols 200 apart share an x, and words repeat
    // after 200 places.
    std::vector<Words> out;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        Words w;
        for (std::size_t j = 0; j < lengths[i]; ++j)
            w.push_back(P(static_cast<int>(i % 200), static_cast<int>(j % 200)));
        out.push_back(w);
    }
    return out;
}

}  // namespace ft
