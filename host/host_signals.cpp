// The signals that ask a run to end. The handlers only record the signal; with a window
// the window's library has its own handlers of SIGTERM and SIGINT, which turn them into
// its quit event and so also wake its wait for events: each signal is recorded first
// and then handed to those, SIGHUP as a SIGTERM.
#include "host/host.h"

#include <array>
#include <csignal>
#include <string>
#include <string_view>
#include <vector>

namespace host {
namespace {

struct EndSignal {
    int number;
    std::string_view name;
};

constexpr std::array<EndSignal, 3> END_SIGNALS{{
    {SIGTERM, "TERM"},
    {SIGHUP, "HUP"},
    {SIGINT, "INT"},
}};

// The statics of the host: a signal handler may touch nothing but a sig_atomic_t of its
// own and what is set before it is installed, and may run when no context is installed.
volatile std::sig_atomic_t caught = 0;
// The window library's handlers of SIGTERM and SIGINT, set once before ours replace them.
void (*library_on_term)(int) = nullptr;
void (*library_on_int)(int) = nullptr;

extern "C" void on_end_signal(int number) { caught = number; }

void catch_signal(int number, void (*handler)(int)) {
    struct sigaction sa {};
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    sigaction(number, &sa, nullptr);
}

// The library's handler may put itself back in place of this one (SDL's does): this one
// is put back after it, so a later signal is still named.
extern "C" void on_end_signal_for_library(int number) {
    caught = number;
    const int passed = number == SIGINT ? SIGINT : SIGTERM;
    void (*library)(int) = passed == SIGINT ? library_on_int : library_on_term;
    if (!library) return;
    library(passed);
    catch_signal(passed, on_end_signal_for_library);
}

// The library's own function handler installed for the signal, if any.
void (*library_handler(int number))(int) {
    struct sigaction sa {};
    if (sigaction(number, nullptr, &sa) != 0 || (sa.sa_flags & SA_SIGINFO)) return nullptr;
    const bool none = sa.sa_handler == SIG_DFL || sa.sa_handler == SIG_IGN || sa.sa_handler == on_end_signal_for_library;
    return none ? nullptr : sa.sa_handler;
}

}  // namespace

void catch_end_signals() {
    for (const EndSignal& s : END_SIGNALS) catch_signal(s.number, on_end_signal);
}

void catch_end_signals_before_library() {
    if (!library_on_term) library_on_term = library_handler(SIGTERM);
    if (!library_on_int) library_on_int = library_handler(SIGINT);
    for (const EndSignal& s : END_SIGNALS) catch_signal(s.number, on_end_signal_for_library);
}

bool end_signal_caught() { return caught != 0; }

int take_end_signal() {
    const int number = caught;
    caught = 0;
    return number;
}

int end_signal_number(std::string_view name) {
    for (const EndSignal& s : END_SIGNALS)
        if (s.name == name) return s.number;
    return 0;
}

std::vector<int> end_signal_numbers() {
    std::vector<int> numbers;
    for (const EndSignal& s : END_SIGNALS) numbers.push_back(s.number);
    return numbers;
}

std::string end_signal_name(int number) {
    if (number == 0) return "SIGTERM or SIGINT";
    for (const EndSignal& s : END_SIGNALS)
        if (s.number == number) return "SIG" + std::string(s.name);
    return "signal " + std::to_string(number);
}

}  // namespace host
