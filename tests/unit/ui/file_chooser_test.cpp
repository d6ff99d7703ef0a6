#include <gtest/gtest.h>

#include <filesystem>

#include "host/host.h"
#include "platform/platform_context.h"
#include "support/host_sandbox.h"
#include "ui/file_chooser.h"
#include "ui/file_list.h"
#include "ui/input.h"
#include "unit/platform/wk_fixture.h"

namespace fs = std::filesystem;

namespace {

using wk_test::ext;
using wk_test::key;

const wk_test::Input LEFT = ext(bios::SCAN_LEFT), RIGHT = ext(bios::SCAN_RIGHT), HOME = ext(bios::SCAN_HOME);
const wk_test::Input ENTER = key(bios::KEY_ENTER), ESC = key(bios::KEY_ESC);

// C: is a hard disk holding FONTS (A.FNT, B.FNT, notes, OLD with X.FNT); A: is a
// diskette with DISK.FNT and SUB; the program runs in C:\FONTS.
class FileChooser : public wk_test::WkKit {
protected:
    void SetUp() override {
        WkKit::SetUp();
        set_kit_input(wk_test::SCRIPTED);
        box.make_file("hard/FONTS/B.FNT");
        box.make_file("hard/FONTS/A.FNT");
        box.make_file("hard/FONTS/notes.txt");
        box.make_file("hard/FONTS/OLD/X.FNT");
        box.make_file("floppy/DISK.FNT");
        box.make_dir("floppy/SUB");
        box.map_drives("A=" + (box.root / "floppy").string() + ";C=" + (box.root / "hard").string());
        fs::current_path(box.root / "hard/FONTS");
    }
    void TearDown() override {
        set_kit_input(wk::keyboard_input());
        WkKit::TearDown();
    }
    // Runs the chooser on the inputs; the program's directory must not move.
    int choose(std::initializer_list<wk_test::Input> inputs, std::string& path, int keep = 0) {
        play(inputs);
        const fs::path before = fs::current_path();
        const int result = choose_file(keep, "*.FNT", path, "Which Font File ?");
        EXPECT_EQ(fs::current_path(), before);
        EXPECT_TRUE(wk_test::script().empty()) << "input left over";
        return result;
    }
    ts::HostSandbox box;
};

TEST_F(FileChooser, ListsAPlaceWithoutMovingTheProgram) {
    fs::current_path(box.root / "hard/FONTS/OLD");
    using Names = std::vector<std::string>;

    PickListing fonts = list_place("C:\\FONTS", "*.FNT", drive_mask());
    EXPECT_EQ(fonts.scan, 0);
    EXPECT_EQ(fonts.header, "C:\\FONTS\\*.FNT (2 files)");
    EXPECT_EQ(fonts.items.drives, std::vector<char>{'A'});
    EXPECT_EQ(fonts.items.directories, (Names{"..", "OLD"}));
    EXPECT_EQ(fonts.items.files, (Names{"A.FNT", "B.FNT"}));

    PickListing floppy = list_place("a:\\", "*.FNT", drive_mask());
    EXPECT_EQ(floppy.header, "A:\\*.FNT (1 file)");
    EXPECT_EQ(floppy.items.drives, std::vector<char>{'C'});
    EXPECT_EQ(floppy.items.directories, Names{"SUB"});   // a root has no parent entry

    PickListing here = list_place("", "*.FNT", drive_mask());
    EXPECT_EQ(here.header, "C:\\FONTS\\OLD\\*.FNT (1 file)");

    EXPECT_EQ(list_place("C:\\NOWHERE", "*.FNT", drive_mask()).scan, host::ERR_PATH_NOT_FOUND);
    EXPECT_EQ(list_place("A:\\NOWHERE", "*.FNT", drive_mask()).scan, host::ERR_PATH_NOT_FOUND);

    // Only one drive: no drive items.
    box.map_drives("C=" + (box.root / "hard").string());
    EXPECT_TRUE(list_place("C:\\FONTS", "*.FNT", drive_mask()).items.drives.empty());

    EXPECT_EQ(fs::current_path(), box.root / "hard/FONTS/OLD");
}

TEST_F(FileChooser, StartsOnTheFirstFile) {
    std::string path;
    EXPECT_EQ(choose({ENTER}, path), 0);
    EXPECT_EQ(path, "C:\\FONTS\\A.FNT");
    // Items [-A-] ..\ OLD\ A.FNT B.FNT in four columns: the first row shows
    // [-A-] OLD\ A.FNT B.FNT.
    EXPECT_EQ(choose({RIGHT, ENTER}, path), 0);
    EXPECT_EQ(path, "C:\\FONTS\\B.FNT");
}

TEST_F(FileChooser, EntersSubdirectoriesAndComesBack) {
    std::string path;
    EXPECT_EQ(choose({LEFT, ENTER, ENTER}, path), 0);
    EXPECT_EQ(path, "C:\\FONTS\\OLD\\X.FNT");
    // In OLD the list is [-A-] ..\ X.FNT; ".." leads back to C:\FONTS.
    EXPECT_EQ(choose({LEFT, ENTER, LEFT, ENTER, RIGHT, ENTER}, path), 0);
    EXPECT_EQ(path, "C:\\FONTS\\B.FNT");
}

TEST_F(FileChooser, ListsAnotherDrive) {
    std::string path;
    // A: is listed at its root: [-C-] SUB\ DISK.FNT, no parent entry.
    EXPECT_EQ(choose({HOME, ENTER, ENTER}, path), 0);
    EXPECT_EQ(path, "A:\\DISK.FNT");
    EXPECT_EQ(choose({HOME, ENTER, LEFT, LEFT, ENTER, ENTER}, path), 0);
    EXPECT_EQ(path, "C:\\FONTS\\A.FNT");   // [-C-] lists C:'s current directory
}

TEST_F(FileChooser, RemembersTheDirectoryOfTheLastFile) {
    std::string path;
    ASSERT_EQ(choose({LEFT, ENTER, ENTER}, path), 0);
    EXPECT_EQ(choose({ENTER}, path, 1), 0);
    EXPECT_EQ(path, "C:\\FONTS\\OLD\\X.FNT");
    EXPECT_EQ(choose({ENTER}, path, 0), 0);
    EXPECT_EQ(path, "C:\\FONTS\\A.FNT");

    // A remembered directory that has vanished sends the list back to the start.
    ASSERT_EQ(choose({LEFT, ENTER, ENTER}, path), 0);
    fs::remove_all(box.root / "hard/FONTS/OLD");
    EXPECT_EQ(choose({ENTER}, path, 1), 0);
    EXPECT_EQ(path, "C:\\FONTS\\A.FNT");
}

TEST_F(FileChooser, EscapeCancelsAndAnEmptyListShowsNothing) {
    std::string path = "unchanged";
    EXPECT_EQ(choose({ESC}, path), 2);
    EXPECT_EQ(path, "unchanged");

    // A root with nothing in it and no other drive: nothing to show.
    box.make_dir("empty");
    box.map_drives("C=" + (box.root / "empty").string());
    fs::current_path(box.root / "empty");
    EXPECT_EQ(choose({}, path), 1);
}

TEST_F(FileChooser, HostNamesWithoutDrives) {
    box.map_drives("");
    box.make_file("hard/FONTS/A Very Long Font Name.fnt");
    std::string path;
    EXPECT_EQ(choose({ENTER}, path), 0);
    EXPECT_EQ(path, (box.root / "hard/FONTS/A Very Long Font Name.fnt").string());
}

// The screen as the window first waits for input.
std::vector<std::uint8_t> first_screen;
std::uint16_t capturing_read(wk::MouseRecord* record) {
    if (first_screen.empty()) first_screen.assign(gk::framebuffer().begin(), gk::framebuffer().end());
    return wk_test::scripted_read(record);
}

TEST_F(FileChooser, ShowsHeaderItemsAndColours) {
    first_screen.clear();
    set_kit_input({wk_test::scripted_check, capturing_read});
    std::string path;
    ASSERT_EQ(choose({ESC}, path), 2);
    ASSERT_FALSE(first_screen.empty());
    // Background (cell corner) and the ink of a cell, rows and columns of the screen.
    auto cell = [](int row, int col) {
        std::pair<int, int> colours{first_screen[static_cast<std::size_t>(row * 16 * gk::SCREEN_W + col * 8)], -1};
        for (int dy = 0; dy < 16; ++dy)
            for (int dx = 0; dx < 8; ++dx) {
                int c = first_screen[static_cast<std::size_t>((row * 16 + dy) * gk::SCREEN_W + col * 8 + dx)];
                if (c != colours.first) colours.second = c;
            }
        return colours;
    };
    // Border at row 0, header "C:\FONTS\*.FNT (2 files)" at row 1, then
    // [-A-] OLD\ A.FNT B.FNT and ..\ below, 14 cells apart.
    EXPECT_EQ(cell(1, 1), std::make_pair(0, 7));     // 'C' of the header
    EXPECT_EQ(cell(2, 1), std::make_pair(0, 15));    // '[' of a drive
    EXPECT_EQ(cell(2, 15), std::make_pair(0, 15));   // 'O' of a directory
    EXPECT_EQ(cell(2, 29), std::make_pair(4, 14));   // 'A' of the file under the cursor
    EXPECT_EQ(cell(2, 43), std::make_pair(0, 7));    // 'B' of a file
    EXPECT_EQ(cell(3, 1), std::make_pair(0, 15));    // '.' of the parent
    EXPECT_EQ(cell(3, 15).second, -1);               // nothing under OLD\ on the second row
    EXPECT_EQ(cell(2, 56).second, 7);                // the border right after 55 columns
    EXPECT_EQ(cell(2, 57).second, -1);
}

TEST_F(FileChooser, ClickPicksAnItem) {
    std::string path;
    EXPECT_EQ(choose({wk_test::click_cell(2, 45)}, path), 0);
    EXPECT_EQ(path, "C:\\FONTS\\B.FNT");
}

TEST(DriveMask, DiskettesFromTheEquipmentWordAndMappedLetters) {
    ts::HostSandbox box;
    const OwnedContext<PlatformContext> platform;   // the equipment word set here stays here
    struct Case {
        std::uint16_t equipment;
        std::uint32_t expected;
    };
    const Case cases[] = {{0x0000, 0}, {0x0001, 0b01}, {0x0041, 0b11}, {0x0040, 0}, {0x0003, 0b01}};
    for (const Case& c : cases) {
        bios::set_equipment_word(c.equipment);
        EXPECT_EQ(drive_mask(), c.expected) << c.equipment;
    }
    box.map_drives("C=" + box.root.string() + ";A=" + box.root.string());
    bios::set_equipment_word(0);
    EXPECT_EQ(drive_mask(), 0b101u);
}

}  // namespace
