// A font loaded under a name the host spells in lower or mixed case is saved back into
// that same file, and the header's name field names it upper-cased, as the program
// spells its paths.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "support/test_support.h"
#include "unit/sessions/font_session_files.h"

namespace fs = std::filesystem;

namespace {

// Save font under the offered name, the font's own file, then eXit.
constexpr const char* SAVE_EXIT = "idle 200\nkey s\nkey Enter\nkey x\n";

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

class FontNameSession : public ::testing::TestWithParam<NameCase> {};

TEST_P(FontNameSession, SavedFileKeepsItsHostNameAndTheFieldIsUpperCased) {
    const NameCase& c = GetParam();
    ts::TempDir dir;
    fs::create_directories(dir.file(c.file).parent_path());
    ts::write_bytes(dir.file(c.file), FONT);
    const auto r = ts::run_korva(dir, SAVE_EXIT, {c.file});
    ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
    EXPECT_EQ(ts::read_bytes(dir.file(c.file)), fs_font::named(FONT, c.name_field));
    for (const auto& entry : fs::recursive_directory_iterator(dir.path))
        EXPECT_TRUE(!is_font(entry.path()) || entry.path() == dir.file(c.file))
            << "the save wrote another font: " << entry.path();
}

INSTANTIATE_TEST_SUITE_P(Cases, FontNameSession,
                         ::testing::Values(NameCase{"LowerCase", "lower.fnt", "LOWER.FNT"},
                                           NameCase{"MixedCaseInAFolder", "Fonts/Deep.FNT", "DEEP.FNT"}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
