// The command line answered before anything opens: --help, --version, refused options,
// and a font whose name starts with '-'.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/test_support.h"
#include "unit/sessions/font_session_files.h"

namespace {

// A window-backend run on a display that cannot open: any use of SDL video would end
// it with "SDL: ..." and status 1.
const std::vector<std::string> NO_DISPLAY = {"KORVA_BACKEND=sdl", "SDL_VIDEODRIVER=no-such-driver", "DISPLAY="};

ts::RunResult run_options(const std::vector<std::string>& args) {
    ts::TempDir dir;
    return ts::run_program(dir, KORVA_BINARY, args, NO_DISPLAY);
}

std::string usage_first_line() { return "Usage: " + std::filesystem::canonical(KORVA_BINARY).string() + " [font_file]\n"; }

TEST(CommandLine, HelpNamesTheArgumentTheEnvironmentAndTheMessageFileWithoutADisplay) {
    const auto r = run_options({"--help"});
    EXPECT_EQ(r.exit_status, 0) << r.stderr_text;
    EXPECT_EQ(r.stderr_text, "");
    EXPECT_EQ(r.stdout_text.rfind(usage_first_line(), 0), 0u) << r.stdout_text;
    for (const char* word : {"./-name", "ZORDIR", "KORVA.ERR", "../share/korva", "KORVA_DRIVES", "KORVA_PRESENT",
                             "KORVA_BACKEND", "KORVA_SCRIPT", "KORVA_CHECK", "KORVA_FAIL", "--version"})
        EXPECT_NE(r.stdout_text.find(word), std::string::npos) << word;
}

TEST(CommandLine, VersionPrintsTheVersionWithoutADisplay) {
    const auto r = run_options({"--version"});
    EXPECT_EQ(r.exit_status, 0) << r.stderr_text;
    EXPECT_EQ(r.stdout_text, "korva " KORVA_VERSION "\n");
    EXPECT_EQ(r.stderr_text, "");
}

TEST(CommandLine, OtherOptionsAreRefusedWithTheUsageAndStatusTwo) {
    for (const char* option : {"-h", "-", "--helpx", "-name", "--version=2"}) {
        const auto r = run_options({option});
        EXPECT_EQ(r.exit_status, 2) << option << ": " << r.stderr_text;
        EXPECT_EQ(r.stdout_text, "") << option;
        EXPECT_EQ(r.stderr_text.rfind("korva: unknown option \"" + std::string(option) + "\"\n" + usage_first_line(), 0),
                  0u)
            << r.stderr_text;
    }
}

// Saving under the name it opened writes the font back: an editor that had not read
// it would save an empty font.
TEST(CommandLine, AFontNamedWithALeadingDashOpensAsDotSlashName) {
    ts::TempDir dir;
    const std::vector<fs_font::List> lists = {{0, 0, 16, 0, 0xFF, 0xFF}};
    ts::write_bytes(dir.file("-name.FNT"), fs_font::font_file(lists));
    const auto r = ts::run_korva(dir, "idle 200\nkey s\nkey Enter\nkey x\n", {"./-name"});
    ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
    EXPECT_EQ(fs_font::file_lists(ts::read_bytes(dir.file("-name.FNT"))), lists);
}

}  // namespace
