// Where a signal's recovery file goes, in scripted runs: never over anything already
// there (an earlier recovery, a link, a folder), numbered -2, -3 after the first;
// where the font's folder takes nothing, in the user's state folder, then the
// temporary folder, under a name that holds the font's; where nothing takes it, the
// run says so and ends with status 5. The next start names every recovery of the font.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "support/test_support.h"
#include "unit/sessions/editor_session.h"
#include "unit/sessions/font_session_files.h"
#include "unit/sessions/session_screens.h"

namespace fs = std::filesystem;

namespace {

using fs_font::List;

const List BAR = es::ended({0, 0, 16, 0});
const List POST = es::ended({8, 0, 8, 16});
const std::vector<List> TWO = {BAR, POST};

constexpr const char* DISMISS_NOTICE = "key Enter\n";
const std::string NEW_STROKE = "key a\nkey l\n" + es::drag(2, 2, 9, 9) + "key q\nkey a\n";
const std::string OTHER_STROKE = "key a\nkey l\n" + es::drag(1, 1, 5, 1) + "key q\nkey a\n";

// The font file a run's work leads to, as Save writes it.
std::vector<std::uint8_t> saved_after(const std::string& work) {
    es::Session s(fs_font::font_file(TWO));
    const auto r = s.run(work + es::SAVE_AND_EXIT);
    EXPECT_EQ(r.exit_status, 0) << r.stderr_text;
    return ts::read_bytes(s.dir.file("F.FNT"));
}

bool said_written_to(const ts::RunResult& r, const fs::path& file) {
    return r.stderr_text.find(": the unsaved font was written to " + file.string()) != std::string::npos ||
           r.stderr_text.find(": the unsaved font was written to ./" + file.filename().string()) != std::string::npos;
}

// A second run on the font, or a second unnamed font in the folder, keeps the first
// run's recovery and writes its own under the next number; the start after names both.
TEST(RecoveryFiles, ANewRecoveryNeverReplacesAnEarlierOne) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* recovery;
    };
    const Case cases[] = {
        {"a font file", {"F.FNT"}, "F.FNT.korva-recovery"},
        {"a font without a file", {}, "UNTITLED.FNT.korva-recovery"},
    };
    const std::string works[] = {NEW_STROKE, OTHER_STROKE, NEW_STROKE + OTHER_STROKE};
    const char* signals[] = {"TERM", "HUP", "INT"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        es::Session s(fs_font::font_file(TWO));
        std::vector<std::vector<std::uint8_t>> kept;
        for (int run = 0; run < 3; ++run) {
            SCOPED_TRACE(run);
            const std::string notice = run == 0 ? "" : "shot notice" + std::to_string(run) + ".png\n" + DISMISS_NOTICE;
            const auto r = ts::run_korva(s.dir, es::END_SPLASH + notice + works[run] + "signal " + signals[run] + "\n",
                                         c.args);
            ASSERT_EQ(r.exit_status, 1) << r.stderr_text;
            const fs::path file = s.dir.file(c.recovery + std::string(run == 0 ? "" : "-" + std::to_string(run + 1)));
            EXPECT_TRUE(said_written_to(r, file)) << r.stderr_text;
            ASSERT_TRUE(fs::exists(file));
            kept.push_back(ts::read_bytes(file));
            if (c.args.empty()) continue;
            EXPECT_EQ(kept.back(), saved_after(works[run]));
            EXPECT_EQ(ts::read_bytes(s.dir.file("F.FNT")), fs_font::font_file(TWO));
        }
        EXPECT_EQ(ts::read_bytes(s.dir.file(c.recovery)), kept[0]) << "the first recovery is kept";
        EXPECT_EQ(ts::read_bytes(s.dir.file(c.recovery + std::string("-2"))), kept[1]);
        EXPECT_NE(kept[0], kept[1]);
        EXPECT_NE(fs_screen::shot(s.dir, "notice1.png").index, fs_screen::shot(s.dir, "notice2.png").index)
            << "the notice names the second file too";
    }
}

}  // namespace
