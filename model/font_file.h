// The .FNT file: the in-memory font with its two tables compacted, written whole.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/symbol_font.h"
#include "host/host.h"

// load_font results.
constexpr int LOAD_OK = 0;
constexpr int LOAD_NOTHING_TO_CHOOSE = 1;   // also: an insertion refused while rebuilding
constexpr int LOAD_CANCELLED = 2;
constexpr int LOAD_NOT_FOUND = 3;
constexpr int LOAD_TOO_LARGE = 4;
constexpr int LOAD_READ_FAILED = 5;
constexpr int LOAD_EXPANDED_TOO_LARGE = 6;
constexpr int LOAD_NOT_STROKE_FONT = 7;

// What reading a font file gave: a LOAD_ result, the record that says why when it was
// refused, and whether the file's bytes were taken in (the path is then the font's,
// even when a rebuild stopped part way).
struct FontRead {
    int result = LOAD_OK;
    MessageKey problem;
    bool taken = false;
};
// backup non-null: rebuild mode, else expand mode. A file whose header, tables or lists
// do not describe a font inside its own bytes is refused as a failed read
// (LOAD_READ_FAILED) before anything of it is used.
FontRead read_font_file(const std::string& path, SymbolFont& target, SymbolFont* backup);

// The reader's checks on a file image held in the first size bytes of image, without
// reports: what is refused (a LOAD_ result, LOAD_OK when accepted), why, and the file
// byte the refusal points at. expanding adds expand mode's check that the point lists
// cover their area exactly once.
struct ImageRefusal {
    int result = LOAD_OK;
    const char* reason = "";
    std::size_t offset = 0;
};
ImageRefusal check_font_image(const SymbolFont& image, std::size_t size, bool expanding);
// Turns an image that expand mode accepts into the in-memory font load_font gives:
// header fields set for the file at path, both tables at full room.
void expand_font_image(SymbolFont& image, std::size_t size, const std::string& path);
// The file image save_font writes for the font, the name field as it stands; the
// font itself is not changed.
std::vector<std::uint8_t> font_file_image(const SymbolFont& font);
// Writes the font under path, its name field set to the file's: a host error code
// (host::ERR_NONE when done), why getting the host's reason; on failure the old file
// and the name stay as they were.
int write_font_file(const std::string& path, SymbolFont& font, host::Reason& why);
// The record that tells the user a write failed; the reason is told beside it.
MessageKey write_refusal(int error, host::Reason why);
int valid_base_name(const std::string& text);   // 0 all allowed, 1 otherwise
