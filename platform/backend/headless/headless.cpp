#include "platform/backend/headless/headless.h"

#include "platform/devices.h"
#include "platform/platform_context.h"
#include "platform/script.h"

#include <cstdio>

namespace headless {
namespace {

State& state() { return platform_context().backend.headless; }

}  // namespace

bool open() {
    State& st = state();
    // Without KORVA_SCRIPT the stepper is empty: the run ends at its first wait.
    script::load_from_environment(st.stepper);
    st.open = true;
    return true;
}

void close() {
    State& st = state();
    // A run that leaves part way through its script says where it stopped, so a test
    // can tell an early exit from a script played to its end. (A start-up that fails
    // before its first poll has read nothing and says nothing.)
    const std::size_t next = st.stepper.next;
    if (st.open && next > 0 && next < st.stepper.steps.size())
        std::fprintf(stderr, "script left at line %d\n", st.stepper.steps[next].line);
    st.open = false;
    st.stepper = script::Stepper{};
}

void poll() {
    State& st = state();
    script::Outcome o = st.open ? script::poll_step(st.stepper) : script::Outcome::Idle;
    if (o == script::Outcome::Ended) {
        std::fputs("script ended\n", stderr);
        script::end_run(script::EXIT_SCRIPT_ENDED);
    }
    // Time passes at every poll that brings nothing new, including polls that find
    // earlier input still waiting, so clock-based waits end even then.
    if (o != script::Outcome::Input) st.ticks = (st.ticks + 1) % kclock::WRAP;
}

unsigned clock() { return state().ticks; }

}  // namespace headless
