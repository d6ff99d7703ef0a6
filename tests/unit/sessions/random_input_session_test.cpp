// Long random sessions from fixed seeds over a loaded font, with the self-check on:
// whatever the user does, the program neither crashes nor hangs nor breaks the font's
// invariants, and any font it saved is one it reads again. The input is random within
// moves a user makes, weighted so that every MAIN command, the editor and each of its
// tool modes, the EXTRAS transforms, the dialogs and the chooser are entered often, not
// only the first screen. KORVA_RANDOM_SEEDS, KORVA_RANDOM_FIRST_SEED and
// KORVA_RANDOM_STEPS make other and longer runs (scripts/monkey.sh).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "support/test_support.h"
#include "unit/sessions/font_session_files.h"

namespace {

unsigned from_environment(const char* name, unsigned fallback) {
    const char* value = std::getenv(name);
    const unsigned long n = value ? std::strtoul(value, nullptr, 10) : 0;
    return n > 0 ? static_cast<unsigned>(n) : fallback;
}

const unsigned SEEDS = from_environment("KORVA_RANDOM_SEEDS", 24);
const unsigned FIRST_SEED = from_environment("KORVA_RANDOM_FIRST_SEED", 1);
const unsigned STEPS = from_environment("KORVA_RANDOM_STEPS", 1500);

// The 16 x 16 canvas: node (x, y) lies at (70 + 21x, 72 + 21y).
constexpr int NODE_LEFT = 70, NODE_BOTTOM = 72, NODE_STEP = 21, NODES = 17;

// Keys anywhere: no Escape in the noise, which would end most runs early by choosing
// eXit; nothing that can turn the offered file name into a path outside the test's
// drive (no separator or dot, no Backspace or Delete, which could take the drive off
// "C:\NAME.FNT").
const std::vector<const char*> NOISE_KEYS = {
    "w", "c", "d", "p", "m", "a", "i", "e", "l", "s", "r", "q", "u", "f", "o", "b", "h", "v", "7",
    "Enter", "Up", "Down", "Left", "Right", "Home", "End", "PgUp", "PgDn", "Tab", "Insert", "Space",
};
const std::vector<const char*> SELECT_KEYS = {"Up", "Down", "Left", "Right", "PgUp", "PgDn", "Home", "End"};
// EDIT hot keys of the tool modes: Line, Rectangle, Oval, arC, Freehand, Block, Del
// point, Move.
const std::vector<const char*> TOOL_KEYS = {"l", "r", "o", "c", "f", "b", "d", "m"};

class Session {
public:
    explicit Session(unsigned seed) : rng_(seed) {}

    // One script line per event.
    std::vector<std::string> play() {
        while (lines_.size() < STEPS) main_action();
        return lines_;
    }

private:
    std::mt19937 rng_;
    std::vector<std::string> lines_;

    int pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
    bool chance(int percent) { return pick(100) < percent; }
    const char* any(const std::vector<const char*>& v) { return v[static_cast<std::size_t>(pick(static_cast<int>(v.size())))]; }

    void line(const std::string& text) { lines_.push_back(text); }
    void key(const std::string& k) { line("key " + k); }
    std::string node() {
        return std::to_string(NODE_LEFT + NODE_STEP * pick(NODES)) + " " +
               std::to_string(NODE_BOTTOM + NODE_STEP * pick(NODES));
    }
    std::string anywhere() { return std::to_string(pick(640)) + " " + std::to_string(pick(480)); }

    void noise() {
        const int kind = pick(100);
        if (kind < 60) key(any(NOISE_KEYS));
        else if (kind < 85) line(std::string("click ") + (chance(75) ? "left " : "right ") + anywhere());
        else if (kind < 95) line("drag left " + anywhere() + " " + anywhere() + " " + std::to_string(1 + pick(5)));
        else line("idle " + std::to_string(pick(5)));
    }
    // A question box starts on No: Left moves to Yes.
    void answer(int yes_percent) {
        if (chance(yes_percent)) key("Left");
        key(chance(90) ? "Enter" : "Esc");
    }
    void select_symbol() {
        for (int n = pick(4); n > 0; --n) key(any(SELECT_KEYS));
        key(chance(90) ? "Enter" : "Esc");
    }

    void main_action() {
        const int kind = pick(100);
        if (kind < 30) {
            edit_session();
        } else if (kind < 38) {
            key("w"), select_symbol(), select_symbol();   // sWap
        } else if (kind < 45) {
            key("c"), select_symbol(), select_symbol();   // Copy
        } else if (kind < 51) {
            key("d"), select_symbol();                    // Delete
        } else if (kind < 57) {
            key("p"), select_symbol();                    // Paste
        } else if (kind < 64) {
            load_font();
        } else if (kind < 72) {
            save_font();
        } else if (kind < 76) {
            resolution();
        } else if (kind < 80) {
            import();
        } else if (kind < 82) {
            key("x"), answer(10);                         // eXit, mostly staying
        } else {
            for (int n = 1 + pick(4); n > 0; --n) noise();
        }
    }

    void load_font() {
        key("l");
        if (chance(50)) answer(70);   // asked only when the font was modified
        for (int n = pick(4); n > 0; --n) key(any({"Down", "Up", "Tab", "Home", "End", "s"}));
        key(chance(80) ? "Enter" : "Esc");
        key("Enter");                 // closes a report, if one came
    }

    // Two two-digit fields, Enter going from the first to the second and out.
    void resolution() {
        key("r");
        for (int field = 0; field < 2; ++field) {
            for (int n = pick(3); n > 0; --n) key(std::to_string(pick(10)));
            key(chance(92) ? "Enter" : "Esc");
        }
        if (chance(50)) answer(60);   // asked when symbols would be rescaled
    }

    // A font from the chooser, then symbols marked in its table and Accept or Quit.
    void import() {
        key("m");
        for (int n = pick(3); n > 0; --n) key(any({"Down", "Up", "End"}));
        key(chance(90) ? "Enter" : "Esc");
        for (int n = pick(8); n > 0; --n) {
            const int kind = pick(100);
            if (kind < 45) key(any(SELECT_KEYS));
            else if (kind < 70) key(any({"Enter", "Space"}));
            else if (kind < 85) line(std::string("click left ") + anywhere());
            else key(chance(50) ? "m" : "c");      // Mark All, Clear All
        }
        key(chance(70) ? "a" : "q");               // Accept, Quit
        key("Enter");                              // closes a report, if one came
    }

    void save_font() {
        key("s");
        const int how = pick(10);
        if (how < 6) key("Enter");    // the offered name
        else if (how < 9) line(std::string("type ") + any({"OUT", "B", "SEVEN", "A1"})), key("Enter");
        else key("Esc");
        key("Enter");                 // closes a report, if one came
    }

    void edit_session() {
        const int entry = pick(3);
        if (entry == 0) key("a");                      // Add
        else key(entry == 1 ? "i" : "e"), select_symbol();   // Insert, Edit
        for (int n = 1 + pick(8); n > 0; --n) {
            const int kind = pick(100);
            if (kind < 60) tool_mode();
            else if (kind < 75) extras();
            else if (kind < 83) key("e"), answer(50);  // clEar
            else noise();
        }
        if (chance(65)) key("a");                      // Accept
        else key("q"), answer(60);                     // Quit, asked when modified
    }

    void tool_mode() {
        key(any(TOOL_KEYS));
        for (int n = 1 + pick(6); n > 0; --n) {
            const int kind = pick(100);
            if (kind < 55) line("drag left " + node() + " " + node() + " " + std::to_string(1 + pick(6)));
            else if (kind < 80) line(std::string("click ") + (chance(85) ? "left " : "right ") + node());
            else if (kind < 90) key("u");              // Undo
            else noise();
        }
        key("q");
    }

    // Flip or Mirror: an axis direction, then axes picked on the grid.
    void reflect(const char* item) {
        key(item);
        for (int n = 1 + pick(2); n > 0; --n) {
            key(chance(50) ? "h" : "v");
            for (int k = 1 + pick(3); k > 0; --k) chance(85) ? line("click left " + node()) : key("u");
            key("q");
        }
        key("q");
    }

    void extras() {
        key("x");
        for (int n = 1 + pick(3); n > 0; --n) {
            switch (pick(5)) {
            case 0: reflect("f"); break;                                      // Flip
            case 1: reflect("m"); break;                                      // Mirror
            case 2:                                                            // Slide
                key("s");
                for (int k = 1 + pick(4); k > 0; --k) key(any({"p", "d", "l", "r", "u"}));
                key("q");
                break;
            case 3:                                                            // Rotate
                key("r");
                for (int k = 1 + pick(3); k > 0; --k) key(any({"c", "a", "u"}));
                key("q");
                break;
            default: key("i"), key("Enter"); break;                            // Info
            }
        }
        key("q");
    }
};

// The script from event `from` on, after the splash; line 1 is the splash's idle.
std::string script_from(const std::vector<std::string>& events, std::size_t from) {
    std::string script = "idle 200\n";
    for (std::size_t i = from; i < events.size(); ++i) script += events[i] + "\n";
    return script;
}

// Where a run that left early stopped, as an index into events (npos: it played on to
// the script's end).
std::size_t stopped_at(const ts::RunResult& r, std::size_t from) {
    const std::string mark = "script left at line ";
    const std::size_t at = r.stderr_text.find(mark);
    if (at == std::string::npos) return std::string::npos;
    const int line = std::atoi(r.stderr_text.c_str() + at + mark.size());
    return from + static_cast<std::size_t>(std::max(line - 2, 0));
}

class RandomInput : public ::testing::TestWithParam<unsigned> {};

TEST_P(RandomInput, NeitherCrashesNorHangsNorBreaksTheFont) {
    ts::TempDir dir;
    ts::write_bytes(dir.file("SEVEN.FNT"), fs_font::font_file(fs_font::seven_symbols()));
    const std::vector<std::string> events = Session(GetParam()).play();
    // The directory is drive C:, so the chooser cannot leave it and nothing is saved
    // anywhere else. A session that leaves (eXit) starts the program again on the font
    // as it was last saved and plays on from there.
    for (std::size_t from = 0; from < events.size();) {
        const std::string script = script_from(events, from);
        const auto r = ts::run_korva(dir, script, {"SEVEN.FNT"}, {"KORVA_DRIVES=C=" + dir.path.string(), "KORVA_CHECK=1"});
        ASSERT_TRUE(r.exit_status == 0 || r.exit_status == 3)
            << "status " << r.exit_status << "\n" << r.stderr_text << "\nscript:\n" << script;
        const std::size_t next = r.exit_status == 0 ? stopped_at(r, from) : std::string::npos;
        if (next == std::string::npos) break;
        // A drag that left the program part way is not played again from its start.
        from = std::max(next, from + 1);
    }
    // Every font file in the directory now is one the program reads without a report.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path)) {
        if (entry.path().extension() != ".FNT") continue;
        SCOPED_TRACE(entry.path().filename().string());
        ts::TempDir check;
        std::filesystem::copy_file(entry.path(), check.file("CHECK.FNT"));
        const auto reread = ts::run_korva(check, "idle 200\nkey x\n", {"CHECK.FNT"}, {"KORVA_CHECK=1"});
        EXPECT_EQ(reread.exit_status, 0) << reread.stderr_text;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInput, ::testing::Range(FIRST_SEED, FIRST_SEED + SEEDS),
                         [](const auto& p) { return std::to_string(p.param); });

}  // namespace
