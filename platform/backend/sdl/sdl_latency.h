// Timestamps for the input latency benchmark. With KORVA_LATENCY_LOG naming a file,
// every host key press, button press or release and motion as it is taken in, and
// every frame once it is presented, writes one line
// "<key|press|release|motion|frame> <ns>" on the steady clock.
// Off (the default) each costs one test.
#pragma once

namespace sdl_window::latency {

void open_from_environment();
void close();
void input(const char* kind);
void presented();

}  // namespace sdl_window::latency
