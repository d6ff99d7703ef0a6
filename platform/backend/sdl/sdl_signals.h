// SIGINT and SIGTERM while the window is open: each becomes one Escape press, so the
// program asks its own question before any work is dropped, and each wakes a wait
// for host events so that the press is seen at once.
#pragma once

namespace sdl_window::signals {

// Before the window shows, so that no signal can end the run unasked.
void catch_them();
// Once SDL's events run: from then on a caught signal also wakes a wait for host events.
bool start_waking();
// Restores the previous handlers and stops the waking.
void release();
// Signals caught since the last call.
int take();

}  // namespace sdl_window::signals
