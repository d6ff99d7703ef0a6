// Many processes replacing files in one folder at once: each save clears the folder's
// leftovers, and none may take a temporary file another save still owns, so every
// save succeeds and a reader only ever finds one saved version, whole.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/host.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

constexpr int PROCESSES = 16;
constexpr int SAVES = 60;

// Each process's content differs in size and byte, so a mixture or a cut shows.
std::vector<std::uint8_t> version(int process) {
    return std::vector<std::uint8_t>(static_cast<std::size_t>(3000 + 517 * process),
                                     static_cast<std::uint8_t>('A' + process));
}

bool is_a_version(const std::vector<std::uint8_t>& bytes) {
    for (int p = 0; p < PROCESSES; ++p)
        if (bytes == version(p)) return true;
    return false;
}

// Alternates between the shared file and a file of its own; the exit status is the
// number of failed saves.
[[noreturn]] void save_many(const fs::path& dir, int process) {
    const std::vector<std::uint8_t> mine = version(process);
    const std::string own = (dir / ("OWN" + std::to_string(process) + ".FNT")).string();
    int failed = 0;
    for (int i = 0; i < SAVES; ++i) {
        failed += host::write_file((dir / "SHARED.FNT").string(), mine) != host::ERR_NONE;
        failed += host::write_file(own, mine) != host::ERR_NONE;
    }
    _exit(failed > 255 ? 255 : failed);
}

TEST(HostWriteFileParallel, EverySaveSucceedsAndTheFileIsAlwaysOneVersionWhole) {
    ts::TempDir dir;
    ts::write_bytes(dir.file("SHARED.FNT"), version(0));
    for (int p = 0; p < PROCESSES; ++p) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) save_many(dir.path, p);
    }
    int torn = 0, reads = 0, failed_saves = 0, crashed = 0;
    for (int running = PROCESSES; running > 0;) {
        torn += !is_a_version(ts::read_bytes(dir.file("SHARED.FNT")));
        ++reads;
        int status = 0;
        for (pid_t done; running > 0 && (done = waitpid(-1, &status, WNOHANG)) > 0; --running) {
            if (WIFEXITED(status)) failed_saves += WEXITSTATUS(status);
            else ++crashed;
        }
    }
    EXPECT_EQ(crashed, 0);
    EXPECT_EQ(failed_saves, 0) << "of " << PROCESSES * SAVES * 2 << " saves";
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
    EXPECT_TRUE(is_a_version(ts::read_bytes(dir.file("SHARED.FNT"))));
    for (int p = 0; p < PROCESSES; ++p)
        EXPECT_EQ(ts::read_bytes(dir.file("OWN" + std::to_string(p) + ".FNT")), version(p));
}

}  // namespace
