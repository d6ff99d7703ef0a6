// Timestamps for the input latency benchmark. With KORVA_LATENCY_LOG naming a file,
// every host key press, button press or release and motion as it is taken in, and
// every frame once it is presented, writes one line
// "<key|press|release|motion|frame> <ns>" on the steady clock into the window's log.
// Off (the default) each costs one test.
#pragma once

#include <cstdio>

namespace sdl_window::latency {

struct Log {
    std::FILE* file = nullptr;
};

void open_from_environment(Log& log);
void close(Log& log);
void input(const Log& log, const char* kind);
void presented(const Log& log);

}  // namespace sdl_window::latency
