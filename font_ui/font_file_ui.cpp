// The reader and writer of font files, with the chooser and the reports around them.
#include "font_ui/font_file_ui.h"

#include "font_ui/symbol_table.h"
#include "host/host.h"
#include "host/path_parts.h"
#include "host/text_case.h"
#include "ui/file_chooser.h"
#include "ui/report.h"

int load_font(const char* path, SymbolFont* target, SymbolFont* backup) {
    std::string file;
    if (path) {
        // A given path skips the chooser; a non-zero answer from the chooser is returned as it is,
        // before target is touched.
        file = path;
    } else if (const int chosen = choose_file(1, "*.FNT", file, "Which Font File ?"); chosen != 0) {
        return chosen;
    }
    const FontRead read = read_font_file(file, *target, backup);
    if (read.problem) report_error(read.problem.tag, read.problem.line);
    // Tested apart from the problem: the current path follows only a file that was taken, so
    // otherwise the former path stays.
    if (read.taken) {
        font_state().current_font_path = file;
        font_state().current_path_is_own = true;
    }
    return read.result;
}

int save_font(const std::string& path, SymbolFont& font) {
    // Read before the write, so that the title refresh gets the name from before it and the one
    // after it, whether or not the write succeeded.
    const std::string old_name = font_name(font);
    host::Reason reason = host::Reason::NONE;
    const int error = write_font_file(path, font, reason);
    if (const MessageKey why = write_refusal(error, reason)) report_error(why.tag, why.line, reason);
    refresh_font_title(old_name.c_str(), font_name(font).c_str());
    return error;
}

host::Spelling font_file_path(const std::string& entry) {
    std::string path = entry, extension;
    path_parts(PATH_SPLIT, path, nullptr, nullptr, nullptr, &extension);
    // The upper-casing works on a copy for the comparison only. An entry ending in .fnt goes on as
    // typed, while one ending in .txt, or with no extension, has FNT merged in first.
    if (ascii_upper(extension) != ".FNT") {
        extension = "FNT";
        path_parts(PATH_MERGE, path, nullptr, nullptr, nullptr, &extension);
    }
    return host::spell_path(path);
}
