// A font converted by from-hershey, edited in Korva through scripted sessions and
// saved: its record (code page, baseline, capital height) is still there and whole
// after every edit, and what it says holds while the grid stays; after a new
// resolution the code page holds and the rows give way to the new grid's centre. The
// kerning pairs from-svgfont kept stay through an edit and a save.
#include <gtest/gtest.h>

#include <filesystem>

#include "model/font_file.h"
#include "formats/common/font_measures.h"
#include "formats/common/font_record.h"
#include "formats/common/glyph_metrics.h"
#include "tests/support/test_support.h"
#include "tests/unit/fonttool/kerned_svg_font.h"
#include "tests/unit/fonttool/tool_fixture.h"

namespace {

const std::filesystem::path FUTURAL = "/usr/share/hershey-fonts/futural.jhf";
constexpr const char* END_SPLASH = "idle 200\n";
constexpr const char* SAVE_AND_EXIT = "key s\nkey Enter\nkey x\n";
constexpr const char* A_LINE = "key l\ndrag left 150 150 250 250\nkey q\nkey a\n";   // drawn, then Accept

std::unique_ptr<SymbolFont> loaded(const std::filesystem::path& path) {
    const tt::Bytes image = ts::read_bytes(path);
    auto f = tt::buffer_of(image);
    expand_font_image(*f, image.size(), "F.FNT");
    return f;
}

TEST(FontRecordSession, TheEditorKeepsTheRecordThroughEditsAndSaves) {
    if (!std::filesystem::exists(FUTURAL)) GTEST_SKIP() << FUTURAL << " missing: install hershey-fonts-data";
    struct Case {
        const char* name;
        std::string keys;
        bool same_grid;
    };
    const Case cases[] = {
        {"Edit", std::string("key e\nkey Right\nkey Enter\n") + A_LINE, true},
        {"Add", std::string("key a\n") + A_LINE, true},
        {"Delete", "key d\nkey Enter\n", true},
        {"Resolution", "key r\ntype 33\nkey Enter\ntype 33\nkey Enter\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ts::TempDir dir;
        const auto made = ts::run_program(dir, KORVA_FONT_BINARY, {"from-hershey", FUTURAL.string(), "-o", "F.FNT"});
        ASSERT_EQ(made.exit_status, 0) << made.stderr_text;
        const tt::Bytes before_bytes = ts::read_bytes(dir.file("F.FNT"));
        const auto before = loaded(dir.file("F.FNT"));
        const FontRecordRead converted = read_font_record(*before);
        ASSERT_TRUE(converted.present);
        EXPECT_EQ(baseline_row(*before), get_u16(*before, hdr::CENTRE_Y) - 9) << "Hershey's baseline";

        const auto r = ts::run_korva(dir, std::string(END_SPLASH) + c.keys + SAVE_AND_EXIT, {"F.FNT"});
        ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
        ASSERT_NE(ts::read_bytes(dir.file("F.FNT")), before_bytes) << "the session changed the font";
        const auto after = loaded(dir.file("F.FNT"));
        const FontRecordRead kept = read_font_record(*after);
        EXPECT_TRUE(kept.present);
        EXPECT_EQ(kept.damage, "");
        EXPECT_EQ(kept.record, converted.record);
        EXPECT_EQ(recorded_encoding(*after), Encoding::cp437);
        EXPECT_EQ(baseline_row(*after),
                  c.same_grid ? baseline_row(*before) : static_cast<double>(get_u16(*after, hdr::CENTRE_Y)));
        const auto checked = ts::run_program(dir, KORVA_FONT_BINARY, {"check", "F.FNT"});
        EXPECT_EQ(checked.stderr_text.find("font record"), std::string::npos) << checked.stderr_text;
    }
}

TEST(FontRecordSession, KerningPairsStayThroughAnEditAndASave) {
    struct Case {
        const char* name;
        std::string keys;
    };
    // A new resolution keeps the pairs for the grid they were written for; text takes
    // them in proportion to the new width.
    const Case cases[] = {
        {"Edit", std::string("key e\nkey Right\nkey Enter\n") + A_LINE},
        {"Resolution", "key r\ntype 36\nkey Enter\ntype 40\nkey Enter\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ts::TempDir dir;
        ts::write_text(dir.file("kerned.svg"), KERNED_SVG_FONT);
        const auto made = ts::run_program(dir, KORVA_FONT_BINARY, {"from-svgfont", "kerned.svg", "-o", "F.FNT", "--encoding", "cp437"});
        ASSERT_EQ(made.exit_status, 0) << made.stderr_text;
        const tt::Bytes before_bytes = ts::read_bytes(dir.file("F.FNT"));
        const auto before = loaded(dir.file("F.FNT"));
        const FontRecord converted = read_font_record(*before).record;
        ASSERT_FALSE(converted.kerning.empty());
        const auto r = ts::run_korva(dir, std::string(END_SPLASH) + c.keys + SAVE_AND_EXIT, {"F.FNT"});
        ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
        ASSERT_NE(ts::read_bytes(dir.file("F.FNT")), before_bytes) << "the session changed the font";
        const auto after = loaded(dir.file("F.FNT"));
        const FontRecordRead kept = read_font_record(*after);
        EXPECT_EQ(kept.damage, "");
        EXPECT_EQ(kept.record.kerning, converted.kerning);
        const FontMetrics metrics = font_metrics(*after, {});
        const double widened = static_cast<double>(h_resolution(*after)) / h_resolution(*before);
        EXPECT_EQ(widened == 1, std::string(c.name) == "Edit");
        for (const CodeKerning& k : converted.kerning)
            EXPECT_DOUBLE_EQ(kerning_between(metrics, k.left, k.right), k.adjust * widened);
    }
}

}  // namespace
