// Writing fonts: the compact file layout, round trips through the reader, and failed
// saves that leave both the font in memory and the old file as they were.
#include <sys/resource.h>

#include <csignal>
#include <string>

#include "font_ui/font_file_ui.h"
#include "host/host.h"
#include "tests/support/test_support.h"
#include "tests/unit/font_ui/font_image.h"

namespace {

using ft::P;
using ft::Words;

// Saves fonts with save_font and checks both sides of the result: the bytes on disk, read with
// u16_at and u32_at, and the font in memory. The file is compact, with tables just as long as the
// symbol count needs, while memory keeps tables of full room, so the two are compared field by
// field. Successful saves may change the font's name in memory and nothing else that
// ft::meaningful covers. Failed saves must change neither the font nor an existing file, which is
// why those tests take a copy of the font before they call save_font.
std::uint32_t u32_at(const std::vector<std::uint8_t>& b, std::size_t pos) {
    // The top byte is widened to unsigned before the shift, since a value of 0x80 or more moved up
    // by 24 bits does not fit a signed int.
    return b[pos] | b[pos + 1] << 8 | b[pos + 2] << 16 | static_cast<std::uint32_t>(b[pos + 3]) << 24;
}
unsigned u16_at(const std::vector<std::uint8_t>& b, std::size_t pos) { return b[pos] | b[pos + 1] << 8; }

class WriteTest : public ft::FontTest {
protected:
    ts::TempDir dir;
    std::string path(const std::string& name) { return dir.file(name).string(); }
    // Symbols whose area order is not their index order.
    void some_symbols() {
        // Insertion at 0 and then at 1 puts the symbols in the index order block, four words, two
        // words, empty. Their lists take 8, 10, 6 and 2 bytes, an area of 26.
        add({P(1, 1), P(2, 2)});
        add({BLOCK_MARK, P(0, 16), P(16, 0)}, 0);
        add({P(3, 3), PEN_UP, P(4, 4), P(5, 5)}, 1);
        add({});
    }
};

TEST_F(WriteTest, EmptyFontIsTheHeaderAlone) {
    ASSERT_EQ(save_font(path("EMPTY.FNT"), font()), host::ERR_NONE);
    const auto file = ts::read_bytes(dir.file("EMPTY.FNT"));
    ASSERT_EQ(file.size(), 256u);
    // With no symbols both tables have no length, so all the starts meet at the end of the header.
    // USED_SIZE still gives the expanded size, 256 + 2 * 510 = 1276, and not the size of the file.
    EXPECT_EQ(u32_at(file, hdr::WIDTH_TABLE_START), 256u);
    EXPECT_EQ(u32_at(file, hdr::DATA_START), 256u);
    EXPECT_EQ(u32_at(file, hdr::USED_SIZE), 1276u);
    // The file stores the vertical span as resolution plus 3 and the horizontal one as plus 2,
    // here 19 and 18. The checks on memory below expect 16 for both, so the adjusted values must
    // not stay in the font.
    EXPECT_EQ(u16_at(file, hdr::V_SPAN), 19u);
    EXPECT_EQ(u16_at(file, hdr::H_SPAN), 18u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&file[hdr::NAME])), "EMPTY.FNT");
    EXPECT_EQ(file[hdr::NAME_LENGTH], 9);
    // Memory keeps the expanded layout and the new name.
    EXPECT_EQ(width_table_start(font()), 766u);
    EXPECT_EQ(data_start(font()), 1276u);
    EXPECT_EQ(get_u16(font(), hdr::V_SPAN), 16);
    EXPECT_EQ(get_u16(font(), hdr::H_SPAN), 16);
    EXPECT_EQ(font_name(font()), "EMPTY.FNT");
}

TEST_F(WriteTest, OneEmptySymbolAddsSixBytes) {
    add({});
    ASSERT_EQ(save_font(path("ONE.FNT"), font()), host::ERR_NONE);
    const auto file = ts::read_bytes(dir.file("ONE.FNT"));
    ASSERT_EQ(file.size(), 262u);
    // One offset of 0, one width of 16 and the end mark, two bytes each and low byte first.
    EXPECT_EQ(std::vector<std::uint8_t>(file.begin() + 256, file.end()),
              (std::vector<std::uint8_t>{0, 0, 16, 0, 0xFF, 0xFF}));
    EXPECT_EQ(u32_at(file, hdr::WIDTH_TABLE_START), 258u);
    EXPECT_EQ(u32_at(file, hdr::DATA_START), 260u);
}

TEST_F(WriteTest, FileIsTheCompactedFontAndMemoryIsRestored) {
    some_symbols();
    const auto before = ft::meaningful(font());
    ASSERT_EQ(save_font(path("SOME.FNT"), font()), host::ERR_NONE);
    const auto file = ts::read_bytes(dir.file("SOME.FNT"));
    // Four is the number of symbols some_symbols adds; it is fixed here so that the expected file
    // size does not depend on the font's own count.
    const std::size_t n = 4, area = used_size(font()) - data_start(font());
    ASSERT_EQ(file.size(), 256 + 4 * n + area);
    EXPECT_EQ(u32_at(file, hdr::USED_SIZE), used_size(font()));
    for (std::size_t i = 0; i < n; ++i) {
        // Offsets count from the start of the area, so they are the same in the file and in memory
        // although the area itself moves from 1276 to 272.
        EXPECT_EQ(u16_at(file, 256 + 2 * i), offset_entry(font(), static_cast<int>(i)));
        EXPECT_EQ(u16_at(file, 256 + 2 * n + 2 * i), 16u);
    }
    EXPECT_TRUE(std::equal(file.begin() + 256 + 4 * n, file.end(), font().bytes.begin() + data_start(font())));
    auto after = ft::meaningful(font());
    // Clears the length byte and the name field in the later copy alone. The font had no name
    // before the save, so those bytes are zero in the earlier copy too.
    std::fill_n(after.begin() + hdr::NAME_LENGTH, hdr::NAME_SIZE + 1, 0);   // only the name changed
    EXPECT_EQ(after, before);
}

class RoundTripTest : public WriteTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RoundTripTest, ReadingBackGivesTheSameFont) {
    const bool rebuild = GetParam();
    some_symbols();
    put_u16(font(), hdr::H_RESOLUTION, 32);
    put_u16(font(), hdr::V_RESOLUTION, 24);
    // The reader sets the spans to the resolutions, so they have to agree before the save for the
    // comparison after loading to hold.
    put_u16(font(), hdr::H_SPAN, 32);
    put_u16(font(), hdr::V_SPAN, 24);
    std::vector<Words> symbols;
    for (int i = 0; i < symbol_count(font()); ++i) symbols.push_back(ft::symbol_words(font(), i));
    const std::size_t used = used_size(font());
    ASSERT_EQ(save_font(path("TRIP.FNT"), font()), host::ERR_NONE);

    SymbolFont& target = rebuild ? *font_state().current : *font_state().second;
    // Empties the current font after the save, so that the symbols found in rebuild mode must have
    // come from the file.
    new_font(current_font());
    ASSERT_EQ(load_font(path("TRIP.FNT").c_str(), &target, rebuild ? font_state().second : nullptr), LOAD_OK);
    EXPECT_EQ(first_broken_invariant(target), "");
    EXPECT_EQ(h_resolution(target), 32);
    EXPECT_EQ(v_resolution(target), 24);
    EXPECT_EQ(get_u16(target, hdr::H_SPAN), 32);
    EXPECT_EQ(get_u16(target, hdr::V_SPAN), 24);
    // Rebuilding may put the lists in another order, but their total length and the full tables
    // stay, and so does the used size.
    EXPECT_EQ(used_size(target), used);
    ASSERT_EQ(symbol_count(target), static_cast<int>(symbols.size()));
    for (int i = 0; i < symbol_count(target); ++i) EXPECT_EQ(ft::symbol_words(target, i), symbols[i]) << i;
    EXPECT_EQ(font_name(target), "TRIP.FNT");
}

INSTANTIATE_TEST_SUITE_P(Modes, RoundTripTest, ::testing::Bool(),
                         [](const auto& p) { return std::string(p.param ? "Rebuild" : "Expand"); });

TEST_F(WriteTest, MissingDirectoryFailsAndKeepsTheFont) {
    some_symbols();
    // A known old name makes it visible if the save left the new name in the font after failing.
    set_font_name(font(), "OLD.FNT");
    const auto before = ft::meaningful(font());
    EXPECT_EQ(save_font(path("NODIR/NEW.FNT"), font()), host::ERR_PATH_NOT_FOUND);
    EXPECT_EQ(ft::meaningful(font()), before);
    EXPECT_FALSE(std::filesystem::exists(dir.file("NODIR")));
}

// Caps the size of files this process may write, so the save's write fails part way.
struct FileSizeLimit {
    rlimit saved{};
    void (*saved_handler)(int) = nullptr;
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved);
        // Going over the limit raises SIGXFSZ, which by default ends the process. With the signal
        // ignored, the write returns an error that save_font can handle.
        saved_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved;
        // Lowers the soft limit alone. The hard limit stays, so the destructor can raise the soft
        // one again without special rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, saved_handler);
    }
    // A copy would put the limit and the handler back a second time, possibly while another limit
    // is in force.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
};

TEST_F(WriteTest, FailedWriteLeavesTheOldFileAndTheFont) {
    Words long_stroke;
    // This list of 402 bytes brings the file to 256 + 20 + 402 + 26 = 704 bytes. The symbols of
    // some_symbols alone would make 298 and fit under the limit of 300.
    for (int i = 0; i < 200; ++i) long_stroke.push_back(P(i % 17, i % 13));
    add(long_stroke);
    some_symbols();
    set_font_name(font(), "OLD.FNT");
    const std::vector<std::uint8_t> old_file(100, 0xAB);
    ts::write_bytes(dir.file("KEEP.FNT"), old_file);
    const auto before = ft::meaningful(font());
    int result = 0;
    {
        // The inner block ends the limit right after the save, before the test reads files or
        // reports anything.
        FileSizeLimit limit(300);
        result = save_font(path("KEEP.FNT"), font());
    }
    EXPECT_GT(result, host::ERR_NONE);
    // Any error of the host will do except a missing path, which would mean the save failed before
    // it wrote anything.
    EXPECT_NE(result, host::ERR_PATH_NOT_FOUND);
    EXPECT_EQ(ts::read_bytes(dir.file("KEEP.FNT")), old_file);
    EXPECT_EQ(ft::meaningful(font()), before);
    // Nothing of the failed attempt is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), {}), 1);
}

}  // namespace
