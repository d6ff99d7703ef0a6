// The user's own folders, found as the XDG base directories name them.
#include <filesystem>
#include <system_error>

#include "host/host.h"

namespace host {

std::string user_state_directory(const std::string& program) {
    const char* state = get_env("XDG_STATE_HOME");
    // A relative value is to be ignored, as the base directories say.
    if (state && state[0] == '/') return (std::filesystem::path(state) / program).string();
    const char* home = get_env("HOME");
    if (!home || !home[0]) return {};
    return (std::filesystem::path(home) / ".local" / "state" / program).string();
}

std::string temporary_directory() {
    const char* tmp = get_env("TMPDIR");
    return tmp && tmp[0] ? tmp : "/tmp";
}

bool make_directories(const std::string& host_path) {
    std::error_code error;
    std::filesystem::create_directories(host_path, error);
    return std::filesystem::is_directory(host_path, error);
}

std::string absolute_path(const std::string& host_path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(host_path, error);
    return error ? host_path : absolute.lexically_normal().string();
}

}  // namespace host
