// Script reader on arbitrary text: it either refuses with a line number inside the
// text or gives steps whose values the stepper can use as they are.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/devices.h"
#include "gk/gk.h"
#include "host/host.h"
#include "platform/script.h"

namespace {

// Checks one parsed step against the limits for its kind; `lines` is the text's line count, so a
// step cannot claim a line past the end.
bool usable(const script::Step& s, int lines) {
    if (s.line < 1 || s.line > lines) return false;
    switch (s.op) {
    case script::Op::Move:
    case script::Op::Press:
    case script::Op::Release:
    case script::Op::Click:
        return s.x >= 0 && s.x < gk::SCREEN_W && s.y >= 0 && s.y < gk::SCREEN_H;
    case script::Op::Idle:
        return s.count >= 0 && s.count <= script::IDLE_MAX;
    case script::Op::Shot:
    case script::Op::Title:
        return !s.file.empty();
    case script::Op::Key:
        // A shift value may hold only bits within SHIFT_BITS; one stray bit makes the step
        // unusable.
        return s.key != 0 && (s.shift & ~bios::SHIFT_BITS) == 0;
    case script::Op::Close:
    case script::Op::Hide:
        return true;
    case script::Op::Signal:
        // Zero is ruled out first, so a lookup giving 0 for a name could not let an empty signal
        // pass.
        return s.count != 0 && (s.count == host::end_signal_number("TERM") ||
                                s.count == host::end_signal_number("HUP") ||
                                s.count == host::end_signal_number("INT"));
    }
    // Reached only when op holds none of the values listed above.
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Starts at 1 because text without a newline is still one line; "a\n" counts as 2, so an error
    // reported just after the last newline is in range.
    int lines = 1;
    for (char c : text) lines += c == '\n';
    std::vector<script::Step> steps;
    script::Error error;
    if (!script::parse(text, steps, error)) {
        if (error.line < 1 || error.line > lines || error.message.empty()) std::abort();
        return 0;
    }
    for (const script::Step& s : steps)
        if (!usable(s, lines)) std::abort();
    return 0;
}
