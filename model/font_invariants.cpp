// The font's invariants and the working list's.
#include "model/font_invariants.h"

#include <algorithm>
#include <utility>
#include <vector>

std::string first_broken_invariant(const SymbolFont& f) {
    const int n = symbol_count(f);
    if (n < 0 || n > MAX_SYMBOLS) return "symbol count out of range";
    const std::size_t t = offset_table_start(f);
    if (width_table_start(f) != t + TABLE_ROOM || data_start(f) != t + EXPANDED_TABLES)
        return "tables not at full room";
    const std::size_t data = data_start(f);
    const std::size_t used = used_size(f);
    if (t < HEADER_SIZE || used < data || used >= FONT_BUFFER_SIZE) return "area out of the buffer";
    std::vector<std::pair<std::size_t, std::size_t>> lists;
    for (int i = 0; i < n; ++i) {
        const std::size_t start = data + offset_entry(f, i);
        if (start >= used) return "list " + std::to_string(i) + " starts outside the area";
        // The check above holds used below FONT_BUFFER_SIZE and start below used, so first() never
        // asks for more bytes than list_at returns.
        const std::size_t bytes = point_list_bytes(list_at(f, start).first(used - start));
        if (bytes == 0) return "list " + std::to_string(i) + " has no end mark in the area";
        lists.emplace_back(start, bytes);
    }
    // Offset entries follow symbol order while insert_symbol appends each list at the end of the
    // area, so the lists are sorted by position before they are walked.
    std::sort(lists.begin(), lists.end());
    std::size_t next = data;
    for (const auto& [start, bytes] : lists) {
        // Two symbols with the same start also fail here, because next has already moved past the
        // first one's bytes.
        if (start != next) return "area bytes outside every list, or shared";
        next += bytes;
    }
    if (next != used) return "used_size does not match the lists";
    return {};
}

std::string first_broken_list_invariant(std::span<const std::uint8_t> list, int count) {
    if (count < 0 || (static_cast<std::size_t>(count) + 1) * 2 > list.size()) return "working list count out of range";
    // The scan stops at the first END_MARK, so an early one gives too few bytes and a missing one
    // gives 0; count 3 needs exactly 8.
    if (point_list_bytes(list) != (static_cast<std::size_t>(count) + 1) * 2)
        return "working list does not end at its count";
    return {};
}
