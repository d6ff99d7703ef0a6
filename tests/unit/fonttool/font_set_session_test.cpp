// A page of a set edited in Korva through a scripted session and saved: the page keeps
// its record (its Unicode base and its kerning, within the page and across pages), so
// the folder still reads as the same set, every character where it was.
#include <gtest/gtest.h>

#include <filesystem>

#include "fonttool/font_set_files.h"
#include "tests/support/test_support.h"
#include "tests/unit/fonttool/kerned_svg_font.h"

namespace {

constexpr const char* END_SPLASH = "idle 200\n";
constexpr const char* SAVE_AND_EXIT = "key s\nkey Enter\nkey x\n";
constexpr const char* EDIT_A_LINE = "key e\nkey Right\nkey Enter\nkey l\ndrag left 150 150 250 250\nkey q\nkey a\n";

TEST(FontSetSession, AnEditedPageKeepsItsRecordAndTheSetItsCharacters) {
    ts::TempDir dir;
    ts::write_text(dir.file("kerned.svg"), KERNED_SVG_FONT);
    const auto made = ts::run_program(dir, KORVA_FONT_BINARY, {"from-svgfont", "kerned.svg", "-o", "K/"});
    ASSERT_EQ(made.exit_status, 0) << made.stderr_text;
    FontSet before;
    ASSERT_TRUE(cli::load_font_set(dir.file("K").string(), before));
    ASSERT_EQ(before.pages.size(), 2u);
    const FontPage& latin = before.pages[0];
    ASSERT_EQ(latin.name, "U0000.FNT");
    ASSERT_FALSE(latin.record.kerning.empty());
    ASSERT_FALSE(latin.record.kerning_across.empty()) << "A before U+0102 kerns across the pages";
    const auto bytes = ts::read_bytes(dir.file("K/U0000.FNT"));

    const std::string title = "title " + dir.file("titles").string() + "\n";
    const auto r = ts::run_korva(dir, std::string(END_SPLASH) + title + EDIT_A_LINE + SAVE_AND_EXIT, {"K/U0000.FNT"});
    ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
    const auto titles = ts::read_bytes(dir.file("titles"));
    EXPECT_EQ(std::string(titles.begin(), titles.end()), "K/U0000.FNT \xE2\x80\x93 Korva\n") << "the page with its set";
    ASSERT_NE(ts::read_bytes(dir.file("K/U0000.FNT")), bytes) << "the session changed the page";

    FontSet after;
    ASSERT_TRUE(cli::load_font_set(dir.file("K").string(), after));
    ASSERT_EQ(after.pages.size(), 2u);
    EXPECT_EQ(after.pages[0].record, latin.record);
    ASSERT_EQ(after.characters.size(), before.characters.size());
    for (const SetCharacter& c : before.characters)
        EXPECT_EQ(find_character(after, c.character), c.place) << static_cast<unsigned>(c.character);
}

}  // namespace
