#include "font_ui/font_title.h"

#include <algorithm>

#include "model/symbol_font.h"
#include "platform/backend.h"
#include "host/path_parts.h"

namespace {
constexpr const char* PROGRAM_NAME = "Korva";
constexpr const char* EN_DASH = "\xE2\x80\x93";

// A page of a font set as the converters name it: U and the hex digits of its first
// character (U0100.FNT, U1F600.FNT).
bool set_page_name(const PathParts& parts) {
    const std::string& b = parts.base;
    const auto hex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); };
    return (b.size() >= 5 && b.size() <= 7) && (b[0] == 'U' || b[0] == 'u') &&
           std::all_of(b.begin() + 1, b.end(), hex) && (parts.extension == ".FNT" || parts.extension == ".fnt");
}

// The last folder of a directory part ("FONTS/ROMANS/" gives "ROMANS").
std::string last_folder(const std::string& directory) {
    std::string d = directory;
    while (!d.empty() && (d.back() == '/' || d.back() == '\\')) d.pop_back();
    const std::size_t cut = d.find_last_of("/\\:");
    return cut == std::string::npos ? d : d.substr(cut + 1);
}

}  // namespace

std::string font_title(const std::string& font_path, bool modified) {
    const PathParts parts = split_path(font_path);
    std::string name = parts.base + parts.extension;
    // A page names its set: the folder is what the user thinks of as the font.
    if (const std::string set = last_folder(parts.directory); set_page_name(parts) && !set.empty() && set != "." &&
                                                              set != "..")
        name = set + "/" + name;
    const std::string title = name.empty() ? PROGRAM_NAME : name + " " + EN_DASH + " " + PROGRAM_NAME;
    return modified ? "*" + title : title;
}

void show_font_title(bool symbol_changed) {
    backend::set_title(font_title(font_state().current_font_path, font_state().font_modified || symbol_changed));
}
