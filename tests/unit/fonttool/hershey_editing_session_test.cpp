// A Hershey font converted by from-hershey, edited in Korva through scripted sessions
// and written back by to-hershey: every glyph keeps its own number and bounds while its
// drawing stays, and falls back to the defaults alone once its drawing (or the grid)
// changes; it never carries another glyph's.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>

#include "formats/hershey/hershey.h"
#include "tests/support/test_support.h"

namespace {

const std::filesystem::path FUTURAL = "/usr/share/hershey-fonts/futural.jhf";
constexpr const char* END_SPLASH = "idle 200\n";
constexpr const char* SAVE_AND_EXIT = "key s\nkey Enter\nkey x\n";
constexpr const char* A_LINE = "key l\ndrag left 150 150 250 250\nkey q\nkey a\n";   // drawn, then Accept

using Drawing = std::vector<std::array<int, 3>>;
Drawing drawing(const HersheyGlyph& g) {
    Drawing d;
    for (const HersheyVertex& v : g.vertices) d.push_back({v.x, v.y, v.pen_up});
    return d;
}

struct Converted {
    ts::TempDir dir;
    std::vector<HersheyGlyph> before;   // to-hershey of the font as converted

    Converted() {
        auto r = tool({"from-hershey", FUTURAL.string(), "-o", dir.file("F.FNT").string()});
        EXPECT_EQ(r.exit_status, 0) << r.stderr_text;
        std::filesystem::copy_file(dir.file("F.FNT"), dir.file("G.FNT"));
        before = written_back();
    }
    ts::RunResult tool(const std::vector<std::string>& args) { return ts::run_program(dir, KORVA_FONT_BINARY, args); }
    std::vector<HersheyGlyph> written_back() {
        const auto r = tool({"to-hershey", dir.file("F.FNT").string(), "-o", dir.file("f.jhf").string()});
        EXPECT_EQ(r.exit_status, 0) << r.stderr_text;
        const auto bytes = ts::read_bytes(dir.file("f.jhf"));
        std::vector<HersheyGlyph> glyphs;
        TextError error;
        EXPECT_TRUE(read_hershey(std::string(bytes.begin(), bytes.end()), glyphs, error)) << error.message;
        return glyphs;
    }
    std::vector<HersheyGlyph> edited(const std::string& keys) {
        const auto r = ts::run_korva(dir, std::string(END_SPLASH) + keys + SAVE_AND_EXIT, {"F.FNT"});
        EXPECT_EQ(r.exit_status, 0) << r.stderr_text;
        return written_back();
    }
};

// A glyph that has no metadata: numbered by its place, bounded by the saved font's grid.
void expect_defaults(const HersheyGlyph& g, std::size_t index, const std::vector<std::uint8_t>& font) {
    const int width = font[0x56] | font[0x57] << 8, centre = font[0x64] | font[0x65] << 8;
    EXPECT_EQ(g.number, static_cast<long>(index) + 1) << "glyph " << index;
    EXPECT_EQ(g.left, -centre) << "glyph " << index;
    EXPECT_EQ(g.right, width - centre) << "glyph " << index;
}

TEST(HersheyEditing, AddedThenFirstDeletedEveryGlyphKeepsItsOwnBounds) {
    if (!std::filesystem::exists(FUTURAL)) GTEST_SKIP() << FUTURAL << " missing: install hershey-fonts-data";
    Converted c;
    const auto after = c.edited(std::string("key a\n") + A_LINE + "key d\nkey Enter\n");
    ASSERT_EQ(after.size(), c.before.size());
    for (std::size_t i = 0; i + 1 < after.size(); ++i) EXPECT_EQ(after[i], c.before[i + 1]) << "glyph " << i;
    expect_defaults(after.back(), after.size() - 1, ts::read_bytes(c.dir.file("F.FNT")));
}

// After each command, a glyph whose drawing is one of the font's carries that drawing's
// metadata; any other glyph carries the defaults.
TEST(HersheyEditing, MetadataStaysWithItsDrawingThroughEveryCommand) {
    if (!std::filesystem::exists(FUTURAL)) GTEST_SKIP() << FUTURAL << " missing: install hershey-fonts-data";
    struct Case {
        const char* name;
        std::string keys;
        int changed;   // glyphs whose drawing is no longer one of the font's; -1: all
        int added;     // symbols more than before
    };
    const Case cases[] = {
        {"Swap", "key w\nkey Right\nkey Enter\nkey Right\nkey Enter\n", 0, 0},
        {"Copy", "key c\nkey Right\nkey Enter\nkey Right\nkey Right\nkey Enter\n", 0, 0},
        {"Delete", "key d\nkey Enter\n", 0, -1},
        {"DeleteThenPaste", "key d\nkey Enter\nkey p\nkey Right\nkey Right\nkey Enter\n", 0, 0},
        {"Add", std::string("key a\n") + A_LINE, 1, 1},
        {"Insert", std::string("key i\nkey Right\nkey Enter\n") + A_LINE, 1, 1},
        {"Edit", std::string("key e\nkey Right\nkey Enter\n") + A_LINE, 1, 0},
        {"Import", "key m\nkey Right\nkey Enter\nkey Right\nkey Enter\nkey a\nkey Enter\n", 0, 1},
        {"Resolution", "key r\ntype 33\nkey Enter\ntype 33\nkey Enter\n", -1, 0},   // every point moves
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Converted c;
        std::map<Drawing, std::vector<HersheyGlyph>> own;
        for (const HersheyGlyph& g : c.before) own[drawing(g)].push_back(g);
        const auto after = c.edited(k.keys);
        ASSERT_EQ(after.size(), c.before.size() + k.added);
        EXPECT_NE(after, c.before) << "the command changed the font";
        const auto font = ts::read_bytes(c.dir.file("F.FNT"));
        int changed = 0;
        for (std::size_t i = 0; i < after.size(); ++i) {
            const HersheyGlyph& g = after[i];
            const auto found = own.find(drawing(g));
            if (found == own.end() || k.changed < 0) {
                ++changed;
                expect_defaults(g, i, font);
                continue;
            }
            const bool its_own = std::any_of(found->second.begin(), found->second.end(), [&g](const HersheyGlyph& o) {
                return o.number == g.number && o.left == g.left && o.right == g.right;
            });
            EXPECT_TRUE(its_own) << "glyph " << i << " (number " << g.number << ") carries another glyph's metadata";
        }
        EXPECT_EQ(changed, k.changed < 0 ? static_cast<int>(after.size()) : k.changed);
    }
}

}  // namespace
