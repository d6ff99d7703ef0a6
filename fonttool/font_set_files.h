// Font sets on disk: a folder of pages (every regular file ending in .FNT, in any case;
// other files are passed over), or a single font file as a set of one page; and a set
// written as such a folder.
#pragma once

#include <string>
#include <vector>

#include "fonttool/cli.h"
#include "formats/common/font_set.h"

namespace cli {

// Whether the path names a folder (a set) rather than a file.
bool names_font_set(const std::string& path);

// The names of the folder's pages, in the order the folder lists them; false with a
// message when it cannot be read, or holds no page or more than MAX_SET_PAGES.
bool font_set_page_names(const std::string& path, std::vector<std::string>& out);

// The path of the folder's page of that name.
std::string page_path(const std::string& folder, const std::string& name);

// The page of a font file the reader accepts (read_accepted_font), as the editor holds
// it, with what its record says it holds; false with a message when the record is damaged.
bool page_of_file(const std::string& path, const std::string& name, const FontFile& file, FontPage& page);

// Reads the font or the set at path, each page as load_font_model takes a font; false
// with a message naming the page when a page is refused, a page's record is damaged
// (a single font's damaged record is not trusted instead, as it always was), two
// pages hold one character, the pages' grids differ, or the folder holds no page or
// more than MAX_SET_PAGES.
bool load_font_set(const std::string& path, FontSet& out);

// Writes every page of the set into the folder (made when missing; its parent must be
// there), each through the atomic replace under its name; false with a message, and
// nothing written, when the folder holds a .FNT page (in any case) the set does not
// write, which would join the set on reading.
bool write_font_set(const std::string& folder, const FontSet& set);

}  // namespace cli
