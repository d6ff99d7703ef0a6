// The signals that ask a run to end. The handlers only record the signal; with a window
// the window's library takes SIGTERM and SIGINT itself and turns them into its quit
// event, which also wakes its wait for events, and SIGHUP is passed on to it as a
// SIGTERM for the same wake.
#include "platform/host.h"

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

// The one static of the host: a signal handler may touch nothing but a sig_atomic_t of
// its own, and may run when no context is installed.
volatile std::sig_atomic_t caught = 0;

extern "C" void on_end_signal(int number) { caught = number; }

extern "C" void on_hangup(int number) {
    caught = number;
    raise(SIGTERM);
}

void catch_signal(int number, void (*handler)(int)) {
    struct sigaction sa {};
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    sigaction(number, &sa, nullptr);
}

}  // namespace

void catch_end_signals() {
    for (const EndSignal& s : END_SIGNALS) catch_signal(s.number, on_end_signal);
}

void catch_hangup_as_term() { catch_signal(SIGHUP, on_hangup); }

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
