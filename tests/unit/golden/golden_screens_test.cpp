// Every screen a user meets, shot in a scripted session and compared pixel for pixel
// with its golden picture in tests/golden/. A new screen is one line of the table:
// its picture's name, whether a font is open, and the keys and pointer steps that
// reach it after the splash.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "support/golden.h"
#include "support/test_support.h"
#include "unit/sessions/editor_session.h"
#include "unit/sessions/font_session_files.h"

namespace {

using es::at;
using fs_font::List;

// A polyline and a block; a cross; an empty symbol; then strokes fanning out from the
// centre, so that the table has rows to show.
std::vector<List> font_symbols() {
    std::vector<List> symbols = {es::ended({2, 2, 8, 2, 8, 8, 0xFF, 0xFE, 0xFF, 0xFD, 10, 14, 14, 10}),
                                 es::ended({1, 1, 15, 15, 0xFF, 0xFE, 1, 15, 15, 1}), es::ended({})};
    for (std::uint8_t i = 0; i < 16; ++i) symbols.push_back(es::ended({8, 8, i, 16}));
    return symbols;
}
// A second font to import from.
const std::vector<List> OTHER_SYMBOLS = {es::ended({4, 4, 12, 4, 12, 12, 4, 12, 4, 4}),
                                         es::ended({8, 2, 8, 14})};

enum class Start { Font, NoFont, Splash };

struct Screen {
    const char* name;
    Start start;
    std::string steps;   // after the splash, ending where the shot is taken
};

const std::string EDIT = "key e\nkey Enter\n";
const std::string EXTRAS = EDIT + "key x\n";
// A drag held at its end, so the band shows.
std::string held(const std::string& from, const std::string& to) {
    return "press left " + from + "\nmove " + to + "\n";
}

const Screen SCREENS[] = {
    {"splash", Start::Splash, ""},
    {"main_no_font", Start::NoFont, ""},
    {"main_with_font", Start::Font, ""},
    {"swap_first_picked", Start::Font, "key w\nkey Right\nkey Enter\n"},
    {"save_prompt", Start::Font, "key s\n"},
    {"save_prompt_typed_inserting", Start::Font, "key s\nkey Insert\nkey Home\ntype NEW\n"},
    {"save_bad_name_error", Start::Font, "key s\ntype a+b\nkey Enter\n"},
    {"save_replace_warning", Start::Font, "key s\ntype OTHER\nkey Enter\n"},
    {"exit_unsaved_warning", Start::Font, "key d\nkey Enter\nkey x\n"},
    {"load_unsaved_warning", Start::Font, "key d\nkey Enter\nkey l\n"},
    {"chooser", Start::Font, "key l\n"},
    {"import_chooser", Start::Font, "key m\n"},
    {"import_marking", Start::Font, "key m\nkey Right\nkey Enter\nkey Enter\n"},
    {"resolution_first_field", Start::Font, "key r\n"},
    {"resolution_second_field", Start::Font, "key r\ntype 33\nkey Enter\n"},
    {"edit_menu", Start::Font, EDIT},
    {"add_new_symbol", Start::Font, "key a\n"},
    {"insert_picking_the_place", Start::Font, "key i\nkey Right\n"},
    {"edit_clear_warning", Start::Font, EDIT + "key e\n"},
    {"edit_quit_unsaved_warning", Start::Font, EDIT + "key e\nkey Left\nkey Enter\nkey q\n"},
    {"line_tool", Start::Font, EDIT + "key l\n"},
    {"line_band", Start::Font, EDIT + "key l\n" + held(at(3, 12), at(12, 6))},
    {"rectangle_tool", Start::Font, EDIT + "key r\n"},
    {"rectangle_band", Start::Font, EDIT + "key r\n" + held(at(3, 12), at(12, 6))},
    {"oval_tool", Start::Font, EDIT + "key o\n"},
    {"oval_band", Start::Font, EDIT + "key o\n" + held(at(8, 8), at(12, 5))},
    {"arc_tool", Start::Font, EDIT + "key c\n"},
    {"arc_band", Start::Font, EDIT + "key c\n" + held(at(8, 8), at(12, 5))},
    {"freehand_tool", Start::Font, EDIT + "key f\n"},
    {"freehand_drawing", Start::Font, EDIT + "key f\n" + held(at(3, 12), at(5, 13)) + "move " + at(7, 11) + "\n"},
    {"block_tool", Start::Font, EDIT + "key b\n"},
    {"block_band", Start::Font, EDIT + "key b\n" + held(at(3, 12), at(6, 9))},
    {"delete_point_tool", Start::Font, EDIT + "key d\n"},
    {"delete_point_mark", Start::Font, EDIT + "key d\npress left " + at(8, 2) + "\n"},
    {"move_point_tool", Start::Font, EDIT + "key m\n"},
    {"move_point_band", Start::Font, EDIT + "key m\n" + held(at(8, 2), at(6, 5))},
    {"extras_menu", Start::Font, EXTRAS},
    {"flip_menu", Start::Font, EXTRAS + "key f\n"},
    {"flip_horizontal_axis", Start::Font, EXTRAS + "key f\nkey h\npress left " + at(9, 5) + "\n"},
    {"flip_vertical_axis", Start::Font, EXTRAS + "key f\nkey v\npress left " + at(5, 9) + "\n"},
    {"flip_done", Start::Font, EXTRAS + "key f\nkey h\nclick left " + at(9, 5) + "\n"},
    {"mirror_menu", Start::Font, EXTRAS + "key m\n"},
    {"mirror_horizontal_axis", Start::Font, EXTRAS + "key m\nkey h\npress left " + at(9, 5) + "\n"},
    {"mirror_vertical_axis", Start::Font, EXTRAS + "key m\nkey v\npress left " + at(5, 9) + "\n"},
    {"slide_menu", Start::Font, EXTRAS + "key s\n"},
    {"slide_up_twice", Start::Font, EXTRAS + "key s\nkey p\nkey p\n"},
    {"rotate_menu", Start::Font, EXTRAS + "key r\n"},
    {"rotate_clockwise", Start::Font, EXTRAS + "key r\nkey c\n"},
    {"speed_rating", Start::Font, EXTRAS + "key i\n"},
};

void PrintTo(const Screen& screen, std::ostream* os) { *os << screen.name; }

class GoldenScreen : public ::testing::TestWithParam<Screen> {};

TEST_P(GoldenScreen, MatchesItsPicture) {
    const Screen& screen = GetParam();
    ts::TempDir dir;
    ts::write_bytes(dir.file("F.FNT"), fs_font::font_file(font_symbols()));
    ts::write_bytes(dir.file("OTHER.FNT"), fs_font::font_file(OTHER_SYMBOLS));
    std::filesystem::create_directory(dir.file("OLD"));
    const std::string shot = dir.file("screen.png").string();
    const std::string script =
        (screen.start == Start::Splash ? "" : es::END_SPLASH) + screen.steps + "shot " + shot + "\n";
    // The chooser shows the drive's name, not where the test happens to run.
    const auto r = ts::run_korva(dir, script, screen.start == Start::Font ? std::vector<std::string>{"F.FNT"}
                                                                          : std::vector<std::string>{},
                                 {"KORVA_DRIVES=C=" + dir.path.string()});
    ASSERT_EQ(r.exit_status, 3) << "the script should end with the program waiting: " << r.stderr_text;
    EXPECT_TRUE(ts::matches_golden(shot, screen.name));
}

INSTANTIATE_TEST_SUITE_P(Screens, GoldenScreen, ::testing::ValuesIn(SCREENS),
                         [](const ::testing::TestParamInfo<Screen>& p) { return std::string(p.param.name); });

}  // namespace
