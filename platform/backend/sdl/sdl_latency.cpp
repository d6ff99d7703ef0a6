/*
 * Appends a kind and a steady-clock time in nanoseconds to a log file, and does nothing while the
 * log holds no open file.
 */
#include "platform/backend/sdl/sdl_latency.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace sdl_window::latency {
namespace {

void stamp(const Log& log, const char* kind) {
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                  std::chrono::steady_clock::now().time_since_epoch()).count();
    std::fprintf(log.file, "%s %lld\n", kind, static_cast<long long>(ns));
}

}  // namespace

void open_from_environment(Log& log) {
    const char* path = std::getenv("KORVA_LATENCY_LOG");
    // A log that is already open is kept, so a repeated call does not leak its file.
    if (!path || !*path || log.file) return;
    log.file = std::fopen(path, "a");   // others may mark the file too
    // Set before the first write, as setvbuf requires; each stamp then leaves the buffer at its
    // newline.
    if (log.file) std::setvbuf(log.file, nullptr, _IOLBF, 0);
}

void close(Log& log) {
    if (log.file) std::fclose(log.file);
    log.file = nullptr;
}

void input(const Log& log, const char* kind) {
    if (log.file) stamp(log, kind);
}

void presented(const Log& log) {
    if (log.file) stamp(log, "frame");
}

}  // namespace sdl_window::latency
