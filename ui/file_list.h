// The file chooser's pick list without the window: what is listed, in which order,
// how the items are laid out in columns, and where the window goes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int ITEM_DRIVE = 0;
constexpr int ITEM_DIRECTORY = 1;
constexpr int ITEM_FILE = 2;

constexpr int ITEM_COLUMNS = 13;   // visible characters of an item, a space between items

struct PickItem {
    int kind = ITEM_FILE;
    std::string name;              // the host's name, whole; a drive's letter
};

// Items are numbered drives first, then directories, then files.
struct PickItems {
    std::vector<char> drives;
    std::vector<std::string> directories;   // ".." in its byte-order place
    std::vector<std::string> files;
    int total() const;
    PickItem at(int index) const;
    int first_file() const { return static_cast<int>(drives.size() + directories.size()); }
};

// Lists the current directory: ".." unless it is a root, its subdirectories (names
// beginning with "." left out), and the regular files matching pattern, each list in
// byte order. Returns the directory scan's host error code.
int list_current_directory(const char* pattern, bool root, PickItems& items);

// One listing of a place: its header, its items and the directory scan's result.
struct PickListing {
    std::string header;
    PickItems items;
    int scan = 0;
};
// Lists directory (the current one when it is empty or "."), with the drives of the
// mask other than the listed one. The program's current drive and directory are the
// same afterwards; a directory that cannot be found gives the scan "path not found".
PickListing list_place(const std::string& directory, const char* pattern, std::uint32_t drives);

// Makes the path's drive current, then changes to the path; the host's error code.
int go_to(const std::string& directory);
// Puts the current drive (0: none) and directory back.
void return_to(int drive, const std::string& directory);

// The letters of mask from A: upward, leaving out listed_drive (1 = A:, 0 none).
std::vector<char> drive_letters(std::uint32_t mask, int listed_drive);

// "C:\FONTS\*.FNT (2 files)": directory and pattern upper-cased, then the count.
std::string pick_header(const std::string& directory, const char* pattern, int files);

// A header wider than the window keeps its end (pattern and count) behind a '~'.
std::string fit_header(const std::string& header, int width);

// What a pick gives back: "A:", "NAME\" or the file name.
std::string item_result(const PickItem& item);
// What the list shows, padded to ITEM_COLUMNS; a longer name is cut with a '~'.
std::string item_label(const PickItem& item);

// Items fill columns top to bottom; the first `full` columns hold `rows` items, the
// others one fewer. Fields are numbered row by row.
struct PickLayout {
    int columns = 1;
    int rows = 0;
    int full = 0;
};
PickLayout pick_layout(int total, int display_cols);
int column_start(const PickLayout& layout, int column);
int item_of_field(const PickLayout& layout, int field);
int field_of_item(const PickLayout& layout, int item);
// The first file, else the first directory, else the first item.
int starting_item(const PickItems& items);

struct WindowPlacement {
    int row = 0, col = 0;          // top-left of the border
    int width = 0, height = 0;     // content cells
};
// Sized for the items, title and header, kept inside the display; the remembered
// position is pulled back in when the list has grown.
WindowPlacement place_window(const PickLayout& layout, int total, int title_length,
                             int header_length, int display_cols, int display_rows,
                             int remembered_row, int remembered_col);
