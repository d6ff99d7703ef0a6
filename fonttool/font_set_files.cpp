/*
 * Moves font sets between disk and memory. Reading lists a folder's pages, loads each through
 * read_accepted_font and page_of_file, and then checks the pages against each other; a path that
 * is no folder becomes a set of one page. Writing checks what the folder already holds before the
 * first page goes out. Failures go through fail, which supplies the false result.
 */
#include "fonttool/font_set_files.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "fonttool/cli.h"
#include "formats/common/set_metrics.h"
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
    // This limit is on the files listed, whatever their ending, so a folder with few pages but
    // very many other files is refused too.
    const host::FileProblem listed = host::exact_folder_files(path, 4 * MAX_SET_PAGES, names);
    if (listed == host::FileProblem::TOO_LARGE) return fail(path + ": refused: more files than a font set is read from");
    if (listed != host::FileProblem::NONE) return fail(path + ": cannot be read: " + reason(listed));
    for (const std::string& name : names) {
        if (!ends_with_ignoring_case(name, PAGE_ENDING)) continue;
        // Tested before the name is added, so exactly MAX_SET_PAGES pages are still accepted.
        if (out.size() == MAX_SET_PAGES)
            return fail(path + ": refused: more than " + std::to_string(MAX_SET_PAGES) + " pages");
        out.push_back(name);
    }
    return !out.empty() || fail(path + ": not a regular file, nor a folder holding a .FNT page");
}

// Adds a slash only when the folder lacks one: "set" and "set/" both give "set/a.fnt".
std::string page_path(const std::string& folder, const std::string& name) {
    return folder.ends_with('/') ? folder + name : folder + "/" + name;
}

bool page_of_file(const std::string& path, const std::string& name, const FontFile& file, FontPage& page) {
    page.name = name;
    *page.font = *file.image;
    // The record is read from the expanded image, so this has to come before read_font_record.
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
        // A font read alone reads as it always did: a damaged record (which check
        // names) is not trusted rather than refused.
        const auto font = std::make_unique<SymbolFont>();
        if (!load_font_model(path, *font)) return false;
        out = one_page_set(*font, font_name_for(path));
        return true;
    }
    std::vector<std::string> names;
    if (!font_set_page_names(path, names)) return false;
    for (const std::string& name : names) {
        // The page is built in place at the end of the set. When it is refused, out keeps what was
        // loaded so far, so a caller must not use it after false.
        out.pages.emplace_back();
        if (!load_page(page_path(path, name), name, out.pages.back())) return false;
    }
    // These two checks compare pages with each other, so they wait until the last one is loaded.
    const std::string overlap = index_pages(out);
    if (!overlap.empty()) return fail(path + ": refused: " + overlap);
    const std::string grid = other_grid(out);
    return grid.empty() || fail(path + ": refused: " + grid);
}

bool write_font_set(const std::string& folder, const FontSet& set) {
    const bool there = names_font_set(folder);
    if (there) {
        std::vector<std::string> names;
        const host::FileProblem listed = host::exact_folder_files(folder, 4 * MAX_SET_PAGES, names);
        if (listed != host::FileProblem::NONE) return fail(folder + "/: cannot be read: " + reason(listed));
        // The ending is matched in any case but the name exactly: a file A.FNT is refused when the
        // set's page is called a.fnt. A file with exactly a page's name passes, as the loop below
        // replaces it.
        for (const std::string& name : names)
            if (ends_with_ignoring_case(name, PAGE_ENDING) &&
                std::none_of(set.pages.begin(), set.pages.end(), [&](const FontPage& p) { return p.name == name; }))
                return fail(folder + "/: refused: it holds " + name +
                            ", a page this set does not write, which would be read with it; give another folder");
    } else if (const host::FileProblem made = host::exact_make_folder(folder); made != host::FileProblem::NONE) {
        return fail(folder + "/: cannot be made: " + reason(made));
    }
    // Stops at the first page that fails; pages written before it stay in the folder.
    for (const FontPage& page : set.pages)
        if (!write_output(page_path(folder, page.name), font_file_image(*page.font))) return false;
    return true;
}

}  // namespace cli
