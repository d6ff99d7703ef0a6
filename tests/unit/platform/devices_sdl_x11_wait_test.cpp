// Which sockets the window sleeps on instead of SDL's wait: those the library opened to
// an X server; a socket that already has data makes it leave the sleep to SDL instead
// of spinning on it; and an end signal held back before the sleep ends it.
#include "platform/backend/sdl/sdl_x11_wait.h"
#include "host/host.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Fd {
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd >= 0) close(fd);
    }
};

// A listening socket at an abstract address of its own; an X server's ends as a local
// one's does.
struct Server {
    Fd listener;
    sockaddr_un address{};
    socklen_t size = 0;

    explicit Server(const std::string& name) : listener(socket(AF_UNIX, SOCK_STREAM, 0)) {
        address.sun_family = AF_UNIX;
        const std::string path = "korva-test-" + std::to_string(getpid()) + "-" + name;
        std::memcpy(address.sun_path + 1, path.data(), path.size());   // abstract: a leading zero byte
        size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + path.size());
        EXPECT_EQ(bind(listener.fd, reinterpret_cast<const sockaddr*>(&address), size), 0);
        EXPECT_EQ(listen(listener.fd, 4), 0);
    }
    int connect_client() const {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        EXPECT_EQ(connect(fd, reinterpret_cast<const sockaddr*>(&address), size), 0);
        return fd;
    }
    int accept_client() const { return accept(listener.fd, nullptr, nullptr); }
};

// A client connection and the server's end of it.
struct Connection {
    Fd client;
    Fd server_end;
    explicit Connection(const Server& s) : client(s.connect_client()), server_end(s.accept_client()) {}
    void send_byte() const { ASSERT_EQ(write(server_end.fd, "x", 1), 1); }
};

TEST(SdlX11Wait, WatchesTheSocketsOpenedToAnXServer) {
    const Server display("/.X11-unix/X7");
    const Server bus("bus");
    const Connection earlier(display);   // not the library's
    sdl_window::X11Wait x;
    sdl_window::x11_note_sockets(x);
    const Connection events(display);
    const Connection requests(display);
    const Connection messages(bus);
    int pair[2] = {-1, -1};
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    const Fd pair_a(pair[0]);
    const Fd pair_b(pair[1]);
    sdl_window::x11_watch_connections(x);
    EXPECT_EQ(x.watched, (std::vector<int>{events.client.fd, requests.client.fd}));

    sdl_window::X11Wait only_bus;   // no connection to a server: the library's wait
    sdl_window::x11_note_sockets(only_bus);
    const Connection more_messages(bus);
    sdl_window::x11_watch_connections(only_bus);
    EXPECT_TRUE(only_bus.watched.empty());
}

// Data the library did not take is left to its own wait, which reads it; a sleep on
// it here would return at once, every time.
TEST(SdlX11Wait, LeavesDataNotTakenToTheLibrary) {
    const Server display("/.X11-unix/X7");
    sdl_window::X11Wait x;
    sdl_window::x11_note_sockets(x);
    const Connection events(display);
    const Connection requests(display);
    sdl_window::x11_watch_connections(x);
    requests.send_byte();
    const sdl_window::EndSignalsHeld held;
    EXPECT_FALSE(sdl_window::x11_sleep(x, -1, held));
    EXPECT_FALSE(sdl_window::x11_sleep(x, -1, held));

    sdl_window::X11Wait none;   // no connections known: always the library's wait
    EXPECT_FALSE(sdl_window::x11_sleep(none, 0, held));
}

// An end signal that comes after SDL's last look at its events and before the sleep
// waits, held, and the sleep lets it in: the run ends now, not at the next event.
TEST(SdlX11Wait, AnEndSignalBeforeTheSleepEndsIt) {
    const Server display("/.X11-unix/X7");
    sdl_window::X11Wait x;
    sdl_window::x11_note_sockets(x);
    const Connection events(display);
    sdl_window::x11_watch_connections(x);
    const std::vector<int> numbers = host::end_signal_numbers();
    std::vector<struct sigaction> kept(numbers.size());
    for (std::size_t i = 0; i < numbers.size(); ++i) sigaction(numbers[i], nullptr, &kept[i]);
    host::catch_end_signals();
    host::take_end_signal();
    {
        const sdl_window::EndSignalsHeld held;
        raise(SIGTERM);
        EXPECT_FALSE(host::end_signal_caught()) << "held back until the sleep";
        EXPECT_TRUE(sdl_window::x11_sleep(x, 10000, held));
        EXPECT_EQ(host::take_end_signal(), SIGTERM) << "the sleep let it in";
    }
    for (std::size_t i = 0; i < numbers.size(); ++i) sigaction(numbers[i], &kept[i], nullptr);
}

}  // namespace
