/*
 * Checks the parts of a multi-column file picker one by one, from layout arithmetic and labels to
 * window placement and the directory scan. The layout made by pick_layout is shared: item_of_field
 * and field_of_item use it to convert between fields, which run along the rows, and items, which
 * run down the columns, and place_window sizes the window from it. PickItems joins drives,
 * directories and files, in that order, into one numbered sequence. Only the scan test creates
 * files, inside a sandbox.
 */
#include <gtest/gtest.h>

#include "support/host_sandbox.h"
#include "ui/file_chooser.h"
#include "ui/file_list.h"

namespace {

TEST(FileListLayout, SevenItemsInFiveColumns) {
    // Each column takes 14 cells, so 72 cells hold five. Seven items then need two rows, and the
    // second row has 7 - 5 = 2 items, which makes two full columns.
    const PickLayout layout = pick_layout(7, 5 * 14 + 2);
    EXPECT_EQ(layout.columns, 5);
    EXPECT_EQ(layout.rows, 2);
    EXPECT_EQ(layout.full, 2);
    // The two full columns hold two items each, so starts advance by two up to item 4 and by one
    // from there.
    const int starts[] = {0, 2, 4, 5, 6};
    for (int c = 0; c < 5; ++c) EXPECT_EQ(column_start(layout, c), starts[c]) << c;
    // First line shows items 0, 2, 4, 5, 6; the second 1 and 3.
    const int by_field[] = {0, 2, 4, 5, 6, 1, 3};
    for (int f = 0; f < 7; ++f) EXPECT_EQ(item_of_field(layout, f), by_field[f]) << f;
}

TEST(FileListLayout, ColumnsRowsAndFullColumns) {
    struct Case {
        int total, display_cols, columns, rows, full;
    };
    // The full value counts the columns that reach the last row. With 13 items in 4 columns there
    // are 4 rows and 13 - 12 = 1 such column; 8 items fill both rows evenly, which must give 4 and
    // not 0.
    const Case cases[] = {
        {5, 68, 4, 2, 1},   // the graphics display area left of the menu bar
        {8, 68, 4, 2, 4},
        {13, 68, 4, 4, 1},
        {1, 68, 4, 1, 1},
        {3, 80, 5, 1, 3},
        {3, 10, 1, 3, 1},   // too narrow for one pitch: still one column
    };
    for (const Case& c : cases) {
        const PickLayout layout = pick_layout(c.total, c.display_cols);
        EXPECT_EQ(layout.columns, c.columns) << c.total << " in " << c.display_cols;
        EXPECT_EQ(layout.rows, c.rows) << c.total << " in " << c.display_cols;
        EXPECT_EQ(layout.full, c.full) << c.total << " in " << c.display_cols;
    }
}

TEST(FileListLayout, FieldsAndItemsMapOneToOne) {
    for (int cols : {16, 30, 44, 58, 68, 80}) {
        for (int total = 1; total <= 40; ++total) {
            const PickLayout layout = pick_layout(total, cols);
            // Marks the items already reached. With as many fields as items, no repeats and no
            // item out of range, every item is shown exactly once.
            std::vector<bool> seen(static_cast<std::size_t>(total), false);
            for (int f = 0; f < total; ++f) {
                const int item = item_of_field(layout, f);
                // The range checks are fatal because the item is used as an index into seen just
                // below.
                ASSERT_GE(item, 0);
                ASSERT_LT(item, total) << "field " << f << " of " << total << " in " << cols;
                EXPECT_FALSE(seen[static_cast<std::size_t>(item)]);
                seen[static_cast<std::size_t>(item)] = true;
                EXPECT_EQ(field_of_item(layout, item), f);
            }
        }
    }
}

TEST(FileListItems, OrderTextsAndLabels) {
    PickItems items;
    items.drives = {'A', 'C'};
    items.directories = {"..", "OLD"};
    items.files = {"A.FNT", "A very long font name.fnt"};
    ASSERT_EQ(items.total(), 6);
    struct Case {
        int kind;
        const char* result;
        const char* label;
    };
    // Labels are padded or cut to 13 cells, one less than the column pitch, which leaves a gap
    // between neighbours. The result text is never cut, since it has to name the real file.
    const Case cases[] = {
        {ITEM_DRIVE, "A:", "[-A-]        "},
        {ITEM_DRIVE, "C:", "[-C-]        "},
        {ITEM_DIRECTORY, "..\\", "..\\          "},
        {ITEM_DIRECTORY, "OLD\\", "OLD\\         "},
        {ITEM_FILE, "A.FNT", "A.FNT        "},
        {ITEM_FILE, "A very long font name.fnt", "A very long ~"},   // whole, shown cut
    };
    for (int i = 0; i < items.total(); ++i) {
        const PickItem item = items.at(i);
        EXPECT_EQ(item.kind, cases[i].kind) << i;
        EXPECT_EQ(item_result(item), cases[i].result) << i;
        EXPECT_EQ(item_label(item), cases[i].label) << i;
    }
    // A cut directory keeps its trailing backslash: 11 characters, the tilde and the backslash
    // make 13.
    EXPECT_EQ(item_label({ITEM_DIRECTORY, "Collected fonts"}), "Collected f~\\");
    EXPECT_EQ(item_label({ITEM_FILE, "bad\nname"}), "bad?name     ");
}

TEST(FileListItems, StartingCursor) {
    PickItems items;
    items.drives = {'A'};
    EXPECT_EQ(starting_item(items), 0);
    items.directories = {"..", "OLD"};
    // The cursor prefers the first file, then the first directory, then item 0. Here one drive
    // precedes the directories, giving 1; a file added after both directories is item 1 + 2 = 3.
    EXPECT_EQ(starting_item(items), 1);
    items.files = {"A.FNT"};
    EXPECT_EQ(starting_item(items), 3);
}

TEST(FileListHeader, DirectoryPatternAndCount) {
    EXPECT_EQ(pick_header("C:\\FONTS", "*.FNT", 2), "C:\\FONTS\\*.FNT (2 files)");
    // A root already ends in a separator, so none is added before the pattern. The text is put in
    // upper case, and only a count of 1 takes the singular.
    EXPECT_EQ(pick_header("C:\\", "*.fnt", 1), "C:\\*.FNT (1 file)");
    EXPECT_EQ(pick_header("C:\\Fonts", "*.FNT", 0), "C:\\FONTS\\*.FNT (0 files)");
    EXPECT_EQ(pick_header("/home/me/Fonts", "*.FNT", 11), "/HOME/ME/FONTS/*.FNT (11 files)");
    EXPECT_EQ(fit_header("C:\\FONTS\\*.FNT (2 files)", 30), "C:\\FONTS\\*.FNT (2 files)");
    // A header that is too long loses its front, so the count stays visible: the tilde and the
    // last 11 characters fill the 12 cells.
    EXPECT_EQ(fit_header("/A/LONG/PATH/*.FNT (2 files)", 12), "~T (2 files)");
}

TEST(FileListDrives, ListedDriveIsLeftOut) {
    // Bit 0 stands for A, while the listed drive counts from 1. The mask holds A, C and D, and
    // drive 3 is C, which drops out; a listed drive of 0 leaves nothing out.
    EXPECT_EQ(drive_letters(0b1101u, 3), (std::vector<char>{'A', 'D'}));
    EXPECT_EQ(drive_letters(0b0100u, 3), std::vector<char>{});   // only one drive
    EXPECT_EQ(drive_letters(0b0100u, 0), std::vector<char>{'C'});
    EXPECT_EQ(drive_letters(1u << 25, 1), std::vector<char>{'Z'});
}

TEST(FileListPlacement, SizedForTheListAndKeptOnScreen) {
    struct Case {
        int total, title, header, row_in, col_in;
        int width, height, row, col;
    };
    // The border takes two cells each way. Five columns give 5 * 14 - 1 = 69 cells, and two rows
    // plus the header give height 3, so on a 72 by 30 screen the furthest corner is row 30 - 5 =
    // 25, column 72 - 71 = 1. The same border caps the width at 70 and the height at 28.
    const Case cases[] = {
        {7, 17, 24, 0, 0, 69, 3, 0, 0},
        {7, 17, 24, 40, 40, 69, 3, 25, 1},     // pulled back inside the screen
        {7, 17, 24, -5, -5, 69, 3, 0, 0},
        {1, 17, 24, 5, 20, 24, 2, 5, 20},      // header wider than the items
        {2, 17, 90, 5, 20, 70, 2, 5, 0},       // never wider than the display
        {200, 17, 24, 9, 0, 69, 28, 0, 0},     // scrolls instead of growing past the screen
    };
    for (const Case& c : cases) {
        const PickLayout layout = pick_layout(c.total, 72);
        const WindowPlacement p = place_window(layout, c.total, c.title, c.header, 72, 30, c.row_in, c.col_in);
        EXPECT_EQ(p.width, c.width) << c.total << "/" << c.header;
        EXPECT_EQ(p.height, c.height) << c.total << "/" << c.header;
        EXPECT_EQ(p.row, c.row) << c.total << "/" << c.header;
        EXPECT_EQ(p.col, c.col) << c.total << "/" << c.header;
    }
}

TEST(FileListScan, ParentSubdirectoriesAndMatchingFiles) {
    ts::HostSandbox box;
    box.make_dir("old");
    box.make_dir("Bin");
    box.make_dir(".git");
    box.make_dir("-dash");
    box.make_dir("Many Fonts In A Directory With A Long Name");
    for (const char* f : {"b.fnt", "A.FNT", "C.Fnt", "notes.txt"}) box.make_file(f);

    PickItems items;
    ASSERT_EQ(list_current_directory("*.FNT", false, items), 0);
    // Names sort by character code, so the dash comes before the dots of the parent entry and
    // capitals come before small letters. The hidden .git is left out, while the file pattern
    // matches in either case.
    EXPECT_EQ(items.directories, (std::vector<std::string>{
                                     "-dash", "..", "Bin", "Many Fonts In A Directory With A Long Name", "old"}));
    EXPECT_EQ(items.files, (std::vector<std::string>{"A.FNT", "C.Fnt", "b.fnt"}));

    // The same items object is passed again, so the count of 4 also shows that a scan replaces the
    // old lists instead of adding to them.
    ASSERT_EQ(list_current_directory("*.FNT", true, items), 0);
    EXPECT_EQ(items.directories.size(), 4u);   // a root has no parent entry
    EXPECT_EQ(items.directories[1], "Bin");
}

TEST(TrimSpaces, Modes) {
    struct Case {
        int mode;
        const char* text;
        const char* expected;
    };
    // Mode 0 removes every space, inner ones too; 1 trims the front, 2 the end and 3 both ends.
    // Text made only of spaces becomes empty.
    const Case cases[] = {
        {0, "  a b  c ", "abc"}, {1, "  a b ", "a b "}, {2, "  a b ", "  a b"},
        {3, "  a b ", "a b"},    {3, "    ", ""},       {1, "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(trim_spaces(c.mode, c.text), c.expected) << c.mode << c.text;
}

}  // namespace
