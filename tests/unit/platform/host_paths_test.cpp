#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "host/host.h"
#include "support/host_sandbox.h"

namespace fs = std::filesystem;

namespace {

// The host path a program path resolves to, made absolute for comparison.
fs::path resolved(const std::string& path) {
    std::string host_path = host::resolve(path);
    if (host_path.empty()) return {};
    return fs::absolute(host_path).lexically_normal();
}

TEST(HostPaths, ResolvesEachComponentIgnoringCaseAndSeparators) {
    ts::HostSandbox box;
    box.make_dir("Fonts/Old");
    box.make_file("Fonts/Sym.fnt");
    box.make_file("Fonts/Ab");
    box.make_file("Fonts/ab");
    box.make_file("Fonts/aB.x");
    box.map_drives("C=" + box.root.string());

    struct Case {
        const char* path;
        const char* expected;   // relative to the sandbox root
    };
    const Case cases[] = {
        {"Fonts/Sym.fnt", "Fonts/Sym.fnt"},
        {"fonts/sym.fnt", "Fonts/Sym.fnt"},
        {"FONTS\\SYM.FNT", "Fonts/Sym.fnt"},
        {"FONTS/OLD\\..\\sym.FNT", "Fonts/Sym.fnt"},
        {"C:\\FONTS\\SYM.FNT", "Fonts/Sym.fnt"},
        {"c:/fonts//sym.fnt", "Fonts/Sym.fnt"},
        {"C:\\..\\..\\FONTS\\SYM.FNT", "Fonts/Sym.fnt"},   // ".." stops at the drive root
        {"C:FONTS\\OLD", "Fonts/Old"},                     // the drive's current directory
        {"fonts/ab", "Fonts/ab"},                          // exact match wins
        {"fonts/AB", "Fonts/Ab"},                          // else first in byte order
        {"fonts/AB.X", "Fonts/aB.x"},
        {"FONTS\\NEW.FNT", "Fonts/NEW.FNT"},              // no match: the name as given
        {"C:\\", ""},
    };
    for (const Case& c : cases) {
        fs::path expected = *c.expected ? box.root / c.expected : box.root;
        EXPECT_EQ(resolved(c.path), expected) << c.path;
    }

    // A rooted path without a letter is the host's own, even while C: is current.
    const std::string absolute = (box.root / "FONTS/SYM.FNT").string();
    EXPECT_EQ(resolved(absolute), box.root / "Fonts/Sym.fnt");
    // A letter without a separator starts in that drive's current directory.
    std::filesystem::current_path(box.root / "Fonts");
    EXPECT_EQ(resolved("C:OLD"), box.root / "Fonts/Old");
    EXPECT_EQ(resolved("C:..\\..\\FONTS"), box.root / "Fonts");
}

TEST(HostPaths, UnmappedDrivesDoNotExist) {
    ts::HostSandbox box;
    EXPECT_EQ(host::drive_mask(), 0u);
    EXPECT_EQ(host::current_drive(), 0);
    EXPECT_EQ(host::resolve("C:\\FONTS"), "");
    EXPECT_EQ(host::set_current_drive(3), host::ERR_INVALID_DRIVE);
    EXPECT_EQ(host::change_directory("C:\\"), host::ERR_PATH_NOT_FOUND);
    std::vector<host::DirEntry> entries;
    EXPECT_EQ(host::find_files("C:\\*.*", host::ATTR_DIRECTORY, entries), host::ERR_PATH_NOT_FOUND);
    // Without drives the current directory is the host's own path.
    EXPECT_EQ(host::current_directory(), box.root.string());
}

TEST(HostPaths, CurrentDirectoryIsShownWithItsDrive) {
    ts::HostSandbox box;
    fs::path floppy = box.make_dir("floppy/Disk");
    box.make_dir("hard/Fonts/Old");
    // A relative root is taken from the directory current when the mapping is read.
    box.map_drives("A=floppy;c=" + (box.root / "hard").string() + "/;bogus;Q=");
    EXPECT_EQ(host::drive_mask(), 0b101u);

    ASSERT_EQ(host::change_directory("C:\\FONTS\\OLD"), host::ERR_NONE);
    EXPECT_EQ(host::current_directory(), "C:\\Fonts\\Old");
    EXPECT_EQ(host::current_drive(), 3);
    EXPECT_EQ(host::change_directory(".."), host::ERR_NONE);
    EXPECT_EQ(host::current_directory(), "C:\\Fonts");

    // Each drive keeps its own current directory.
    ASSERT_EQ(host::set_current_drive(1), host::ERR_NONE);
    EXPECT_EQ(host::current_directory(), "A:\\");
    ASSERT_EQ(host::change_directory("disk"), host::ERR_NONE);
    EXPECT_EQ(fs::current_path(), floppy);
    ASSERT_EQ(host::set_current_drive(3), host::ERR_NONE);
    EXPECT_EQ(host::current_directory(), "C:\\Fonts");
    ASSERT_EQ(host::set_current_drive(1), host::ERR_NONE);
    EXPECT_EQ(host::current_directory(), "A:\\Disk");

    EXPECT_EQ(host::change_directory("C:\\NOWHERE"), host::ERR_PATH_NOT_FOUND);
    EXPECT_EQ(host::current_directory(), "A:\\Disk");
    EXPECT_EQ(host::set_current_drive(2), host::ERR_INVALID_DRIVE);
}

// The program's path keeps the host's own names: the exact one over a case twin, the
// one name a case-blind match finds, new names upper-cased; twins without an exact
// match are left for the user to tell apart.
TEST(HostPaths, SpellingKeepsTheHostsNamesAndTellsOfTwins) {
    ts::HostSandbox box;
    for (const char* file : {"cs/fonts/SYM.FNT", "cs/FONTS/SYM.FNT", "one/Sym.fnt", "twin/foo.fnt", "twin/FOO.FNT"})
        box.make_file(file);
    box.map_drives("C=" + box.root.string());
    struct Case {
        const char* given;
        const char* spelled;
        bool ambiguous;
    };
    const Case cases[] = {
        {"cs/fonts/SYM.FNT", "cs/fonts/SYM.FNT", false},
        {"cs/FONTS/SYM.FNT", "cs/FONTS/SYM.FNT", false},
        {"CS\\FONTS\\sym.fnt", "cs\\FONTS\\SYM.FNT", false},   // cs by case, FONTS exact
        {"ONE/SYM.FNT", "one/Sym.fnt", false},
        {"c:\\one\\sym.fnt", "c:\\one\\Sym.fnt", false},
        {"one/new.fnt", "one/NEW.FNT", false},
        {"twin/foo.fnt", "twin/foo.fnt", false},
        {"twin/Foo.fnt", "twin/Foo.fnt", true},
        {"cs/Fonts/SYM.FNT", "cs/Fonts/SYM.FNT", true},
        {"./one/../one//sym.fnt", "./one/../one//Sym.fnt", false},
        {"q:\\sym.fnt", "Q:\\SYM.FNT", false},   // an unmapped drive has no names
    };
    for (const Case& c : cases) {
        const host::Spelling s = host::spell_path(c.given);
        EXPECT_EQ(s.path, c.spelled) << c.given;
        EXPECT_EQ(s.ambiguous, c.ambiguous) << c.given;
    }
}

TEST(HostPaths, ConsoleAndProgramPath) {
    EXPECT_TRUE(fs::exists(host::executable_path()));
    EXPECT_EQ(host::get_env("KORVA_SURELY_UNSET_VARIABLE"), nullptr);
    if (!isatty(STDIN_FILENO)) {
        EXPECT_EQ(host::console_read_key(), 0);   // returns at once
    }
}

}  // namespace
