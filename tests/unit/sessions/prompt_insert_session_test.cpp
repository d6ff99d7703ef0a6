// The Insert key in the Save font prompt, typed as a new user would: each press
// switches between overwriting and inserting, and every prompt starts overwriting.
#include <gtest/gtest.h>

#include <string>

#include "support/test_support.h"
#include "unit/sessions/font_session_files.h"

namespace {

struct InsertCase {
    const char* keys;       // after "key s", with FIVE.FNT offered
    const char* saved_as;
};

constexpr InsertCase CASES[] = {
    {"type AB\nkey Enter\n", "ABVE.FNT"},
    {"key Insert\ntype AB\nkey Enter\n", "ABFIVE.FNT"},
    {"key GreyInsert\ntype AB\nkey Enter\n", "ABFIVE.FNT"},
    {"key Insert\nkey Insert\ntype AB\nkey Enter\n", "ABVE.FNT"},
    {"key Right\nkey Insert\ntype AB\nkey Insert\ntype C\nkey Enter\n", "FABCVE.FNT"},
    // The second prompt offers ABFIVE.FNT and overwrites again.
    {"key Insert\ntype AB\nkey Enter\nkey s\ntype C\nkey Enter\n", "CBFIVE.FNT"},
};

TEST(PromptInsertSession, InsertTogglesBetweenOverwritingAndInserting) {
    for (const InsertCase& c : CASES) {
        ts::TempDir dir;
        ts::write_bytes(dir.file("FIVE.FNT"), fs_font::font_file(fs_font::seven_symbols()));
        const auto r = ts::run_korva(dir, std::string("idle 200\nkey s\n") + c.keys + "key x\n", {"FIVE.FNT"});
        EXPECT_EQ(r.exit_status, 0) << c.keys << r.stderr_text;
        const auto saved = ts::read_bytes(dir.file(c.saved_as));
        EXPECT_FALSE(saved.empty()) << c.saved_as << " not written after\n" << c.keys;
        if (!saved.empty()) {
            EXPECT_EQ(fs_font::file_lists(saved), fs_font::seven_symbols()) << c.keys;
        }
    }
}

}  // namespace
