#include "platform/backend/sdl/sdl_latency.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace sdl_window::latency {
namespace {

std::FILE* log_file = nullptr;

void stamp(const char* kind) {
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                  std::chrono::steady_clock::now().time_since_epoch()).count();
    std::fprintf(log_file, "%s %lld\n", kind, static_cast<long long>(ns));
}

}  // namespace

void open_from_environment() {
    const char* path = std::getenv("KORVA_LATENCY_LOG");
    if (!path || !*path || log_file) return;
    log_file = std::fopen(path, "a");   // others may mark the file too
    if (log_file) std::setvbuf(log_file, nullptr, _IOLBF, 0);
}

void close() {
    if (log_file) std::fclose(log_file);
    log_file = nullptr;
}

void input(const char* kind) {
    if (log_file) stamp(kind);
}

void presented() {
    if (log_file) stamp("frame");
}

}  // namespace sdl_window::latency
