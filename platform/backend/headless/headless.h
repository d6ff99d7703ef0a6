// The scripted off-screen backend: the framebuffer is never shown, input comes from
// KORVA_SCRIPT and the clock is virtual.
#pragma once

namespace headless {

bool open();
void close();
void poll();
unsigned clock();

}  // namespace headless
