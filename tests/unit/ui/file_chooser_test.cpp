#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

#include "platform/devices.h"
#include "platform/wk.h"
#include "support/host_sandbox.h"
#include "ui/file_chooser.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uint16_t LEFT = 0x4B00, RIGHT = 0x4D00, HOME = 0x4700;
constexpr std::uint16_t ENTER = bios::KEY_ENTER, ESC = bios::KEY_ESC;

// Keys for the chooser's window; once they run out every read is Escape, so a
// chooser that keeps listing still ends.
std::deque<std::uint16_t> pending_keys;
int scripted_check(int) { return 1; }
std::uint16_t scripted_read(wk::MouseRecord*) {
    if (pending_keys.empty()) return ESC;
    std::uint16_t key = pending_keys.front();
    pending_keys.pop_front();
    return key;
}

// C: is a hard disk holding FONTS (A.FNT, B.FNT, notes, OLD with X.FNT); A: is a
// diskette with DISK.FNT and SUB; the program runs in C:\FONTS.
class FileChooser : public ::testing::Test {
protected:
    void SetUp() override {
        box.make_file("hard/FONTS/B.FNT");
        box.make_file("hard/FONTS/A.FNT");
        box.make_file("hard/FONTS/notes.txt");
        box.make_file("hard/FONTS/OLD/X.FNT");
        box.make_file("floppy/DISK.FNT");
        box.make_dir("floppy/SUB");
        box.map_drives("A=" + (box.root / "floppy").string() + ";C=" + (box.root / "hard").string());
        fs::current_path(box.root / "hard/FONTS");
        wk::set_input_hooks(scripted_check, scripted_read);
        wk::set_display_limits(546, 545);
    }
    void TearDown() override {
        pending_keys.clear();
        wk::set_input_hooks(nullptr, nullptr);
        bios::set_equipment_word(0);
    }
    // Runs the chooser on the keys; the program's directory must not move.
    int choose(std::initializer_list<std::uint16_t> keys, std::string& path, int keep = 0) {
        pending_keys.assign(keys);
        const fs::path before = fs::current_path();
        const int result = choose_file(keep, "*.FNT", path, "Which Font File ?");
        EXPECT_EQ(fs::current_path(), before);
        EXPECT_TRUE(pending_keys.empty()) << "keys left over";
        return result;
    }
    ts::HostSandbox box;
};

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

TEST(DriveMask, DiskettesFromTheEquipmentWordAndMappedLetters) {
    ts::HostSandbox box;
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
