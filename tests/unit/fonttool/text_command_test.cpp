// korva-font text on the real binary: its refusals, the three formats, G-code read
// back and compared with the font's own strokes, HPGL drawn by hp2xx, and render
// --text by the glyph metrics.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <sstream>

#include "model/font_file.h"
#include "model/point_list.h"
#include "tests/support/test_support.h"
#include "tests/unit/fonttool/tool_cases.h"
#include "tests/unit/fonttool/tool_fixture.h"

namespace {

namespace fs = std::filesystem;
using tt::P;

const fs::path FUTURAL = "/usr/share/hershey-fonts/futural.jhf";

// A drawn segment in micrometres, from and to; a dot goes from its point to itself.
using Segment = std::array<long, 4>;

long micrometres(double mm) { return std::lround(mm * 1000); }

// What a machine draws: the G1 moves with the pen down, and the places it touches
// without moving. Z at or below z_down (or the pen-down command) puts the pen down.
struct GcodeRun {
    std::multiset<Segment> drawn;
    std::vector<std::string> faults;   // moves of the wrong kind
};

GcodeRun run_gcode(const std::string& text, double z_down, const std::string& pen_up, const std::string& pen_down) {
    GcodeRun run;
    std::istringstream in(text);
    std::string line;
    double x = 0, y = 0;
    bool down = false, moved = false;
    auto lift = [&] {
        if (down && !moved) run.drawn.insert({micrometres(x), micrometres(y), micrometres(x), micrometres(y)});
        down = false;
    };
    while (std::getline(in, line)) {
        if (!pen_down.empty() && line == pen_down) {
            down = true;
            moved = false;
            continue;
        }
        if (!pen_up.empty() && line == pen_up) {
            lift();
            continue;
        }
        std::istringstream words(line);
        std::string command, word;
        words >> command;
        double nx = x, ny = y;
        bool has_xy = false;
        std::optional<double> z;
        while (words >> word) {
            const double v = std::stod(word.substr(1));
            if (word[0] == 'X') nx = v, has_xy = true;
            if (word[0] == 'Y') ny = v, has_xy = true;
            if (word[0] == 'Z') z = v;
        }
        if (z && *z <= z_down + 1e-9) {
            down = true;
            moved = false;
        } else if (z) {
            lift();
        }
        if (has_xy && command == "G1") {
            if (!down) run.faults.push_back("G1 with the pen up: " + line);
            run.drawn.insert({micrometres(x), micrometres(y), micrometres(nx), micrometres(ny)});
            moved = true;
        }
        if (has_xy && command == "G0" && down) run.faults.push_back("G0 with the pen down: " + line);
        if (has_xy) x = nx, y = ny;
    }
    return run;
}

// The segments of the font's own point lists, each symbol of text at the grid's
// pitch: scale millimetres a grid unit, grid row 0 at y 0.
std::multiset<Segment> font_segments(const SymbolFont& f, const std::string& text, double scale) {
    std::multiset<Segment> out;
    const int first = get_u8(f, hdr::FIRST_CODE);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int index = static_cast<std::uint8_t>(text[i]) - first;
        const auto all = list_at(f, symbol_position(f, index));
        const auto list = all.first(point_list_bytes(all));
        const double left = static_cast<double>(i) * h_resolution(f);
        GridPoint last{};
        bool in_stroke = false, alone = false;
        auto at = [&](GridPoint p) {
            return std::array<long, 2>{micrometres((left + p.x) * scale), micrometres(p.y * scale)};
        };
        auto end_stroke = [&] {
            if (in_stroke && alone) out.insert({at(last)[0], at(last)[1], at(last)[0], at(last)[1]});
            in_stroke = false;
        };
        for (std::size_t w = 0; w + 1 < word_count(list); ++w) {
            const GridPoint p = word_at(list, w);
            if (is_control(p)) {
                end_stroke();
                continue;
            }
            if (in_stroke) out.insert({at(last)[0], at(last)[1], at(p)[0], at(p)[1]});
            alone = !in_stroke;
            in_stroke = true;
            last = p;
        }
        end_stroke();
    }
    return out;
}

class TextTest : public ::testing::Test {
protected:
    ts::TempDir dir;
    void SetUp() override { ts::write_bytes(dir.file("ABC.FNT"), tt::abc_font()); }
    ts::RunResult run(const std::vector<std::string>& args) {
        return ts::run_program(dir, KORVA_FONT_BINARY, args);
    }
    std::string text_of(const std::string& name) { return ts::read_text(dir.file(name)); }
    std::unique_ptr<SymbolFont> font_of(const std::string& name) {
        const tt::Bytes image = ts::read_bytes(dir.file(name));
        auto f = tt::buffer_of(image);
        expand_font_image(*f, image.size(), name);
        return f;
    }
};

TEST_F(TextTest, RefusalsAndMessages) {
    const tt::ToolCase cases[] = {
        {{"text", "ABC.FNT", "AB"}, 2, "give a font file, the text and -o OUT"},
        {{"text", "ABC.FNT", "-o", "x.svg"}, 2, "give a font file, the text and -o OUT"},
        {{"text", "ABC.FNT", "AB", "-o", "x.pdf"}, 2, "must end in .svg, .hpgl, .plt, .gcode, .nc, .ngc or .dxf"},
        {{"text", "ABC.FNT", "ABD", "-o", "x.svg"}, 2, "ABC.FNT: no symbol for \"D\" in cp437"},
        {{"text", "ABC.FNT", "A\xC3\xA9\xC3\xA9", "-o", "x.svg"}, 2, "no symbol for \"\xC3\xA9\" in cp437"},
        {{"text", "ABC.FNT", "A\xC3", "-o", "x.svg"}, 2, "the text is not UTF-8"},
        {{"text", "ABC.FNT", "A", "-o", "x.svg", "--height", "0"}, 2, "--height takes a number from 0.1 to 10000"},
        {{"text", "ABC.FNT", "A", "-o", "x.svg", "--pen", "x"}, 2, "--pen takes a number"},
        {{"text", "ABC.FNT", "A", "-o", "x.gcode", "--pen-up", "M5"}, 2, "--pen-up and --pen-down go together"},
        {{"text", "ABC.FNT", "A", "-o", "x.gcode", "--pen-up", "M5", "--pen-down", "M3\nG0 X9"}, 2, "one line"},
        {{"text", "ABC.FNT", "A", "-o", "x.svg", "--encoding", "koi8"}, 2, "--encoding takes cp437 or latin1"},
        {{"text", "ABC.FNT", "A\x1b[2J\x7f\xC2\x9b", "-o", "x.svg"}, 2, "no symbol for \"U+001B\" \"[\""},
        {{"text", "ABC.FNT", "A\x7f", "-o", "x.svg"}, 2, "no symbol for \"U+007F\""},
        {{"text", "ABC.FNT", "A\xC2\x9b", "-o", "x.svg"}, 2, "no symbol for \"U+009B\""},
        {{"text", "ABC.FNT", "-o", "x.svg", "--", "-A"}, 2, "no symbol for \"-\""},   // text, not an option
        {{"text", "ABC.FNT", "-o", "x.svg", "--", "--help"}, 2, "no symbol for \"-\" \"h\""},
        {{"text", "ABC.FNT", "A B", "-o", "x.svg"}, 0, ""},   // a space the font lacks: a word space
    };
    tt::expect_cases(
        [this](const auto& args) {
            const ts::RunResult r = run(args);
            if (r.exit_status != 0) {
                EXPECT_FALSE(fs::exists(dir.file("x.svg"))) << tt::command_line(args) << ": a refusal writes nothing";
            }
            return r;
        },
        std::span(cases));
}

// The segments an HPGL file draws: each point after a PD, a dot's own point too.
std::size_t hpgl_segments(const std::string& hpgl) {
    std::size_t n = 0;
    for (std::size_t at = hpgl.find("PD"); at != std::string::npos; at = hpgl.find("PD", at + 2)) {
        const std::size_t end = hpgl.find(';', at);
        const std::string points = hpgl.substr(at + 2, end - at - 2);
        if (!points.empty()) n += (static_cast<std::size_t>(std::count(points.begin(), points.end(), ',')) + 1) / 2;
    }
    return n;
}

TEST_F(TextTest, ATextThatWouldDrawTooMuchIsRefusedBeforeAnyOfItIsDrawn) {
    constexpr std::size_t LIMIT = 2000000;   // as --help states it
    EXPECT_NE(run({"text", "--help"}).stdout_text.find(std::to_string(LIMIT)), std::string::npos);
    ts::write_bytes(dir.file("BLK.FNT"), tt::full_block_font());
    const std::vector<std::string> style{"--height", "100", "--pen", "0.5"};
    auto text = [&](std::size_t n, const std::string& out) {
        std::vector<std::string> args{"text", "BLK.FNT", std::string(n, '!'), "-o", out};
        args.insert(args.end(), style.begin(), style.end());
        return args;
    };
    // What one block draws, as the machine reads it back.
    const ts::RunResult one = run(text(1, "one.gcode"));
    ASSERT_EQ(one.exit_status, 0) << one.stderr_text;
    const std::size_t per_block = run_gcode(text_of("one.gcode"), 0, "", "").drawn.size();
    ASSERT_GT(per_block * 10000, LIMIT) << "the limit must lie within the 10000 characters a text may have";
    const std::size_t fits = LIMIT / per_block;

    const std::vector<std::string> huge{"text", "BLK.FNT", std::string(10000, '!'), "-o", "c.gcode",
                                        "--height", "10000", "--pen", "0.01"};
    const std::string over = std::to_string((fits + 1) * per_block);
    const tt::ToolCase refused[] = {
        {text(fits + 1, "c.gcode"), 2, "would draw " + over + " segments, more than the " + std::to_string(LIMIT)},
        {text(fits + 1, "c.svg"), 2, "would draw " + over + " segments"},
        {text(fits + 1, "c.hpgl"), 2, "would draw " + over + " segments"},
        {text(fits + 1, "-"), 2, "use a larger --pen, a smaller --height or less text"},
        {huge, 2, "would draw "},
    };
    tt::expect_cases(
        [this](const auto& args) {
            const ts::RunResult r = run(args);
            for (const char* name : {"c.gcode", "c.svg", "c.hpgl"})
                EXPECT_FALSE(fs::exists(dir.file(name))) << tt::command_line(args) << ": refused, nothing written";
            EXPECT_EQ(r.stdout_text, "") << tt::command_line(args);
            return r;
        },
        std::span(refused));

    const ts::RunResult under = run(text(fits, "c.hpgl"));
    ASSERT_EQ(under.exit_status, 0) << under.stderr_text;
    EXPECT_EQ(hpgl_segments(text_of("c.hpgl")), fits * per_block) << "the count is what the writer draws";
}

TEST_F(TextTest, StandardOutputAndTheFormatOption) {
    ASSERT_EQ(run({"text", "ABC.FNT", "ABC", "-o", "t.svg"}).exit_status, 0);
    ASSERT_EQ(run({"text", "ABC.FNT", "ABC", "-o", "t.gcode"}).exit_status, 0);
    struct Case {
        std::vector<std::string> args;
        std::string same_as;   // the file whose bytes the output has
    };
    const Case cases[] = {
        {{"-o", "-"}, "t.svg"},
        {{"-o", "-", "--format", "svg"}, "t.svg"},
        {{"-o", "-", "--format", "gcode"}, "t.gcode"},
        {{"-o", "named.out", "--format", "gcode"}, "t.gcode"},
        {{"-o", "named.svg", "--format", "gcode"}, "t.gcode"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"text", "ABC.FNT", "ABC"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ts::RunResult r = run(args);
        ASSERT_EQ(r.exit_status, 0) << tt::command_line(args) << r.stderr_text;
        const std::string out = c.args[1] == "-" ? r.stdout_text : text_of(c.args[1]);
        EXPECT_EQ(out, text_of(c.same_as)) << tt::command_line(args);
    }
    const ts::RunResult hpgl = run({"text", "ABC.FNT", "ABC", "-o", "-", "--format", "hpgl"});
    EXPECT_EQ(hpgl.stdout_text.rfind("IN;SP1;PU", 0), 0u) << hpgl.stdout_text;
    const ts::RunResult unknown = run({"text", "ABC.FNT", "ABC", "-o", "-", "--format", "pdf"});
    EXPECT_EQ(unknown.exit_status, 2);
    EXPECT_NE(unknown.stderr_text.find("--format takes svg, hpgl, gcode or dxf"), std::string::npos) << unknown.stderr_text;
    EXPECT_EQ(unknown.stdout_text, "");
}

TEST_F(TextTest, SvgHasAPathALineInMillimetres) {
    const ts::RunResult r = run({"text", "ABC.FNT", "AB", "C\\nA", "-o", "t.svg", "--height", "16", "--monospace", "--escapes"});
    ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
    const std::string svg = text_of("t.svg");
    EXPECT_NE(svg.find("width=\"32.3mm\" height=\"48.3mm\""), std::string::npos) << "and half the pen around: " << svg;
    std::size_t paths = 0;
    for (std::size_t at = svg.find("<path"); at != std::string::npos; at = svg.find("<path", at + 1)) ++paths;
    EXPECT_EQ(paths, 3u) << "AB, C and A";
    EXPECT_NE(svg.find("fill:none"), std::string::npos);
    EXPECT_EQ(svg.find("<rect"), std::string::npos) << "no background";
}

TEST_F(TextTest, GcodeDrawsExactlyTheFontsStrokes) {
    const std::string text = "ACA";
    const auto font = font_of("ABC.FNT");
    const std::multiset<Segment> want = font_segments(*font, text, 0.5);
    struct Way {
        std::vector<std::string> options;
        double z_down;
        std::string up, down;
    };
    const Way ways[] = {
        {{}, 0, "", ""},
        {{"--z-up", "3", "--z-down", "-0.2", "--feed", "300"}, -0.2, "", ""},
        {{"--pen-up", "M5", "--pen-down", "M3 S1000"}, -1e9, "M5", "M3 S1000"},
    };
    for (const Way& way : ways) {
        std::vector<std::string> args{"text", "ABC.FNT", text, "-o", "t.gcode", "--height", "4", "--monospace"};
        args.insert(args.end(), way.options.begin(), way.options.end());
        const ts::RunResult r = run(args);
        ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
        const std::string gcode = text_of("t.gcode");
        EXPECT_EQ(gcode.rfind("G21 G90\n", 0), 0u) << gcode;
        EXPECT_EQ(gcode.substr(gcode.size() - 3), "M2\n");
        const GcodeRun drawn = run_gcode(gcode, way.z_down, way.up, way.down);
        EXPECT_EQ(drawn.faults, std::vector<std::string>{});
        EXPECT_EQ(drawn.drawn, want) << gcode;
    }
}

TEST_F(TextTest, GcodeOfARealFontDrawsItsStrokes) {
    if (!fs::exists(FUTURAL)) GTEST_SKIP() << "install hershey-fonts-data (scripts/deps.sh test)";
    ASSERT_EQ(run({"from-hershey", FUTURAL.string(), "-o", "FUTURAL.FNT"}).exit_status, 0);
    const auto font = font_of("FUTURAL.FNT");
    const std::string text = "Korva, 1.5 mm!";
    const ts::RunResult r =
        run({"text", "FUTURAL.FNT", text, "-o", "f.ngc", "--height", std::to_string(v_resolution(*font)), "--monospace"});
    ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
    const GcodeRun drawn = run_gcode(text_of("f.ngc"), 0, "", "");
    EXPECT_EQ(drawn.faults, std::vector<std::string>{});
    EXPECT_EQ(drawn.drawn, font_segments(*font, text, 1.0));
    EXPECT_GT(drawn.drawn.size(), 60u);
}

std::optional<fs::path> program_named(const std::string& name) {
    for (const char* folder : {"/usr/bin", "/usr/local/bin", "/bin"})
        if (fs::exists(fs::path(folder) / name)) return fs::path(folder) / name;
    return std::nullopt;
}

// The black pixels of a binary PBM file ("P4").
long black_pixels(const std::vector<std::uint8_t>& pbm, int& width, int& height) {
    std::istringstream head(std::string(pbm.begin(), pbm.begin() + std::min<std::size_t>(pbm.size(), 64)));
    std::string magic;
    head >> magic >> width >> height;
    if (magic != "P4" || width <= 0 || height <= 0) return -1;
    const std::size_t start = static_cast<std::size_t>(head.tellg()) + 1;
    long n = 0;
    for (std::size_t i = start; i < pbm.size(); ++i) n += std::popcount(static_cast<unsigned>(pbm[i]));
    return n;
}

TEST_F(TextTest, Hp2xxDrawsTheHpgl) {
    const auto hp2xx = program_named("hp2xx");
    if (!hp2xx) GTEST_SKIP() << "install hp2xx (scripts/deps.sh test): the HPGL is not drawn";
    ASSERT_EQ(run({"text", "ABC.FNT", "ABCA", "BA", "-o", "t.hpgl", "--height", "20"}).exit_status, 0);
    EXPECT_EQ(text_of("t.hpgl").rfind("IN;SP1;PU", 0), 0u);
    const ts::RunResult drawn = ts::run_program(dir, hp2xx->string(), {"-q", "-t", "-m", "pbm", "-d", "100", "-f", "t.pbm", "t.hpgl"});
    ASSERT_EQ(drawn.exit_status, 0) << drawn.stderr_text;
    EXPECT_EQ(drawn.stderr_text, "");
    int width = 0, height = 0;
    const long black = black_pixels(ts::read_bytes(dir.file("t.pbm")), width, height);
    EXPECT_GT(black, 1000) << "strokes and the hatched blocks";
    // In true size (40 units a millimetre) two lines of 20 mm at 100 dots an inch.
    EXPECT_NEAR(height, 40 / 25.4 * 100, 12);
}

TEST_F(TextTest, RenderSetsTextByTheMetricsUnlessMonospace) {
    ts::write_bytes(dir.file("GOOD.FNT"), tt::three_symbols());
    ASSERT_EQ(run({"render", "GOOD.FNT", "-o", "m.png", "--cell", "2", "--text", "\x01\x02"}).exit_status, 0);
    ts::Image text;
    ASSERT_TRUE(ts::read_png(dir.file("m.png"), text));
    // Symbol 0's ink runs from 1 to 3, then 1.6 of spacing: symbol 1 starts 4.6 units on.
    EXPECT_EQ(text.width, 16 + 42 + 1);
    EXPECT_EQ(text.at(8 + 2, text.height - 1 - (8 + 32 - 2 * 2)), 15);   // point 1,2 of symbol 0
    EXPECT_EQ(text.at(8 + 9, text.height - 1 - (8 + 32)), 15);           // point 0,0 of symbol 1
    ASSERT_EQ(run({"render", "GOOD.FNT", "-o", "f.png", "--cell", "2", "--text", "\x01\x02", "--monospace"}).exit_status, 0);
    ts::Image fixed;
    ASSERT_TRUE(ts::read_png(dir.file("f.png"), fixed));
    EXPECT_EQ(fixed.width, 16 + 2 * 32 + 1);
}

}  // namespace
