#include "font_ui/font_title.h"

#include "model/symbol_font.h"
#include "platform/backend.h"
#include "host/path_parts.h"

namespace {
constexpr const char* PROGRAM_NAME = "Korva";
constexpr const char* EN_DASH = "\xE2\x80\x93";
}  // namespace

std::string font_title(const std::string& font_path, bool modified) {
    const PathParts parts = split_path(font_path);
    const std::string name = parts.base + parts.extension;
    const std::string title = name.empty() ? PROGRAM_NAME : name + " " + EN_DASH + " " + PROGRAM_NAME;
    return modified ? "*" + title : title;
}

void show_font_title(bool symbol_changed) {
    backend::set_title(font_title(font_state().current_font_path, font_state().font_modified || symbol_changed));
}
