// The Save font command: asks for the file name, forces the FNT extension and writes.
#include "font/font_file_ui.h"
#include "platform/host.h"
#include "platform/path_parts.h"
#include "ui/dialogs.h"
#include "ui/report.h"
#include "ui/text_case.h"

namespace {
constexpr const char* TAG_SAVE_COMMAND = "a2514";
constexpr int LINE_BAD_NAME = 149;
constexpr int PATH_FIELD_LENGTH = 260;

}  // namespace

void save_font_command() {
    std::string entry = font_state.current_font_path;
    if (prompt_text("Filename for Font File", entry, PATH_FIELD_LENGTH) != 0) return;
    std::string base;
    path_parts(PATH_SPLIT, entry, nullptr, nullptr, &base, nullptr);
    std::string path = entry;
    std::string extension = "FNT";
    path_parts(PATH_MERGE, path, nullptr, nullptr, nullptr, &extension);
    path = ascii_upper(path);
    // An entry naming only a directory would write a file called ".FNT".
    if (base.empty() || valid_base_name(base) != 0) {
        report_error(TAG_SAVE_COMMAND, LINE_BAD_NAME);
        return;
    }
    if (save_font(path, current_font()) == host::ERR_NONE) {
        font_state.font_modified = false;
        font_state.current_font_path = path;
    }
}
