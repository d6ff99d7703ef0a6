// Font sets on disk: a folder of pages (every regular file ending in .FNT, in any case;
// other files are passed over), or a single font file as a set of one page; and a set
// written as such a folder.
#pragma once

#include <string>

#include "formats/common/font_set.h"

namespace cli {

// Whether the path names a folder (a set) rather than a file.
bool names_font_set(const std::string& path);

// Reads the font or the set at path, each page as load_font_model takes a font; false
// with a message naming the page when a page is refused, its record is damaged, two
// pages hold one character, or the folder holds no page or more than MAX_SET_PAGES.
bool load_font_set(const std::string& path, FontSet& out);

// Writes every page of the set into the folder (made when missing; its parent must be
// there), each through the atomic replace under its name; false with a message, and
// nothing written, when the folder holds a .FNT page (in any case) the set does not
// write, which would join the set on reading.
bool write_font_set(const std::string& folder, const FontSet& set);

}  // namespace cli
