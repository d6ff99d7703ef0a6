// Long streams of random keys, clicks and drags, from fixed seeds, over a loaded font:
// whatever the user does, the program neither crashes nor hangs, and any font it saved
// is one it can read again.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <random>
#include <string>

#include "support/test_support.h"
#include "unit/sessions/font_session_files.h"

namespace {

constexpr int STEPS = 1500;

// Keys a user presses here: hot keys (with the editor's Horizontal and Vertical, so
// the random runs reach the axis modes), selection and field keys, letters and digits for
// the prompt and the resolution dialog (a 1 can lower the grid, a 7 raise it). No
// Escape, which would end most runs early by choosing eXit. Nothing that can turn the
// offered file name into a path outside the test's drive: no separator or dot, and no
// Backspace or Delete, which could take the drive off "C:\NAME.FNT".
constexpr std::array<const char*, 33> KEYS = {
    "w", "c", "d", "p", "m", "a", "i", "e", "l", "s", "r", "W", "q", "7", "1", "o", "f", "b", "u",
    "Enter", "Enter", "Up", "Down", "Left", "Right", "Home", "End", "PgUp", "PgDn",
    "Tab", "Insert", "h", "v",
};

std::string random_script(unsigned seed) {
    std::mt19937 rng(seed);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    std::string script = "idle 200\n";
    for (int i = 0; i < STEPS; ++i) {
        const int kind = pick(100);
        const std::string x = std::to_string(pick(640)), y = std::to_string(pick(480));
        if (kind < 58) {
            script += std::string("key ") + KEYS[pick(static_cast<int>(KEYS.size()))] + "\n";
        } else if (kind < 88) {
            script += std::string("click ") + (pick(4) ? "left " : "right ") + x + " " + y + "\n";
        } else if (kind < 95) {
            script += "drag left " + x + " " + y + " " + std::to_string(pick(640)) + " " +
                      std::to_string(pick(480)) + " " + std::to_string(1 + pick(5)) + "\n";
        } else {
            script += "idle " + std::to_string(pick(5)) + "\n";
        }
    }
    return script;
}

class RandomInput : public ::testing::TestWithParam<unsigned> {};

TEST_P(RandomInput, NeitherCrashesNorHangs) {
    ts::TempDir dir;
    ts::write_bytes(dir.file("SEVEN.FNT"), fs_font::font_file(fs_font::seven_symbols()));
    const std::string script = random_script(GetParam());
    // The directory is drive C:, so the chooser cannot leave it and nothing is saved
    // anywhere else.
    const auto r = ts::run_korva(dir, script, {"SEVEN.FNT"}, {"KORVA_DRIVES=C=" + dir.path.string()});
    EXPECT_TRUE(r.exit_status == 0 || r.exit_status == 3)
        << "status " << r.exit_status << "\n" << r.stderr_text << "\nscript:\n" << script;

    // Every font file in the directory now is one the program reads without a report.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path)) {
        if (entry.path().extension() != ".FNT") continue;
        SCOPED_TRACE(entry.path().filename().string());
        ts::TempDir check;
        std::filesystem::copy_file(entry.path(), check.file("CHECK.FNT"));
        const auto reread = ts::run_korva(check, "idle 200\nkey x\n", {"CHECK.FNT"});
        EXPECT_EQ(reread.exit_status, 0) << reread.stderr_text;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInput, ::testing::Range(1u, 25u));

}  // namespace
