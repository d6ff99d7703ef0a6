// Files named by their exact host path, as every Unix tool names them: no drive
// letters, no matching without regard to case. The command-line tool reads and writes
// through these, and gets the reason of every failure for its own messages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "host/host.h"

namespace host {

enum class FileProblem {
    NONE,
    NOT_FOUND,
    FOLDER_MISSING,      // a folder on the way does not exist (or is no folder)
    NOT_REGULAR_FILE,    // a directory, pipe, device or socket
    PERMISSION_DENIED,   // also a read-only file system
    READ_ONLY_FILE,      // an output whose mode gives no write permission
    NO_SPACE,
    NAME_TOO_LONG,
    TOO_LARGE,           // more bytes than the reader takes
    IO_ERROR,
};

// Which file a path names, through links: two paths name one file when these agree.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

struct FileFacts {
    FileProblem problem = FileProblem::NONE;   // NONE: a regular file is there
    std::uint64_t size = 0;
    FileIdentity identity;
};

FileFacts exact_file_facts(const std::string& path);

// The whole file, at most max_bytes of it: TOO_LARGE when it holds more, and out is
// then empty.
FileProblem exact_read(const std::string& path, std::size_t max_bytes, std::string& out);

// Replaces the file atomically, as write_file does (a read-only file by its mode).
FileProblem exact_replace(const std::string& path, std::span<const std::uint8_t> data);
// The same, the bytes written to the temporary file as produce gives them: an output
// of any size replaces the file whole or not at all without being held in memory.
FileProblem exact_replace_streamed(const std::string& path, const ByteSource& produce);

// The names of the regular files in a folder (links followed), in byte order, at most
// max_names of them: TOO_LARGE when it holds more (out is then empty).
FileProblem exact_folder_files(const std::string& folder, std::size_t max_names, std::vector<std::string>& out);
// Whether the path names a folder (through links).
bool exact_is_folder(const std::string& path);
// Makes the folder (its parent must exist); NONE also when a folder is there already.
FileProblem exact_make_folder(const std::string& folder);

}  // namespace host
