// The browser's backend: the screen on the page's <canvas>, the page's keys and mouse
// into the emulated devices, and waits that hand the browser back its event loop
// (under Asyncify) until an event comes, so an idle page takes no time.
#pragma once

namespace web_window {

bool open();
void close();
void poll();
unsigned clock();
void wait_input(unsigned units);
void set_title(const char* utf8);

}  // namespace web_window
