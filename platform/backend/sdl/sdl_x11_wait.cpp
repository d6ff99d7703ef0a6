#include "platform/backend/sdl/sdl_x11_wait.h"

#include <dirent.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>

namespace sdl_window {
namespace {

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

// The address the socket is connected to, empty when it has none (or one without a
// name, as the ends of a socket pair have).
std::string peer_of(int fd) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0 || size <= sizeof(sa_family_t)) return {};
    return std::string(reinterpret_cast<const char*>(&address), std::min<std::size_t>(size, sizeof address));
}

// Those of fds that have data (or an error) now or within timeout_ms.
std::vector<int> with_data(const std::vector<int>& fds, int timeout_ms) {
    std::vector<pollfd> polled;
    for (int fd : fds) polled.push_back({fd, POLLIN, 0});
    std::vector<int> ready;
    if (poll(polled.data(), polled.size(), timeout_ms) > 0)
        for (const pollfd& p : polled)
            if (p.revents != 0) ready.push_back(p.fd);
    return ready;
}

}  // namespace

void x11_note_sockets(X11Wait& x) { x.sockets_before = open_sockets(); }

void x11_watch_connections(X11Wait& x) {
    std::vector<int> opened;
    std::vector<std::string> peers;
    for (int fd : open_sockets()) {
        if (std::binary_search(x.sockets_before.begin(), x.sockets_before.end(), fd)) continue;
        opened.push_back(fd);
        peers.push_back(peer_of(fd));
    }
    x.watched.clear();
    for (std::size_t i = 0; i < opened.size(); ++i)
        if (!peers[i].empty() && std::count(peers.begin(), peers.end(), peers[i]) == 2) x.watched.push_back(opened[i]);
    if (x.watched.size() != 2) x.watched.clear();
}

bool x11_sleep(X11Wait& x, int timeout_ms) {
    if (x.watched.empty() || !with_data(x.watched, 0).empty()) return false;
    x11_learn(x, with_data(x.watched, timeout_ms));   // a caught signal ends it early
    return true;
}

void x11_learn(X11Wait& x, const std::vector<int>& ready) {
    if (!x.learning || x.watched.size() != 2 || ready.size() != 1) return;
    if (x.alone < 0) {
        x.alone = ready.front();
        return;
    }
    if (x.alone == ready.front()) x.watched = ready;
    x.learning = false;   // found twice, or two found in turn: then both stay watched
}

}  // namespace sdl_window
