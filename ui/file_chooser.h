// Picks a file from a directory listing with subdirectories and drives.
#pragma once

#include <cstdint>
#include <string>

// 0 when a file was chosen (its full path in out_path), 1 when there was nothing to
// show or the window failed, 2 when the user cancelled.
int choose_file(int keep_directory, const char* pattern, std::string& out_path, const char* title);

// What file_pick_dialog gives back: a picked item with its text ("A:" for a drive,
// "NAME\" for a directory, the file name for a file), or one of the other outcomes.
// The kind of item is told apart by the outcome, not by the text, since host names
// may end in ':' or '\'.
constexpr int PICK_FILE = 0;
constexpr int PICK_DIRECTORY = 1;
constexpr int PICK_DRIVE = 2;
constexpr int PICK_CANCELLED = 3;   // Escape: the empty text
constexpr int PICK_NOTHING = 4;     // nothing to show, or the window failed
constexpr int PICK_RESET = 5;       // the directory to be listed does not exist
struct PickResult {
    int outcome = PICK_NOTHING;
    std::string text;
};
PickResult file_pick_dialog(const std::string& directory, const char* pattern, const char* title);

std::uint32_t drive_mask();          // existing drives, bit 0 = A:
// mode 0 removes every space, 1 leading spaces, 2 trailing spaces, 3 both ends.
std::string trim_spaces(int mode, const std::string& text);
