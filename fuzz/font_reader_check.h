// One reader run on a file in both modes, with the model's invariants checked after
// every accepted input and after a few operations on it. Shared by the fuzz target
// and the unit test that replays the inputs kept under fuzz/corpus/ and fuzz/regressions/.
#pragma once

#include <string>

#include "model/font_file.h"
#include "model/font_invariants.h"

namespace fi {

inline std::string check_after(const char* step, const SymbolFont& f) {
    const std::string problem = first_broken_invariant(f);
    return problem.empty() ? problem : std::string(step) + ": " + problem;
}

// Edits the accepted font the way the commands do, checking after each step.
inline std::string exercise(SymbolFont& f) {
    std::string problem;
    const int n = symbol_count(f);
    if (n > 0) {
        rescale_symbol(f, n - 1, h_resolution(f), v_resolution(f), 3, 200);
        problem = check_after("rescale", f);
        if (problem.empty()) {
            delete_symbol(f, 0, font_state());
            problem = check_after("delete", f);
        }
    }
    if (problem.empty() && font_state().paste) {
        insert_symbol(f, font_state().paste.get(), font_state().paste_length, symbol_count(f));
        problem = check_after("insert", f);
    }
    return problem;
}

// Empty when every invariant held; the buffers must be allocated.
inline std::string check_font_file(const std::string& path) {
    SymbolFont& current = *font_state().current;
    SymbolFont& second = *font_state().second;
    new_font(current);
    const std::uint8_t mark[] = {1, 2, 3, 4, 0xFF, 0xFF};
    insert_symbol(current, mark, sizeof mark, 0);
    const SymbolFont before = current;

    const int rebuilt = read_font_file(path, current, &second).result;
    if (rebuilt == LOAD_OK || rebuilt == LOAD_NOTHING_TO_CHOOSE) {
        if (std::string p = check_after("rebuild", current); !p.empty()) return p;
        if (std::string p = exercise(current); !p.empty()) return p;
    } else if (current.bytes != before.bytes) {
        return "refused rebuild changed the previous font";
    }

    const int expanded = read_font_file(path, second, nullptr).result;
    if (expanded == LOAD_OK) {
        if (std::string p = check_after("expand", second); !p.empty()) return p;
        return exercise(second);
    }
    if (expanded != LOAD_NOT_FOUND && expanded != LOAD_TOO_LARGE && symbol_count(second) != 0)
        return "refused expansion left symbols";
    return {};
}

}  // namespace fi
