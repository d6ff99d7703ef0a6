// The model reports nothing itself: each refusal comes back with the key of the
// message-file record that explains it, the same key the user has always been shown.
#include <cstring>
#include <string>
#include <vector>

#include "model/font_file.h"
#include "host/host.h"
#include "support/test_support.h"
#include "tests/unit/font_ui/font_image.h"

namespace {

using ft::P;

// A null tag stands for no refusal, so the key must then test false. The ASSERT below returns from
// this helper only, which keeps a missing key away from the tag comparison while the caller's
// remaining checks still run.
void expect_key(MessageKey key, const char* tag, int line) {
    if (tag == nullptr) {
        EXPECT_FALSE(key) << key.tag << ":" << key.line;
        return;
    }
    ASSERT_TRUE(key);
    EXPECT_STREQ(key.tag, tag);
    EXPECT_EQ(key.line, line);
}

class ModelRefusals : public ft::FontTest {
protected:
    ts::TempDir dir;
};

TEST_F(ModelRefusals, ReadingAFileGivesTheResultTheRecordAndWhetherItWasTaken) {
    ft::FileLayout sound;
    sound.lists = {{P(1, 1), P(2, 2)}};
    ft::FileLayout not_stroke = sound;
    // Only the flags differ from the sound file, so the refusal can come from nothing else.
    not_stroke.flags = 0;
    const auto good = ft::build_file(sound);
    const std::vector<std::uint8_t> short_header(good.begin(), good.begin() + 100);
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;   // empty: no file
        int result;
        const char* tag;
        int line;
    };
    // The second row shows that the limit is strict: a file of exactly FONT_BUFFER_SIZE bytes is
    // already too large.
    const Case cases[] = {
        {"missing", {}, LOAD_NOT_FOUND, "a2530", 201},
        {"larger than a buffer", std::vector<std::uint8_t>(FONT_BUFFER_SIZE, 0), LOAD_TOO_LARGE, "a2530", 219},
        {"shorter than its header", short_header, LOAD_READ_FAILED, "a2530", 281},
        {"not a stroke font", ft::build_file(not_stroke), LOAD_NOT_STROKE_FONT, "a2530", 304},
        {"sound", good, LOAD_OK, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file(std::string(c.name) + ".FNT").string();
        // With no bytes nothing is written, so the read meets a path that does not exist in the
        // fresh directory.
        if (!c.bytes.empty()) ts::write_bytes(path, c.bytes);
        // Each row reads into the second font buffer, which leaves the current font out of the
        // test.
        const FontRead read = read_font_file(path, *font_state().second, nullptr);
        EXPECT_EQ(read.result, c.result);
        expect_key(read.problem, c.tag, c.line);
        EXPECT_EQ(read.taken, c.result == LOAD_OK);
    }
    // The last row was read with success, so this also covers a file that was taken.
    EXPECT_EQ(font_state().current_font_path, "") << "the model keeps no path of its own";
}

TEST_F(ModelRefusals, InsertRefusalsNameTheirRecordAndLeaveTheFont) {
    const std::uint8_t empty_list[] = {0xFF, 0xFF};
    expect_key(insert_refusal(font(), sizeof empty_list), nullptr, 0);

    const SymbolFont before = font();
    // Exactly the bytes that are left, which would bring the used size to FONT_BUFFER_SIZE. An
    // insertion has to stay below that, so this is the smallest size refused.
    const std::size_t no_room = FONT_BUFFER_SIZE - used_size(font());
    EXPECT_EQ(insert_symbol(font(), font().bytes.data(), no_room, 0), INSERT_REFUSED);
    expect_key(insert_refusal(font(), no_room), "a2521", 137);

    // First and last code both at 255 make a font of one symbol with no code left for a second.
    // The list is only two bytes, so room cannot be the cause of this refusal.
    put_u8(font(), hdr::FIRST_CODE, 255);
    put_u8(font(), hdr::LAST_CODE, 255);
    EXPECT_EQ(insert_symbol(font(), empty_list, sizeof empty_list, 0), INSERT_REFUSED);
    expect_key(insert_refusal(font(), sizeof empty_list), "a2521", 155);
    // The two codes are put back so that the whole buffer can be compared with the copy, which
    // then covers both refused insertions at once.
    put_u8(font(), hdr::FIRST_CODE, get_u8(before, hdr::FIRST_CODE));
    put_u8(font(), hdr::LAST_CODE, get_u8(before, hdr::LAST_CODE));
    EXPECT_EQ(font().bytes, before.bytes);
}

TEST_F(ModelRefusals, DeleteAndWriteNameTheirRecords) {
    ASSERT_EQ(add({P(1, 1)}), INSERT_DONE);
    EXPECT_EQ(delete_symbol(font(), 0, font_state()), DELETE_DONE);
    expect_key(delete_refusal(DELETE_DONE), nullptr, 0);
    // No deletion here ends in DELETE_NOT_KEPT; the value is passed by hand to check its record
    // alone.
    expect_key(delete_refusal(DELETE_NOT_KEPT), "a2520", 161);

    // Gives the font a name that differs from both file names below, so that a change made by the
    // failed write would show.
    set_font_name(font(), "OLD.FNT");
    host::Reason why = host::Reason::NONE;
    const int missing_dir = write_font_file(dir.file("NODIR/NEW.FNT").string(), font(), why);
    EXPECT_EQ(missing_dir, host::ERR_PATH_NOT_FOUND);
    expect_key(write_refusal(missing_dir, why), "a2519", 195);
    EXPECT_EQ(font_name(font()), "OLD.FNT") << "a failed write keeps the name";
    // Also passed by hand: the result and the reason together choose the record, without a write.
    expect_key(write_refusal(host::ERR_ACCESS_DENIED, host::Reason::READ_ONLY), "a2519", 206);

    EXPECT_EQ(write_font_file(dir.file("NEW.FNT").string(), font(), why), host::ERR_NONE);
    expect_key(write_refusal(host::ERR_NONE, host::Reason::NONE), nullptr, 0);
    // A write that succeeds puts the file name, without its directory, into the font's name field.
    EXPECT_EQ(font_name(font()), "NEW.FNT");
}

}  // namespace
