// Nothing vanishes: a character the font cannot draw is refused with its place and code
// unless --missing says to leave it out or box it, and a font converted in one code page
// is read in it by text and to-svgfont, another page refused unless forced.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/test_support.h"
#include "tests/unit/fonttool/tool_cases.h"
#include "tests/unit/fonttool/tool_fixture.h"

namespace {

// A, an empty B (its slot is there, with nothing drawn), C and é, read in latin1.
constexpr const char* FIXTURE =
    "<svg xmlns=\"http://www.w3.org/2000/svg\"><defs><font horiz-adv-x=\"10\">"
    "<font-face units-per-em=\"20\"/>"
    "<glyph unicode=\"A\" horiz-adv-x=\"10\" d=\"M 0 0 L 4 10 L 8 0\"/>"
    "<glyph unicode=\"B\" horiz-adv-x=\"10\"/>"
    "<glyph unicode=\"C\" horiz-adv-x=\"10\" d=\"M 8 0 L 0 0 L 0 10 L 8 10\"/>"
    "<glyph unicode=\"&#xE9;\" horiz-adv-x=\"10\" d=\"M 0 0 L 8 6\"/>"
    "</font></defs></svg>";

std::size_t count_of(const std::string& text, const std::string& word) {
    std::size_t n = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size())) ++n;
    return n;
}

class MissingAndCodePage : public ::testing::Test {
protected:
    ts::TempDir dir;
    void SetUp() override {
        ts::write_text(dir.file("f.svg"), FIXTURE);
        const ts::RunResult r = run({"from-svgfont", "f.svg", "-o", "F.FNT", "--encoding", "latin1"});
        ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
        ts::write_bytes(dir.file("ABC.FNT"), tt::abc_font());
    }
    ts::RunResult run(const std::vector<std::string>& args) { return ts::run_program(dir, KORVA_FONT_BINARY, args); }
    std::string text_of(const std::string& name) { return ts::read_text(dir.file(name)); }
};

TEST_F(MissingAndCodePage, RefusalsNameThePlaceAndTheCode) {
    const tt::ToolCase cases[] = {
        {{"text", "F.FNT", "AB", "-o", "x.svg"}, 2, "F.FNT: no symbol for line 1, column 2: \"B\" (code 66 in latin1)"},
        {{"text", "F.FNT", "A", "C\xE2\x82\xAC", "-o", "x.svg"}, 2, "line 2, column 2: \"\xE2\x82\xAC\" (no code in latin1)"},
        {{"text", "F.FNT", "ABC", "-o", "x.svg"}, 2, "give --missing skip or --missing box"},
        {{"text", "F.FNT", "AB", "-o", "x.svg", "--missing", "drop"}, 2, "--missing takes skip or box"},
        {{"text", "F.FNT", "AC", "-o", "x.svg", "--encoding", "cp437"}, 2,
         "F.FNT was made in latin1, not cp437: its codes would stand for other characters; give --force-encoding"},
        {{"to-svgfont", "F.FNT", "-o", "x.svg", "--encoding", "cp437"}, 2, "F.FNT was made in latin1, not cp437"},
        {{"to-lff", "F.FNT", "-o", "x.lff", "--encoding", "cp437"}, 2, "F.FNT was made in latin1, not cp437"},
        {{"text", "F.FNT", "AC", "-o", "x.svg", "--encoding", "cp437", "--force-encoding"}, 0, ""},
        {{"text", "ABC.FNT", "AB", "-o", "x.svg", "--encoding", "latin1"}, 0, ""},   // a font naming no page
    };
    tt::expect_cases([this](const auto& args) { return run(args); }, std::span(cases));
}

TEST_F(MissingAndCodePage, SkippedIsLeftOutAndBoxedIsAnOpenRectangle) {
    ASSERT_EQ(run({"text", "F.FNT", "AC", "-o", "ac.hpgl"}).exit_status, 0);
    const ts::RunResult skipped = run({"text", "F.FNT", "ABC", "-o", "skip.hpgl", "--missing", "skip"});
    ASSERT_EQ(skipped.exit_status, 0);
    EXPECT_NE(skipped.stderr_text.find("warning: no symbol for line 1, column 2: \"B\" (code 66 in latin1); left out"),
              std::string::npos)
        << skipped.stderr_text;
    EXPECT_EQ(text_of("skip.hpgl"), text_of("ac.hpgl"));

    const ts::RunResult boxed = run({"text", "F.FNT", "ABC", "-o", "box.hpgl", "--missing", "box", "--no-optimise"});
    ASSERT_EQ(boxed.exit_status, 0);
    EXPECT_NE(boxed.stderr_text.find("drawn as a box"), std::string::npos) << boxed.stderr_text;
    const std::string hpgl = text_of("box.hpgl");
    EXPECT_EQ(count_of(hpgl, "PD"), count_of(text_of("ac.hpgl"), "PD") + 1) << hpgl;
    // The box: from the baseline to the capital height (A's 10 units at 10 mm, 400
    // HPGL units), half as wide, closed where it started.
    const std::size_t at = hpgl.find("PD", hpgl.find("PD") + 2);
    const std::size_t start = hpgl.rfind("PU", at);
    const std::string run_text = hpgl.substr(start, hpgl.find(';', at) - start);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
    ASSERT_EQ(std::sscanf(run_text.c_str(), "PU%d,%d;PD%d,%d,%d,%d,%d,%d,%d,%d", &x0, &y0, &x1, &y1, &x2, &y2, &x3, &y3,
                          &x4, &y4),
              10)
        << run_text;
    EXPECT_EQ(y0, 0);
    EXPECT_EQ(y2 - y0, 400);
    EXPECT_EQ(x1 - x0, 200);
    EXPECT_EQ(std::make_pair(x4, y4), std::make_pair(x0, y0));
}

TEST_F(MissingAndCodePage, TheFontsPageIsTheDefault) {
    ASSERT_EQ(run({"to-svgfont", "F.FNT", "-o", "own.svg"}).exit_status, 0);
    EXPECT_NE(text_of("own.svg").find("<glyph unicode=\"&#xE9;\""), std::string::npos) << "é where latin1 has it";
    ASSERT_EQ(run({"to-svgfont", "F.FNT", "-o", "forced.svg", "--encoding", "cp437", "--force-encoding"}).exit_status, 0);
    EXPECT_NE(text_of("forced.svg").find("<glyph unicode=\"&#x398;\""), std::string::npos)
        << "code 0xE9 is a theta in cp437, as asked";
    ASSERT_EQ(run({"to-lff", "F.FNT", "-o", "own.lff"}).exit_status, 0);
    EXPECT_NE(text_of("own.lff").find("[00e9]"), std::string::npos) << text_of("own.lff");
    ASSERT_EQ(run({"text", "F.FNT", "A\xC3\xA9", "-o", "e.svg"}).exit_status, 0) << "é set from its latin1 code";
}

// A record spoilt on disk (its code page byte changed, so its hash fails) is named by
// check and not used: the font reads as cp437, as one without a record.
TEST_F(MissingAndCodePage, ADamagedRecordIsNamedAndNotTrusted) {
    EXPECT_EQ(run({"check", "F.FNT"}).exit_status, 0);
    tt::Bytes file = ts::read_bytes(dir.file("F.FNT"));
    const std::string magic = "KVFR";
    const auto at = std::search(file.begin(), file.end(), magic.begin(), magic.end());
    ASSERT_NE(at, file.end());
    const std::size_t record = static_cast<std::size_t>(at - file.begin());
    ASSERT_EQ(file[record + 11], 1) << "the first entry is the code page";
    file[record + 14] = 0;   // latin1 to cp437, behind the hash's back
    ts::write_bytes(dir.file("F.FNT"), file);
    const ts::RunResult checked = run({"check", "F.FNT"});
    EXPECT_EQ(checked.exit_status, 1);
    EXPECT_NE(checked.stderr_text.find("F.FNT: the font record at byte " + std::to_string(record) +
                                       " is damaged (its hash does not match); it is not used"),
              std::string::npos)
        << checked.stderr_text;
    EXPECT_EQ(run({"text", "F.FNT", "AC", "-o", "x.svg", "--encoding", "cp437"}).exit_status, 0)
        << "no page is trusted, so none is refused";
}

}  // namespace
