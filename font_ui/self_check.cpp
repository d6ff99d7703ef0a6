// The self-check that ends a scripted run when an invariant breaks.
#include "font_ui/self_check.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "host/host.h"
#include "platform/script.h"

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
    if (!self_check_on() || !font_state().current) return;
    if (std::string problem = first_broken_invariant(*font_state().current); !problem.empty()) end_on(command, problem);
}

// While a symbol is edited its entry points at the working copy past the area, so the
// font's own invariants hold again only when the editor returns; until then the
// working list is checked, and that it lies past the area where no change can reach
// the font.
void self_check_after(const char* command, std::span<const std::uint8_t> list, int count) {
    if (!self_check_on() || !font_state().current) return;
    std::string problem = first_broken_list_invariant(list, count);
    const SymbolFont& f = *font_state().current;
    const std::uint8_t* const area_end = f.bytes.data() + std::min(used_size(f), FONT_BUFFER_SIZE);
    if (problem.empty() && (list.data() < area_end || list.data() + list.size() > f.bytes.data() + FONT_BUFFER_SIZE))
        problem = "working list not in the scratch area";
    if (!problem.empty()) end_on(command, problem);
}
