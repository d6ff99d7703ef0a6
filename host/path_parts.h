// Splits a path into drive, directory, base name and extension, and rebuilds one with
// some components replaced.
#pragma once

#include <string>

struct PathParts {
    std::string drive;       // "C:" or empty
    std::string directory;   // up to and including the last separator, or empty
    std::string base;
    std::string extension;   // from the last dot after the directory, dot included
};

constexpr int PATH_SPLIT = 0;
constexpr int PATH_MERGE = 1;

// Mode 0 splits path into the components whose destination is given; mode 1 replaces
// the components whose argument is given and rebuilds path in place.
void path_parts(int mode, std::string& path, std::string* drive, std::string* directory,
                std::string* base, std::string* extension);
PathParts split_path(const std::string& path);

// The separator to put after a directory that lacks one: '/' for a host path written
// with slashes only, else '\\'.
char directory_separator(const std::string& directory);
// 1 = A: when path starts with a drive letter and ":", else 0.
int drive_number(const std::string& path);
// directory and name joined with one separator between them.
std::string join_path(const std::string& directory, const std::string& name);
