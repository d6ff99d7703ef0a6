#include "platform/backend/sdl/sdl_x11_wait.h"

#include "host/host.h"

#include <dirent.h>
#include <poll.h>
#include <pthread.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace sdl_window {
namespace {

constexpr int X_PORT_FIRST = 6000;   // display 0; ssh forwards from display 10 up
constexpr int X_PORT_END = 7000;

bool is_x_port(int port) { return port >= X_PORT_FIRST && port < X_PORT_END; }

// The descriptors of the sockets open now, in increasing order.
std::vector<int> open_sockets() {
    std::vector<int> fds;
    DIR* dir = opendir("/proc/self/fd");
    if (!dir) return fds;
    while (const dirent* entry = readdir(dir)) {
        const char* name = entry->d_name;
        const char* end = name + std::strlen(name);
        int fd = -1;
        struct stat st {};
        const auto parsed = std::from_chars(name, end, fd);
        if (parsed.ec == std::errc{} && parsed.ptr == end && fstat(fd, &st) == 0 && S_ISSOCK(st.st_mode))
            fds.push_back(fd);
    }
    closedir(dir);
    std::sort(fds.begin(), fds.end());
    return fds;
}

// Whether the socket is connected to an X server: a local one listens at
// /tmp/.X11-unix/X<n> (or that name in the abstract namespace), a remote one at TCP
// port 6000 + n.
bool to_x_server(int fd) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) return false;
    switch (address.ss_family) {
    case AF_UNIX: {
        const auto& local = reinterpret_cast<const sockaddr_un&>(address);
        const std::size_t offset = offsetof(sockaddr_un, sun_path);
        if (size <= offset) return false;
        const std::string_view path(local.sun_path, std::min<std::size_t>(size - offset, sizeof local.sun_path));
        return path.find("/.X11-unix/X") != std::string_view::npos;
    }
    case AF_INET:
        return is_x_port(ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port));
    case AF_INET6:
        return is_x_port(ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port));
    default:
        return false;
    }
}

// Whether one of fds has data (or an error) now, or within timeout_ms (-1: no limit)
// with the signal mask as given (null: as it is) while it waits.
bool any_data(const std::vector<int>& fds, int timeout_ms, const sigset_t* mask) {
    std::vector<pollfd> polled;
    for (int fd : fds) polled.push_back({fd, POLLIN, 0});
    timespec limit{timeout_ms / 1000, static_cast<long>(timeout_ms % 1000) * 1000000L};
    return ppoll(polled.data(), polled.size(), timeout_ms < 0 ? nullptr : &limit, mask) > 0;
}

}  // namespace

void x11_note_sockets(X11Wait& x) { x.sockets_before = open_sockets(); }

void x11_watch_connections(X11Wait& x) {
    x.watched.clear();
    for (int fd : open_sockets())
        if (!std::binary_search(x.sockets_before.begin(), x.sockets_before.end(), fd) && to_x_server(fd))
            x.watched.push_back(fd);
}

EndSignalsHeld::EndSignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (int number : host::end_signal_numbers()) sigaddset(&held, number);
    pthread_sigmask(SIG_BLOCK, &held, &before_);
}

EndSignalsHeld::~EndSignalsHeld() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

bool x11_sleep(const X11Wait& x, int timeout_ms, const EndSignalsHeld& held) {
    if (x.watched.empty() || any_data(x.watched, 0, nullptr)) return false;
    any_data(x.watched, timeout_ms, &held.before());   // a signal let in ends it early
    return true;
}

}  // namespace sdl_window
