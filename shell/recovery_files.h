// Where the unsaved work of a run ended from outside goes. Beside the font first, as
// NAME.FNT.korva-recovery (UNTITLED.FNT.korva-recovery in the current directory for a
// font without a file). Where that folder takes nothing, the user's state folder
// (korva/recovery under $XDG_STATE_HOME, else ~/.local/state) and then the temporary
// folder take it, as NAME.FNT-HASH.korva-recovery: HASH is 16 hex digits of the FNV-1a
// hash of the font's absolute host path, so fonts of one name in different folders
// never meet. A name already taken, by a recovery, a link or anything else, is never
// replaced: the next one is -2, -3 and so on after the name.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

constexpr const char* RECOVERY_SUFFIX = ".korva-recovery";

// Writes the image as a new recovery file of the font at path, in the first folder that
// takes it.
struct RecoveryWrite {
    std::string path;                  // the file written; empty when none could be
    std::vector<std::string> refused;  // the folders that took nothing, in the order tried
};
RecoveryWrite write_recovery(const std::string& font_path, std::span<const std::uint8_t> image);

// Every recovery file of the font at path, in the order a write tries them.
std::vector<std::string> recovery_files(const std::string& font_path);
// Every recovery file in the working folder, whatever its font (NAME.korva-recovery and
// its numbered ones), by name and number.
std::vector<std::string> recovery_files_here();
