// Directory search, file lookup, whole-file reads, the atomic file replace and the
// write of a new file that never replaces one.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "host/host.h"
#include "host/host_context.h"
#include "host/host_internal.h"

namespace host {
namespace {

using detail::error_from_errno;
using detail::read_fully;
using detail::resolve_path;

using detail::join_host;
using detail::upper_ascii;

// * matches any run of characters, ? any one; letters match in either case.
bool wildcard_match(const std::string& pattern, const std::string& name) {
    std::size_t p = 0, n = 0, star = std::string::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || upper_ascii(pattern[p]) == upper_ascii(name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

// As on the old host, a pattern ending in ".*" also takes names without an
// extension, so "*.*" lists everything.
bool name_matches(const std::string& pattern, const std::string& name) {
    if (wildcard_match(pattern, name)) return true;
    bool any_extension = pattern.size() >= 2 && pattern.compare(pattern.size() - 2, 2, ".*") == 0;
    return any_extension && name.find('.') == std::string::npos &&
           wildcard_match(pattern.substr(0, pattern.size() - 2), name);
}

std::size_t last_component(const std::string& path) {
    std::size_t start = path.size() >= 2 && path[1] == ':' ? 2 : 0;
    for (std::size_t i = start; i < path.size(); ++i)
        if (detail::is_separator(path[i])) start = i + 1;
    return start;
}

int open_for_reading(const std::string& path, int& fd) {
    std::string host_path;
    if (!resolve_path(path, host_path)) return ERR_PATH_NOT_FOUND;
    const int error = detail::open_regular_file(host_path, fd);
    if (error == 0) return ERR_NONE;
    return error == EINVAL ? ERR_ACCESS_DENIED : error_from_errno(error, host_path, ERR_ACCESS_DENIED);
}

// How a written file takes its name.
// Over what is there; or only while the name is free, readable as usual or by its
// owner alone.
enum class Placing { REPLACE, NEW, NEW_PRIVATE };

bool failing(SaveStep step) { return host_context().failing_step == step; }

int fail_with(int error) {
    errno = error;
    return -1;
}

// One write of a file replace, or the fault a test asked for in its place.
ssize_t write_step(int fd, const std::uint8_t* from, std::size_t left, bool started) {
    const bool partial = failing(SaveStep::SHORT_WRITE) || failing(SaveStep::NO_SPACE);
    if (failing(SaveStep::WRITE_ERROR)) return fail_with(EIO);
    if (partial && started) return failing(SaveStep::NO_SPACE) ? fail_with(ENOSPC) : 0;
    return write(fd, from, partial ? left / 2 : left);
}

bool write_fully(int fd, const std::uint8_t* data, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        ssize_t n = write_step(fd, data + done, count - done, done > 0);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = EIO;   // no progress, and the host gave no reason
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

mode_t default_file_mode() {
#ifdef __EMSCRIPTEN__
    // Emscripten's C library starts with the mask 0777, under which no new file could be
    // read or replaced; the browser's page has one user, so its files take the usual 022.
    return 0644;
#endif
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// The temporary files of a save carry the program's name and a marker no user gives
// a file, then mkstemp's six characters.
constexpr char TEMPORARY_PREFIX[] = ".korva-save-tmp.";
constexpr char TEMPORARY_PATTERN[] = ".korva-save-tmp.XXXXXX";

// Whether path still names the file open on fd.
bool names_file(const std::string& path, int fd) {
    struct stat named, open_file;
    return lstat(path.c_str(), &named) == 0 && fstat(fd, &open_file) == 0 &&
           named.st_dev == open_file.st_dev && named.st_ino == open_file.st_ino;
}

// Whether the file open on fd, found under a temporary's name, can only be a save's:
// a regular file of this user under that one name alone, which no save holds.
bool left_by_a_save(int fd) {
    struct stat info;
    return fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink == 1 && info.st_uid == geteuid() &&
           flock(fd, LOCK_EX | LOCK_NB) == 0;
}

// A save killed part way leaves its temporary file behind. Each save holds a lock on
// its own for the file's whole life under that name, and the host drops the lock with
// the process, so a temporary file nobody holds, still under the name it was found
// by, belongs to a save that is gone. Any other file is the user's, whatever its name.
void remove_leftover_temporaries(const std::string& directory) {
    DIR* dir = opendir(directory.c_str());
    if (!dir) return;
    while (dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() != sizeof TEMPORARY_PATTERN - 1 || name.rfind(TEMPORARY_PREFIX, 0) != 0) continue;
        const std::string path = join_host(directory, name);
        const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        if (left_by_a_save(fd) && names_file(path, fd)) unlink(path.c_str());
        close(fd);
    }
    closedir(dir);
}

// A temporary file of this save, locked from before anyone could take it for a
// leftover until it has been renamed or removed.
struct Temporary {
    std::string path;
    int lock = -1;   // a second descriptor: the lock outlives closing the written one
    Temporary() = default;
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;
    ~Temporary() {
        if (lock >= 0) close(lock);
    }
};

// Creates and locks a fresh temporary file in directory; fd is open for writing.
// Another save may remove the name between the create and the lock, taking it for a
// leftover; then that file is given up and another made.
int create_temporary(const std::string& directory, Temporary& temporary, int& fd) {
    const std::string name = join_host(directory, TEMPORARY_PATTERN);
    for (;;) {
        std::vector<char> pattern(name.begin(), name.end());
        pattern.push_back('\0');
        fd = failing(SaveStep::CREATE_TEMPORARY) ? fail_with(EACCES) : mkstemp(pattern.data());
        if (fd < 0) return error_from_errno(errno, name, ERR_WRITE_FAULT);
        temporary.path = pattern.data();
        flock(fd, LOCK_EX);   // where the host has no locks, the save runs unguarded
        temporary.lock = fcntl(fd, F_DUPFD_CLOEXEC, 0);
        if (temporary.lock < 0) {
            const int error = errno;
            unlink(temporary.path.c_str());
            close(fd);
            return error_from_errno(error, name, ERR_WRITE_FAULT);
        }
        if (names_file(temporary.path, fd)) return ERR_NONE;
        close(fd);
        close(temporary.lock);
        temporary.lock = -1;
    }
}

// Writes what produce gives, piece by piece as it comes, to a fresh temporary file in
// directory, flushed to disk, with the given mode. The file is removed again on
// failure, cause getting the host's error; on success it stays locked.
int write_temporary(const std::string& directory, const ByteSource& produce,
                    mode_t mode, const struct stat* owner, Temporary& temporary, int& cause) {
    int fd = -1;
    if (int error = create_temporary(directory, temporary, fd)) {
        cause = errno;
        return error;
    }
    // After a failed write the rest is dropped; the producer may stop when told.
    bool stored = true;
    int write_error = 0;
    produce([&](std::span<const std::uint8_t> piece) {
        if (stored && !write_fully(fd, piece.data(), piece.size())) {
            stored = false;
            write_error = errno;
        }
        return stored;
    });
    errno = write_error;
    bool ok = stored &&
              (failing(SaveStep::KEEP_PERMISSIONS) ? fail_with(EPERM) : fchmod(fd, mode)) == 0;
    if (ok && owner && geteuid() == 0) (void)!fchown(fd, owner->st_uid, owner->st_gid);
    ok = ok && (failing(SaveStep::FLUSH) ? fail_with(EIO) : fsync(fd)) == 0;
    cause = ok ? 0 : errno;
    const int closed = close(fd);
    if ((failing(SaveStep::CLOSE) ? fail_with(EIO) : closed) != 0 && ok) {
        cause = errno;
        ok = false;
    }
    if (ok) return ERR_NONE;
    unlink(temporary.path.c_str());
    return ERR_WRITE_FAULT;
}

void sync_directory(const std::string& directory) {
    int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

Reason reason_of(int cause) {
    switch (cause) {
    case ENOSPC:
    case EDQUOT: return Reason::NO_SPACE;
    case ENAMETOOLONG: return Reason::NAME_TOO_LONG;
    case EACCES:
    case EPERM:
    case EROFS: return Reason::NO_PERMISSION;
    case EISDIR: return Reason::NOT_A_FILE;
    default: return Reason::NONE;
    }
}

// The mode decides, not the host's access check, which lets root write anything.
bool read_only(const std::string& path, const struct stat& info) {
    constexpr mode_t ANY_WRITE = S_IWUSR | S_IWGRP | S_IWOTH;
    if (geteuid() == 0) return (info.st_mode & ANY_WRITE) == 0;
    return access(path.c_str(), W_OK) != 0;
}

// Gives the written temporary file its name: over what is there, or only while the
// name is free. A file system without the exclusive rename gets a hard link, which
// refuses a taken name too, and the temporary name is dropped after it. One without
// links either (the browser's, where one program alone writes) has the name looked at
// and then taken.
int put_in_place(const std::string& from, const std::string& to, Placing how) {
    if (failing(SaveStep::RENAME)) return fail_with(EIO);
    if (how == Placing::REPLACE) return rename(from.c_str(), to.c_str());
#ifdef RENAME_NOREPLACE   // Linux's
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return -1;
#endif
    if (link(from.c_str(), to.c_str()) == 0) {
        unlink(from.c_str());
        return 0;
    }
    if (errno != EMLINK && errno != EPERM && errno != ENOSYS && errno != ENOTSUP) return -1;
    struct stat taken;
    if (lstat(to.c_str(), &taken) == 0) return fail_with(EEXIST);
    return rename(from.c_str(), to.c_str());
}

// The file written whole under a temporary name in target's directory, then renamed to
// target as how says; target's own name is never followed.
int place_file(const std::string& target, const ByteSource& produce, Placing how, Reason& why) {
    why = Reason::NONE;
    const std::string directory = detail::parent_of(target);
    struct stat info;
    if (stat(directory.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        why = reason_of(errno) == Reason::NAME_TOO_LONG ? Reason::NAME_TOO_LONG : Reason::NONE;
        return ERR_PATH_NOT_FOUND;
    }
    // A new file's name is taken by anything there, a symbolic link too.
    const bool fresh = how != Placing::REPLACE;
    const bool exists = (fresh ? lstat : stat)(target.c_str(), &info) == 0;
    if (exists && fresh) return ERR_FILE_EXISTS;
    if (exists && !S_ISREG(info.st_mode)) {
        why = Reason::NOT_A_FILE;
        return ERR_ACCESS_DENIED;
    }
    // A read-only file stays protected, as it was on the old host.
    if (exists && read_only(target, info)) {
        why = Reason::READ_ONLY;
        return ERR_ACCESS_DENIED;
    }
    const mode_t mode = exists                           ? (info.st_mode & 07777)
                        : how == Placing::NEW_PRIVATE ? (default_file_mode() & 0600)
                                                      : default_file_mode();
    remove_leftover_temporaries(directory);
    Temporary temporary;
    int cause = 0;
    if (int error = write_temporary(directory, produce, mode, exists ? &info : nullptr, temporary, cause)) {
        why = reason_of(cause);
        return error == ERR_FILE_NOT_FOUND ? ERR_PATH_NOT_FOUND : error;
    }
    if (put_in_place(temporary.path, target, how) != 0) {
        cause = errno;
        unlink(temporary.path.c_str());
        if (cause == EEXIST) return ERR_FILE_EXISTS;
        why = reason_of(cause);
        const int error = error_from_errno(cause, target, ERR_WRITE_FAULT);
        return error == ERR_FILE_NOT_FOUND ? ERR_WRITE_FAULT : error;
    }
    sync_directory(directory);
    return ERR_NONE;
}

int new_file(std::string target, std::span<const std::uint8_t> data, Reason& why) {
    return place_file(target, all_of(data), Placing::NEW, why);
}

int new_private_file(std::string target, std::span<const std::uint8_t> data, Reason& why) {
    return place_file(target, all_of(data), Placing::NEW_PRIVATE, why);
}

// Only a regular file under the name itself: a link is the user's, not the program's;
// a file gone is not made again here, where it would not get the readers it was made for.
int own_file(std::string target, std::span<const std::uint8_t> data, Reason& why) {
    why = Reason::NONE;
    struct stat info;
    if (lstat(target.c_str(), &info) != 0) return ERR_FILE_NOT_FOUND;
    if (!S_ISREG(info.st_mode)) {
        why = Reason::NOT_A_FILE;
        return ERR_ACCESS_DENIED;
    }
    return place_file(target, all_of(data), Placing::REPLACE, why);
}

}  // namespace

namespace detail {

int open_regular_file(const std::string& host_path, int& fd) {
    fd = open(host_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno;
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return EINVAL;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return 0;
}

bool read_fully(int fd, char* out, std::size_t count, std::size_t& got) {
    got = 0;
    while (got < count) {
        ssize_t n = read(fd, out + got, count - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

int replace_file(std::string target, std::span<const std::uint8_t> data, Reason& why) {
    return replace_file_streamed(std::move(target), all_of(data), why);
}

int replace_file_streamed(std::string target, const ByteSource& produce, Reason& why) {
    // Saving through a symbolic link replaces the file it points to, not the link.
    if (char* real = realpath(target.c_str(), nullptr)) {
        target = real;
        std::free(real);
    }
    return place_file(target, produce, Placing::REPLACE, why);
}

}  // namespace detail

namespace {

int write_resolved(const std::string& path, std::span<const std::uint8_t> data, Reason* why,
                   int (*write)(std::string, std::span<const std::uint8_t>, Reason&), Written how) {
    std::string target;
    if (!resolve_path(path, target)) return ERR_PATH_NOT_FOUND;
    Reason reason = Reason::NONE;
    const int error = write(target, data, reason);
    if (why) *why = reason;
    if (error == ERR_NONE && host_context().written_hook) host_context().written_hook(target, how);
    return error;
}

}  // namespace

void fail_save_step_for_tests(SaveStep step) { host_context().failing_step = step; }

void set_written_hook(WrittenHook hook) { host_context().written_hook = hook; }

int find_files(const std::string& pattern, unsigned attributes, std::vector<DirEntry>& out) {
    out.clear();
    std::size_t name_start = last_component(pattern);
    std::string name_pattern = pattern.substr(name_start);
    std::string directory;
    if (!resolve_path(pattern.substr(0, name_start), directory)) return ERR_PATH_NOT_FOUND;
    DIR* dir = opendir(directory.c_str());
    if (!dir) {
        int error = error_from_errno(errno, directory, ERR_PATH_NOT_FOUND);
        return error == ERR_FILE_NOT_FOUND ? ERR_PATH_NOT_FOUND : error;
    }
    while (dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name == "." || name == ".." || !name_matches(name_pattern, name)) continue;
        struct stat info;
        if (stat(join_host(directory, name).c_str(), &info) != 0) continue;
        bool is_directory = S_ISDIR(info.st_mode);
        // Only regular files and directories: a pipe or device is no font.
        if (is_directory ? !(attributes & ATTR_DIRECTORY) : !S_ISREG(info.st_mode)) continue;
        out.push_back({name, is_directory ? ATTR_DIRECTORY : ATTR_NORMAL,
                       is_directory ? 0 : static_cast<std::uint64_t>(info.st_size)});
    }
    closedir(dir);
    std::sort(out.begin(), out.end(),
              [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
    return ERR_NONE;
}

int file_size(const std::string& path, std::uint64_t& size) {
    std::string host_path;
    if (!resolve_path(path, host_path)) return ERR_PATH_NOT_FOUND;
    struct stat info;
    if (stat(host_path.c_str(), &info) != 0)
        return error_from_errno(errno, host_path, ERR_FILE_NOT_FOUND);
    if (!S_ISREG(info.st_mode)) return ERR_FILE_NOT_FOUND;
    size = static_cast<std::uint64_t>(info.st_size);
    return ERR_NONE;
}

EntryKind entry_kind(const std::string& path) {
    std::string host_path;
    struct stat info;
    if (!resolve_path(path, host_path) || stat(host_path.c_str(), &info) != 0) return EntryKind::MISSING;
    if (S_ISREG(info.st_mode)) return EntryKind::FILE;
    return S_ISDIR(info.st_mode) ? EntryKind::DIRECTORY : EntryKind::OTHER;
}

bool same_file(const std::string& a, const std::string& b) {
    std::string host_a, host_b;
    struct stat info_a, info_b;
    return resolve_path(a, host_a) && resolve_path(b, host_b) && stat(host_a.c_str(), &info_a) == 0 &&
           stat(host_b.c_str(), &info_b) == 0 && info_a.st_dev == info_b.st_dev && info_a.st_ino == info_b.st_ino;
}

int read_file(const std::string& path, std::span<std::uint8_t> out, std::size_t& bytes_read) {
    bytes_read = 0;
    int fd = -1;
    if (int error = open_for_reading(path, fd)) return error;
    bool ok = read_fully(fd, reinterpret_cast<char*>(out.data()), out.size(), bytes_read);
    close(fd);
    return ok ? ERR_NONE : ERR_READ_FAULT;
}

bool read_text_file(const std::string& path, std::string& out, std::size_t max_bytes) {
    constexpr std::size_t CHUNK = 64 * 1024;
    out.clear();
    int fd = -1;
    if (open_for_reading(path, fd) != ERR_NONE) return false;
    // Grows by chunks, so a generous limit costs nothing for a small file.
    bool ok = true;
    for (std::size_t got = CHUNK; ok && got == CHUNK && out.size() < max_bytes;) {
        const std::size_t at = out.size();
        out.resize(at + std::min(CHUNK, max_bytes - at));
        ok = read_fully(fd, out.data() + at, out.size() - at, got);
        out.resize(at + (ok ? got : 0));
    }
    close(fd);
    if (!ok) out.clear();
    return ok;
}

int write_file(const std::string& path, std::span<const std::uint8_t> data, Reason* why) {
    return write_resolved(path, data, why, detail::replace_file, Written::REPLACED);
}

int write_new_file(const std::string& path, std::span<const std::uint8_t> data, Readers readers, Reason* why) {
    return write_resolved(path, data, why, readers == Readers::OWNER_ONLY ? new_private_file : new_file,
                          Written::NEW);
}

int rewrite_own_file(const std::string& path, std::span<const std::uint8_t> data, Reason* why) {
    return write_resolved(path, data, why, own_file, Written::REWRITTEN);
}

int remove_file(const std::string& path) {
    std::string target;
    if (!resolve_path(path, target)) return ERR_PATH_NOT_FOUND;
    if (unlink(target.c_str()) != 0) return error_from_errno(errno, target, ERR_FILE_NOT_FOUND);
    if (host_context().written_hook) host_context().written_hook(target, Written::REMOVED);
    return ERR_NONE;
}

}  // namespace host
