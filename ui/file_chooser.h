// Picks a file from a directory listing with subdirectories and drives.
#pragma once

#include <cstdint>
#include <string>

// 0 when a file was chosen (its full path in out_path), 1 when there was nothing to
// show or the window failed, 2 when the user cancelled.
int choose_file(int keep_directory, const char* pattern, std::string& out_path, const char* title);
std::uint32_t drive_mask();
std::string trim_spaces(int mode, const std::string& text);
