/*
 * Cuts a path by its text alone, at the last separator and the last dot, and puts the pieces back
 * together. A merge in path_parts also splits first, so a component the caller leaves null keeps
 * its old value on the way to rebuild.
 */
#include "host/path_parts.h"

namespace {

bool is_separator(char c) { return c == '\\' || c == '/'; }

// Takes looser parts than split_path gives: drive "C" or "C:", extension "bak" or ".bak".
std::string rebuild(const PathParts& parts) {
    std::string path;
    if (!parts.drive.empty()) {
        path += parts.drive.front();
        path += ':';
    }
    // An empty directory adds no separator, so "C:" and "a.fnt" stay the drive-relative "C:a.fnt".
    path += join_path(parts.directory, parts.base);
    if (!parts.extension.empty() && parts.extension.front() != '.') path += '.';
    path += parts.extension;
    return path;
}

}  // namespace

// A directory given without a closing separator gets the kind it already uses, so a
// host path keeps its slashes.
char directory_separator(const std::string& directory) {
    bool has_slash = directory.find('/') != std::string::npos;
    bool has_backslash = directory.find('\\') != std::string::npos;
    return has_slash && !has_backslash ? '/' : '\\';
}

std::string join_path(const std::string& directory, const std::string& name) {
    if (directory.empty() || is_separator(directory.back())) return directory + name;
    return directory + directory_separator(directory) + name;
}

int drive_number(const std::string& path) {
    if (path.size() < 2 || path[1] != ':') return 0;
    // Clearing the bit turns 'c' (0x63) into 'C' (0x43), giving 3; no non-letter lands in A to Z.
    const char letter = static_cast<char>(path[0] & ~0x20);   // ASCII upper case
    return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 1 : 0;
}

PathParts split_path(const std::string& path) {
    PathParts parts;
    std::size_t rest = 0;
    if (path.size() >= 2 && path[1] == ':') {
        parts.drive = path.substr(0, 2);
        rest = 2;
    }
    std::size_t name = rest;
    for (std::size_t i = rest; i < path.size(); ++i)
        if (is_separator(path[i])) name = i + 1;
    parts.directory = path.substr(rest, name - rest);
    std::size_t dot = path.rfind('.');
    // In "a.b/c" the dot at 1 lies before the name at 4, so the extension is empty.
    if (dot == std::string::npos || dot < name) dot = path.size();
    parts.base = path.substr(name, dot - name);
    parts.extension = path.substr(dot);
    return parts;
}

void path_parts(int mode, std::string& path, std::string* drive, std::string* directory,
                std::string* base, std::string* extension) {
    PathParts parts = split_path(path);
    if (mode == PATH_SPLIT) {
        if (drive) *drive = parts.drive;
        if (directory) *directory = parts.directory;
        if (base) *base = parts.base;
        if (extension) *extension = parts.extension;
        return;
    }
    // An empty string, unlike null, removes its component.
    if (drive) parts.drive = *drive;
    if (directory) parts.directory = *directory;
    if (base) parts.base = *base;
    if (extension) parts.extension = *extension;
    path = rebuild(parts);
}
