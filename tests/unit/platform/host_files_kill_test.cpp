// A file replace killed at any moment: the file is the old content or the new one,
// whole, and a killed save's temporary file is cleared by the next save, never one a
// live save holds.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "host/host.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> temporaries(const fs::path& dir) {
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().rfind(".korva-", 0) == 0) out.push_back(entry.path());
    return out;
}

// Two contents of different sizes, so a mixture or a cut shows.
const std::vector<std::uint8_t> OLD(9000, 'o');
const std::vector<std::uint8_t> FIRST(20000, 'a');
const std::vector<std::uint8_t> SECOND(12000, 'b');

// Saves the two contents in turn until killed.
[[noreturn]] void save_forever(const std::string& target) {
    for (bool first = true;; first = !first) host::write_file(target, first ? FIRST : SECOND);
}

TEST(HostWriteFileKilled, LeavesAWholeFileAndAtMostOneLeftover) {
    constexpr int ROUNDS = 150;
    ts::TempDir dir;
    const fs::path target = dir.file("KILLED.FNT");
    ts::write_bytes(target, OLD);
    std::mt19937 rng(13);
    int cut_mid_save = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) save_forever(target.string());
        usleep(static_cast<useconds_t>(rng() % 4000));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        const auto now = ts::read_bytes(target);
        ASSERT_TRUE(now == OLD || now == FIRST || now == SECOND) << "round " << round << ": " << now.size() << " bytes";
        const auto left = temporaries(dir.path);
        ASSERT_LE(left.size(), 1u) << "round " << round;
        cut_mid_save += !left.empty();
    }
    RecordProperty("kills_during_a_write", cut_mid_save);
    ASSERT_EQ(host::write_file(target.string(), FIRST), host::ERR_NONE);
    EXPECT_EQ(ts::read_bytes(target), FIRST);
    EXPECT_TRUE(temporaries(dir.path).empty());
}

TEST(HostWriteFileKilled, ALiveSavesTemporaryFileIsLeftAlone) {
    ts::TempDir dir;
    const fs::path leftover = dir.file(".korva-save-tmp.AAAAAA"), live = dir.file(".korva-save-tmp.BBBBBB");
    for (const fs::path& p : {leftover, live}) ts::write_bytes(p, {1, 2, 3});
    // Another save still writing holds its file's lock.
    const int held = open(live.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    EXPECT_EQ(host::write_file(dir.file("F.FNT").string(), FIRST), host::ERR_NONE);
    close(held);
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_TRUE(fs::exists(live));
}

// Only a save's own temporary file is ever removed: the user's files of names like
// it, and files under a temporary's name that no save can have left (a link, a file
// under a second name, another user's), stay as they were, while the leftover of a
// killed save beside them goes.
TEST(HostWriteFileKilled, TheUsersFilesOfNamesLikeATemporarysStay) {
    struct Case {
        const char* name;
        void (*make)(const fs::path& at, const fs::path& dir);
        bool needs_root = false;   // to give the file to another user
    };
    const auto text = [](const fs::path& at, const fs::path&) { ts::write_text(at, "the user's notes\n"); };
    const Case cases[] = {
        {".korva-backup", text},
        {".korva-config", text},
        {".korva-ABCDEF", text},
        {".korva-save-tmp", text},
        {".korva-save-tmp.ABCDEFG", text},
        {".korva-save-tmp.LINKED",
         [](const fs::path& at, const fs::path& dir) {
             ts::write_text(dir / "notes.txt", "the user's notes\n");
             fs::create_symlink("notes.txt", at);
         }},
        {".korva-save-tmp.HARDLN",
         [](const fs::path& at, const fs::path& dir) {
             ts::write_text(dir / "kept.txt", "the user's notes\n");
             fs::create_hard_link(dir / "kept.txt", at);
         }},
        {".korva-save-tmp.OTHERS",
         [](const fs::path& at, const fs::path&) {
             ts::write_text(at, "another user's\n");
             ASSERT_EQ(chown(at.c_str(), 65534, 65534), 0);
         },
         true},
    };
    // A real leftover: a save killed while it wrote (tried until one is caught so).
    ts::TempDir dir;
    std::vector<fs::path> leftovers;
    for (int attempt = 0; attempt < 100 && leftovers.empty(); ++attempt) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) save_forever(dir.file("F.FNT").string());
        while (temporaries(dir.path).empty()) usleep(100);
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        leftovers = temporaries(dir.path);
    }
    ASSERT_EQ(leftovers.size(), 1u) << "no save was killed while it wrote";
    const bool root = geteuid() == 0;
    for (const Case& c : cases)
        if (root || !c.needs_root) c.make(dir.file(c.name), dir.path);

    ASSERT_EQ(host::write_file(dir.file("F.FNT").string(), SECOND), host::ERR_NONE);
    for (const fs::path& p : leftovers) EXPECT_FALSE(fs::exists(p)) << p << ": the killed save's leftover";
    for (const Case& c : cases) {
        if (!root && c.needs_root) continue;
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(fs::exists(fs::symlink_status(dir.file(c.name))));
        EXPECT_NE(ts::read_text(dir.file(c.name)).find("user's"), std::string::npos);
    }
    if (!root) GTEST_SKIP() << "not root: another user's file cannot be made, that case was not tried";
}

}  // namespace
