// Where a signal's recovery file goes, in scripted runs: never over anything already
// there (an earlier recovery, a link, a folder), numbered -2, -3 after the first;
// where the font's folder takes nothing, in the user's state folder, then the
// temporary folder, under a name that holds the font's; where nothing takes it, the
// run says so and ends with status 5. The next start names every recovery of the font,
// and a start without a font every recovery in its folder. A hide (the page hidden)
// writes the work as a signal does and the run goes on; the run's later hides and its
// signal rewrite that one file, which goes once nothing is left unsaved.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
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
    const std::string said = "the unsaved font was written to ";
    return r.stderr_text.find(said + file.string() + "\n") != std::string::npos ||
           r.stderr_text.find(said + file.filename().string() + "\n") != std::string::npos;
}

// F.FNT-HASH.korva-recovery, HASH 16 lower-case hex digits.
bool is_fallback_name(const std::string& name) {
    const std::string head = "F.FNT-", tail = ".korva-recovery";
    if (name.size() != head.size() + 16 + tail.size() || name.rfind(head, 0) != 0) return false;
    if (name.compare(head.size() + 16, tail.size(), tail) != 0) return false;
    const std::string hash = name.substr(head.size(), 16);
    return hash.find_first_not_of("0123456789abcdef") == std::string::npos;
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

constexpr const char* ANSWER_YES = "key Left\nkey Enter\n";   // question boxes start on No
const std::string EARLIER = "an earlier run's work";
const std::string STROKE_OPEN = "key a\nkey l\n" + es::drag(2, 2, 9, 9) + "key q\n";   // NEW_STROKE, not accepted

// The recovery files in the session's folder, by name, with their bytes.
std::map<std::string, std::vector<std::uint8_t>> recoveries(const ts::TempDir& dir) {
    std::map<std::string, std::vector<std::uint8_t>> out;
    for (const auto& entry : fs::directory_iterator(dir.path))
        if (entry.path().filename().string().find(".korva-recovery") != std::string::npos)
            out[entry.path().filename().string()] = ts::read_bytes(entry.path());
    return out;
}

std::vector<std::uint8_t> bytes_of(const std::string& text) { return {text.begin(), text.end()}; }

// A run of the work on F.FNT, where an earlier run's recovery may lie beside it already.
struct RunAfter {
    es::Session s{fs_font::font_file(TWO)};
    std::map<std::string, std::vector<std::uint8_t>> earlier;   // which must stay as it was
    ts::RunResult r;
    RunAfter(bool after_earlier, const std::string& work) {
        if (after_earlier) earlier["F.FNT.korva-recovery"] = bytes_of(EARLIER);
        for (const auto& [name, bytes] : earlier) ts::write_bytes(s.dir.file(name), bytes);
        r = s.run((after_earlier ? DISMISS_NOTICE : "") + work);
    }
};
std::string traced(const char* name, bool after_earlier) {
    return std::string(name) + (after_earlier ? ", after an earlier run's recovery" : "");
}

// Each hide writes the work with the symbol being edited accepted into a copy, and the
// run goes on where it was (the edit still open); later hides and a signal rewrite the
// run's one file, while an earlier run's recovery is kept as it was.
TEST(RecoveryFiles, EachHideOfARunRewritesTheRunsOwnRecovery) {
    struct Case {
        const char* name;
        std::string work;
        std::string to_save;   // the same work brought to the point of saving
        int status;
    };
    const Case cases[] = {
        {"one hide", NEW_STROKE + "hide\n", NEW_STROKE, 3},
        {"a hide, more work, a hide", NEW_STROKE + "hide\n" + OTHER_STROKE + "hide\n", NEW_STROKE + OTHER_STROKE, 3},
        {"hides while a symbol is edited", STROKE_OPEN + "hide\nhide\nkey a\n" + OTHER_STROKE + "hide\n",
         NEW_STROKE + OTHER_STROKE, 3},
        {"a hide, more work, a signal", NEW_STROKE + "hide\n" + OTHER_STROKE + "signal TERM\n",
         NEW_STROKE + OTHER_STROKE, 1},
    };
    for (const bool earlier : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(traced(c.name, earlier));
            const RunAfter run(earlier, c.work);
            EXPECT_EQ(run.r.exit_status, c.status) << run.r.stderr_text;
            const std::string own = earlier ? "F.FNT.korva-recovery-2" : "F.FNT.korva-recovery";
            auto expected = run.earlier;
            expected[own] = saved_after(c.to_save);
            EXPECT_EQ(recoveries(run.s.dir), expected);
            EXPECT_TRUE(said_written_to(run.r, run.s.dir.file(own))) << run.r.stderr_text;
            EXPECT_EQ(ts::read_bytes(run.s.dir.file("F.FNT")), fs_font::font_file(TWO));
        }
    }
}

// Saved, or given up at eXit or the close button, the work needs no recovery: the run's
// goes, an earlier run's stays; a hide with nothing unsaved writes none.
TEST(RecoveryFiles, TheRunsRecoveryGoesOnceNothingIsLeftUnsaved) {
    struct Case {
        const char* name;
        std::string work;
        int status;
        std::vector<std::uint8_t> font;   // F.FNT afterwards
    };
    const Case cases[] = {
        {"saved", NEW_STROKE + "hide\nkey s\nkey Enter\n", 3, saved_after(NEW_STROKE)},
        {"given up at eXit", NEW_STROKE + "hide\nkey x\n" + ANSWER_YES, 0, fs_font::font_file(TWO)},
        {"given up at the close button", NEW_STROKE + "hide\nclose\n" + ANSWER_YES, 0, fs_font::font_file(TWO)},
        {"saved, then hidden", NEW_STROKE + "hide\nkey s\nkey Enter\nhide\n", 3, saved_after(NEW_STROKE)},
        {"nothing unsaved", "hide\n", 3, fs_font::font_file(TWO)},
    };
    for (const bool earlier : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(traced(c.name, earlier));
            const RunAfter run(earlier, c.work);
            EXPECT_EQ(run.r.exit_status, c.status) << run.r.stderr_text;
            EXPECT_EQ(recoveries(run.s.dir), run.earlier);
            EXPECT_EQ(ts::read_bytes(run.s.dir.file("F.FNT")), c.font);
        }
    }
}

// A start without a font (the one after a run that loaded its font from the menu) names
// every font's recovery in the folder; names that are no recovery's are not named.
TEST(RecoveryFiles, AStartWithoutAFontNamesEveryRecoveryInItsFolder) {
    struct Case {
        const char* name;
        std::vector<const char*> files;
    };
    const Case cases[] = {
        {"none", {}},
        {"names no recovery has", {"F.FNT.korva-recovery-0", "F.FNT.korva-recoveryx", ".korva-recovery"}},
        {"one font's", {"F.FNT.korva-recovery"}},
        {"two fonts'", {"F.FNT.korva-recovery", "G.FNT.korva-recovery-2"}},
    };
    std::vector<std::vector<std::uint8_t>> shown;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ts::TempDir dir;
        for (const char* file : c.files) ts::write_bytes(dir.file(file), bytes_of(EARLIER));
        const auto r = ts::run_korva(dir, es::END_SPLASH + std::string("shot start.png\n"), {});
        EXPECT_EQ(r.exit_status, 3) << r.stderr_text;
        shown.push_back(fs_screen::shot(dir, "start.png").index);
    }
    EXPECT_EQ(shown[1], shown[0]) << "no notice";
    EXPECT_NE(shown[2], shown[0]) << "a notice";
    EXPECT_NE(shown[3], shown[2]) << "the notice names the second font's too";
}

// Whatever takes the first name beside the font stays as it was, and what it points
// to too: the recovery goes under the next number.
TEST(RecoveryFiles, ANameTakenByALinkOrAFolderIsNeverFollowedNorReplaced) {
    struct Case {
        const char* name;
        void (*make)(const fs::path& dir, const fs::path& taken);
        bool noticed;   // the start-up notice takes it for a recovery
    };
    const Case cases[] = {
        {"a link to another font",
         [](const fs::path& dir, const fs::path& taken) {
             ts::write_bytes(dir / "OTHER.FNT", fs_font::font_file({POST}));
             fs::create_symlink("OTHER.FNT", taken);
         },
         true},
        {"a link to no file",
         [](const fs::path&, const fs::path& taken) { fs::create_symlink("MISSING.FNT", taken); }, false},
        {"a folder", [](const fs::path&, const fs::path& taken) { fs::create_directory(taken); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        es::Session s(fs_font::font_file(TWO));
        const fs::path taken = s.dir.file("F.FNT.korva-recovery");
        c.make(s.dir.path, taken);
        const auto r = s.run((c.noticed ? DISMISS_NOTICE : "") + NEW_STROKE + "signal TERM\n");
        ASSERT_EQ(r.exit_status, 1) << r.stderr_text;
        EXPECT_TRUE(said_written_to(r, s.dir.file("F.FNT.korva-recovery-2"))) << r.stderr_text;
        EXPECT_EQ(ts::read_bytes(s.dir.file("F.FNT.korva-recovery-2")), saved_after(NEW_STROKE));
        EXPECT_EQ(ts::read_bytes(s.dir.file("F.FNT")), fs_font::font_file(TWO));
        EXPECT_FALSE(fs::exists(s.dir.file("MISSING.FNT"))) << "a link is never followed";
        if (fs::exists(s.dir.file("OTHER.FNT"))) {
            EXPECT_EQ(ts::read_bytes(s.dir.file("OTHER.FNT")), fs_font::font_file({POST}));
        }
        EXPECT_TRUE(fs::is_symlink(taken) || fs::is_directory(taken)) << "what was there is there";
    }
}

// The folder of the font F.FNT made to take no new file, for root too: a RAM disk
// filled to the last byte; where no RAM disk can be mounted (not root), a folder
// without write permission.
struct UnwritableFolder {
    fs::path at;
    bool mounted = false;
    std::string why_not;
    UnwritableFolder(const fs::path& where, const std::vector<std::uint8_t>& font) : at(where) {
        fs::create_directory(at);
        mounted = geteuid() == 0 && mount("tmpfs", at.c_str(), "tmpfs", 0, "size=64k") == 0;
        ts::write_bytes(at / "F.FNT", font);
        if (mounted) {
            std::FILE* filler = std::fopen((at / "filler").c_str(), "wb");
            const std::vector<char> block(4096, 'f');
            while (filler && std::fwrite(block.data(), 1, block.size(), filler) == block.size() && std::fflush(filler) == 0) {
            }
            if (filler) std::fclose(filler);
            // A write of one byte more must fail.
            std::FILE* probe = std::fopen((at / "probe").c_str(), "wb");
            if (probe && (std::fputc('p', probe) != EOF && std::fflush(probe) == 0)) why_not = "the RAM disk is not full";
            if (probe) std::fclose(probe);
            fs::remove(at / "probe");
        } else if (geteuid() == 0) {
            why_not = std::string("root, and mounting a RAM disk failed: ") + std::strerror(errno);
        } else {
            fs::permissions(at, fs::perms::owner_read | fs::perms::owner_exec);
        }
    }
    ~UnwritableFolder() {
        if (mounted) umount2(at.c_str(), MNT_DETACH);
        else fs::permissions(at, fs::perms::owner_all);
    }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;
};

// A path no folder can be made at: under a regular file.
fs::path under_a_file(const ts::TempDir& dir) {
    ts::write_text(dir.file("plain"), "a file, no folder\n");
    return dir.file("plain") / "sub";
}

// Where the font's folder takes nothing, the user's state folder takes the recovery
// (made on first use), else the temporary folder; the file's name holds the font's.
// Where nothing takes it, the run says so and ends with status 5.
TEST(RecoveryFiles, WhereTheFontsFolderTakesNothingTheRecoveryGoesToTheUsersFolders) {
    struct Case {
        const char* name;
        bool state_writable, temporary_writable;
        const char* lands;   // relative to the test's directory; null: nowhere
    };
    const Case cases[] = {
        {"the state folder", true, true, "state/korva/recovery"},
        {"the temporary folder", false, true, "tmp"},
        {"nowhere", false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ts::TempDir dir;
        const UnwritableFolder folder(dir.file("fonts"), fs_font::font_file(TWO));
        if (!folder.why_not.empty()) GTEST_SKIP() << folder.why_not;
        fs::create_directory(dir.file("tmp"));
        const fs::path state = c.state_writable ? dir.file("state") : under_a_file(dir);
        const fs::path temporary = c.temporary_writable ? dir.file("tmp") : under_a_file(dir);
        const std::vector<std::string> env{"XDG_STATE_HOME=" + state.string(), "TMPDIR=" + temporary.string()};
        const std::string work = es::END_SPLASH + NEW_STROKE;
        const auto r = ts::run_korva(dir, work + "signal TERM\n", {"fonts/F.FNT"}, env);
        EXPECT_EQ(ts::read_bytes(folder.at / "F.FNT"), fs_font::font_file(TWO));
        EXPECT_NE(r.stderr_text.find("cannot write in fonts"), std::string::npos) << r.stderr_text;
        if (!c.lands) {
            EXPECT_EQ(r.exit_status, 5) << r.stderr_text;
            EXPECT_NE(r.stderr_text.find("the unsaved work is lost"), std::string::npos) << r.stderr_text;
            // A hide says so too, and the run goes on to the script's end.
            const auto hidden = ts::run_korva(dir, work + "hide\n", {"fonts/F.FNT"}, env);
            EXPECT_EQ(hidden.exit_status, 3) << hidden.stderr_text;
            EXPECT_NE(hidden.stderr_text.find("hidden: cannot write in fonts"), std::string::npos) << hidden.stderr_text;
            EXPECT_NE(hidden.stderr_text.find("the unsaved work is not kept"), std::string::npos) << hidden.stderr_text;
            continue;
        }
        EXPECT_EQ(r.exit_status, 1) << r.stderr_text;
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir.file(c.lands))) found.push_back(entry.path());
        ASSERT_EQ(found.size(), 1u);
        EXPECT_TRUE(is_fallback_name(found[0].filename().string())) << found[0];
        EXPECT_TRUE(said_written_to(r, found[0])) << r.stderr_text;
        EXPECT_EQ(ts::read_bytes(found[0]), saved_after(NEW_STROKE));
        // A folder others may share shows nobody else the work.
        const fs::perms others = fs::perms::group_all | fs::perms::others_all;
        EXPECT_EQ(fs::status(found[0]).permissions() & others, fs::perms::none) << found[0];

        // The next start on the font finds it there; a font of that name in another
        // folder does not.
        ts::write_bytes(dir.file("F.FNT"), fs_font::font_file(TWO));
        const auto noticed = ts::run_korva(dir, es::END_SPLASH + std::string("shot noticed.png\nkey Enter\nkey x\n"), {"fonts/F.FNT"}, env);
        EXPECT_EQ(noticed.exit_status, 0) << noticed.stderr_text;
        const auto plain = ts::run_korva(dir, es::END_SPLASH + std::string("shot plain.png\nkey x\n"), {"F.FNT"}, env);
        EXPECT_EQ(plain.exit_status, 0) << plain.stderr_text;
        EXPECT_NE(fs_screen::shot(dir, "noticed.png").index, fs_screen::shot(dir, "plain.png").index);
    }
}

}  // namespace
