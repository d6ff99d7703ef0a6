// Sleeping on the X server's connections instead of in SDL's wait. When an X event
// ends SDL_WaitEvent, SDL sends the window a wake-up message through its second
// connection to the server (SDL 2.26, later SDL 2 and SDL 3 alike); the message comes
// back once the event is handled and wakes the next wait for nothing, so a pointer
// move cost two wake-ups. A poll() on SDL's connections, once SDL has taken in all
// that came, never asks for that message.
// The program has no Xlib of its own, so the connections are the sockets SDL opens as
// it starts to an X server's address. All of them are slept on: the event connection
// is always among them, so no event can be slept through, and the one SDL only sends
// on stays silent. Where none is found, or the driver is not x11, SDL's own wait stays.
#pragma once

#include <csignal>
#include <vector>

namespace sdl_window {

struct X11Wait {
    std::vector<int> sockets_before;   // open before SDL started
    std::vector<int> watched;          // SDL's connections to the server; none: SDL's wait
};

// Before SDL_Init.
void x11_note_sockets(X11Wait& x);
// Once the window is open with the x11 driver.
void x11_watch_connections(X11Wait& x);
// The signals that end a run, held back while it lives: held from before SDL's last
// look at its events, one that comes before the sleep is let in by the sleep itself
// and ends it, instead of waiting in SDL for the next event.
class EndSignalsHeld {
public:
    EndSignalsHeld();
    ~EndSignalsHeld();
    EndSignalsHeld(const EndSignalsHeld&) = delete;
    EndSignalsHeld& operator=(const EndSignalsHeld&) = delete;
    const sigset_t& before() const { return before_; }

private:
    sigset_t before_;
};

// Right after SDL has taken in every event, with the end signals held: sleeps until a
// connection has data, an end signal comes or timeout_ms pass (-1: no limit). False,
// without sleeping, when one already has data SDL did not take: SDL's own wait then
// sleeps, so a connection that stays readable cannot make the loop spin.
bool x11_sleep(const X11Wait& x, int timeout_ms, const EndSignalsHeld& held);

}  // namespace sdl_window
