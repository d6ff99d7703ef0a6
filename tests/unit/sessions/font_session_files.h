// Font files for scripted sessions: writing a font from its point lists, reading the
// point lists back out of a saved file in index order, and the script that saves what
// a session changed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace fs_font {

using List = std::vector<std::uint8_t>;

// eXit. Only unsaved changes bring its question: then keep them (No on the default),
// save them under the offered name and leave. Without changes the rest is never read.
constexpr const char* EXIT_SAVING_CHANGES = "key x\nkey Enter\nkey s\nkey Enter\nkey x\n";

inline void put16(std::vector<std::uint8_t>& f, std::size_t at, unsigned v) {
    f[at] = static_cast<std::uint8_t>(v);
    f[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
inline void put32(std::vector<std::uint8_t>& f, std::size_t at, unsigned v) {
    put16(f, at, v & 0xFFFF);
    put16(f, at + 2, v >> 16);
}
inline unsigned get16(const std::vector<std::uint8_t>& f, std::size_t at) {
    return at + 1 < f.size() ? f[at] | f[at + 1] << 8 : 0;
}
inline unsigned get32(const std::vector<std::uint8_t>& f, std::size_t at) {
    return get16(f, at) | get16(f, at + 2) << 16;
}

// The file of an h x v stroke font whose symbols (codes 1..n) have these lists, each
// ending with FF FF, stored in index order.
inline std::vector<std::uint8_t> font_file(const std::vector<List>& lists, unsigned h = 16,
                                           unsigned v = 16) {
    const unsigned n = static_cast<unsigned>(lists.size());
    std::size_t data = 0;
    for (const List& l : lists) data += l.size();
    std::vector<std::uint8_t> f(256 + 4 * n, 0);
    f[0x00] = 0x22;
    f[0x01] = 1;
    std::memcpy(&f[0x32], "METAFONT", 8);
    put32(f, 0x3C, static_cast<unsigned>(256 + 1020 + data));
    put16(f, 0x4A, 2);
    f[0x54] = 1;
    f[0x55] = static_cast<std::uint8_t>(n);
    put16(f, 0x56, h);
    put16(f, 0x58, v);
    put16(f, 0x60, v + 3);
    put16(f, 0x62, h + 2);
    put16(f, 0x64, h / 2);
    put16(f, 0x66, v / 2);
    put32(f, 0x6E, 256);
    put32(f, 0x72, 256 + 2 * n);
    put32(f, 0x86, 256 + 4 * n);
    unsigned offset = 0;
    for (unsigned i = 0; i < n; ++i) {
        put16(f, 256 + 2 * i, offset);
        put16(f, 256 + 2 * n + 2 * i, h);
        offset += static_cast<unsigned>(lists[i].size());
    }
    for (const List& l : lists) f.insert(f.end(), l.begin(), l.end());
    return f;
}

// The file as this program writes it after loading it: its name in the header.
inline std::vector<std::uint8_t> named(std::vector<std::uint8_t> file, const char* name) {
    std::memcpy(&file[0x03], name, std::strlen(name));
    file[0x02] = static_cast<std::uint8_t>(std::strlen(name));
    return file;
}

// Symbol count from the header's codes.
inline int file_symbol_count(const std::vector<std::uint8_t>& f) {
    return f.size() < 256 ? -1 : f[0x55] - f[0x54] + 1;
}

// The point lists of a saved file in index order (each through its FF FF).
inline std::vector<List> file_lists(const std::vector<std::uint8_t>& f) {
    std::vector<List> lists;
    const int n = file_symbol_count(f);
    const std::size_t table = get32(f, 0x6E), data = get32(f, 0x86);
    for (int i = 0; i < n; ++i) {
        std::size_t at = data + get16(f, table + 2 * static_cast<std::size_t>(i));
        List l;
        while (at + 1 < f.size()) {
            l.push_back(f[at]);
            l.push_back(f[at + 1]);
            if (f[at] == 0xFF && f[at + 1] == 0xFF) break;
            at += 2;
        }
        lists.push_back(l);
    }
    return lists;
}

// Seven different symbols: a crossed box with a bar of height i + 2 at the bottom.
inline std::vector<List> seven_symbols() {
    std::vector<List> lists;
    for (std::uint8_t i = 0; i < 7; ++i)
        lists.push_back({0, 0, 16, 16, 0xFF, 0xFE, 0, 16, 16, 0, 0xFF, 0xFE, 8, 0, 8,
                         static_cast<std::uint8_t>(i + 2), 0xFF, 0xFF});
    return lists;
}

}  // namespace fs_font
