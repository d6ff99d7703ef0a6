/*
 * Lists a directory's files and subdirectories together with the other drives, and works out how
 * they fill a window in columns. list_place moves the host to the wanted place, has it scanned
 * there, adds the drive letters and the header, and moves back; the scan itself reads whatever
 * directory is current, so that order matters. Items share one index, drives first, then
 * directories, then files. It runs down the columns, while the window's fields run along the rows,
 * and item_of_field and field_of_item convert between the two using the layout from pick_layout.
 */
#include "ui/file_list.h"

#include <algorithm>

#include "host/host.h"
#include "host/path_parts.h"
#include "host/text_case.h"

namespace {

// Each label is followed by one blank column.
constexpr int ITEM_PITCH = ITEM_COLUMNS + 1;
constexpr char CUT_MARK = '~';


// Control bytes in a host name would draw as odd glyphs; show them as '?'.
std::string printable(std::string text) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed and would turn
    // into '?' as well.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return text;
}

}  // namespace

int PickItems::total() const {
    return static_cast<int>(drives.size() + directories.size() + files.size());
}

// The index is reduced by the size of each group it passes: with 2 drives and 3 directories, 4 is
// the last directory and 5 the first file. An index past the end gives a file with an empty name.
PickItem PickItems::at(int index) const {
    auto i = static_cast<std::size_t>(index);
    if (i < drives.size()) return {ITEM_DRIVE, std::string(1, drives[i])};
    i -= drives.size();
    if (i < directories.size()) return {ITEM_DIRECTORY, directories[i]};
    i -= directories.size();
    return {ITEM_FILE, i < files.size() ? files[i] : std::string()};
}

// Fills directories and files but leaves the drives to the caller. The answer is the result of the
// directory scan, so a pattern that matches no file is not reported as an error.
int list_current_directory(const char* pattern, bool root, PickItems& items) {
    items.directories.clear();
    items.files.clear();
    if (!root) items.directories.push_back("..");
    std::vector<host::DirEntry> entries;
    // Every subdirectory is listed, however long the path becomes: host paths have
    // no 64-byte limit to protect.
    int scan = host::find_files("*.*", host::ATTR_DIRECTORY, entries);
    // Names starting with a dot are left out, which also keeps a ".." from the scan from doubling
    // the one added above.
    for (const host::DirEntry& e : entries)
        if ((e.attributes & host::ATTR_DIRECTORY) && e.name[0] != '.')
            items.directories.push_back(e.name);
    if (scan != host::ERR_PATH_NOT_FOUND && host::find_files(pattern, host::ATTR_NORMAL, entries) == host::ERR_NONE)
        for (const host::DirEntry& e : entries) items.files.push_back(e.name);
    std::sort(items.directories.begin(), items.directories.end());
    std::sort(items.files.begin(), items.files.end());
    return scan;
}

// Drives count from 1 but mask bits from 0: mask 13 has A, C and D, and with drive 3 listed A and
// D remain.
std::vector<char> drive_letters(std::uint32_t mask, int listed_drive) {
    std::vector<char> letters;
    for (int drive = 1; drive <= 26; ++drive)
        if ((mask & (1u << (drive - 1))) && drive != listed_drive)
            letters.push_back(static_cast<char>('A' + drive - 1));
    return letters;
}

std::string pick_header(const std::string& directory, const char* pattern, int files) {
    std::string header = join_path(directory, pattern);
    // Done before the count is added, so that "files" stays in lower case.
    header = ascii_upper(header);
    header += " (" + std::to_string(files) + " file" + (files == 1 ? ")" : "s)");
    return printable(header);
}

// Keeps the end, where the pattern and the count are: 15 characters in a width of 10 become the
// mark and the last 9.
std::string fit_header(const std::string& header, int width) {
    if (width < 1 || static_cast<int>(header.size()) <= width) return header;
    return CUT_MARK + header.substr(header.size() - static_cast<std::size_t>(width - 1));
}

// Uses the full name, which item_label may have cut or altered for display.
std::string item_result(const PickItem& item) {
    switch (item.kind) {
    case ITEM_DRIVE: return item.name + ":";
    case ITEM_DIRECTORY: return item.name + "\\";
    default: return item.name;
    }
}

std::string item_label(const PickItem& item) {
    if (item.kind == ITEM_DRIVE) return "[-" + item.name + "-]" + std::string(ITEM_COLUMNS - 5, ' ');
    const std::string suffix = item.kind == ITEM_DIRECTORY ? "\\" : "";
    std::string body = printable(item.name);
    const std::size_t room = ITEM_COLUMNS - suffix.size();
    // The suffix is kept out of the cut, so a shortened directory still shows its backslash.
    if (body.size() > room) body = body.substr(0, room - 1) + CUT_MARK;
    std::string label = body + suffix;
    label.resize(ITEM_COLUMNS, ' ');
    return label;
}

// Columns differ by at most one item when there are enough items to go round. Ten items in 4
// columns give 3 rows and full = 10 - 2 * 4 = 2: two columns of 3, then two of 2, starting at
// items 0, 3, 6 and 8. The 2 taken from the display width is the border.
PickLayout pick_layout(int total, int display_cols) {
    PickLayout layout;
    layout.columns = std::max(1, (display_cols - 2) / ITEM_PITCH);
    layout.rows = (total + layout.columns - 1) / layout.columns;
    layout.full = total - (layout.rows - 1) * layout.columns;
    return layout;
}

// Column c starts rows items after column c - 1, or rows - 1 items after it once the
// full columns are behind.
int column_start(const PickLayout& layout, int column) {
    return column * layout.rows - std::max(0, column - layout.full);
}

// With ten items in 4 columns, field 6 is column 2, row 1, which is item 6 + 1 = 7.
int item_of_field(const PickLayout& layout, int field) {
    return column_start(layout, field % layout.columns) + field / layout.columns;
}

// The inverse of item_of_field: item 7 lies past the start of column 2 (6) but before that of
// column 3 (8), so it is field (7 - 6) * 4 + 2 = 6.
int field_of_item(const PickLayout& layout, int item) {
    int column = 0;
    while (column + 1 < layout.columns && column_start(layout, column + 1) <= item) ++column;
    return (item - column_start(layout, column)) * layout.columns + column;
}

int starting_item(const PickItems& items) {
    if (!items.files.empty()) return items.first_file();
    if (!items.directories.empty()) return static_cast<int>(items.drives.size());
    return 0;
}

WindowPlacement place_window(const PickLayout& layout, int total, int title_length,
                             int header_length, int display_cols, int display_rows,
                             int remembered_row, int remembered_col) {
    WindowPlacement p;
    // The last column needs no blank after it, hence the - 1. A list shorter than one row takes
    // only the columns it fills.
    p.width = std::max({ITEM_PITCH * std::min(layout.columns, total) - 1, title_length, header_length});
    p.width = std::max(1, std::min(p.width, display_cols - 2));
    p.height = std::max(1, std::min(layout.rows + 1, display_rows - 2));
    // A remembered position is pulled back until the framed window fits: on 25 rows a height of 10
    // allows row 13 at most.
    p.row = std::max(0, std::min(remembered_row, display_rows - p.height - 2));
    p.col = std::max(0, std::min(remembered_col, display_cols - p.width - 2));
    return p;
}

int go_to(const std::string& directory) {
    // The drive is selected first when the name carries one; 0 means it does not.
    if (int drive = drive_number(directory)) host::set_current_drive(drive);
    return host::change_directory(directory);
}

void return_to(int drive, const std::string& directory) {
    if (drive) host::set_current_drive(drive);
    if (!directory.empty()) host::change_directory(directory);
}

PickListing list_place(const std::string& directory, const char* pattern, std::uint32_t drives) {
    PickListing listing;
    const bool use_directory = !directory.empty() && directory != ".";
    // Saved before go_to, which changes both.
    const int saved_drive = host::current_drive();
    const std::string saved_directory = host::current_directory();
    // A directory that cannot be found counts as vanished, like a scan that finds no
    // path: listing the old place under the new name would mislead.
    if (use_directory && go_to(directory) == host::ERR_PATH_NOT_FOUND) {
        // go_to may already have switched the drive when the directory proves missing, so the way
        // back is needed here too.
        return_to(saved_drive, saved_directory);
        listing.scan = host::ERR_PATH_NOT_FOUND;
        return listing;
    }
    const std::string listed = host::current_directory();
    const bool root = listed.empty() || listed.back() == '\\' || listed.back() == '/';
    listing.scan = list_current_directory(pattern, root, listing.items);
    // The current drive must be read before return_to, or the wrong letter would be left out of
    // the list.
    listing.items.drives = drive_letters(drives, host::current_drive());
    listing.header = pick_header(listed, pattern, static_cast<int>(listing.items.files.size()));
    if (use_directory) return_to(saved_drive, saved_directory);
    return listing;
}
