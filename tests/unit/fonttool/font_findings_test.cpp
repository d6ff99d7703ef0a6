// What check flags in files the reader accepts, and where.
#include <gtest/gtest.h>

#include <functional>

#include "fonttool/font_findings.h"
#include "tests/unit/fonttool/tool_fixture.h"

namespace {

using tt::Bytes;
using tt::P;

// The offset counts bytes from the start of the file, and symbol is -1 when the finding belongs to
// no symbol. The text need only occur within the message, so a case can quote just the telling
// part.
struct Expected {
    std::size_t offset;
    int symbol;
    const char* text;
};

struct FindingCase {
    const char* name;
    // A function, so that the file is built when its test runs and not while the table is set up.
    std::function<Bytes()> file;
    std::vector<Expected> findings;
};

// Three symbols with the second list replaced; its words start at byte 274.
Bytes second_list(ft::Words words) {
    // The first list takes three words with its end mark, so the second starts at 268 + 6 = 274.
    // Its word i lies at 274 + 2 * i, which is why a fault in the third word is expected at 278.
    ft::FileLayout l;
    l.lists = {{P(1, 2), P(3, 4)}, words, {BLOCK_MARK, P(1, 1), P(4, 4)}};
    return ft::build_file(l);
}

// Works on its own copy and sets a single byte, the low half of a 16-bit value. Clearing it in
// used_size turns 1302, 0x0516, into 0x0500, the 1280 that the UsedSize case expects.
Bytes changed(Bytes b, std::size_t at, std::uint8_t v) {
    b[at] = v;
    return b;
}

// The three-symbol file: offsets at 256, widths at 262, lists at 268.
const FindingCase CASES[] = {
    {"CleanFont", [] { return tt::three_symbols(); }, {}},
    {"BytesBeforeTheTablesAreKept",
     [] {
         ft::FileLayout l;
         l.lists = {{P(1, 1), P(2, 2)}};
         l.gap = 12;
         return ft::build_file(l);
     },
     {}},
    {"ZeroGap", [] { return tt::with_gap(tt::three_symbols(), 262, 4, 0); }, {}},
    {"PenUpsNotCollapsed",
     [] {
         return second_list({P(1, 1), P(2, 2), PEN_UP, PEN_UP, P(3, 3), P(4, 4)});
     },
     {{274, 1, "not in tidy form: the tidy-up removes 1 of its 6 words"}}},
    {"SinglePoint", [] { return second_list({P(1, 1)}); }, {{274, 1, "removes 1 of its 1 words"}}},
    {"PointsOutsideTheGrid",
     [] {
         return second_list({P(1, 1), P(17, 2), P(3, 40)});
     },
     {{276, 1, "2 point(s) outside the 16 x 16 grid, the first 17,2"}}},
    {"UnknownControlWord",
     [] {
         return second_list({P(1, 1), P(2, 2), GridPoint{CONTROL_BYTE, 0x07}, P(3, 3), P(4, 4)});
     },
     {{278, 1, "unknown control word ctl:07"}}},
    {"BlockCutShort",
     [] {
         return second_list({P(1, 1), P(2, 2), BLOCK_MARK, P(4, 4)});
     },
     {{278, 1, "a block without its two corners"}}},
    {"WidthEntry",
     [] { return changed(tt::three_symbols(), 264, 12); },
     {{264, 1, "width entry 12, h_resolution is 16"}}},
    {"UsedSize",
     [] { return changed(tt::three_symbols(), hdr::USED_SIZE, 0); },
     {{hdr::USED_SIZE, -1, "used_size is 1280, the tables and point lists give 1302"}}},
    {"Spans",
     [] { return changed(changed(tt::three_symbols(), hdr::V_SPAN, 16), hdr::H_SPAN, 16); },
     {{hdr::V_SPAN, -1, "v_span is 16, v_resolution + 3 would give 19"},
      {hdr::H_SPAN, -1, "h_span is 16, h_resolution + 2 would give 18"}}},
    {"GapBytes",
     [] { return tt::with_gap(tt::three_symbols(), 262, 5, 0xAB); },
     {{262, -1, "5 non-zero byte(s) in the gap of 5 bytes up to byte 267"}}},
};

class FindingTest : public ::testing::TestWithParam<FindingCase> {};

TEST_P(FindingTest, FlagsWhatTheReaderLetsThrough) {
    const Bytes file = GetParam().file();
    ASSERT_EQ(tt::refusal(file), "");
    const std::vector<Finding> found = font_findings(file);
    // The counts must agree before the loop indexes both lists; this also makes a surplus finding
    // fail, so a case with an empty list demands none.
    ASSERT_EQ(found.size(), GetParam().findings.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        const Expected& e = GetParam().findings[i];
        EXPECT_EQ(found[i].offset, e.offset) << found[i].text;
        EXPECT_EQ(found[i].symbol, e.symbol) << found[i].text;
        EXPECT_NE(found[i].text.find(e.text), std::string::npos) << found[i].text;
    }
}

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Findings, FindingTest, ::testing::ValuesIn(CASES),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
