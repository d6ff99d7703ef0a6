// Pieces shared by the host service files: the drive table and path resolution.
#pragma once

#include <string>

#include "platform/host.h"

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

}  // namespace host::detail
