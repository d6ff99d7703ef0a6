// A font loaded under a name the host spells in lower or mixed case is saved back into
// that same file, and the header's name field names it upper-cased, as the program
// spells its paths; the recovery copy written when a signal ends the run names it so too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "support/test_support.h"
#include "unit/sessions/font_session_files.h"

namespace fs = std::filesystem;

namespace {

// Save font under the offered name, the font's own file, then eXit.
constexpr const char* SAVE_EXIT = "idle 200\nkey s\nkey Enter\nkey x\n";
// Delete symbol 0 and end the run from outside, the change unsaved.
constexpr const char* DELETE_SIGNAL = "idle 200\nkey d\nkey Enter\nsignal TERM\n";
// name_length and the 16 bytes of the name.
constexpr std::size_t NAME_FIELD = 0x02, NAME_FIELD_END = 0x13;

const std::vector<std::uint8_t> FONT = fs_font::font_file(fs_font::seven_symbols());

// A font file in any case of its extension (the session's own files are not).
bool is_font(const fs::path& path) {
    std::string extension = path.extension().string();
    for (char& ch : extension) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return extension == ".fnt";
}

struct NameCase {
    const char* name;
    const char* file;         // as the host spells it, relative to the session folder
    const char* name_field;   // in the saved header
};

class FontNameSession : public ::testing::TestWithParam<NameCase> {
protected:
    // Runs the script on the case's file, the font given on the command line.
    ts::RunResult run(const char* script) {
        fs::create_directories(dir.file(GetParam().file).parent_path());
        ts::write_bytes(dir.file(GetParam().file), FONT);
        return ts::run_korva(dir, script, {GetParam().file});
    }
    ts::TempDir dir;
};

TEST_P(FontNameSession, SavedFileKeepsItsHostNameAndTheFieldIsUpperCased) {
    const NameCase& c = GetParam();
    const auto r = run(SAVE_EXIT);
    ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
    EXPECT_EQ(ts::read_bytes(dir.file(c.file)), fs_font::named(FONT, c.name_field));
    for (const auto& entry : fs::recursive_directory_iterator(dir.path))
        EXPECT_TRUE(!is_font(entry.path()) || entry.path() == dir.file(c.file))
            << "the save wrote another font: " << entry.path();
}

TEST_P(FontNameSession, RecoveryCopyNamesTheFontUpperCased) {
    const NameCase& c = GetParam();
    const auto r = run(DELETE_SIGNAL);
    ASSERT_EQ(r.exit_status, 1) << r.stderr_text;
    const auto recovered = ts::read_bytes(dir.file(std::string(c.file) + ".korva-recovery"));
    const auto expected = fs_font::named(FONT, c.name_field);
    ASSERT_GE(recovered.size(), NAME_FIELD_END);
    EXPECT_TRUE(std::equal(expected.begin() + NAME_FIELD, expected.begin() + NAME_FIELD_END,
                           recovered.begin() + NAME_FIELD))
        << "the recovery copy's name field is not " << c.name_field;
}

INSTANTIATE_TEST_SUITE_P(Cases, FontNameSession,
                         ::testing::Values(NameCase{"LowerCase", "lower.fnt", "LOWER.FNT"},
                                           NameCase{"MixedCaseInAFolder", "Fonts/Deep.FNT", "DEEP.FNT"}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
