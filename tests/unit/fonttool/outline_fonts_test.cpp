// from-outline on the real korva-font binary: its refusals, and the outline fonts
// Debian ships (fonts-dejavu-core, fonts-liberation, installed by scripts/deps.sh test):
// every glyph of the Latin-1 range converts, checks clean, draws as the golden sheet
// shows, and sets text.
#include <gtest/gtest.h>

#include <filesystem>

#include "fonttool/font_set_files.h"
#include "tests/support/golden.h"
#include "tests/support/test_support.h"
#include "tests/unit/fonttool/tool_cases.h"

namespace {

namespace fs = std::filesystem;

// Four of the tests below skip when this font is absent. RealFontsConvertCheckAndDraw fails
// instead, so a machine without the packages still reports the gap.
const fs::path DEJAVU_SANS = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Each test gets a fresh fixture and so its own directory. The program is run with that directory,
// which is why arguments can use bare names such as F.FNT and the test finds the results through
// dir.file.
class OutlineRunTest : public ::testing::Test {
protected:
    ts::TempDir dir;
    ts::RunResult run(const std::vector<std::string>& args) { return ts::run_program(dir, KORVA_FONT_BINARY, args); }
};

TEST_F(OutlineRunTest, ExitCodesAndMessages) {
    ts::write_text(dir.file("not.ttf"), "this is no font\n");
    // The rows with a bad option also name not.ttf, which is no font, yet they expect the message
    // about the option. Options therefore have to be judged before the font is opened, or these
    // rows would get the FreeType message of the last one.
    const tt::OutputCase cases[] = {
        {{"from-outline", "--help"}, 0, "usage: korva-font from-outline", ""},
        {{"from-outline", "not.ttf"}, 2, "", "give one .ttf or .otf file and -o FONT.FNT"},
        {{"from-outline", "not.ttf", "-o", "F.FNT", "--stem", "wide"}, 2, "", "--stem takes a number from 1 to 65535"},
        {{"from-outline", "not.ttf", "-o", "F.FNT", "--index", "-1"}, 2, "", "--index takes a number from 0 to 65535"},
        {{"from-outline", "not.ttf", "-o", "F.FNT", "--range", "9-1"}, 2, "", "--range takes FIRST-LAST"},
        {{"from-outline", "missing.ttf", "-o", "F.FNT"}, 2, "", "missing.ttf: cannot be found"},
        {{"from-outline", "not.ttf", "-o", "F.FNT"}, 2, "", "not.ttf: is no font FreeType reads"},
    };
    tt::expect_output_cases([this](const auto& args) { return run(args); }, std::span(cases));
    // One look after all the cases is enough, since every refused row that names an output names
    // this same file. A refusal must not leave it behind.
    EXPECT_FALSE(fs::exists(dir.file("F.FNT")));
}

TEST_F(OutlineRunTest, AFaceIndexPastTheFileIsNamed) {
    if (!fs::exists(DEJAVU_SANS)) GTEST_SKIP() << "install fonts-dejavu-core (scripts/deps.sh test)";
    // Index 3 lies within the 0 to 65535 that the option accepts, so the refusal has to come from
    // the font's own count of faces: with one face, only index 0 exists.
    const ts::RunResult r = run({"from-outline", DEJAVU_SANS.string(), "-o", "F.FNT", "--index", "3"});
    EXPECT_EQ(r.exit_status, 2);
    EXPECT_NE(r.stderr_text.find("has 1 face(s); --index counts from 0"), std::string::npos) << r.stderr_text;
}

TEST_F(OutlineRunTest, EachGlyphsLineSaysWhatWasDoneAndWhereItIsUnreliable) {
    if (!fs::exists(DEJAVU_SANS)) GTEST_SKIP() << "install fonts-dejavu-core (scripts/deps.sh test)";
    const std::string font = DEJAVU_SANS.string();
    const ts::RunResult r = run({"from-outline", font, "-o", "CAPS.FNT", "--range", "65-90"});
    ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
    // Each line is matched from the font's path to the line break, so one more note at its end
    // fails too. In the T the two halves of the bar join and the bar's two ends and the stem's
    // foot are drawn out, three in all. In the X both strokes run through, giving two joins and
    // four ends.
    for (const char* line : {"glyph \"T\" (U+0054): joined 1 pair(s) of strokes through junctions, drew 3 square end(s) out to the outline\n",
                             "glyph \"X\" (U+0058): joined 2 pair(s) of strokes through junctions, met 1 pair(s) of junctions in one, drew 4 square end(s) out to the outline\n"})
        EXPECT_NE(r.stderr_text.find(font + ": " + line), std::string::npos) << line << r.stderr_text;
    // An O is a closed loop with no junction to join and no square end to draw out.
    EXPECT_EQ(r.stderr_text.find("glyph \"O\""), std::string::npos) << "nothing worth a line in an O";
    EXPECT_EQ(r.stderr_text.find("unreliable"), std::string::npos) << r.stderr_text;
    // On a coarse grid the thin stroke of the r is under a grid unit.
    const ts::RunResult coarse = run({"from-outline", font, "-o", "R.FNT", "--range", "114-114", "--grid", "40x40"});
    ASSERT_EQ(coarse.exit_status, 0) << coarse.stderr_text;
    EXPECT_NE(coarse.stderr_text.find("is thinner than a grid unit: the centre line is unreliable"), std::string::npos)
        << coarse.stderr_text;
}

// The golden name serves twice: as the reference picture's name and, with .FNT added, as the
// converted font's file name, so the three fonts do not overwrite each other.
struct RealFont {
    const char* golden;
    fs::path path;
};

TEST_F(OutlineRunTest, RealFontsConvertCheckAndDraw) {
    const RealFont fonts[] = {
        {"from_outline_dejavu_sans", DEJAVU_SANS},
        {"from_outline_dejavu_serif", "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf"},
        {"from_outline_liberation_sans", "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"},
    };
    for (const RealFont& f : fonts) {
        SCOPED_TRACE(f.path.string());
        // A missing font is recorded as a failure and the loop goes on to the next. The ASSERT
        // lines further down end the whole test, leaving later fonts untried.
        if (!fs::exists(f.path)) {
            ADD_FAILURE() << f.path << " is missing: install fonts-dejavu-core and fonts-liberation (scripts/deps.sh test)";
            continue;
        }
        const std::string out = std::string(f.golden) + ".FNT";
        // Codes 32 to 255 make 224 symbols. Glyphs fill 95 of them (32-126) and 96 more (160-255),
        // which gives the 191 expected below; the other 33, codes 127-159, count as symbols
        // without a glyph.
        const ts::RunResult r = run({"from-outline", f.path.string(), "-o", out, "--encoding", "latin1", "--range", "32-255"});
        ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
        // Every character of Latin-1 (32-126, 160-255) is there, none left out.
        EXPECT_NE(r.stderr_text.find(out + ": 191 glyphs as 224 symbols from code 32"), std::string::npos) << r.stderr_text;
        EXPECT_EQ(r.stderr_text.find("left out"), std::string::npos) << r.stderr_text;
        const ts::RunResult check = run({"check", out});
        EXPECT_EQ(check.exit_status, 0) << check.stdout_text << check.stderr_text;
        // The counts and exit codes say nothing about the shapes, so the font is drawn and the
        // picture compared.
        ASSERT_EQ(run({"render", out, "-o", out + ".png"}).exit_status, 0);
        EXPECT_TRUE(ts::matches_golden(dir.file(out + ".png"), f.golden));
    }
}

TEST_F(OutlineRunTest, TextIsSetInAConvertedFont) {
    if (!fs::exists(DEJAVU_SANS)) GTEST_SKIP() << "install fonts-dejavu-core (scripts/deps.sh test)";
    ASSERT_EQ(run({"from-outline", DEJAVU_SANS.string(), "-o", "SANS.FNT", "--range", "32-126"}).exit_status, 0);
    const ts::RunResult r = run({"text", "SANS.FNT", "Korva", "-o", "line.svg"});
    ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
    const std::string svg = ts::read_text(dir.file("line.svg"));
    // This shows only that something was drawn; the golden picture below judges the letters
    // themselves.
    EXPECT_NE(svg.find("<path"), std::string::npos) << svg;
    ASSERT_EQ(run({"render", "SANS.FNT", "-o", "line.png", "--text", "Korva"}).exit_status, 0);
    EXPECT_TRUE(ts::matches_golden(dir.file("line.png"), "from_outline_text"));
}

// Without a code page or range every character the font maps goes in, as a set whose
// pages check clean, and text in other scripts is set from it.
TEST_F(OutlineRunTest, EveryCharacterOfTheFontMakesASet) {
    if (!fs::exists(DEJAVU_SANS)) GTEST_SKIP() << "install fonts-dejavu-core (scripts/deps.sh test)";
    // The output is named like a single font, but with no range given the result is a directory
    // with the extension dropped, SANS/, which the steps below load, check and set text from.
    const ts::RunResult made = run({"from-outline", DEJAVU_SANS.string(), "-o", "SANS.FNT"});
    ASSERT_EQ(made.exit_status, 0) << made.stderr_text;
    EXPECT_NE(made.stderr_text.find(": wrote the set SANS/"), std::string::npos) << made.stderr_text;
    EXPECT_EQ(made.stderr_text.find("the rest of the font's bound"), std::string::npos) << "the whole font within bounds";
    FontSet set;
    ASSERT_TRUE(cli::load_font_set(dir.file("SANS").string(), set));
    // These are lower bounds, not exact counts, so a release of the font with more characters
    // still passes.
    EXPECT_GT(set.pages.size(), 40u);
    EXPECT_GT(set.characters.size(), 5000u);
    const ts::RunResult checked = run({"check", "SANS"});
    EXPECT_EQ(checked.exit_status, 0) << checked.stdout_text << checked.stderr_text;
    // No --missing is given, so a single character without a symbol would be refused. Exit status
    // 0 thus shows that the Cyrillic, Greek and Polish letters were all found in the set.
    const ts::RunResult text = run({"text", "SANS", "Привет мир, ΑΒΓΔ αβγδ, Zażółć", "-o", "line.svg"});
    EXPECT_EQ(text.exit_status, 0) << text.stderr_text;
}

}  // namespace
