// Drive letters, current drive and directory, and case-insensitive path resolution.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

#include "host/host.h"
#include "host/host_context.h"
#include "host/host_internal.h"

namespace host {
namespace {

using detail::join_host;
using detail::upper_ascii;

bool equal_ignoring_case(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upper_ascii(a[i]) != upper_ascii(b[i])) return false;
    return true;
}

std::string host_cwd() {
    char* cwd = getcwd(nullptr, 0);
    if (!cwd) return {};
    std::string text = cwd;
    std::free(cwd);
    return text;
}

// Roots are kept absolute and free of links, as getcwd reports directories; a root
// that does not exist yet keeps its name, made absolute.
std::string canonical_root(std::string root) {
    if (root[0] != '/') root = host_cwd() + "/" + root;
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    if (char* real = realpath(root.c_str(), nullptr)) {
        root = real;
        std::free(real);
    }
    return root;
}

// "A=/media/floppy;C=/": malformed entries are ignored, a later entry wins.
void parse_drives(const std::string& text, DriveTable& table) {
    table.drives = {};
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(';', start);
        if (end == std::string::npos) end = text.size();
        std::string entry = text.substr(start, end - start);
        char letter = entry.empty() ? 0 : upper_ascii(entry[0]);
        if (entry.size() > 2 && letter >= 'A' && letter <= 'Z' && entry[1] == '=') {
            Drive& drive = table.drives[static_cast<std::size_t>(letter - 'A')];
            drive.mapped = true;
            drive.root = canonical_root(entry.substr(2));
            drive.current.clear();
        }
        start = end + 1;
    }
}

DriveTable& drive_table() {
    DriveTable& table = host_context().drive_table;
    const char* env = std::getenv("KORVA_DRIVES");
    std::string source = env ? env : "";
    if (!table.loaded || source != table.source) {
        parse_drives(source, table);
        table.source = source;
        table.loaded = true;
    }
    return table;
}

Drive* mapped_drive(int drive) {
    if (drive < 1 || drive > 26) return nullptr;
    Drive& d = drive_table().drives[static_cast<std::size_t>(drive - 1)];
    return d.mapped ? &d : nullptr;
}

bool lies_under(const std::string& path, const std::string& root) {
    if (root == "/") return !path.empty() && path[0] == '/';
    return path.compare(0, root.size(), root) == 0 &&
           (path.size() == root.size() || path[root.size()] == '/');
}

// The mapped drive whose root holds the host path most closely, 0 for none.
int drive_of(const std::string& host_path) {
    int best = 0;
    std::size_t best_length = 0;
    for (int drive = 1; drive <= 26; ++drive) {
        const Drive* d = mapped_drive(drive);
        if (d && lies_under(host_path, d->root) && (best == 0 || d->root.size() > best_length)) {
            best = drive;
            best_length = d->root.size();
        }
    }
    return best;
}

// Keeps each drive's current directory as the last host directory seen under it.
int note_current() {
    std::string cwd = host_cwd();
    if (cwd.empty()) return 0;
    int drive = drive_of(cwd);
    if (drive) mapped_drive(drive)->current = cwd;
    return drive;
}

std::string drive_current(const Drive& d) { return d.current.empty() ? d.root : d.current; }

// How a name was found in its directory.
enum class Match { EXACT, ONE, TWINS, NONE };

// Exact name first, otherwise the first case-insensitive match in byte order,
// otherwise the name as given (a file about to be created); how tells which.
std::string match_component(const std::string& base, const std::string& name, Match& how) {
    struct stat info;
    how = Match::EXACT;
    if (lstat(join_host(base, name).c_str(), &info) == 0) return name;
    how = Match::NONE;
    DIR* dir = opendir(base.empty() ? "." : base.c_str());
    if (!dir) return name;
    std::string best;
    int matches = 0;
    while (dirent* entry = readdir(dir)) {
        std::string candidate = entry->d_name;
        if (!equal_ignoring_case(candidate, name)) continue;
        ++matches;
        if (best.empty() || candidate < best) best = candidate;
    }
    closedir(dir);
    if (matches == 0) return name;
    how = matches == 1 ? Match::ONE : Match::TWINS;
    return best;
}

// A name the host does not have is spelled as the program names new files.
std::string spelled_new(std::string name) {
    for (char& c : name) c = upper_ascii(c);
    return name;
}

std::size_t depth_below(const std::string& path, const std::string& root) {
    std::size_t depth = 0;
    for (std::size_t i = root == "/" ? 0 : root.size(); i < path.size(); ++i)
        if (path[i] == '/' && i + 1 < path.size()) ++depth;
    return depth;
}

}  // namespace

namespace detail {

bool is_separator(char c) { return c == '\\' || c == '/'; }

char upper_ascii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string join_host(const std::string& base, const std::string& name) {
    if (base.empty()) return name;
    if (base.back() == '/') return base + name;
    return base + "/" + name;
}

bool resolve_path(const std::string& path, std::string& out, Spelling* spelling) {
    std::string base;            // empty: relative to the host's current directory
    bool clamp = false;          // ".." stops at the drive's root
    std::size_t depth = 0;
    std::size_t i = 0;
    if (path.size() >= 2 && path[1] == ':') {
        note_current();   // the current drive's directory is the host's
        const Drive* d = mapped_drive(upper_ascii(path[0]) - 'A' + 1);
        if (!d) return false;
        i = 2;
        clamp = true;
        if (i < path.size() && is_separator(path[i])) {
            base = d->root;
        } else {
            base = drive_current(*d);
            depth = depth_below(base, d->root);
        }
    } else if (!path.empty() && is_separator(path[0])) {
        // Without a letter a rooted path is the host's own, so that absolute host
        // paths keep working whichever drive is current.
        base = "/";
    }
    if (spelling) *spelling = {path.substr(0, i), false};
    while (i < path.size()) {
        const std::size_t separators = i;
        while (i < path.size() && is_separator(path[i])) ++i;
        std::size_t end = i;
        while (end < path.size() && !is_separator(path[end])) ++end;
        std::string name = path.substr(i, end - i);
        i = end;
        if (spelling) spelling->path += path.substr(separators, i - separators - name.size());
        if (name.empty() || name == "." || name == "..") {
            if (spelling) spelling->path += name;
            if (name != "..") continue;
            if (clamp && depth == 0) continue;
            if (depth > 0) --depth;
            base = join_host(base, "..");
            continue;
        }
        Match how = Match::NONE;
        const std::string found = match_component(base, name, how);
        if (spelling) {
            // Of twins none is picked: the name stays as given, to be refused again.
            spelling->path += how == Match::NONE ? spelled_new(name) : how == Match::TWINS ? name : found;
            spelling->ambiguous = spelling->ambiguous || how == Match::TWINS;
        }
        base = join_host(base, found);
        ++depth;
    }
    out = base.empty() ? "." : base;
    return true;
}

std::string parent_of(const std::string& host_path) {
    std::size_t slash = host_path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return host_path.substr(0, slash);
}

int error_from_errno(int error, const std::string& host_path, int fallback) {
    struct stat info;
    switch (error) {
    case ENOENT:
        return stat(parent_of(host_path).c_str(), &info) == 0 && S_ISDIR(info.st_mode)
                   ? ERR_FILE_NOT_FOUND
                   : ERR_PATH_NOT_FOUND;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return ERR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
        return ERR_ACCESS_DENIED;
    default:
        return fallback;
    }
}

}  // namespace detail

std::string resolve(const std::string& path) {
    std::string out;
    return detail::resolve_path(path, out) ? out : std::string();
}

Spelling spell_path(const std::string& path) {
    std::string host_path;
    Spelling spelling;
    if (!detail::resolve_path(path, host_path, &spelling)) return {spelled_new(path), false};
    return spelling;
}

std::string current_directory() {
    std::string cwd = host_cwd();
    int drive = note_current();
    if (!drive) return cwd;
    const Drive& d = *mapped_drive(drive);
    std::string shown = {static_cast<char>('A' + drive - 1), ':', '\\'};
    std::size_t rest = d.root == "/" ? 1 : d.root.size() + 1;
    if (rest < cwd.size()) shown += cwd.substr(rest);
    for (char& c : shown)
        if (c == '/') c = '\\';
    return shown;
}

int change_directory(const std::string& path) {
    std::string target;
    if (!detail::resolve_path(path, target)) return ERR_PATH_NOT_FOUND;
    if (chdir(target.c_str()) != 0) {
        int error = detail::error_from_errno(errno, target, ERR_PATH_NOT_FOUND);
        return error == ERR_FILE_NOT_FOUND ? ERR_PATH_NOT_FOUND : error;
    }
    note_current();
    return ERR_NONE;
}

int current_drive() { return note_current(); }

int set_current_drive(int drive) {
    Drive* d = mapped_drive(drive);
    if (!d) return ERR_INVALID_DRIVE;
    if (note_current() == drive) return ERR_NONE;
    // A drive whose current directory has gone falls back to its root.
    if (chdir(drive_current(*d).c_str()) != 0 && chdir(d->root.c_str()) != 0)
        return ERR_PATH_NOT_FOUND;
    note_current();
    return ERR_NONE;
}

std::uint32_t drive_mask() {
    std::uint32_t mask = 0;
    for (int drive = 1; drive <= 26; ++drive)
        if (mapped_drive(drive)) mask |= 1u << (drive - 1);
    return mask;
}

}  // namespace host
