// The font's invariants, and the self-check that ends a scripted run when one breaks.
#include "font/font_invariants.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/host.h"
#include "platform/script.h"

// Checks run from the header inwards, because each one makes the arithmetic of the next valid: the
// count bounds the loop, and the table positions bound the area. An empty font passes only when
// used_size equals data_start.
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
        // start is below used here, so the subtraction cannot wrap; cutting the view at used keeps
        // an END_MARK in the scratch tail from ending a list.
        const std::size_t bytes = point_list_bytes(list_at(f, start).first(used - start));
        if (bytes == 0) return "list " + std::to_string(i) + " has no end mark in the area";
        lists.emplace_back(start, bytes);
    }
    // Sorted by start, the lists must tile the area. With data 1276 and lists of 6 and 4 bytes,
    // the starts must be 1276 and 1282 and used 1286; a higher start means a gap, a lower one an
    // overlap.
    std::sort(lists.begin(), lists.end());
    std::size_t next = data;
    for (const auto& [start, bytes] : lists) {
        if (start != next) return "area bytes outside every list, or shared";
        next += bytes;
    }
    if (next != used) return "used_size does not match the lists";
    return {};
}

std::string first_broken_list_invariant(std::span<const std::uint8_t> list, int count) {
    if (count < 0 || (static_cast<std::size_t>(count) + 1) * 2 > list.size()) return "working list count out of range";
    // An earlier END_MARK gives a smaller size and a missing one gives 0, so both fail; a count of
    // 3 needs exactly 8 bytes.
    if (point_list_bytes(list) != (static_cast<std::size_t>(count) + 1) * 2)
        return "working list does not end at its count";
    return {};
}

namespace {

bool self_check_on() {
    const char* enabled = host::get_env("KORVA_CHECK");
    return enabled && std::strcmp(enabled, "1") == 0;
}

[[noreturn]] void end_on(const char* command, const std::string& problem) {
    host::write_stderr("self-check failed after " + std::string(command) + ": " + problem + "\n");
    script::end_run(EXIT_SELF_CHECK);
}

}  // namespace

void self_check_after(const char* command) {
    if (!self_check_on() || !font_state.current) return;
    if (std::string problem = first_broken_invariant(*font_state.current); !problem.empty()) end_on(command, problem);
}

// While a symbol is edited its entry points at the working copy past the area, so the
// font's own invariants hold again only when the editor returns; until then the
// working list is checked, and that it lies past the area where no change can reach
// the font.
void self_check_after(const char* command, std::span<const std::uint8_t> list, int count) {
    if (!self_check_on() || !font_state.current) return;
    std::string problem = first_broken_list_invariant(list, count);
    const SymbolFont& f = *font_state.current;
    const std::uint8_t* const area_end = f.bytes.data() + std::min(used_size(f), FONT_BUFFER_SIZE);
    if (problem.empty() && (list.data() < area_end || list.data() + list.size() > f.bytes.data() + FONT_BUFFER_SIZE))
        problem = "working list not in the scratch area";
    if (!problem.empty()) end_on(command, problem);
}
