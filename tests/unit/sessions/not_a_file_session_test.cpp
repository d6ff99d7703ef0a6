// A folder, pipe or device named on the command line is said to be no font file: the
// program neither waits on it nor calls it missing, and starts with an empty font.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "support/golden.h"
#include "support/test_support.h"

namespace {

TEST(NotAFileSession, AFolderOrPipeOnTheCommandLineIsReportedAndLeftAlone) {
    for (const char* name : {"DIR.FNT", "PIPE.FNT"}) {
        ts::TempDir dir;
        std::filesystem::create_directory(dir.file("DIR.FNT"));
        ASSERT_EQ(mkfifo(dir.file("PIPE.FNT").c_str(), 0644), 0);
        const auto r = ts::run_korva(dir, "idle 200\nshot report.png\nkey Space\nkey x\n", {name});
        ASSERT_EQ(r.exit_status, 0) << name << ": " << r.stderr_text;
        EXPECT_TRUE(ts::matches_golden(dir.file("report.png"), "command_line_not_a_file")) << name;
        EXPECT_TRUE(std::filesystem::is_directory(dir.file("DIR.FNT")));
        EXPECT_TRUE(std::filesystem::is_fifo(dir.file("PIPE.FNT")));
    }
}

}  // namespace
