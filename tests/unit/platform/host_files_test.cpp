#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "host/host.h"
#include "support/host_sandbox.h"

namespace fs = std::filesystem;

namespace {

// Keeps the order of the entries, so comparing the result with a list checks the sorting as well
// as the matches.
std::vector<std::string> names(const std::vector<host::DirEntry>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries) out.push_back(e.name);
    return out;
}

// A view, not a copy: the string must outlive it. A string made from a literal in the call lives
// until the full expression ends, which is long enough for write_file.
std::span<const std::uint8_t> bytes_of(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string read_back(const fs::path& p) {
    auto bytes = ts::read_bytes(p);
    return {bytes.begin(), bytes.end()};
}

// Looks only at the folder's direct entries, so a caller has to ask about each folder that a save
// may have used.
bool has_leftovers(const fs::path& dir) {
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().rfind(".korva-", 0) == 0) return true;
    return false;
}

// Keeps the nine read, write and execute bits and drops the set-id and sticky ones. A symbolic
// link reports the mode of the file it names.
unsigned mode_of(const fs::path& p) {
    return static_cast<unsigned>(fs::status(p).permissions()) & 0777u;
}

TEST(HostFindFiles, PatternsAndAttributes) {
    ts::HostSandbox box;
    for (const char* f : {"A.FNT", "b.fnt", "LongFontName.Fnt", "c.txt", "noext", "Sub/IN.FNT"})
        box.make_file(f);
    box.make_dir("Sub");
    box.make_dir("dir.fnt");
    mkfifo((box.root / "pipe.fnt").c_str(), 0600);   // never offered: reading it would block

    struct Case {
        const char* pattern;
        unsigned attributes;
        // Capitals sort before small letters, so LongFontName.Fnt comes ahead of b.fnt.
        std::vector<std::string> expected;   // byte order
    };
    // ATTR_DIRECTORY adds folders to the ordinary files instead of selecting folders alone. A
    // trailing .* also accepts a name without a dot, as noext shows. In l*n?me.f* the star takes
    // "ongFont" and the question mark the "a" of "Name".
    const Case cases[] = {
        {"*.FNT", host::ATTR_NORMAL, {"A.FNT", "LongFontName.Fnt", "b.fnt"}},
        {"*.fnt", host::ATTR_DIRECTORY, {"A.FNT", "LongFontName.Fnt", "b.fnt", "dir.fnt"}},
        {"?.FNT", host::ATTR_NORMAL, {"A.FNT", "b.fnt"}},
        {"*.*", host::ATTR_DIRECTORY,
         {"A.FNT", "LongFontName.Fnt", "Sub", "b.fnt", "c.txt", "dir.fnt", "noext"}},
        {"*", host::ATTR_NORMAL, {"A.FNT", "LongFontName.Fnt", "b.fnt", "c.txt", "noext"}},
        {"NOEXT.*", host::ATTR_NORMAL, {"noext"}},
        {"l*n?me.f*", host::ATTR_NORMAL, {"LongFontName.Fnt"}},
        {"SUB\\*.FNT", host::ATTR_NORMAL, {"IN.FNT"}},
        {"sub/*.*", host::ATTR_DIRECTORY, {"IN.FNT"}},
        {"*.XYZ", host::ATTR_NORMAL, {}},
    };
    for (const Case& c : cases) {
        std::vector<host::DirEntry> found;
        EXPECT_EQ(host::find_files(c.pattern, c.attributes, found), host::ERR_NONE) << c.pattern;
        EXPECT_EQ(names(found), c.expected) << c.pattern;
    }

    std::vector<host::DirEntry> found;
    ASSERT_EQ(host::find_files("*.*", host::ATTR_DIRECTORY, found), host::ERR_NONE);
    for (const auto& e : found)
        EXPECT_EQ(e.attributes, e.name == "Sub" || e.name == "dir.fnt" ? host::ATTR_DIRECTORY
                                                                        : host::ATTR_NORMAL);
    // A missing folder, or a file used as one, is an error, unlike *.XYZ above, where an existing
    // folder without a match gives success and an empty list.
    EXPECT_EQ(host::find_files("missing/*.FNT", host::ATTR_NORMAL, found), host::ERR_PATH_NOT_FOUND);
    EXPECT_EQ(host::find_files("A.FNT/*.*", host::ATTR_NORMAL, found), host::ERR_PATH_NOT_FOUND);
}

TEST(HostReadFiles, LookupAndBoundedReads) {
    ts::HostSandbox box;
    box.make_file("Fonts/Sym.fnt", "0123456789");
    box.make_dir("Fonts/Dir");
    mkfifo((box.root / "Fonts/pipe").c_str(), 0600);

    std::uint64_t size = 0;
    EXPECT_EQ(host::file_size("FONTS\\SYM.FNT", size), host::ERR_NONE);
    EXPECT_EQ(size, 10u);
    // The error tells which part failed: a missing last name is a missing file, a missing folder
    // before it a missing path. A folder as the last name counts as no file.
    EXPECT_EQ(host::file_size("FONTS\\NONE.FNT", size), host::ERR_FILE_NOT_FOUND);
    EXPECT_EQ(host::file_size("NODIR\\SYM.FNT", size), host::ERR_PATH_NOT_FOUND);
    EXPECT_EQ(host::file_size("FONTS\\DIR", size), host::ERR_FILE_NOT_FOUND);

    std::array<std::uint8_t, 4> small{};
    // Starts at a value no read here can give, so the 4 below must have been written by the call.
    std::size_t got = 99;
    EXPECT_EQ(host::read_file("fonts/sym.fnt", small, got), host::ERR_NONE);
    EXPECT_EQ(got, 4u);
    EXPECT_EQ(small[3], '3');
    std::array<std::uint8_t, 64> large{};
    EXPECT_EQ(host::read_file("fonts/sym.fnt", large, got), host::ERR_NONE);
    EXPECT_EQ(got, 10u);
    EXPECT_EQ(host::read_file("fonts/none", large, got), host::ERR_FILE_NOT_FOUND);
    // Only refusal is required here, not a particular error. Opening a pipe for reading normally
    // waits for a writer, so a reader that failed to refuse it could hang the test.
    EXPECT_NE(host::read_file("fonts/dir", large, got), host::ERR_NONE);
    EXPECT_NE(host::read_file("fonts/pipe", large, got), host::ERR_NONE);

    std::string text;
    EXPECT_TRUE(host::read_text_file("FONTS/SYM.FNT", text, 6));
    EXPECT_EQ(text, "012345");
    // Larger than the next limit, so the text must be cut at exactly 70000 bytes; the limit after
    // that exceeds the file and yields all 100000.
    box.make_file("big.txt", std::string(100000, 'z'));
    EXPECT_TRUE(host::read_text_file("BIG.TXT", text, 70000));
    EXPECT_EQ(text.size(), 70000u);
    EXPECT_TRUE(host::read_text_file("BIG.TXT", text, std::size_t{1} << 40));   // limit is no allocation
    EXPECT_EQ(text.size(), 100000u);
    EXPECT_FALSE(host::read_text_file("FONTS/NONE", text, 6));
    EXPECT_FALSE(host::read_text_file("fonts/pipe", text, 6));
}

TEST(HostWriteFile, CreatesAndReplacesKeepingPermissions) {
    ts::HostSandbox box;
    fs::path existing = box.make_file("Fonts/Sym.fnt", "old");
    // A replaced file is a new one put under the old name, so its mode has to be carried over on
    // purpose; 0640 makes a lost mode show.
    fs::permissions(existing, fs::perms(0640));

    ASSERT_EQ(host::write_file("FONTS\\SYM.FNT", bytes_of("new contents")), host::ERR_NONE);
    EXPECT_EQ(read_back(existing), "new contents");
    EXPECT_EQ(mode_of(existing), 0640u);
    EXPECT_FALSE(fs::exists(box.root / "Fonts/SYM.FNT"));   // the existing name was reused

    ASSERT_EQ(host::write_file("fonts/NewFont.FNT", bytes_of("fresh")), host::ERR_NONE);
    EXPECT_EQ(read_back(box.root / "Fonts/NewFont.FNT"), "fresh");

    // Through a symbolic link the file it names is replaced and the link stays.
    fs::create_symlink(existing, box.root / "link.fnt");
    ASSERT_EQ(host::write_file("LINK.FNT", bytes_of("via link")), host::ERR_NONE);
    EXPECT_TRUE(fs::is_symlink(box.root / "link.fnt"));
    EXPECT_EQ(read_back(existing), "via link");
    // The link sits in the root and its target in Fonts, so a temporary file could be left in
    // either.
    EXPECT_FALSE(has_leftovers(box.root / "Fonts"));
    EXPECT_FALSE(has_leftovers(box.root));
}

TEST(HostWriteFile, FailuresLeaveTheOldFileUntouched) {
    ts::HostSandbox box;
    fs::path existing = box.make_file("Fonts/Sym.fnt", "old");
    box.make_dir("Fonts/Taken.fnt");

    EXPECT_EQ(host::write_file("NODIR\\SYM.FNT", bytes_of("x")), host::ERR_PATH_NOT_FOUND);
    EXPECT_EQ(host::write_file("FONTS\\SYM.FNT\\X.FNT", bytes_of("x")), host::ERR_PATH_NOT_FOUND);
    EXPECT_EQ(host::write_file("FONTS\\TAKEN.FNT", bytes_of("x")), host::ERR_ACCESS_DENIED);
    // The refused save must neither replace the folder nor drop a file inside it.
    EXPECT_TRUE(fs::is_directory(box.root / "Fonts/Taken.fnt"));
    EXPECT_TRUE(fs::is_empty(box.root / "Fonts/Taken.fnt"));

    if (geteuid() != 0) {   // permissions do not stop root
        // With the folder read-only, no temporary file can be created beside the target.
        fs::permissions(box.root / "Fonts", fs::perms(0555));
        EXPECT_EQ(host::write_file("FONTS\\SYM.FNT", bytes_of("lost")), host::ERR_ACCESS_DENIED);
        // Writable again, so that the next refusal can come only from the file's own mode.
        // Renaming over a read-only file needs write permission on the folder alone, so write_file
        // has to respect the file's mode itself.
        fs::permissions(box.root / "Fonts", fs::perms(0755));
        fs::permissions(existing, fs::perms(0444));
        EXPECT_EQ(host::write_file("FONTS\\SYM.FNT", bytes_of("lost")), host::ERR_ACCESS_DENIED);
    }
    EXPECT_EQ(read_back(existing), "old");
    EXPECT_FALSE(has_leftovers(box.root / "Fonts"));
}

// Names in Fonts/ taken by a file, a link to it, a link to none and a folder.
void take_names(ts::HostSandbox& box) {
    box.make_file("Fonts/Sym.fnt", "old");
    fs::create_symlink("Sym.fnt", box.root / "Fonts/link.fnt");
    fs::create_symlink("Missing.fnt", box.root / "Fonts/dangling.fnt");
    box.make_dir("Fonts/Taken.fnt");
}

// What take_names made is as it was, and nothing was made where the dangling link points.
void expect_names_as_taken(const ts::HostSandbox& box) {
    EXPECT_EQ(read_back(box.root / "Fonts/Sym.fnt"), "old");
    EXPECT_TRUE(fs::is_symlink(box.root / "Fonts/link.fnt"));
    EXPECT_TRUE(fs::is_symlink(box.root / "Fonts/dangling.fnt"));
    EXPECT_FALSE(fs::exists(box.root / "Fonts/Missing.fnt"));
    EXPECT_TRUE(fs::is_empty(box.root / "Fonts/Taken.fnt"));
}

// A new file takes a free name only: whatever is under the name (a file, a link to a
// file or to none, a folder, a name differing only in case) stays as it was, and what a
// link points to too.
TEST(HostWriteNewFile, TakesOnlyAFreeNameAndNeverFollowsALink) {
    ts::HostSandbox box;
    take_names(box);
    for (const char* taken : {"FONTS\\SYM.FNT", "Fonts/Sym.fnt", "Fonts/link.fnt", "Fonts/dangling.fnt",
                              "Fonts/Taken.fnt"}) {
        SCOPED_TRACE(taken);
        EXPECT_EQ(host::write_new_file(taken, bytes_of("new")), host::ERR_FILE_EXISTS);
    }
    expect_names_as_taken(box);

    ASSERT_EQ(host::write_new_file("Fonts/Fresh.fnt", bytes_of("fresh")), host::ERR_NONE);
    EXPECT_EQ(read_back(box.root / "Fonts/Fresh.fnt"), "fresh");
    EXPECT_EQ(host::write_new_file("NODIR/X.FNT", bytes_of("x")), host::ERR_PATH_NOT_FOUND);
    EXPECT_FALSE(has_leftovers(box.root / "Fonts"));
}

// A rewrite replaces only a regular file under the name, keeping its permissions: a link
// (to a file or to none) and a folder stay as they were, and a file gone is not made again.
TEST(HostRewriteOwnFile, ReplacesOnlyARegularFileAndNeverFollowsALink) {
    ts::HostSandbox box;
    take_names(box);
    ASSERT_EQ(host::write_new_file("Fonts/Own.fnt", bytes_of("first"), host::Readers::OWNER_ONLY), host::ERR_NONE);

    struct Case {
        const char* path;
        int error;
    };
    const Case cases[] = {
        {"Fonts/link.fnt", host::ERR_ACCESS_DENIED},
        {"Fonts/dangling.fnt", host::ERR_ACCESS_DENIED},
        {"Fonts/Taken.fnt", host::ERR_ACCESS_DENIED},
        {"Fonts/Gone.fnt", host::ERR_FILE_NOT_FOUND},
        {"FONTS\\OWN.FNT", host::ERR_NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(host::rewrite_own_file(c.path, bytes_of("again")), c.error);
    }
    expect_names_as_taken(box);
    EXPECT_FALSE(fs::exists(box.root / "Fonts/Gone.fnt"));
    EXPECT_EQ(read_back(box.root / "Fonts/Own.fnt"), "again");
    const fs::perms others = fs::perms::group_all | fs::perms::others_all;
    EXPECT_EQ(fs::status(box.root / "Fonts/Own.fnt").permissions() & others, fs::perms::none);
    EXPECT_FALSE(has_leftovers(box.root / "Fonts"));
}

// A host that keeps files beyond its file system (the browser's page) hears of each
// finished write by its host path (in the host's spelling, from the working folder): a save as replaced, a new file as new,
// a rewrite of the program's own file as rewritten, a removal as removed; a write or removal that failed, or one
// refused, brings no word.
std::vector<std::pair<std::string, host::Written>> heard;
void hear(const std::string& host_path, host::Written how) { heard.emplace_back(host_path, how); }

TEST(HostWrittenHook, HearsOfEachFinishedWriteAndOfNoFailedOne) {
    ts::HostSandbox box;
    box.make_file("Fonts/Sym.fnt", "old");
    box.make_dir("Fonts/Taken.fnt");
    heard.clear();
    host::set_written_hook(hear);
    EXPECT_EQ(host::write_file("FONTS\\SYM.FNT", bytes_of("saved")), host::ERR_NONE);
    EXPECT_EQ(host::write_new_file("Fonts/Fresh.fnt", bytes_of("new")), host::ERR_NONE);
    EXPECT_EQ(host::write_file("FONTS\\TAKEN.FNT", bytes_of("x")), host::ERR_ACCESS_DENIED);
    EXPECT_EQ(host::write_new_file("Fonts/Sym.fnt", bytes_of("x")), host::ERR_FILE_EXISTS);
    EXPECT_EQ(host::write_file("NODIR/X.FNT", bytes_of("x")), host::ERR_PATH_NOT_FOUND);
    EXPECT_EQ(host::rewrite_own_file("Fonts/Fresh.fnt", bytes_of("newer")), host::ERR_NONE);
    EXPECT_EQ(host::rewrite_own_file("Fonts/Gone.fnt", bytes_of("x")), host::ERR_FILE_NOT_FOUND);
    EXPECT_EQ(host::remove_file("Fonts/Fresh.fnt"), host::ERR_NONE);
    EXPECT_EQ(host::remove_file("Fonts/Fresh.fnt"), host::ERR_FILE_NOT_FOUND);
    host::fail_save_step_for_tests(host::SaveStep::RENAME);
    EXPECT_NE(host::write_file("Fonts/Sym.fnt", bytes_of("lost")), host::ERR_NONE);
    host::fail_save_step_for_tests(host::SaveStep::NONE);
    host::set_written_hook(nullptr);
    EXPECT_EQ(host::write_file("Fonts/Sym.fnt", bytes_of("unheard")), host::ERR_NONE);
    const std::vector<std::pair<std::string, host::Written>> expected = {
        {"Fonts/Sym.fnt", host::Written::REPLACED},   // the host's spelling, from the working folder
        {"Fonts/Fresh.fnt", host::Written::NEW},
        {"Fonts/Fresh.fnt", host::Written::REWRITTEN},
        {"Fonts/Fresh.fnt", host::Written::REMOVED},
    };
    EXPECT_EQ(heard, expected);
}

}  // namespace
