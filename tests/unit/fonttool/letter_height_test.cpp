// One meaning of size and of the baseline, whatever a font was converted from: "HEL"
// set at --height 10 from Hershey's futural, LibreCAD's romans and Inkscape's
// HersheySans1 has capitals 10 mm high standing on y = 0 at the start of the text, in
// the SVG, in the HPGL (and as hp2xx draws it) and in the G-code (as LinuxCNC's
// interpreter moves). Each source is skipped where its package is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "model/font_file.h"
#include "formats/common/font_measures.h"
#include "tests/support/test_support.h"
#include "tests/unit/fonttool/tool_fixture.h"

namespace {

namespace fs = std::filesystem;

struct Source {
    const char* command;
    fs::path file;
    const char* package;
    bool characters = true;   // in cp437 alone, so that one font holds the glyphs of that page
};
const Source SOURCES[] = {
    {"from-hershey", "/usr/share/hershey-fonts/futural.jhf", "hershey-fonts-data", false},
    {"from-lff", "/usr/share/librecad/fonts/romans.lff", "librecad-data"},
    {"from-svgfont", "/usr/share/inkscape/extensions/svg_fonts/HersheySans1.svg", "inkscape"},
};

std::optional<fs::path> program_named(const std::string& name) {
    for (const char* folder : {"/usr/bin", "/usr/local/bin", "/bin"})
        if (fs::exists(fs::path(folder) / name)) return fs::path(folder) / name;
    return std::nullopt;
}

// The lowest and highest y of what is drawn, in millimetres.
struct Span {
    double low = 1e9, high = -1e9;
    void take(double y) {
        low = std::min(low, y);
        high = std::max(high, y);
    }
};

// The points "M x y" and "L x y" of path data.
Span svg_span(const std::string& svg) {
    Span s;
    for (std::size_t at = 0; at + 1 < svg.size(); ++at) {
        double x = 0, y = 0;
        if ((svg[at] == 'M' || svg[at] == 'L') && svg[at + 1] == ' ' &&
            std::sscanf(svg.c_str() + at + 1, " %lf %lf", &x, &y) == 2)
            s.take(-y);   // SVG's y runs down
    }
    return s;
}

// HPGL's PU/PD pairs, 40 units a millimetre.
Span hpgl_span(const std::string& hpgl) {
    Span s;
    std::istringstream in(hpgl);
    std::string command;
    while (std::getline(in, command, ';')) {
        if (command.rfind("PU", 0) != 0 && command.rfind("PD", 0) != 0) continue;
        std::istringstream pairs(command.substr(2));
        int x = 0, y = 0;
        char comma = 0;
        while (pairs >> x >> comma >> y) {
            s.take(y / 40.0);
            pairs >> comma;
        }
    }
    return s;
}

// The path data of the SVG font's glyph of character c, or nothing.
std::optional<std::string> glyph_path(const std::string& svg, char c) {
    const std::size_t glyph = svg.find(std::string("<glyph unicode=\"") + c + "\"");
    if (glyph == std::string::npos) return std::nullopt;
    const std::size_t d = svg.find(" d=\"", glyph), end = svg.find("/>", glyph);
    if (d == std::string::npos || d > end) return std::nullopt;
    return " " + svg.substr(d + 4, svg.find('"', d + 4) - (d + 4));
}

// The ends of LinuxCNC's feed moves with the pen down (Z at or below 0).
Span canon_span(const std::string& canon) {
    Span s;
    std::istringstream in(canon);
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t at = line.find("STRAIGHT_FEED(");
        double x = 0, y = 0, z = 0;
        if (at != std::string::npos && std::sscanf(line.c_str() + at, "STRAIGHT_FEED(%lf, %lf, %lf", &x, &y, &z) == 3 &&
            z <= 1e-4)
            s.take(y);
    }
    return s;
}

// The rows of a binary PBM picture, or -1.
int pbm_height(const std::vector<std::uint8_t>& pbm) {
    std::istringstream head(std::string(pbm.begin(), pbm.begin() + std::min<std::size_t>(pbm.size(), 64)));
    std::string magic;
    int width = 0, height = -1;
    head >> magic >> width >> height;
    return magic == "P4" ? height : -1;
}

class LetterHeight : public ::testing::Test {
protected:
    ts::TempDir dir;
    ts::RunResult run(const std::vector<std::string>& args) { return ts::run_program(dir, KORVA_FONT_BINARY, args); }
    std::string text_of(const std::string& name) { return ts::read_text(dir.file(name)); }
    // A font of a source installed, converted; at 10 mm capitals, in millimetres, half
    // its grid unit and the height of its baseline above the grid's foot.
    struct Font {
        std::string name;
        double half_unit = 0;
        double baseline = 0;
    };
    std::vector<Font> fonts() {
        std::vector<Font> out;
        for (const Source& s : SOURCES) {
            if (!fs::exists(s.file)) continue;
            const std::string name = std::string(s.command).substr(5) + ".FNT";
            std::vector<std::string> args = {s.command, s.file.string(), "-o", name};
            if (s.characters) args.insert(args.end(), {"--encoding", "cp437"});
            const ts::RunResult r = run(args);
            EXPECT_EQ(r.exit_status, 0) << r.stderr_text;
            const tt::Bytes image = ts::read_bytes(dir.file(name));
            auto f = tt::buffer_of(image);
            expand_font_image(*f, image.size(), name);
            const double scale = 10 / capital_height(*f, baseline_row(*f));
            out.push_back({name, scale / 2, baseline_row(*f) * scale});
        }
        return out;
    }
};

TEST_F(LetterHeight, CapitalsAreTheHeightOnTheBaselineInEveryFormat) {
    const auto converted = fonts();
    if (converted.empty()) GTEST_SKIP() << "install hershey-fonts-data, librecad-data or inkscape (scripts/deps.sh test)";
    const auto rs274 = program_named("rs274");
    for (const auto& [font, half_unit, baseline] : converted) {
        SCOPED_TRACE(font);
        EXPECT_LT(half_unit, 0.5) << "a grid unit finer than a millimetre";
        for (const char* out : {"t.svg", "t.hpgl", "t.ngc"})
            ASSERT_EQ(run({"text", font, "HEL", "-o", out, "--height", "10"}).exit_status, 0) << out;
        const Span svg = svg_span(text_of("t.svg"));
        EXPECT_NEAR(svg.high - svg.low, 10, half_unit) << "SVG";
        const Span hpgl = hpgl_span(text_of("t.hpgl"));
        EXPECT_NEAR(hpgl.low, 0, half_unit) << "HPGL: the feet on the baseline";
        EXPECT_NEAR(hpgl.high, 10, half_unit) << "HPGL";
        if (!rs274) continue;
        const ts::RunResult canon = ts::run_program(dir, rs274->string(), {"-g", "t.ngc"});
        ASSERT_EQ(canon.exit_status, 0) << canon.stderr_text;
        const Span gcode = canon_span(canon.stdout_text);
        EXPECT_NEAR(gcode.low, 0, half_unit) << "G-code: the feet on the baseline";
        EXPECT_NEAR(gcode.high, 10, half_unit) << "G-code";
        // The old placement, kept on request: the picture's lower left corner (the grid's
        // foot, here below the ink) at 0, 0.
        ASSERT_EQ(run({"text", font, "HEL", "-o", "b.ngc", "--height", "10", "--origin", "bottom-left"}).exit_status, 0);
        const ts::RunResult moved = ts::run_program(dir, rs274->string(), {"-g", "b.ngc"});
        EXPECT_NEAR(canon_span(moved.stdout_text).low, baseline, half_unit);
    }
    if (!rs274) GTEST_SKIP() << "install linuxcnc-uspace (scripts/deps.sh test): the G-code is not interpreted";
}

// hp2xx draws the HPGL at its true size: the picture of 20 mm capitals is 10 mm taller
// than that of 10 mm ones (the pen's width the same in both), and that of 10 mm about
// 10 mm high.
TEST_F(LetterHeight, Hp2xxDrawsTheCapitalsAtTheirHeight) {
    const auto hp2xx = program_named("hp2xx");
    if (!hp2xx) GTEST_SKIP() << "install hp2xx (scripts/deps.sh test): the HPGL is not drawn";
    const auto converted = fonts();
    if (converted.empty()) GTEST_SKIP() << "install hershey-fonts-data, librecad-data or inkscape (scripts/deps.sh test)";
    constexpr double PIXELS_A_MM = 10;   // at 254 dots an inch
    for (const auto& [font, half_unit, baseline] : converted) {
        SCOPED_TRACE(font);
        int heights[2] = {};
        for (int i = 0; i < 2; ++i) {
            ASSERT_EQ(run({"text", font, "H", "-o", "t.hpgl", "--height", i == 0 ? "10" : "20"}).exit_status, 0);
            const ts::RunResult drawn =
                ts::run_program(dir, hp2xx->string(), {"-q", "-t", "-m", "pbm", "-d", "254", "-f", "t.pbm", "t.hpgl"});
            ASSERT_EQ(drawn.exit_status, 0) << drawn.stderr_text;
            heights[i] = pbm_height(ts::read_bytes(dir.file("t.pbm")));
        }
        EXPECT_NEAR(heights[1] - heights[0], 10 * PIXELS_A_MM, 2 * half_unit * PIXELS_A_MM + 1);
        EXPECT_NEAR(heights[0], 10 * PIXELS_A_MM, half_unit * PIXELS_A_MM + 5) << "a few pixels of pen";
    }
}

// The grid's height is still there to be asked for: the H then takes its share of it.
TEST_F(LetterHeight, GridHeightSetsTheGrid) {
    const auto converted = fonts();
    if (converted.empty()) GTEST_SKIP() << "install hershey-fonts-data, librecad-data or inkscape (scripts/deps.sh test)";
    const auto& [font, half_unit, baseline] = converted.front();
    ASSERT_EQ(run({"text", font, "H", "-o", "g.hpgl", "--grid-height", "10"}).exit_status, 0);
    ASSERT_EQ(run({"text", font, "H", "-o", "c.hpgl", "--height", "10"}).exit_status, 0);
    const Span grid = hpgl_span(text_of("g.hpgl")), capital = hpgl_span(text_of("c.hpgl"));
    EXPECT_LT(grid.high - grid.low, 9) << "the capitals are less than the grid";
    EXPECT_EQ(run({"text", font, "H", "-o", "x.hpgl", "--grid-height", "10", "--height", "10"}).exit_status, 2);
    EXPECT_NEAR(capital.high, 10, half_unit);
}

// to-svgfont sets the H on the SVG font's baseline, the row the font was converted on;
// --baseline ROW still moves the letters off it: three rows lower, the feet stand
// three grid units above the origin in text, and above the SVG font's baseline.
TEST_F(LetterHeight, BaselineGivenOverridesTheFontsOwn) {
    const auto converted = fonts();
    if (converted.empty()) GTEST_SKIP() << "install hershey-fonts-data, librecad-data or inkscape (scripts/deps.sh test)";
    for (const auto& [font, half_unit, baseline] : converted) {
        SCOPED_TRACE(font);
        const std::string lower = std::to_string(std::lround(baseline / (2 * half_unit)) - 3);
        ASSERT_EQ(run({"text", font, "HEL", "-o", "t.hpgl", "--height", "10", "--baseline", lower}).exit_status, 0);
        EXPECT_NEAR(hpgl_span(text_of("t.hpgl")).low, 3 * 2 * half_unit, half_unit);
        ASSERT_EQ(run({"to-svgfont", font, "-o", "own.svg"}).exit_status, 0);
        ASSERT_EQ(run({"to-svgfont", font, "-o", "low.svg", "--baseline", lower}).exit_status, 0);
        const auto own = glyph_path(text_of("own.svg"), 'H'), low = glyph_path(text_of("low.svg"), 'H');
        ASSERT_TRUE(own && low);
        EXPECT_EQ(-svg_span(*own).high, 0) << "the H stands on the SVG font's baseline";
        EXPECT_EQ(-svg_span(*low).high, 3) << "the H's foot three units up";
    }
}

}  // namespace
