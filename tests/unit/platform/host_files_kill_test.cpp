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

#include "platform/host.h"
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
    const fs::path leftover = dir.file(".korva-AAAAAA"), live = dir.file(".korva-BBBBBB");
    const fs::path other = dir.file(".korva-notours");
    for (const fs::path& p : {leftover, live, other}) ts::write_bytes(p, {1, 2, 3});
    // Another save still writing holds its file's lock.
    const int held = open(live.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    EXPECT_EQ(host::write_file(dir.file("F.FNT").string(), FIRST), host::ERR_NONE);
    close(held);
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_TRUE(fs::exists(live));
    EXPECT_TRUE(fs::exists(other)) << "only names of the save's own pattern are touched";
}

}  // namespace
