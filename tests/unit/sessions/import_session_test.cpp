// iMport in the running program: symbols marked in another font's table, with another
// grid, appended to the current font and saved where the current font came from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/golden.h"
#include "support/test_support.h"
#include "unit/sessions/editor_session.h"
#include "unit/sessions/font_session_files.h"
#include "unit/sessions/session_screens.h"

namespace {

using fs_font::EXIT_SAVING_CHANGES;
using fs_font::List;

constexpr const char* END_SPLASH = "idle 200\n";
// The chooser lists A.FNT, B.FNT, C.FNT with its cursor on the first.
constexpr const char* IMPORT_FROM_B = "key m\nkey Right\nkey Enter\n";
constexpr const char* IMPORT_FROM_C = "key m\nkey Right\nkey Right\nkey Enter\n";

const std::vector<List> A_LISTS = {{0, 0, 16, 16, 0xFF, 0xFF}, {0, 16, 16, 0, 0xFF, 0xFF}};

// A 32 x 32 font of five symbols, and what each becomes on a 16 x 16 grid: every
// coordinate halved, halves rounded up, the strokes that now meet joined.
const std::vector<List> B_LISTS = {
    {0, 0, 32, 32, 0xFF, 0xFF},
    {2, 4, 6, 9, 0xFF, 0xFE, 31, 31, 32, 30, 0xFF, 0xFF},
    {0, 32, 32, 0, 0xFF, 0xFF},
    {5, 5, 27, 27, 0xFF, 0xFF},
    {2, 2, 8, 8, 0xFF, 0xFE, 7, 7, 20, 20, 0xFF, 0xFD, 4, 28, 28, 4, 0xFF, 0xFF},
};
const std::vector<List> B_ON_16 = {
    {0, 0, 16, 16, 0xFF, 0xFF},
    {1, 2, 3, 5, 0xFF, 0xFE, 16, 16, 16, 15, 0xFF, 0xFF},
    {0, 16, 16, 0, 0xFF, 0xFF},
    {3, 3, 14, 14, 0xFF, 0xFF},
    {1, 1, 4, 4, 10, 10, 0xFF, 0xFD, 2, 14, 14, 2, 0xFF, 0xFF},
};

class ImportSession : public ::testing::Test {
protected:
    void write_fonts(const std::vector<List>& current) {
        a_file = fs_font::font_file(current);
        ts::write_bytes(dir.file("A.FNT"), a_file);
        ts::write_bytes(dir.file("B.FNT"), b_file);
    }
    // A.FNT as saved after these symbols of B were appended to `current`; unchanged and
    // unsaved when none was.
    std::vector<std::uint8_t> expected_a(std::vector<List> current, const std::vector<int>& imported) const {
        if (imported.empty()) return a_file;
        for (int i : imported) current.push_back(B_ON_16[static_cast<std::size_t>(i)]);
        return fs_font::named(fs_font::font_file(current), "A.FNT");
    }
    void expect_b_untouched() const { EXPECT_EQ(ts::read_bytes(dir.file("B.FNT")), b_file); }

    ts::TempDir dir;
    std::vector<std::uint8_t> a_file;
    const std::vector<std::uint8_t> b_file = fs_font::font_file(B_LISTS, 32, 32);
};

struct MarkingCase {
    const char* name;
    const char* marking;        // keys and clicks on B's table, cursor on symbol 0
    std::vector<int> imported;  // B's symbols appended, in order
};

class Marking : public ImportSession, public ::testing::WithParamInterface<MarkingCase> {};

TEST_P(Marking, AppendsTheMarkedSymbolsInIndexOrderRescaledAndSavesOverTheCurrentFile) {
    const MarkingCase& c = GetParam();
    write_fonts(A_LISTS);
    const auto r = ts::run_korva(dir, std::string(END_SPLASH) + IMPORT_FROM_B + c.marking + EXIT_SAVING_CHANGES,
                                 {"A.FNT"});
    ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
    const auto saved = ts::read_bytes(dir.file("A.FNT")), expected = expected_a(A_LISTS, c.imported);
    EXPECT_EQ(fs_font::file_lists(saved), fs_font::file_lists(expected));
    EXPECT_EQ(saved, expected);
    expect_b_untouched();
}

// B has three columns; symbol 2's cell is x 300..424, y 50..175.
INSTANTIATE_TEST_SUITE_P(
    Cases, Marking,
    ::testing::Values(
        MarkingCase{"FourThenOne", "key Up\nkey Right\nkey Enter\nkey Down\nkey Enter\nkey a\n", {1, 4}},
        MarkingCase{"MarkAllThenOneClickedOff", "key m\nclick left 360 110\nkey a\n", {0, 1, 3, 4}},
        MarkingCase{"ClearAllThenOne", "key m\nkey c\nkey Right\nkey Enter\nkey a\n", {1}},
        MarkingCase{"MarkedTwiceIsUnmarked", "key Enter\nkey Right\nkey Enter\nkey Left\nkey Enter\nkey a\n", {1}},
        // The second marking starts on the symbol the first one left.
        MarkingCase{"CursorKeptForTheNextImport",
                    "key Right\nkey Enter\nkey a\nkey m\nkey Right\nkey Enter\nkey Enter\nkey a\n", {1, 1}},
        MarkingCase{"AcceptWithNothingMarked", "click left 20 300\nkey a\n", {}},
        MarkingCase{"QuitAfterMarking", "key Enter\nkey q\n", {}},
        MarkingCase{"EscapeAfterMarking", "key Enter\nkey Esc\n", {}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ImportSession, SameGridCopiesTheListsByteForByteEvenFromTheCurrentFile) {
    write_fonts(A_LISTS);
    const auto r = ts::run_korva(dir, std::string(END_SPLASH) + "key m\nkey Enter\nkey m\nkey a\n" +
                                          EXIT_SAVING_CHANGES, {"A.FNT"});
    ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
    auto doubled = A_LISTS;
    doubled.insert(doubled.end(), A_LISTS.begin(), A_LISTS.end());
    EXPECT_EQ(ts::read_bytes(dir.file("A.FNT")), fs_font::named(fs_font::font_file(doubled), "A.FNT"));
}

TEST_F(ImportSession, CancelledChooserLeavesTheFontAndRedrawsItsTable) {
    write_fonts(A_LISTS);
    const auto r = ts::run_korva(dir, std::string(END_SPLASH) + "key m\nkey Esc\nshot after.png\n" +
                                          EXIT_SAVING_CHANGES, {"A.FNT"});
    ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
    EXPECT_EQ(ts::read_bytes(dir.file("A.FNT")), a_file);
    // Two symbols: two columns, the grid line between them at x = 238.
    EXPECT_EQ(fs_screen::shot(dir, "after.png").at(238, 52), 7);
}

struct NothingToImportCase {
    const char* name;
    std::vector<std::uint8_t> file;
};

std::vector<std::uint8_t> not_a_stroke_font() {
    auto f = fs_font::font_file(B_LISTS, 32, 32);
    f[0x4A] = 0;
    return f;
}
std::vector<std::uint8_t> cut_short() {
    const auto f = fs_font::font_file(B_LISTS, 32, 32);
    return {f.begin(), f.end() - 5};
}

class NothingToImport : public ImportSession, public ::testing::WithParamInterface<NothingToImportCase> {};

TEST_P(NothingToImport, IsReportedAndLeavesTheCurrentFontItsPathAndThePasteBuffer) {
    write_fonts(A_LISTS);
    ts::write_bytes(dir.file("C.FNT"), GetParam().file);
    // Symbol 0 goes to the paste buffer; after the failed import it is pasted back.
    const std::string script = std::string(END_SPLASH) + "key d\nkey Enter\n" + IMPORT_FROM_C +
                               "shot report.png\nkey Enter\n"
                               "key p\nkey Enter\n" + EXIT_SAVING_CHANGES;
    const auto r = ts::run_korva(dir, script, {"A.FNT"});
    ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
    EXPECT_TRUE(ts::matches_golden(dir.file("report.png"), std::string("import_nothing_to_import_") + GetParam().name))
        << "a report box";
    const auto saved = ts::read_bytes(dir.file("A.FNT"));
    EXPECT_EQ(fs_font::file_lists(saved), A_LISTS);
    EXPECT_EQ(std::string(saved.begin() + 3, saved.begin() + 8), "A.FNT") << "saved over the current file";
    EXPECT_EQ(ts::read_bytes(dir.file("C.FNT")), GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(Cases, NothingToImport,
                         ::testing::Values(NothingToImportCase{"NotAStrokeFont", not_a_stroke_font()},
                                           NothingToImportCase{"CutShort", cut_short()},
                                           NothingToImportCase{"NoSymbols", fs_font::font_file({}, 32, 32)}),
                         [](const auto& p) { return std::string(p.param.name); });

// Fonts with room for one more symbol: by count (254 symbols), or by bytes (the first
// of B's symbols fits the buffer, the second does not).
struct LimitCase {
    const char* name;
    std::vector<List> current;
};

std::vector<List> symbols(std::size_t n) { return std::vector<List>(n, List{1, 1, 2, 2, 0xFF, 0xFF}); }

class Limit : public ImportSession, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(Limit, StopsTheImportWithItsReportAfterTheSymbolThatFilledTheFont) {
    const LimitCase& c = GetParam();
    write_fonts(c.current);
    const std::string script = std::string(END_SPLASH) + IMPORT_FROM_B +
                               "key m\nkey a\nshot report.png\nkey Enter\n" + EXIT_SAVING_CHANGES;
    const auto r = ts::run_korva(dir, script, {"A.FNT"});
    ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
    EXPECT_TRUE(ts::matches_golden(dir.file("report.png"), std::string("import_font_full_") + c.name))
        << "a report box";
    EXPECT_EQ(ts::read_bytes(dir.file("A.FNT")), expected_a(c.current, {0}));
    expect_b_untouched();
}

// Used size 1276 + 30710 = 31986: B's 6 bytes fit below 32000, its next 12 do not.
INSTANTIATE_TEST_SUITE_P(Cases, Limit,
                         ::testing::Values(LimitCase{"LastSymbol", symbols(254)},
                                           LimitCase{"LastBytes", {es::long_stroke(30710)}}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
