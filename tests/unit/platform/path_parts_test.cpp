/*
 * Checks that a path can be taken apart and put together again by one function: a split hands out
 * drive, directory, base and extension, and a merge writes given components back into the path.
 * The split pieces joined in order give the path again, so the colon, the separators and the
 * extension's dot each belong to a piece. Drive numbers and the joining of a directory with a name
 * are tested last.
 */
#include <gtest/gtest.h>

#include "host/path_parts.h"

namespace {

TEST(PathParts, SplitsIntoFourComponents) {
    struct Case {
        const char* path;
        const char* drive;
        const char* directory;
        const char* base;
        const char* extension;
    };
    const Case cases[] = {
        {"A:\\X.Y.FNT", "A:", "\\", "X.Y", ".FNT"},          // only the last dot counts
        {"NAME", "", "", "NAME", ""},
        {"C:\\A.B\\NAME", "C:", "\\A.B\\", "NAME", ""},      // a dot in a directory is no extension
        {"C:NAME.TXT", "C:", "", "NAME", ".TXT"},
        {"fonts/old\\sym.fnt", "", "fonts/old\\", "sym", ".fnt"},
        {"/home/user/Fonts/Very Long Font Name.fnt", "", "/home/user/Fonts/",
         "Very Long Font Name", ".fnt"},                      // nothing is cut
        {"DIR\\", "", "DIR\\", "", ""},
        {"", "", "", "", ""},
        {"C:", "C:", "", "", ""},
    };
    for (const Case& c : cases) {
        std::string path = c.path;
        // The "?" start values make a component that the split leaves unwritten fail, even where
        // the expected text is empty.
        std::string drive = "?", directory = "?", base = "?", extension = "?";
        path_parts(PATH_SPLIT, path, &drive, &directory, &base, &extension);
        EXPECT_EQ(drive, c.drive) << c.path;
        EXPECT_EQ(directory, c.directory) << c.path;
        EXPECT_EQ(base, c.base) << c.path;
        EXPECT_EQ(extension, c.extension) << c.path;
        EXPECT_EQ(path, c.path);
        // Null destinations are skipped.
        path_parts(PATH_SPLIT, path, nullptr, nullptr, &base, nullptr);
        EXPECT_EQ(base, c.base);
    }
}

TEST(PathParts, RebuildsWithReplacedComponents) {
    struct Case {
        const char* path;
        const char* drive;       // null keeps the path's own component
        const char* directory;
        const char* base;
        const char* extension;
        const char* expected;
    };
    // A colon, dot or closing separator that a given component lacks is added: "D" becomes "D:",
    // "FNT" becomes ".FNT", and "/opt/korva" gets a slash before the base. An empty string removes
    // the component.
    const Case cases[] = {
        {"C:\\F\\NAME", nullptr, nullptr, nullptr, "FNT", "C:\\F\\NAME.FNT"},
        {"NAME.TXT", nullptr, nullptr, nullptr, "FNT", "NAME.FNT"},
        {"NAME.TXT", nullptr, nullptr, nullptr, ".ERR", "NAME.ERR"},
        {"NAME.TXT", nullptr, nullptr, nullptr, "", "NAME"},
        {"C:\\BIN\\KORVA", nullptr, "\\MSG", nullptr, "ERR", "C:\\MSG\\KORVA.ERR"},
        {"C:\\BIN\\KORVA", "D", nullptr, nullptr, nullptr, "D:\\BIN\\KORVA"},
        {"C:\\BIN\\KORVA", "", nullptr, nullptr, nullptr, "\\BIN\\KORVA"},
        {"/usr/bin/korva", nullptr, "/opt/korva", nullptr, "ERR", "/opt/korva/korva.ERR"},
        {"X.FNT", nullptr, "C:\\FONTS\\", "A very long name", nullptr,
         "C:\\FONTS\\A very long name.FNT"},
    };
    for (const Case& c : cases) {
        std::string path = c.path;
        std::string drive = c.drive ? c.drive : "", directory = c.directory ? c.directory : "";
        std::string base = c.base ? c.base : "", extension = c.extension ? c.extension : "";
        // Keeping and removing differ by the pointer passed, since the local string is empty in
        // both cases.
        path_parts(PATH_MERGE, path, c.drive ? &drive : nullptr, c.directory ? &directory : nullptr,
                   c.base ? &base : nullptr, c.extension ? &extension : nullptr);
        EXPECT_EQ(path, c.expected) << c.path;
    }
}

}  // namespace

namespace {

// Letters count from 1 in either case, and 0 means no drive. "@" comes just before "A" in ASCII,
// so it tests the lower edge of the range.
TEST(PathParts, DriveNumberAndJoin) {
    EXPECT_EQ(drive_number("A:\\X"), 1);
    EXPECT_EQ(drive_number("c:"), 3);
    EXPECT_EQ(drive_number("Z:FONT"), 26);
    EXPECT_EQ(drive_number("@:"), 0);
    EXPECT_EQ(drive_number("1:"), 0);
    EXPECT_EQ(drive_number("C"), 0);
    EXPECT_EQ(drive_number("/tmp"), 0);
    // The added separator follows the directory's style, and none is added after an existing one
    // or an empty directory.
    EXPECT_EQ(join_path("C:\\FONTS", "A.FNT"), "C:\\FONTS\\A.FNT");
    EXPECT_EQ(join_path("C:\\", "A.FNT"), "C:\\A.FNT");
    EXPECT_EQ(join_path("/home/me", "a.fnt"), "/home/me/a.fnt");
    EXPECT_EQ(join_path("/", "a.fnt"), "/a.fnt");
    EXPECT_EQ(join_path("", "a.fnt"), "a.fnt");
}

}  // namespace
