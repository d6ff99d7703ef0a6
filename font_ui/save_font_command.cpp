// The Save font command: asks for the file name, forces the FNT extension and writes
// the file the name stands for.
#include "font_ui/font_file_ui.h"
#include "host/host.h"
#include "host/path_parts.h"
#include "ui/dialogs.h"
#include "ui/report.h"

namespace {
constexpr const char* TAG_SAVE_COMMAND = "a2514";
constexpr int LINE_BAD_NAME = 149;
constexpr int LINE_CASE_TWINS = 151;
constexpr int PATH_FIELD_LENGTH = 260;

// Any file but the font's own (the one it was loaded from or last saved to) is
// replaced only when the user says so.
bool may_replace(const std::string& path) {
    const FontState& state = font_state();
    return host::entry_kind(path) != host::EntryKind::FILE ||
           (state.current_path_is_own && host::same_file(path, state.current_font_path)) ||
           warning_confirmed("A file of that name already exists.", "Replace it ?");
}

}  // namespace

void save_font_command() {
    std::string entry = font_state().current_font_path;
    if (prompt_text("Filename for Font File", entry, PATH_FIELD_LENGTH) != 0) return;
    std::string base;
    path_parts(PATH_SPLIT, entry, nullptr, nullptr, &base, nullptr);
    // An entry naming only a directory would write a file called ".FNT".
    if (base.empty() || valid_base_name(base) != 0) {
        report_error(TAG_SAVE_COMMAND, LINE_BAD_NAME);
        return;
    }
    // Which of two files differing only in case is meant is the user's to say.
    const host::Spelling target = font_file_path(entry);
    if (target.ambiguous) {
        report_error(TAG_SAVE_COMMAND, LINE_CASE_TWINS);
        return;
    }
    if (!may_replace(target.path)) return;
    if (save_font(target.path, current_font()) == host::ERR_NONE) {
        font_state().font_modified = false;
        font_state().current_font_path = target.path;
        font_state().current_path_is_own = true;
    }
}
