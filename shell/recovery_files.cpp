#include "shell/recovery_files.h"

#include <algorithm>
#include <cstdio>
#include <tuple>
#include <utility>

#include "host/host.h"

namespace {

constexpr const char* UNNAMED_FONT = "UNTITLED.FNT";
// Numbers tried in one folder before the next folder is asked.
constexpr int MAX_NUMBER = 999;

struct Place {
    std::string directory;   // a host path
    std::string name;        // the first name; later ones are name-2, name-3, ...
    bool made_on_use = false;   // the program's own folder, not the user's
    // Beside the font a recovery is as readable as a new font there; elsewhere, in a
    // folder others may share, its owner's alone.
    host::Readers readers = host::Readers::OWNER_ONLY;
};

std::string font_host_path(const std::string& font_path) {
    return host::resolve(font_path.empty() ? UNNAMED_FONT : font_path);
}

// An empty directory is the current one, so a file there is named as the font was.
void split_host(const std::string& path, std::string& directory, std::string& name) {
    const std::size_t slash = path.rfind('/');
    directory = slash == std::string::npos ? "" : slash == 0 ? "/" : path.substr(0, slash);
    name = slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string path_hash(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const unsigned char c : text) hash = (hash ^ c) * 1099511628211ULL;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

std::string join(const std::string& directory, const std::string& name) {
    return directory.empty() || directory.back() == '/' ? directory + name : directory + "/" + name;
}

// The folders in the order a write tries them.
std::vector<Place> places(const std::string& font_path) {
    const std::string font = font_host_path(font_path);
    std::string directory, name;
    split_host(font, directory, name);
    std::vector<Place> out{{directory, name + RECOVERY_SUFFIX, false, host::Readers::AS_USUAL}};
    const std::string elsewhere = name + "-" + path_hash(host::absolute_path(font)) + RECOVERY_SUFFIX;
    const std::string state = host::user_state_directory("korva");
    if (!state.empty()) out.push_back({join(state, "recovery"), elsewhere, true});
    out.push_back({host::temporary_directory(), elsewhere});
    return out;
}

std::string numbered(const std::string& name, int number) {
    return number == 1 ? name : name + "-" + std::to_string(number);
}

// The number of a recovery's name, 0 for any other name.
int number_of(const std::string& first, const std::string& name) {
    if (name == first) return 1;
    if (name.size() < first.size() + 2 || name.compare(0, first.size(), first) != 0 || name[first.size()] != '-')
        return 0;
    int number = 0;
    for (std::size_t i = first.size() + 1; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9' || number > MAX_NUMBER) return 0;
        number = number * 10 + (name[i] - '0');
    }
    const bool as_written = name[first.size() + 1] != '0';
    return as_written && number >= 2 && number <= MAX_NUMBER ? number : 0;
}

// The first free number of the place written, or "" when the folder takes nothing.
std::string write_in(const Place& place, std::span<const std::uint8_t> image) {
    for (int number = 1; number <= MAX_NUMBER; ++number) {
        const std::string path = join(place.directory, numbered(place.name, number));
        const int error = host::write_new_file(path, image, place.readers);
        if (error == host::ERR_NONE) return path;
        if (error != host::ERR_FILE_EXISTS) return {};
    }
    return {};
}

}  // namespace

RecoveryWrite write_recovery(const std::string& font_path, std::span<const std::uint8_t> image) {
    RecoveryWrite out;
    const std::vector<Place> tried = places(font_path);
    for (std::size_t i = 0; i < tried.size() && out.path.empty(); ++i) {
        if (tried[i].made_on_use) host::make_directories(tried[i].directory);
        out.path = write_in(tried[i], image);
        if (out.path.empty()) out.refused.push_back(tried[i].directory.empty() ? "." : tried[i].directory);
    }
    return out;
}

std::vector<std::string> recovery_files(const std::string& font_path) {
    std::vector<std::string> out;
    for (const Place& place : places(font_path)) {
        std::vector<host::DirEntry> entries;
        if (host::find_files(join(place.directory, place.name + "*"), host::ATTR_NORMAL, entries) != host::ERR_NONE)
            continue;
        std::vector<std::pair<int, std::string>> found;
        for (const host::DirEntry& entry : entries)
            if (int number = number_of(place.name, entry.name)) found.push_back({number, entry.name});
        std::sort(found.begin(), found.end());
        for (const auto& [number, name] : found) out.push_back(join(place.directory, name));
    }
    return out;
}

std::vector<std::string> recovery_files_here() {
    std::vector<host::DirEntry> entries;
    if (host::find_files(std::string("*") + RECOVERY_SUFFIX + "*", host::ATTR_NORMAL, entries) != host::ERR_NONE)
        return {};
    const std::string suffix = RECOVERY_SUFFIX;
    std::vector<std::tuple<std::string, int, std::string>> found;   // by font, then number
    for (const host::DirEntry& entry : entries) {
        const std::size_t at = entry.name.rfind(suffix);
        if (at == 0 || at == std::string::npos) continue;
        const std::string first = entry.name.substr(0, at + suffix.size());
        if (int number = number_of(first, entry.name)) found.push_back({first, number, entry.name});
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> out;
    for (const auto& [first, number, name] : found) out.push_back(name);
    return out;
}
