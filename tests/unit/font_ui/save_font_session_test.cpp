// The Save font command in the real program, driven by scripts.
#include <string>

#include "tests/support/test_support.h"
#include "tests/unit/font_ui/font_image.h"

namespace {

using ft::P;

// Goes in front of each script here, so the program idles before it gets its first key.
constexpr const char* END_SPLASH = "idle 200\n";

// One stroke, two strokes and an empty list, so that after symbol 0 is deleted the two that remain
// have different, known lengths.
ft::FileLayout three_symbols() {
    ft::FileLayout s;
    s.lists = {{P(0, 0), P(16, 16)}, {P(1, 1), P(2, 2), PEN_UP, P(5, 5), P(6, 6)}, {}};
    return s;
}

class SaveFontSession : public ::testing::Test {
protected:
    ts::TempDir dir;
    int font_files() const {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(dir.path)) {
            std::string name = e.path().filename().string();
            // The cast matters because toupper is undefined for a negative char, which a byte past
            // ASCII can be.
            for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            // The length test must come first: for a shorter name, size minus 4 would wrap round
            // and compare would throw.
            n += name.size() >= 4 && name.compare(name.size() - 4, 4, ".FNT") == 0;
        }
        return n;
    }
};

TEST_F(SaveFontSession, SavesUnderTheTypedNameAndClearsTheModifiedFlag) {
    const auto original = ft::build_file(three_symbols());
    ts::write_bytes(dir.file("A.FNT"), original);
    // Delete symbol 0, then save over the offered name: typing overwrites "A".
    const std::string script = std::string(END_SPLASH) + "key d\nkey Enter\nkey s\ntype B\nkey Enter\nkey x\n";
    // The argument is in lower case while the file on disk is A.FNT, so opening it also relies on
    // the name being found regardless of case.
    const auto r = ts::run_korva(dir, script, {"a.fnt"});
    EXPECT_EQ(r.exit_status, 0) << "a saved font leaves without a question: " << r.stderr_text;
    EXPECT_EQ(ts::read_bytes(dir.file("A.FNT")), original);
    const auto saved = ts::read_bytes(dir.file("B.FNT"));
    // The header, then an offset and a width of two bytes each for two symbols, then the lists:
    // five words and an end mark make 12 bytes, the empty list is its end mark alone. That gives
    // 278.
    ASSERT_EQ(saved.size(), 256u + 4 * 2 + 12 + 2);
    EXPECT_EQ(saved[hdr::LAST_CODE], 2);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&saved[hdr::NAME])), "B.FNT");
}

TEST_F(SaveFontSession, ForcesTheExtensionFntKeepingTheDrive) {
    std::filesystem::create_directory(dir.file("floppy"));
    const std::string script = std::string(END_SPLASH) + "key s\ntype a:font.txt\nkey Enter\nkey x\n";
    // Drive A is mapped to the floppy folder through the environment, so the typed a: has to lead
    // there.
    const auto r = ts::run_korva(dir, script, {}, {"KORVA_DRIVES=A=" + dir.file("floppy").string()});
    EXPECT_EQ(r.exit_status, 0) << r.stderr_text;
    // An empty font is written as its 256-byte header alone, although it takes 1276 bytes in
    // memory.
    EXPECT_EQ(ts::read_bytes(dir.file("floppy/FONT.FNT")).size(), 256u);
}

struct RefusedName {
    const char* entry;
};

class RefusedNameSession : public SaveFontSession, public ::testing::WithParamInterface<RefusedName> {};

TEST_P(RefusedNameSession, WritesNothing) {
    // The report box waits for a key before the program goes on.
    const std::string script = std::string(END_SPLASH) + "key s\ntype " + GetParam().entry +
                               "\nkey Enter\nkey Enter\nkey x\n";
    const auto r = ts::run_korva(dir, script);
    EXPECT_EQ(r.exit_status, 0) << r.stderr_text;
    EXPECT_EQ(font_files(), 0);
}

// The last entry is a path with no file name in it. A single extension is no reason to refuse, as
// font.txt above shows; A.B.C has two dots.
INSTANTIATE_TEST_SUITE_P(Entries, RefusedNameSession,
                         ::testing::Values(RefusedName{"MY FONT"}, RefusedName{"FONT*"}, RefusedName{"A.B.C"},
                                           RefusedName{"./"}));

}  // namespace
