// Pieces shared by the host service files: the drive table and path resolution.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "host/host.h"

namespace host::detail {

// Resolves a program path to a host path; false when it names an unmapped drive.
// An empty relative path resolves to ".". spelling, when given, gets the program
// path as spell_path gives it.
bool resolve_path(const std::string& path, std::string& out, Spelling* spelling = nullptr);

// The host directory a resolved path lies in ("." for a bare name).
std::string parent_of(const std::string& host_path);

bool is_separator(char c);
char upper_ascii(char c);
// base and name joined by one '/'; an empty base stands for the current directory.
std::string join_host(const std::string& base, const std::string& name);

// Maps a failed call's errno to the program's error codes; missing files are told
// from missing directories by looking at the parent of host_path.
int error_from_errno(int error, const std::string& host_path, int fallback);

// Opens a regular file at a host path for reading: 0, or the host's error (EINVAL for
// a directory, pipe or device, so that a read can never block or run away).
int open_regular_file(const std::string& host_path, int& fd);
// Reads until count bytes or the end of the file; false on a read error.
bool read_fully(int fd, char* out, std::size_t count, std::size_t& got);
// The atomic replace of the file at a host path: write_file after resolving, why always
// given.
int replace_file(std::string target, std::span<const std::uint8_t> data, Reason& why);
// The same replace, its bytes written to the temporary file as produce gives them.
int replace_file_streamed(std::string target, const ByteSource& produce, Reason& why);

}  // namespace host::detail
