// Reading .FNT images built in the test: both modes, the header fix-ups, and every
// refusal with the previous font kept (rebuild) or the target emptied (expand).
#include <string>

#include "font_ui/font_file_ui.h"
#include "tests/support/test_support.h"
#include "tests/unit/font_ui/font_image.h"

namespace {

using ft::FileLayout;
using ft::P;
using ft::Words;

// Builds .FNT images in memory, writes them to a temporary folder and checks what load_font makes
// of them. A FileLayout goes through build_file, write and load, and the font in memory is then
// compared with that same layout. Mode picks the route: Rebuild hands load_font a second buffer
// and reads into the current font, while Expand passes null and reads into the second font.
// Damaged images are mainly one valid file with a single change, so the refusal can be traced to
// it. State is shared through font_state, so previous_font has to run before a load whose refusal
// is judged against it.
enum class Mode { Rebuild, Expand };
const auto BOTH_MODES = ::testing::Values(Mode::Rebuild, Mode::Expand);

// Test names from a case's name and the mode.
template <class Param>
std::string case_and_mode(const ::testing::TestParamInfo<Param>& p) {
    // Each case runs once per mode and googletest refuses duplicate test names, so the mode must
    // be part of the name: OldVersion gives OldVersionRebuild and OldVersionExpand.
    return std::string(std::get<0>(p.param).name) + (std::get<1>(p.param) == Mode::Rebuild ? "Rebuild" : "Expand");
}

class ReadTest : public ft::FontTest {
protected:
    ts::TempDir dir;

    std::string write(const std::vector<std::uint8_t>& bytes, const std::string& name = "FONT.FNT") {
        ts::write_bytes(dir.file(name), bytes);
        return dir.file(name).string();
    }
    // Rebuild mode reads into the current font, expand mode into the second buffer.
    SymbolFont& target(Mode m) { return m == Mode::Rebuild ? *font_state().current : *font_state().second; }
    int load(Mode m, const std::string& path) {
        return load_font(path.c_str(), &target(m), m == Mode::Rebuild ? font_state().second : nullptr);
    }
    // A previous font with two symbols in the current font.
    void previous_font() {
        // Gives the current font contents and a path of its own, so a refused load that cleared
        // the one or replaced the other would show.
        add({P(1, 1), P(2, 2)});
        add({P(3, 3), PEN_UP, P(4, 4), P(5, 5)});
        font_state().current_font_path = "OLD.FNT";
    }
    void expect_loaded(Mode m, const FileLayout& layout, const std::string& path) {
        const SymbolFont& f = target(m);
        EXPECT_EQ(first_broken_invariant(f), "");
        // Stops here on a wrong count, because the loop below uses the font's count to index
        // layout.lists.
        ASSERT_EQ(symbol_count(f), static_cast<int>(layout.lists.size()));
        for (int i = 0; i < symbol_count(f); ++i) EXPECT_EQ(ft::symbol_words(f, i), layout.lists[i]) << i;
        EXPECT_EQ(get_u8(f, hdr::FIRST_CODE), layout.first_code);
        EXPECT_EQ(h_resolution(f), layout.h_resolution);
        EXPECT_EQ(v_resolution(f), layout.v_resolution);
        // build_file stores spans of resolution plus 2 and plus 3, so equality with the bare
        // resolution shows that the reader recomputed them. The centres round down: a vertical
        // resolution of 9 gives 4.
        EXPECT_EQ(get_u16(f, hdr::H_SPAN), layout.h_resolution);
        EXPECT_EQ(get_u16(f, hdr::V_SPAN), layout.v_resolution);
        EXPECT_EQ(get_u16(f, hdr::CENTRE_X), layout.h_resolution / 2);
        EXPECT_EQ(get_u16(f, hdr::CENTRE_Y), layout.v_resolution / 2);
        // The file holds 0x1234 and 0x5678 in these two words, so zeros can only come from the
        // reader clearing them.
        EXPECT_EQ(get_u16(f, 0x5C), 0);
        EXPECT_EQ(get_u16(f, 0x5E), 0);
        // In memory each table has its full TABLE_ROOM of 510 bytes, however few symbols there
        // are. Without a gap the three starts are 256, 766 and 1276; with a gap of 44 they are
        // 300, 810 and 1320.
        const std::size_t t = HEADER_SIZE + layout.gap;
        EXPECT_EQ(offset_table_start(f), t);
        EXPECT_EQ(width_table_start(f), t + TABLE_ROOM);
        EXPECT_EQ(data_start(f), t + 2 * TABLE_ROOM);
        for (std::size_t i = 0; i < layout.lists.size(); ++i)
            EXPECT_EQ(get_u16(f, width_table_start(f) + 2 * i), layout.h_resolution) << i;
        // Bytes between the header and the offset table must survive the load. build_file fills
        // them with the low byte of their own position, so a shifted copy would be noticed as well
        // as a lost one.
        for (std::size_t i = HEADER_SIZE; i < t; ++i) EXPECT_EQ(f.bytes[i], static_cast<std::uint8_t>(i));
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&f.bytes[hdr::WRITER_ID])), "Test writer");
        EXPECT_EQ(font_state().current_font_path, path);
    }
};

struct GoodCase {
    const char* name;
    FileLayout layout;
};

class ReadGoodTest : public ReadTest,
                     public ::testing::WithParamInterface<std::tuple<GoodCase, Mode>> {};

TEST_P(ReadGoodTest, ReadsTheFontAndFixesTheHeader) {
    const auto& [c, mode] = GetParam();
    previous_font();
    const std::string path = write(ft::build_file(c.layout), "Sym.fnt");
    ASSERT_EQ(load(mode, path), LOAD_OK);
    expect_loaded(mode, c.layout, path);
    const SymbolFont& f = target(mode);
    EXPECT_EQ(font_name(f), "SYM.FNT") << "the name is stored upper-cased";
    EXPECT_EQ(get_u8(f, hdr::NAME_LENGTH), 7);
    // The OldVersion case stores 0x10 in its file, so this also checks that a lower version is
    // raised on loading.
    EXPECT_EQ(get_u8(f, hdr::VERSION), 0x22);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&f.bytes[hdr::SIGNATURE]), 8), "METAFONT");
    if (mode == Mode::Rebuild) {
        // The area comes out in index order with no gaps.
        std::size_t next = 0;
        // Each list takes two bytes per word plus two for its end mark. For word counts 3, 1, 4,
        // 0, 5 the offsets must be 0, 8, 12, 22, 24, although the file of that case has them at 2,
        // 32, 22, 0, 10. Expand mode is left out because this order is asked of a rebuilt area
        // alone.
        for (int i = 0; i < symbol_count(f); ++i) {
            EXPECT_EQ(offset_entry(f, i), next) << i;
            next += 2 * (c.layout.lists[i].size() + 1);
        }
    }
}

FileLayout with_lists(std::vector<Words> lists) {
    FileLayout s;
    s.lists = std::move(lists);
    return s;
}

// With its end mark this list takes 12 bytes and BLOCK takes 8. The offsets patched into valid()
// further down depend on these sizes.
const Words STROKE{P(0, 0), P(32, 16), PEN_UP, P(31, 0), P(0, 16)};
const Words BLOCK{BLOCK_MARK, P(2, 12), P(10, 4)};

GoodCase wide_font() {
    GoodCase c{"ThirtyTwoWide", with_lists({STROKE, BLOCK, {}})};
    c.layout.h_resolution = 32;
    return c;
}
GoodCase out_of_order() {
    GoodCase c{"AreaOutOfIndexOrder", with_lists(ft::numbered_lists({3, 1, 4, 0, 5}))};
    // A permutation of the five indices: list 3 lies first in the area and list 1 last, while the
    // offset table stays in index order.
    c.layout.area_order = {3, 0, 4, 2, 1};
    return c;
}
GoodCase gap() {
    GoodCase c{"GapBeforeOffsetTable", with_lists({STROKE, BLOCK})};
    c.layout.gap = 44;
    return c;
}
GoodCase old_version() {
    GoodCase c{"OldVersion", with_lists({STROKE})};
    c.layout.version = 0x10;
    return c;
}
// First code 1 with no symbols gives last code 0, so the count, last minus first plus one, comes
// out as zero and must be accepted.
GoodCase empty_font() { return {"NoSymbols", with_lists({})}; }
GoodCase odd_codes() {
    GoodCase c{"FirstCode65", with_lists({BLOCK, STROKE})};
    // The two symbols get codes 65 and 66, which shows that the count comes from both codes and
    // not from the last one alone.
    c.layout.first_code = 65;
    c.layout.v_resolution = 9;
    return c;
}
GoodCase full_font() {
    // 255 symbols filling a file of 31998 bytes, the largest that is read.
    std::vector<std::size_t> lengths(255, 59);
    // Header and full tables take 1276 bytes, and 255 lists of 59 words and an end mark take 120
    // bytes each, 30600 together. The 122 bytes left up to 31998 become 61 more words in the first
    // list, which then has 120.
    lengths[0] = 59 + (31998 - 1276 - 255 * 120) / 2;
    return {"FullAndLargest", with_lists(ft::numbered_lists(lengths))};
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadGoodTest,
    ::testing::Combine(::testing::Values(wide_font(), out_of_order(), gap(), old_version(), empty_font(),
                                         odd_codes(), full_font()),
                       BOTH_MODES),
    case_and_mode<ReadGoodTest::ParamType>);

TEST_F(ReadTest, FullFontIsExactlyTheLargestFile) {
    // Pins the arithmetic in full_font. If the layout changed size, the FullAndLargest case would
    // still pass but no longer test the limit.
    EXPECT_EQ(ft::build_file(full_font().layout).size(), 31998u);
}

TEST_F(ReadTest, HigherVersionKeepsItsSignatureBytes) {
    FileLayout layout = with_lists({STROKE});
    // One above 0x22. The signature is replaced as well, so the test can tell a header left alone
    // from one rewritten with METAFONT.
    layout.version = 0x23;
    auto file = ft::build_file(layout);
    std::copy_n("NOTAFONT", 8, file.begin() + hdr::SIGNATURE);
    ASSERT_EQ(load(Mode::Rebuild, write(file)), LOAD_OK);
    EXPECT_EQ(get_u8(font(), hdr::VERSION), 0x23);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&font().bytes[hdr::SIGNATURE]), 8), "NOTAFONT");
}

TEST_F(ReadTest, LongFileNameIsCutToTheNameField) {
    const std::string path = write(ft::build_file(with_lists({STROKE})), "AVERYLONGFONTNAME.FNT");
    ASSERT_EQ(load(Mode::Rebuild, path), LOAD_OK);
    // Fifteen characters are kept of the 21 in the file name, and the stored length is that of the
    // cut name.
    EXPECT_EQ(font_name(font()), "AVERYLONGFONTNA");
    EXPECT_EQ(get_u8(font(), hdr::NAME_LENGTH), 15);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&font().bytes[hdr::WRITER_ID])), "Test writer");
}

// A damaged image: a valid file with some bytes changed, or cut.
struct BadCase {
    const char* name;
    int result;
    std::vector<std::uint8_t> (*make)();
};

// The base for the damaged images: a header of 256 bytes, 12 bytes of tables for three symbols and
// an area of 22, 290 in all. The lists start at offsets 0, 12 and 20, and the last is just an end
// mark.
std::vector<std::uint8_t> valid() { return ft::build_file(with_lists({STROKE, BLOCK, {}})); }
// Overwrites one field of valid() at a fixed position. Position and value are template arguments
// so that each instance is a plain function without parameters, as BadCase::make requires. Widths
// of 2 and 4 are stored low byte first.
template <std::size_t Pos, unsigned Value, int Width = 1>
std::vector<std::uint8_t> patched() {
    auto f = valid();
    if (Width == 1) f[Pos] = static_cast<std::uint8_t>(Value);
    if (Width == 2) ft::put16(f, Pos, Value);
    if (Width == 4) ft::put32(f, Pos, Value);
    return f;
}
std::vector<std::uint8_t> empty_file() { return {}; }
std::vector<std::uint8_t> header_only_part() {
    auto f = valid();
    // Less than the 256 bytes of the header, so there are no tables to look at.
    f.resize(200);
    return f;
}
std::vector<std::uint8_t> list_cut() {
    auto f = valid();
    f.resize(f.size() - 2);   // the last list loses its end mark
    return f;
}
std::vector<std::uint8_t> no_end_mark() {
    auto f = valid();
    // The end mark is two 0xFF bytes; changing the second turns it into an ordinary word with
    // nothing after it.
    f[f.size() - 1] = 0x05;   // last list now runs off the image
    return f;
}
std::vector<std::uint8_t> too_large() {
    auto f = valid();
    // One byte over the largest file that is read. The padding lies behind a complete font, so
    // size is the sole ground for refusal.
    f.resize(31999, 0);
    return f;
}
// The single list has 15369 words, or 30740 bytes with its end mark, which makes a file of 31000
// bytes. In memory the tables grow from 4 bytes to 1020, and the total becomes 1276 + 30740 =
// 32016.
std::vector<std::uint8_t> expanded_too_large() {
    // Fits as a file, but not once its tables take their full room.
    FileLayout s = with_lists(ft::numbered_lists({(31000 - 256 - 4) / 2 - 1}));
    return ft::build_file(s);
}
// Position 258 is the offset entry of symbol 1; 500 lies far beyond the area of 22 bytes.
std::vector<std::uint8_t> offset_outside_area() { return patched<256 + 2, 500, 2>(); }

// The patched positions are chosen against the 290 bytes of valid(): 200 and 16 fall inside the
// header, while 5000, 20000 and 40000 fall past the end. CountBelowZero sets the first code to 10
// with the last code still 3, a count of -6. A new case needs a distinct name, since the test
// names are built from it.
const BadCase BAD_CASES[] = {
    {"Empty", LOAD_READ_FAILED, empty_file},
    {"ShorterThanHeader", LOAD_READ_FAILED, header_only_part},
    {"TooLarge", LOAD_TOO_LARGE, too_large},
    {"NotStrokeFont", LOAD_NOT_STROKE_FONT, patched<hdr::FLAGS, 0, 2>},
    {"ExpandedTooLarge", LOAD_EXPANDED_TOO_LARGE, expanded_too_large},
    {"OffsetTableInHeader", LOAD_READ_FAILED, patched<hdr::OFFSET_TABLE_START, 200, 4>},
    {"OffsetTableOutside", LOAD_READ_FAILED, patched<hdr::OFFSET_TABLE_START, 20000, 4>},
    {"WidthTableOutside", LOAD_READ_FAILED, patched<hdr::WIDTH_TABLE_START, 40000, 4>},
    {"DataStartInHeader", LOAD_READ_FAILED, patched<hdr::DATA_START, 16, 4>},
    {"DataStartPastEnd", LOAD_READ_FAILED, patched<hdr::DATA_START, 5000, 4>},
    {"OffsetEntryOutsideArea", LOAD_READ_FAILED, offset_outside_area},
    {"ListCutShort", LOAD_READ_FAILED, list_cut},
    {"ListWithoutEndMark", LOAD_READ_FAILED, no_end_mark},
    {"CountBelowZero", LOAD_READ_FAILED, patched<hdr::FIRST_CODE, 10, 1>},
    {"FirstCodeZero", LOAD_READ_FAILED, patched<hdr::FIRST_CODE, 0, 1>},
    {"NoHorizontalResolution", LOAD_READ_FAILED, patched<hdr::H_RESOLUTION, 0, 2>},
    {"NoVerticalResolution", LOAD_READ_FAILED, patched<hdr::V_RESOLUTION, 0, 2>},
};

class ReadBadTest : public ReadTest, public ::testing::WithParamInterface<std::tuple<BadCase, Mode>> {};

// The key each refusal reports. Without the screen the report is written to the
// standard error stream, key included.
std::string report_key(int result) {
    // Results without a case of their own share the read failure key, so a new result with another
    // key needs a case here.
    switch (result) {
    case LOAD_TOO_LARGE: return "a2530:219";
    case LOAD_NOT_STROKE_FONT: return "a2530:304";
    case LOAD_EXPANDED_TOO_LARGE: return "a2530:324";
    default: return "a2530:281";
    }
}

TEST_P(ReadBadTest, RefusesAndKeepsThePreviousFont) {
    const auto& [c, mode] = GetParam();
    previous_font();
    // A full copy, because the load works on the target in place and its bytes are compared
    // afterwards.
    const SymbolFont before = target(mode);
    const std::string path = write(c.make());
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(load(mode, path), c.result);
    const std::string reported = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(reported.find(report_key(c.result)), std::string::npos) << reported;
    // Searches for the message prefix again just past its first occurrence; a second hit would
    // mean the user is told twice about one refusal.
    EXPECT_EQ(reported.find("a2530:", reported.find("a2530:") + 1), std::string::npos) << "reported once";
    // Expand mode reads straight into its target, so after a refusal during reading it must be
    // left as a font with no symbols. A file refused for its size never gets that far, and the
    // target keeps its bytes in both modes.
    if (mode == Mode::Rebuild || c.result == LOAD_TOO_LARGE) {   // too large: nothing was read
        EXPECT_EQ(target(mode).bytes, before.bytes);
    } else {
        EXPECT_EQ(symbol_count(target(mode)), 0);
    }
    EXPECT_EQ(font_state().current_font_path, "OLD.FNT");
}

INSTANTIATE_TEST_SUITE_P(Files, ReadBadTest, ::testing::Combine(::testing::ValuesIn(BAD_CASES), BOTH_MODES),
                         case_and_mode<ReadBadTest::ParamType>);

TEST_F(ReadTest, MissingFileIsNotFound) {
    previous_font();
    const SymbolFont before = font();
    // The folder exists but the file does not, which has its own result, distinct from
    // LOAD_READ_FAILED.
    EXPECT_EQ(load(Mode::Rebuild, dir.file("NONE.FNT").string()), LOAD_NOT_FOUND);
    EXPECT_EQ(font().bytes, before.bytes);
}

TEST_F(ReadTest, ExpandRefusesAnAreaItsListsDoNotCoverOnce) {
    auto shared = valid();
    // Symbol 1 moves from offset 12 to 0, so bytes 0 to 11 belong to two lists and bytes 12 to 19
    // to none.
    ft::put16(shared, 256 + 2, 0);   // symbol 1 shares symbol 0's list
    EXPECT_EQ(load(Mode::Expand, write(shared)), LOAD_READ_FAILED);
    // Rebuilding copies each list, so the shared one is read.
    ASSERT_EQ(load(Mode::Rebuild, write(shared)), LOAD_OK);
    EXPECT_EQ(ft::symbol_words(font(), 1), STROKE);
    EXPECT_EQ(first_broken_invariant(font()), "");
}

TEST_F(ReadTest, ExpandRefusesOverlappingListsThatEndWithTheArea) {
    // The second list is the first one's end mark: the first list alone reaches the
    // area's end, but a list starts inside it.
    auto overlapping = ft::build_file(with_lists({{P(1, 1), P(2, 2), P(3, 3), P(4, 4)}, {}}));
    // The first list takes 10 bytes with its end mark at offset 8. Pointing symbol 1 there and
    // dropping its own end mark leaves an area of 10 bytes that both lists finish exactly, so a
    // check of the ends alone would accept it.
    ft::put16(overlapping, 256 + 2, 8);
    overlapping.resize(overlapping.size() - 2);
    EXPECT_EQ(load(Mode::Expand, write(overlapping)), LOAD_READ_FAILED);
    EXPECT_EQ(load(Mode::Rebuild, write(overlapping)), LOAD_OK);
}

TEST_F(ReadTest, RefusedInsertionWhileRebuildingKeepsWhatWasInserted) {
    // 255 entries on one large list: the copies outgrow the buffer.
    FileLayout s = with_lists(ft::numbered_lists({400}));
    auto file = ft::build_file(s);
    // The image is put together by hand because its 255 symbols all use one stored list, which
    // build_file cannot express. The copied header keeps the offset table at 256; the other two
    // starts are set for full tables, at 766 and 1276.
    std::vector<std::uint8_t> big(HEADER_SIZE, 0);
    std::copy_n(file.begin(), HEADER_SIZE, big.begin());
    big[hdr::LAST_CODE] = 255;   // first_code 1: 255 symbols
    ft::put32(big, hdr::WIDTH_TABLE_START, 256 + 510);
    ft::put32(big, hdr::DATA_START, 256 + 1020);
    big.resize(256 + 1020, 0);   // all offsets 0
    // Skips the header and the 4 bytes of tables of the one-symbol file and takes just its area,
    // 802 bytes. The file stays small at 2078 bytes, but 255 copies would need 204510.
    big.insert(big.end(), file.begin() + 260, file.end());
    // The file itself passes the checks, and it is an insertion that fails part way. This is the
    // one rebuild failure here that does not bring the previous font back: the symbols inserted so
    // far stay, and they must form a sound font.
    EXPECT_EQ(load(Mode::Rebuild, write(big)), LOAD_NOTHING_TO_CHOOSE);
    const int kept = symbol_count(font());
    EXPECT_GT(kept, 0);
    EXPECT_LT(kept, 255);
    EXPECT_EQ(first_broken_invariant(font()), "");
}

}  // namespace
