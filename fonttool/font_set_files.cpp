#include "fonttool/font_set_files.h"

#include <vector>

#include "fonttool/cli.h"
#include "host/host_exact_files.h"
#include "model/font_file.h"

namespace cli {
namespace {

constexpr const char* PAGE_ENDING = ".fnt";

bool load_page(const std::string& path, const std::string& name, FontPage& page) {
    FontFile file;
    return read_accepted_font(path, file) && page_of_file(path, name, file, page);
}

}  // namespace

bool names_font_set(const std::string& path) { return host::exact_is_folder(path); }

bool font_set_page_names(const std::string& path, std::vector<std::string>& out) {
    out.clear();
    std::vector<std::string> names;
    const host::FileProblem listed = host::exact_folder_files(path, 4 * MAX_SET_PAGES, names);
    if (listed == host::FileProblem::TOO_LARGE) return fail(path + ": refused: more files than a font set is read from");
    if (listed != host::FileProblem::NONE) return fail(path + ": cannot be read: " + reason(listed));
    for (const std::string& name : names) {
        if (!ends_with_ignoring_case(name, PAGE_ENDING)) continue;
        if (out.size() == MAX_SET_PAGES)
            return fail(path + ": refused: more than " + std::to_string(MAX_SET_PAGES) + " pages");
        out.push_back(name);
    }
    return !out.empty() || fail(path + ": not a regular file, nor a folder holding a .FNT page");
}

std::string page_path(const std::string& folder, const std::string& name) {
    return folder.ends_with('/') ? folder + name : folder + "/" + name;
}

bool page_of_file(const std::string& path, const std::string& name, const FontFile& file, FontPage& page) {
    page.name = name;
    *page.font = *file.image;
    expand_font_image(*page.font, file.size, path);
    const FontRecordRead read = read_font_record(*page.font);
    if (!read.damage.empty()) return fail(path + ": refused: " + read.damage);
    page.record = read.record;
    page.characters = recorded_characters(read.record);
    return true;
}

bool load_font_set(const std::string& path, FontSet& out) {
    out = FontSet{};
    if (!names_font_set(path)) {
        out.pages.emplace_back();
        if (!load_page(path, font_name_for(path), out.pages.back())) return false;
        index_pages(out);   // one page holds each of its characters once
        return true;
    }
    std::vector<std::string> names;
    if (!font_set_page_names(path, names)) return false;
    for (const std::string& name : names) {
        out.pages.emplace_back();
        if (!load_page(page_path(path, name), name, out.pages.back())) return false;
    }
    const std::string overlap = index_pages(out);
    return overlap.empty() || fail(path + ": refused: " + overlap);
}

}  // namespace cli
