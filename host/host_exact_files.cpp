// Exact host paths: the shared open, read and atomic replace, with the host's reason
// kept for the caller.
#include "host/host_exact_files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "host/host.h"
#include "host/host_internal.h"

namespace host {
namespace {

// Turns the outcome of host file calls into FileProblem values. Calls that leave an errno go
// through problem_at, which looks at the folder when a name is missing; replacements instead
// translate the Reason they are given and fall back on the DOS code. An errno is passed on or
// copied before another call can overwrite it. Functions that fill an out parameter clear it first
// and leave it empty on failure.
FileProblem problem_of(int error) {
    switch (error) {
    case 0:
        return FileProblem::NONE;
    case ENOENT:
        return FileProblem::NOT_FOUND;
    case ENOTDIR:
        return FileProblem::FOLDER_MISSING;
    case EINVAL:
    case EISDIR:
    case ENXIO:
        return FileProblem::NOT_REGULAR_FILE;
    case EACCES:
    case EPERM:
    case ETXTBSY:
        return FileProblem::PERMISSION_DENIED;
    case EROFS:
        return FileProblem::PERMISSION_DENIED;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return FileProblem::NO_SPACE;
    case ENAMETOOLONG:
        return FileProblem::NAME_TOO_LONG;
    default:
        return FileProblem::IO_ERROR;
    }
}

// A missing name is told from a missing folder by looking at the folder.
FileProblem missing_or_folder(const std::string& path) {
    struct stat info;
    const std::string folder = detail::parent_of(path);
    // Something other than a folder in the parent's place also counts as a missing folder.
    return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) ? FileProblem::NOT_FOUND
                                                                      : FileProblem::FOLDER_MISSING;
}

// The error comes by value because the stat in missing_or_folder may change errno.
FileProblem problem_at(const std::string& path, int error) {
    const FileProblem p = problem_of(error);
    return p == FileProblem::NOT_FOUND ? missing_or_folder(path) : p;
}

}  // namespace

FileFacts exact_file_facts(const std::string& path) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0) return {problem_at(path, errno), 0, {}};
    FileFacts facts;
    // Device and inode together tell one file from another however the path is spelled. They are
    // set before the type test, so a folder or device has an identity too.
    facts.identity = {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
    if (!S_ISREG(info.st_mode)) {
        facts.problem = FileProblem::NOT_REGULAR_FILE;
        return facts;
    }
    facts.size = static_cast<std::uint64_t>(info.st_size);
    return facts;
}

FileProblem exact_read(const std::string& path, std::size_t max_bytes, std::string& out) {
    constexpr std::size_t CHUNK = 64 * 1024;
    out.clear();
    int fd = -1;
    // The opener returns the error number itself, zero for success.
    if (const int error = detail::open_regular_file(path, fd)) return problem_at(path, error);
    // One byte past the limit tells a file that fits from one that does not.
    bool ok = true;
    // got starts non-zero only to enter the loop. With max_bytes 100000 the first pass asks for
    // 65536 bytes and the second for 34465; a file of exactly 100000 leaves one more pass, which
    // asks for 1 byte and gets none.
    for (std::size_t got = CHUNK; ok && got > 0 && out.size() <= max_bytes;) {
        const std::size_t at = out.size();
        out.resize(at + std::min(CHUNK, max_bytes + 1 - at));
        ok = detail::read_fully(fd, out.data() + at, out.size() - at, got);
        out.resize(at + (ok ? got : 0));
    }
    // Saved before close can change it.
    const int read_error = errno;
    close(fd);
    // A failed read that left errno at 0 is taken as EIO, since problem_of(0) would report
    // success.
    const FileProblem problem = !ok ? problem_of(read_error == 0 ? EIO : read_error)
                                : out.size() > max_bytes ? FileProblem::TOO_LARGE
                                                         : FileProblem::NONE;
    if (problem != FileProblem::NONE) out.clear();
    return problem;
}

FileProblem exact_replace(const std::string& path, std::span<const std::uint8_t> data) {
    return exact_replace_streamed(path, all_of(data));
}

FileProblem exact_replace_streamed(const std::string& path, const ByteSource& produce) {
    Reason why = Reason::NONE;
    const int error = detail::replace_file_streamed(path, produce, why);
    // The reason is finer than the code, so it decides first: READ_ONLY and NO_PERMISSION stay
    // apart here.
    switch (why) {
    case Reason::NOT_A_FILE:
        return FileProblem::NOT_REGULAR_FILE;
    case Reason::READ_ONLY:
        return FileProblem::READ_ONLY_FILE;
    case Reason::NO_PERMISSION:
        return FileProblem::PERMISSION_DENIED;
    case Reason::NO_SPACE:
        return FileProblem::NO_SPACE;
    case Reason::NAME_TOO_LONG:
        return FileProblem::NAME_TOO_LONG;
    case Reason::NONE:
        break;
    }
    if (error == ERR_NONE) return FileProblem::NONE;
    // With no reason known, only a missing folder is still told apart; other codes become
    // IO_ERROR.
    return error == ERR_PATH_NOT_FOUND ? FileProblem::FOLDER_MISSING : FileProblem::IO_ERROR;
}

FileProblem exact_folder_files(const std::string& folder, std::size_t max_names, std::vector<std::string>& out) {
    out.clear();
    // Closes the folder on each way out, the early TOO_LARGE return included.
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), closedir);
    if (!dir) return problem_at(folder, errno);
    while (const dirent* entry = readdir(dir.get())) {
        const std::string name = entry->d_name;
        struct stat info;
        // stat follows links, so a link to a regular file is listed, while a dangling link or a
        // name that vanished meanwhile is skipped.
        if (name == "." || name == ".." || stat((folder + "/" + name).c_str(), &info) != 0 || !S_ISREG(info.st_mode))
            continue;
        // Only regular files count towards the limit: exactly max_names of them pass, and one more
        // gives up the whole list.
        if (out.size() == max_names) {
            out.clear();
            return FileProblem::TOO_LARGE;
        }
        out.push_back(name);
    }
    // readdir promises no order; sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return FileProblem::NONE;
}

bool exact_is_folder(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A folder already there is a success, so the call may be repeated. Only the last component is
// made: a missing parent gives FOLDER_MISSING through problem_at.
FileProblem exact_make_folder(const std::string& folder) {
    if (mkdir(folder.c_str(), 0777) == 0) return FileProblem::NONE;
    const int error = errno;
    struct stat info;
    // EEXIST says only that the name is taken; stat tells whether a folder, or a link to one,
    // holds it.
    if (error == EEXIST && stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return FileProblem::NONE;
    return error == EEXIST ? FileProblem::NOT_REGULAR_FILE : problem_at(folder, error);
}

}  // namespace host
