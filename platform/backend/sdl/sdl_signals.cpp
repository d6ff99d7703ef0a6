/*
 * Counts SIGINT and SIGTERM for take() to collect, and turns them into SDL user events. The
 * handler only adds to the count and writes a byte to a pipe; a thread blocked on the other end
 * pushes the event. catch_them() works alone, start_waking() adds the pipe and thread, and
 * release() undoes both.
 */
#include "platform/backend/sdl/sdl_signals.h"

#include <SDL.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <thread>
#include <unistd.h>

namespace sdl_window::signals {
namespace {

constexpr char WAKE = 's', STOP = 'q';

struct Catcher {
    bool catching = false;
    struct sigaction old_int {}, old_term {};
    int pipe_fd[2] = {-1, -1};   // the handler writes, the waker reads
    std::thread waker;
};

Catcher c;
std::atomic<int> caught{0};
std::atomic<int> wake_fd{-1};

void on_signal(int) {
    int saved = errno;
    caught.fetch_add(1);
    int fd = wake_fd.load();
    if (fd >= 0) {
        char b = WAKE;
        (void)!write(fd, &b, 1);
    }
    // The interrupted code may still need its errno, which write() can change.
    errno = saved;
}

// A handler may not touch SDL's queue; this thread does it for the handler, and
// otherwise sleeps in read() without ever waking.
void wake_on_signals(int fd) {
    for (;;) {
        char b = 0;
        ssize_t n = read(fd, &b, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || b == STOP) return;
        SDL_Event e{};
        e.type = SDL_USEREVENT;
        SDL_PushEvent(&e);
    }
}

void close_pipe() {
    for (int& fd : c.pipe_fd) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

}  // namespace

void catch_them() {
    struct sigaction sa {};
    sa.sa_handler = on_signal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, &c.old_int);
    sigaction(SIGTERM, &sa, &c.old_term);
    c.catching = true;
}

bool start_waking() {
    if (pipe(c.pipe_fd) != 0) return false;
    c.waker = std::thread(wake_on_signals, c.pipe_fd[0]);
    // Until this is set, a signal is counted but writes nothing.
    wake_fd = c.pipe_fd[1];
    return true;
}

void release() {
    if (c.catching) {
        sigaction(SIGINT, &c.old_int, nullptr);
        sigaction(SIGTERM, &c.old_term, nullptr);
    }
    wake_fd = -1;
    if (c.waker.joinable()) {
        // STOP queues behind earlier wake bytes; the join comes before the pipe closes because the
        // thread still reads from it.
        char b = STOP;
        (void)!write(c.pipe_fd[1], &b, 1);
        c.waker.join();
    }
    close_pipe();
    c.catching = false;
    caught = 0;
}

// Reading and clearing are one atomic step, so a signal landing meanwhile is kept for the next
// call.
int take() { return caught.exchange(0); }

}  // namespace sdl_window::signals
