// Commands of the tool run one after another in one process, as a test program runs
// them: each checks its outputs against its own inputs only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fonttool/cli.h"
#include "fonttool/tool.h"
#include "tests/support/test_support.h"
#include "tests/unit/fonttool/tool_fixture.h"

namespace {

struct Step {
    std::vector<std::string> args;   // names within the test's folder
    int exit_code;
    std::string said;                // standard error, names within the folder
};

TEST(ToolInProcess, AnInputOfOneCommandIsNoInputOfTheNext) {
    ts::TempDir dir;
    ts::write_bytes(dir.file("A.FNT"), tt::abc_font());
    const std::string folder = dir.path.string() + "/";
    const Step steps[] = {
        {{"dump", "A.FNT", "-o", "a.txt"}, cli::EXIT_YES, ""},
        {{"build", "a.txt", "-o", "A.FNT"}, cli::EXIT_YES, ""},
        {{"dump", "A.FNT", "-o", "A.FNT"}, cli::EXIT_USAGE, "A.FNT: is an input of this command; give another output name\n"},
        {{"build", "a.txt", "-o", "a.txt"}, cli::EXIT_USAGE, "a.txt: is an input of this command; give another output name\n"},
        {{"dump", "A.FNT", "-o", "a.txt"}, cli::EXIT_YES, ""},
    };
    for (const Step& s : steps) {
        std::vector<std::string> args = s.args;
        for (std::string& a : args)
            if (a.find('.') != std::string::npos) a = folder + a;
        ::testing::internal::CaptureStderr();
        const int code = run_tool(args, KORVA_VERSION);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, s.exit_code) << s.args[0] << " " << s.args[3];
        EXPECT_EQ(said, s.said.empty() ? "" : folder + s.said) << s.args[0] << " " << s.args[3];
    }
    EXPECT_EQ(ts::read_bytes(dir.file("A.FNT")), tt::abc_font()) << "the rebuilt font is the font read";
}

}  // namespace
