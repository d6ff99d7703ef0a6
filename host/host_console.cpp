// Environment, the standard error stream, the console key and the program's path.
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "host/host.h"

namespace host {

// Gives the program its environment, standard streams, a single console key and its own path
// through direct POSIX and C library calls. The stream loops share one pattern: a call interrupted
// by a signal is repeated, and a short count just moves on to the rest. No state is kept between
// calls.
const char* get_env(const char* name) { return std::getenv(name); }

void write_stderr(const char* text) {
    std::size_t left = std::strlen(text);
    while (left > 0) {
        ssize_t n = write(STDERR_FILENO, text, left);
        if (n < 0 && errno == EINTR) continue;
        // The error stream has nowhere to report its own failure, so the rest is dropped.
        if (n <= 0) return;
        text += n;
        left -= static_cast<std::size_t>(n);
    }
}

void write_stderr(const std::string& text) { write_stderr(text.c_str()); }

bool write_stdout(std::string_view text) {
    const char* next = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t n = write(STDOUT_FILENO, next, left);
        if (n < 0 && errno == EINTR) continue;
        // Zero counts as failure too; going on without progress could loop for ever.
        if (n <= 0) return false;
        next += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

bool read_stdin(std::size_t max_bytes, std::string& out) {
    out.clear();
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        // Tested before appending, so input of exactly max_bytes passes. On false, out keeps the
        // pieces read so far.
        if (out.size() + static_cast<std::size_t>(n) > max_bytes) return false;
        out.append(buffer, static_cast<std::size_t>(n));
    }
}

int console_read_key() {
    if (!isatty(STDIN_FILENO)) return 0;
    termios saved;
    if (tcgetattr(STDIN_FILENO, &saved) != 0) return 0;
    termios raw = saved;
    // Without ICANON the read returns at the first byte instead of waiting for Enter. ISIG is left
    // alone, so an interrupt key keeps its effect.
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    unsigned char key = 0;
    ssize_t n;
    do {
        n = read(STDIN_FILENO, &key, 1);
    } while (n < 0 && errno == EINTR);
    // Restored whatever the read gave, or the terminal would stay without echo.
    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    return n == 1 ? key : 0;
}

std::string executable_path() {
    std::vector<char> buffer(256);
    for (;;) {
        ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0) return {};
        // readlink neither ends the text with a null nor reports a cut, so a completely filled
        // buffer may hold a cut path and is doubled, 256 to 512 and so on.
        if (static_cast<std::size_t>(n) < buffer.size())
            return std::string(buffer.data(), static_cast<std::size_t>(n));
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace host
