// The real korva-font binary deciding between one font and a set, and writing a set:
// a folder made when missing, nothing written when the folder holds a stray page.
#include <gtest/gtest.h>

#include <filesystem>

#include "fonttool/font_set_files.h"
#include "tests/support/test_support.h"
#include "tests/unit/fonttool/tool_cases.h"

namespace {

namespace fs = std::filesystem;

// A, B and U+0102, which cp437 has no code for (and the space LibreCAD always has).
constexpr const char* BEYOND_CP437_LFF = "# Name: Beyond\n# LetterSpacing: 3\n# WordSpacing: 6\n\n"
                                         "[0041] A\n0,0;3,9;6,0\n1.5,3;4.5,3\n\n"
                                         "[0042] B\n0,0;0,9;3,9;3,0;0,0\n\n"
                                         "[0102] \xc4\x82\n0,0;3,9;6,0\n1.5,10;4.5,10\n";
// Holds one glyph, yet the converter reports two because of the space. On a single page the codes
// between them are filled too: 32 for the space to 65 for A makes the 34 symbols expected below.
constexpr const char* CP437_LFF = "# Name: Plain\n\n[0041] A\n0,0;3,9;6,0\n";

class FontSetWritingTest : public ::testing::Test {
protected:
    ts::TempDir dir;
    void SetUp() override {
        ts::write_text(dir.file("beyond.lff"), BEYOND_CP437_LFF);
        ts::write_text(dir.file("plain.lff"), CP437_LFF);
    }
    ts::RunResult run(const std::vector<std::string>& args) { return ts::run_program(dir, KORVA_FONT_BINARY, args); }
    // Lists the names directly inside a folder of the temporary directory. A missing folder gives
    // an empty list instead of the exception that directory_iterator would throw.
    std::vector<std::string> files_in(const std::string& folder) const {
        std::vector<std::string> names;
        if (fs::is_directory(dir.file(folder)))
            for (const auto& e : fs::directory_iterator(dir.file(folder))) names.push_back(e.path().filename().string());
        // directory_iterator promises no order, and the caller compares the result with a list
        // element by element.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(FontSetWritingTest, OneFontOrASetAsTheGlyphsAndTheOutputAsk) {
    struct Case {
        tt::ToolCase run;
        // Empty for a refused run, where only the exit status and the message are checked. It can
        // differ from the -o argument: B.FNT is asked for, but two pages need a folder, so B/ is
        // expected.
        std::string written;                 // a file, or a folder ending in "/"
        std::vector<std::string> pages;      // the folder's files afterwards
    };
    // All runs share one temporary directory, so each successful case writes under a name of its
    // own and cannot pass on the output of an earlier one.
    const Case cases[] = {
        {{{"from-lff", "beyond.lff", "-o", "B.FNT"}, 0, "B.FNT: 4 glyphs in 2 pages on a "},
         "B/", {"U0000.FNT", "U0100.FNT"}},
        {{{"from-lff", "beyond.lff", "-o", "C.FNT", "--encoding", "cp437"}, 0, "has no code in cp437: left out"},
         "C.FNT", {}},
        {{{"from-lff", "beyond.lff", "-o", "R.FNT", "--range", "65-66"}, 0, "R.FNT: 2 glyphs as 2 symbols"}, "R.FNT", {}},
        {{{"from-lff", "plain.lff", "-o", "P.FNT"}, 0, "P.FNT: 2 glyphs as 34 symbols from code 32"}, "P.FNT", {}},
        {{{"from-lff", "plain.lff", "-o", "D/"}, 0, "2 glyphs in 1 page on a "}, "D/", {"U0000.FNT"}},
        {{{"from-lff", "beyond.lff", "-o", "-"}, 2, "a set of pages is no standard output"}, "", {}},
        {{{"from-lff", "beyond.lff", "-o", "E/", "--encoding", "cp437"}, 2, "E/: refused: a folder holds a set"}, "", {}},
        {{{"from-lff", "beyond.lff", "-o", "missing/M.FNT"}, 2, "missing/M/: cannot be made"}, "", {}},
    };
    for (const Case& c : cases) {
        const std::string line = tt::command_line(c.run.args);
        const ts::RunResult r = run(c.run.args);
        EXPECT_EQ(r.exit_status, c.run.exit) << line << r.stderr_text;
        EXPECT_NE(r.stderr_text.find(c.run.err), std::string::npos) << line << r.stderr_text;
        if (c.written.empty()) continue;
        if (c.written.back() != '/') {
            EXPECT_TRUE(fs::is_regular_file(dir.file(c.written))) << line;
            continue;
        }
        // Drops the slash that marks a folder in the table, so "B/" becomes the path "B".
        const std::string folder = c.written.substr(0, c.written.size() - 1);
        EXPECT_EQ(files_in(folder), c.pages) << line;
        FontSet set;
        // Reading the folder back shows that the pages form a loadable set, which their file names
        // alone would not.
        ASSERT_TRUE(cli::load_font_set(dir.file(folder).string(), set)) << line;
        EXPECT_EQ(set.pages.size(), c.pages.size()) << line;
    }
    // Checked here because the E/ case has an empty written field and leaves the loop before any
    // look at the disk.
    EXPECT_FALSE(fs::exists(dir.file("E"))) << "a refused set makes no folder";
}

TEST_F(FontSetWritingTest, AFolderWithAStrayPageIsRefusedAndNothingWritten) {
    ASSERT_EQ(run({"from-lff", "beyond.lff", "-o", "S/"}).exit_status, 0);
    // Real page bytes serve as the content of every stray, notes.txt included, so the cases differ
    // only in the file's name.
    const auto page = ts::read_bytes(dir.file("S/U0100.FNT"));
    struct Case {
        const char* stray;   // put into the folder beside the set's own pages
        int exit;
        std::string err;
    };
    const Case cases[] = {
        {"U0200.FNT", 2, "S/: refused: it holds U0200.FNT, a page this set does not write"},
        {"u0000.fnt", 2, "S/: refused: it holds u0000.fnt"},
        {"notes.txt", 0, "wrote the set S/"},   // no page: passed over, as the reader passes it over
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stray);
        // With this page gone, its presence after the run tells whether the run wrote anything.
        // After a refused case it is already missing, and fs::remove then just returns false.
        fs::remove(dir.file("S/U0000.FNT"));
        ts::write_bytes(dir.file(std::string("S/") + c.stray), page);
        const ts::RunResult r = run({"from-lff", "beyond.lff", "-o", "S/"});
        EXPECT_EQ(r.exit_status, c.exit) << r.stderr_text;
        EXPECT_NE(r.stderr_text.find(c.err), std::string::npos) << r.stderr_text;
        EXPECT_EQ(fs::exists(dir.file("S/U0000.FNT")), c.exit == 0) << "a refused set writes no page";
        // Leaves the folder without strays, so the next case is judged by its own file alone.
        fs::remove(dir.file(std::string("S/") + c.stray));
    }
}

}  // namespace
