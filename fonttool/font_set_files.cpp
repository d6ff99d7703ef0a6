#include "fonttool/font_set_files.h"

#include <algorithm>
#include <vector>

#include "model/font_file.h"

#include "fonttool/cli.h"
#include "host/host_exact_files.h"

namespace cli {
namespace {

constexpr const char* PAGE_ENDING = ".fnt";

bool load_page(const std::string& path, const std::string& name, FontPage& page) {
    page.name = name;
    if (!load_font_model(path, *page.font)) return false;
    const FontRecordRead read = read_font_record(*page.font);
    if (!read.damage.empty()) return fail(path + ": refused: " + read.damage);
    page.record = read.record;
    page.characters = recorded_characters(read.record);
    return true;
}

}  // namespace

bool names_font_set(const std::string& path) { return host::exact_is_folder(path); }

bool load_font_set(const std::string& path, FontSet& out) {
    out = FontSet{};
    if (!names_font_set(path)) {
        out.pages.emplace_back();
        if (!load_page(path, font_name_for(path), out.pages.back())) return false;
        index_pages(out);   // one page holds each of its characters once
        return true;
    }
    std::vector<std::string> names;
    const host::FileProblem listed = host::exact_folder_files(path, 4 * MAX_SET_PAGES, names);
    if (listed == host::FileProblem::TOO_LARGE) return fail(path + ": refused: more files than a font set is read from");
    if (listed != host::FileProblem::NONE) return fail(path + ": cannot be read: " + reason(listed));
    for (const std::string& name : names) {
        if (!ends_with_ignoring_case(name, PAGE_ENDING)) continue;
        if (out.pages.size() == MAX_SET_PAGES)
            return fail(path + ": refused: more than " + std::to_string(MAX_SET_PAGES) + " pages");
        out.pages.emplace_back();
        if (!load_page(path + "/" + name, name, out.pages.back())) return false;
    }
    if (out.pages.empty()) return fail(path + ": refused: the folder holds no .FNT page");
    const std::string overlap = index_pages(out);
    return overlap.empty() || fail(path + ": refused: " + overlap);
}

bool write_font_set(const std::string& folder, const FontSet& set) {
    const bool there = names_font_set(folder);
    if (there) {
        std::vector<std::string> names;
        const host::FileProblem listed = host::exact_folder_files(folder, 4 * MAX_SET_PAGES, names);
        if (listed != host::FileProblem::NONE) return fail(folder + "/: cannot be read: " + reason(listed));
        for (const std::string& name : names)
            if (ends_with_ignoring_case(name, PAGE_ENDING) &&
                std::none_of(set.pages.begin(), set.pages.end(), [&](const FontPage& p) { return p.name == name; }))
                return fail(folder + "/: refused: it holds " + name +
                            ", a page this set does not write, which would be read with it; give another folder");
    } else if (const host::FileProblem made = host::exact_make_folder(folder); made != host::FileProblem::NONE) {
        return fail(folder + "/: cannot be made: " + reason(made));
    }
    for (const FontPage& page : set.pages)
        if (!write_output(folder + "/" + page.name, font_file_image(*page.font))) return false;
    return true;
}

}  // namespace cli
