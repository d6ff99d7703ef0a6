// The files of the real korva-font binary: exact names, the kinds of input it refuses,
// the reasons an output fails, an output that is an input, inputs over the size limit,
// and fonts with more glyphs than codes.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "fonttool/cli.h"
#include "host/host.h"
#include "tests/support/test_support.h"
#include "tests/unit/fonttool/tool_cases.h"
#include "tests/unit/fonttool/tool_fixture.h"

namespace {

namespace fs = std::filesystem;

// Runs the font tool in a temporary folder stocked with a good font, names that differ only in
// case, links, a folder and a pipe, and checks the exit status, the message and what is left on
// disk. Several tests hand a table of commands to a shared checker through the fixture's run, then
// look again at files that a refused command must not have touched. Commands of one test share one
// folder, so what one writes a later one can read. The last two tests call the output functions
// inside the test process instead, where a chosen step of saving can be made to fail.
constexpr const char* PROMPT = "Press a Key";

// A Hershey file of n one-stroke glyphs.
std::string jhf_of(int n) {
    std::string text;
    for (int i = 1; i <= n; ++i) {
        const std::string number = std::to_string(i);
        // The glyph number is right-aligned in five columns, so n must stay below 100000. The
        // count 3 covers the margin pair JZ and the two points RF and RT.
        text += std::string(5 - number.size(), ' ') + number + "  3JZRFRT\n";
    }
    return text;
}

// 255 one-stroke symbols from code 1.
tt::Bytes full_font() {
    ft::FileLayout l;
    // The pair i % 16 and i / 16 is different for each i, so a symbol lost or swapped on the way
    // would change the text compared later. Symbol 254 runs from 14,1 to 3,15.
    for (int i = 0; i < 255; ++i) l.lists.push_back({tt::P(i % 16, 1), tt::P(3, i / 16)});
    return ft::build_file(l);
}

class FilesTest : public ::testing::Test {
protected:
    ts::TempDir dir;

    void SetUp() override {
        ts::write_bytes(dir.file("GOOD.FNT"), tt::three_symbols());
        // NOTES.TXT and foo.fnt differ only in case from notes.txt and FOO.FNT, which a test
        // writes later. The folder must lie on a case-sensitive file system for both spellings to
        // exist side by side.
        ts::write_text(dir.file("NOTES.TXT"), "notes\n");
        ts::write_text(dir.file("foo.fnt"), "not a font\n");
        ts::write_text(dir.file("good.txt"), "");
        fs::create_directory(dir.file("adir"));
        // An ordinary open of a pipe for reading blocks until a writer comes, so a tool that
        // opened its input before looking at its type would hang here. The fatal assertion keeps
        // the test body from running without the pipe.
        ASSERT_EQ(mkfifo(dir.file("pipe").c_str(), 0600), 0);
        // A hard link is the same file under a second name. The symbolic link made next holds a
        // relative target, which is resolved from the folder the link lies in.
        fs::create_hard_link(dir.file("GOOD.FNT"), dir.file("HARD.FNT"));
        fs::create_symlink("GOOD.FNT", dir.file("soft.fnt"));
    }
    ts::RunResult run(const std::vector<std::string>& args) {
        return ts::run_program_on_open_pipe(dir, KORVA_FONT_BINARY, args);
    }
    std::string text_of(const std::string& name) { return ts::read_text(dir.file(name)); }
};

TEST_F(FilesTest, OutputsAreWrittenUnderTheirExactNames) {
    ASSERT_EQ(run({"dump", "GOOD.FNT", "-o", "notes.txt"}).exit_status, 0);
    EXPECT_EQ(text_of("NOTES.TXT"), "notes\n") << "the case twin stays";
    EXPECT_NE(text_of("notes.txt").find("korva-font-text"), std::string::npos);

    // good.txt is already there and empty, so this replaces an existing file, and the build that
    // follows reads the new contents.
    ASSERT_EQ(run({"dump", "GOOD.FNT", "-o", "good.txt"}).exit_status, 0);
    ASSERT_EQ(run({"build", "good.txt", "-o", "FOO.FNT"}).exit_status, 0);
    EXPECT_EQ(text_of("foo.fnt"), "not a font\n");
    EXPECT_EQ(ts::read_bytes(dir.file("FOO.FNT")), tt::three_symbols());

    ASSERT_EQ(run({"render", "GOOD.FNT", "-o", "Sheet.png"}).exit_status, 0);
    EXPECT_TRUE(fs::exists(dir.file("Sheet.png")));
}

TEST_F(FilesTest, InputsAreNamedExactlyAndMustBeRegularFiles) {
    const tt::ToolCase cases[] = {
        {{"check", "good.fnt"}, 2, "good.fnt: cannot be found"},   // only GOOD.FNT is there
        {{"dump", "Good.Fnt"}, 2, "Good.Fnt: cannot be found"},
        {{"check", "adir"}, 2, "adir: not a regular file"},
        {{"dump", "pipe"}, 2, "pipe: not a regular file"},
        {{"check", "/dev/null"}, 2, "/dev/null: not a regular file"},
        {{"build", "adir", "-o", "X.FNT"}, 2, "adir: not a regular file"},
        {{"from-hershey", "pipe", "-o", "X.FNT"}, 2, "pipe: not a regular file"},
        {{"to-hershey", "/dev/zero", "-o", "x.jhf"}, 2, "/dev/zero: not a regular file"},
        {{"check", "nofolder/A.FNT"}, 2, "nofolder/A.FNT: cannot be found"},
    };
    tt::expect_cases([this](const auto& args) { return run(args); }, std::span(cases));
    // X.FNT is the output named by two refused rows; a refusal must leave nothing under that name.
    EXPECT_FALSE(fs::exists(dir.file("X.FNT")));
}

TEST_F(FilesTest, AnOutputThatCannotBeWrittenSaysWhy) {
    // Linux file systems commonly allow 255 bytes to a name, so 300 is too long whatever the
    // folder holds.
    const std::string long_name(300, 'n');
    const tt::ToolCase cases[] = {
        {{"dump", "GOOD.FNT", "-o", "nofolder/out.txt"}, 2, "nofolder/out.txt: cannot be written: the folder does not exist"},
        {{"dump", "GOOD.FNT", "-o", "NOTES.TXT/out.txt"}, 2, "cannot be written: the folder does not exist"},
        {{"dump", "GOOD.FNT", "-o", "adir"}, 2, "adir: cannot be written: not a regular file"},
        {{"to-hershey", "GOOD.FNT", "-o", "/dev/full"}, 2, "/dev/full: cannot be written: not a regular file"},
        {{"dump", "GOOD.FNT", "-o", long_name}, 2, "cannot be written: the name is too long"},
        {{"render", "GOOD.FNT", "-o", "nofolder/s.png"}, 2, "nofolder/s.png: cannot be written: the folder does not exist"},
        {{"dump", "GOOD.FNT", "-o", "LOCKED.TXT"}, 2, "LOCKED.TXT: cannot be written: the file is read-only"},
    };
    ts::write_text(dir.file("LOCKED.TXT"), "kept\n");
    // Replacing a file by rename needs write permission on the folder, not on the file, and root
    // passes over the mode bits anyway. The refusal therefore cannot be left to a failing write;
    // the file's mode has to be looked at.
    fs::permissions(dir.file("LOCKED.TXT"), fs::perms::owner_read | fs::perms::group_read);
    tt::expect_cases([this](const auto& args) { return run(args); }, std::span(cases));
    EXPECT_TRUE(fs::is_directory(dir.file("adir")));
    EXPECT_EQ(text_of("LOCKED.TXT"), "kept\n");
}

// A tmpfs over a folder for the test's lifetime.
struct SmallDisk {
    fs::path at;
    // Holds errno of a failed mount. 0 means mounted, and the destructor relies on that to decide
    // whether there is anything to unmount.
    int error = 0;
    SmallDisk(const fs::path& where, const char* options) : at(where) {
        fs::create_directory(at);
        if (mount("tmpfs", at.c_str(), "tmpfs", 0, options) != 0) error = errno;
    }
    ~SmallDisk() {
        // A lazy detach works even while something still uses the mount. A SmallDisk is a local of
        // the test body, so it is unmounted before the fixture's TempDir is destroyed.
        if (error == 0) umount2(at.c_str(), MNT_DETACH);
    }
    // A copy would unmount the same folder a second time.
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
};

TEST_F(FilesTest, AFullOrReadOnlyDiskSaysSo) {
    if (geteuid() != 0) GTEST_SKIP() << "not root: no tmpfs can be mounted, full and read-only disks are not tried";
    const SmallDisk full(dir.file("full"), "size=4k");
    if (full.error != 0) GTEST_SKIP() << "mounting a tmpfs failed: not tried";
    // The filler takes all 4096 bytes of the disk, so the data of out.txt finds no room.
    ts::write_text(dir.file("full/filler"), std::string(4096, 'x'));
    const SmallDisk read_only(dir.file("ro"), "size=4k");
    // The first mount has shown that tmpfs can be mounted here, so a second one that fails is an
    // error and not a reason to skip.
    ASSERT_EQ(read_only.error, 0);
    // The disk is mounted writable and then remounted read-only. Writing to it gives an error of
    // its own, EROFS, which the tool is expected to report in the words of a denied permission.
    ASSERT_EQ(mount("tmpfs", read_only.at.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=4k"), 0);
    const tt::ToolCase cases[] = {
        {{"dump", "GOOD.FNT", "-o", "full/out.txt"}, 2, "full/out.txt: cannot be written: no space left on the device"},
        {{"dump", "GOOD.FNT", "-o", "ro/out.txt"}, 2, "ro/out.txt: cannot be written: permission denied"},
    };
    tt::expect_cases([this](const auto& args) { return run(args); }, std::span(cases));
}

TEST_F(FilesTest, TheOutputMayNotBeTheInputUnderAnyName) {
    ts::write_text(dir.file("f.jhf"), jhf_of(3));
    fs::create_symlink("f.jhf", dir.file("link.jhf"));
    ASSERT_EQ(run({"dump", "GOOD.FNT", "-o", "good.txt"}).exit_status, 0);
    const std::string dumped = text_of("good.txt");
    // The refused paths reach an input by its own name, through a dot, through adir and back, by a
    // symbolic link and by a hard link. Comparing spelled names would miss most of these, and
    // resolving links would still miss HARD.FNT, which only the file's identity gives away. When
    // render is given HARD.FNT, the wrong ending is what gets reported.
    const tt::ToolCase cases[] = {
        {{"dump", "GOOD.FNT", "-o", "GOOD.FNT"}, 2, "GOOD.FNT: is an input of this command"},
        {{"to-hershey", "GOOD.FNT", "-o", "./GOOD.FNT"}, 2, "./GOOD.FNT: is an input"},
        {{"to-hershey", "GOOD.FNT", "-o", "HARD.FNT"}, 2, "HARD.FNT: is an input"},
        {{"dump", "GOOD.FNT", "-o", "adir/../soft.fnt"}, 2, "adir/../soft.fnt: is an input"},
        {{"render", "soft.fnt", "-o", "GOOD.FNT.svg"}, 0, ""},   // another file: written
        {{"render", "GOOD.FNT", "-o", "HARD.FNT"}, 2, "must end in .png or .svg"},
        {{"from-hershey", "f.jhf", "-o", "link.jhf"}, 2, "link.jhf: is an input"},
        {{"build", "good.txt", "-o", "good.txt"}, 2, "good.txt: is an input"},
    };
    tt::expect_cases([this](const auto& args) { return run(args); }, std::span(cases));
    // GOOD.FNT and HARD.FNT share their contents, so this also covers a write through the hard
    // link.
    EXPECT_EQ(ts::read_bytes(dir.file("GOOD.FNT")), tt::three_symbols());
    EXPECT_EQ(text_of("f.jhf"), jhf_of(3));
    EXPECT_EQ(text_of("good.txt"), dumped);
}

TEST_F(FilesTest, InputsOverTheSizeLimitAreRefusedNotCut) {
    constexpr std::uintmax_t LIMIT = 16 * 1024 * 1024;
    for (const char* name : {"huge.txt", "huge.jhf"}) {
        ts::write_text(dir.file(name), "");
        // Growing the file adds zero bytes, which a file system with sparse files need not store.
        // One byte over is the smallest size that must be refused.
        fs::resize_file(dir.file(name), LIMIT + 1);
    }
    ts::write_text(dir.file("limit.jhf"), jhf_of(1));
    fs::resize_file(dir.file("limit.jhf"), LIMIT);   // fits: the reader then finds the zeros
    const tt::ToolCase cases[] = {
        {{"build", "huge.txt", "-o", "X.FNT"}, 2, "huge.txt: 16777217 bytes, more than the 16777216 the tool reads"},
        {{"from-hershey", "huge.jhf", "-o", "X.FNT"}, 2, "huge.jhf: 16777217 bytes, more than the 16777216"},
        {{"from-hershey", "limit.jhf", "-o", "X.FNT"}, 2, "limit.jhf:2:1:"},
    };
    tt::expect_cases([this](const auto& args) { return run(args); }, std::span(cases));
    EXPECT_FALSE(fs::exists(dir.file("X.FNT")));
}

TEST_F(FilesTest, GlyphsBeyondTheCodesAreRefusedWithWaysToFit) {
    ts::write_text(dir.file("g225.jhf"), jhf_of(225));
    ts::write_text(dir.file("g300.jhf"), jhf_of(300));
    ts::write_bytes(dir.file("FULL.FNT"), full_font());
    // full.jhf is an input of several rows below and also the text that again.jhf is compared with
    // at the end.
    ASSERT_EQ(run({"to-hershey", "FULL.FNT", "-o", "full.jhf"}).exit_status, 0);
    // Codes end at 255, so n glyphs fit from code c when c + n - 1 is at most 255. From 32 that is
    // 224 glyphs; 225 need a start of 31, 255 need 1, and 300 fit nowhere, so only taking part of
    // the file is offered. Range 40-40 picks the ninth glyph and leaves out glyph 8 at code 39.
    const tt::ToolCase rows[] = {
        {{"from-hershey", "g225.jhf", "-o", "A.FNT"},
         2,
         "g225.jhf: refused: 225 glyphs; from code 32 to 255 a font holds 224; take part of the file with "
         "--glyphs 1-224, or start the codes lower with --first-code 31"},
        {{"from-hershey", "full.jhf", "-o", "A.FNT"}, 2, "255 glyphs; from code 32 to 255 a font holds 224"},
        {{"from-hershey", "full.jhf", "-o", "A.FNT", "--first-code", "2"}, 2, "--first-code 1"},
        {{"from-hershey", "g300.jhf", "-o", "A.FNT"}, 2, "300 glyphs; a font holds at most 255; take part of the file with --glyphs 1-224"},
        {{"from-hershey", "g225.jhf", "-o", "A.FNT", "--glyphs", "0-3"}, 2, "--glyphs takes FIRST-LAST"},
        {{"from-hershey", "g225.jhf", "-o", "A.FNT", "--glyphs", "3-226"}, 2, "the file has 225"},
        {{"from-hershey", "g225.jhf", "-o", "A.FNT", "--first-code", "0"}, 2, "--first-code takes a number from 1 to 255"},
        {{"from-hershey", "g225.jhf", "-o", "A.FNT", "--glyphs", "2-225"}, 0, "A.FNT: 224 glyphs"},
        // --range counts codes, as for the other formats: glyphs 1 to 95 are codes 32 to 126.
        {{"from-hershey", "g225.jhf", "-o", "R.FNT", "--range", "32-126"}, 0, "R.FNT: 95 glyphs as 95 symbols from code 32"},
        {{"from-hershey", "g225.jhf", "-o", "R.FNT", "--range", "40-40"}, 0, "glyph \"8\" has code 39, outside --range"},
        {{"from-hershey", "g225.jhf", "-o", "R.FNT", "--range", "0-31"}, 2, "no glyph has a code to become a symbol"},
        {{"from-hershey", "g225.jhf", "-o", "B.FNT", "--first-code", "31"}, 0, "B.FNT: 225 glyphs"},
        {{"from-hershey", "full.jhf", "-o", "C.FNT", "--first-code", "1"}, 0, "C.FNT: 255 glyphs"},
    };
    tt::expect_cases(
        [this](const auto& args) {
            const ts::RunResult r = run(args);
            // No run may ask for a key press, whether it succeeds or is refused.
            EXPECT_EQ(r.stderr_text.find(PROMPT), std::string::npos) << tt::command_line(args) << r.stderr_text;
            return r;
        },
        std::span(rows));
    // C.FNT is written by the last row, so this step depends on the table having run.
    ASSERT_EQ(run({"to-hershey", "C.FNT", "-o", "again.jhf"}).exit_status, 0);
    EXPECT_EQ(text_of("again.jhf"), text_of("full.jhf")) << "the full font comes back whole";
    const ts::RunResult dump = run({"dump", "B.FNT"});
    // B.FNT starts at code 31, so its last symbol, number 224, has code 31 + 224 = 255.
    EXPECT_NE(dump.stdout_text.find("symbol 224 code 255 "), std::string::npos);
}

}  // namespace

namespace {

// Failures a real disk gives only by chance, made at each step of the replace.
TEST(OutputReasons, EachFailedStepOfTheReplaceIsNamed) {
    ts::TempDir dir;
    const std::string path = dir.file("out.txt").string();
    struct Step {
        host::SaveStep step;
        const char* reason;
    };
    // Several steps share one reason: a short write and a failed flush, close or rename all read
    // as a device error, while failing to make the temporary file or to keep the permissions reads
    // as a denied permission.
    const Step steps[] = {
        {host::SaveStep::CREATE_TEMPORARY, "permission denied"},
        {host::SaveStep::NO_SPACE, "no space left on the device"},
        {host::SaveStep::WRITE_ERROR, "the device reported an error"},
        {host::SaveStep::SHORT_WRITE, "the device reported an error"},
        {host::SaveStep::KEEP_PERMISSIONS, "permission denied"},
        {host::SaveStep::FLUSH, "the device reported an error"},
        {host::SaveStep::CLOSE, "the device reported an error"},
        {host::SaveStep::RENAME, "the device reported an error"},
    };
    for (const Step& s : steps) {
        // The failure is set through a global function and not passed to the call, so it is armed
        // just before the write and cleared right after, ahead of the next round.
        host::fail_save_step_for_tests(s.step);
        ::testing::internal::CaptureStderr();
        const bool written = cli::write_output(path, std::string("text\n"));
        const std::string said = ::testing::internal::GetCapturedStderr();
        host::fail_save_step_for_tests(host::SaveStep::NONE);
        EXPECT_FALSE(written) << s.reason;
        EXPECT_EQ(said, path + ": cannot be written: " + s.reason + "\n");
        // Nothing was at this path before, so a file here would be a partial output.
        EXPECT_FALSE(fs::exists(path));
    }
    // With no failure armed the same call succeeds, which shows that the refusals above came from
    // the armed step and not from the folder.
    EXPECT_TRUE(cli::write_output(path, std::string("text\n")));
}

// An output made piece by piece, small pieces and one larger than a chunk, comes out
// whole; one whose writes fail part way leaves the old file as it was and no
// temporary file behind.
TEST(OutputReasons, AStreamedOutputReplacesTheFileWholeOrNotAtAll) {
    ts::TempDir dir;
    const std::string path = dir.file("out.txt").string();
    std::string want;
    auto produce = [&want](const TextSink& put) {
        // The producer runs again for later attempts, so the expected text has to start empty each
        // time.
        want.clear();
        for (int i = 0; i < 50000; ++i) {
            const std::string line = "line " + std::to_string(i) + "\n";
            want += line;
            put(line);
            if (i == 20000) {
                const std::string large(200000, 'x');
                want += large;
                put(large);
            }
        }
    };
    ASSERT_TRUE(cli::write_output_streamed(path, produce));
    EXPECT_EQ(ts::read_text(path), want);
    // A copy is needed because a further run of the producer clears want and builds it again.
    const std::string old = want;
    for (const host::SaveStep step : {host::SaveStep::NO_SPACE, host::SaveStep::WRITE_ERROR, host::SaveStep::FLUSH}) {
        host::fail_save_step_for_tests(step);
        ::testing::internal::CaptureStderr();
        const bool written = cli::write_output_streamed(path, produce);
        const std::string said = ::testing::internal::GetCapturedStderr();
        host::fail_save_step_for_tests(host::SaveStep::NONE);
        EXPECT_FALSE(written) << said;
        EXPECT_NE(said.find(path + ": cannot be written: "), std::string::npos) << said;
        EXPECT_EQ(ts::read_text(path), old) << said;
        // Only out.txt belongs in the folder; a forgotten temporary file would make the count 2.
        std::size_t files = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path)) ++files;
        EXPECT_EQ(files, 1u) << said << ": no temporary file left";
    }
}

}  // namespace
