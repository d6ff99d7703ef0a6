// korva-font text on the real binary: its refusals, the three formats, G-code read
// back and compared with the font's own strokes, HPGL drawn by hp2xx, and render
// --text by the glyph metrics.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <set>
#include <sstream>

#include "model/font_file.h"
#include "model/point_list.h"
#include "formats/common/glyph_metrics.h"
#include "formats/plot/text_setting.h"
#include "tests/unit/fonttool/kerned_svg_font.h"
#include "tests/support/test_support.h"
#include "tests/unit/fonttool/tool_cases.h"
#include "tests/unit/fonttool/tool_fixture.h"

namespace {

namespace fs = std::filesystem;
using tt::P;

// Comes with a system package and may be absent: the tests that depend on it skip themselves, and
// the escapes test leaves out its part.
const fs::path FUTURAL = "/usr/share/hershey-fonts/futural.jhf";

// A drawn segment in micrometres, its ends in order whichever way it was drawn; a dot
// goes from its point to itself.
using Segment = std::array<long, 4>;

// Whole micrometres let segments be compared exactly: a coordinate printed with a few decimals and
// the same one computed from the font round to one integer.
long micrometres(double mm) { return std::lround(mm * 1000); }

Segment segment(double x0, double y0, double x1, double y1) {
    const Segment forward{micrometres(x0), micrometres(y0), micrometres(x1), micrometres(y1)};
    const Segment backward{forward[2], forward[3], forward[0], forward[1]};
    // Arrays compare element by element, so the smaller of the two orders is the same for both
    // directions. From 1,0 to 0,2 mm gives {1000, 0, 0, 2000} or {0, 2000, 1000, 0}, and the
    // second is kept either way.
    return std::min(forward, backward);
}

// How the G-code moves the pen: by Z (down at or below z_down, up at or above z_up) or
// by the two commands.
struct Pen {
    // The tool's own default heights, so Pen{} reads the output of a run that names no heights.
    double z_up = 5, z_down = 0;
    // An empty up command is what tells run_gcode to follow Z.
    std::string up, down;   // commands, where given
    std::optional<double> plunge_feed;
};

// What a machine draws: the G1 moves with the pen down, and the places it touches
// without moving; and every move of the wrong kind: drawing with the pen up,
// travelling with it down or below the pen-up height, lifting it only to put it down
// where it stood, a plunge at another feed, an end away from the origin or pen down.
struct GcodeRun {
    // A multiset and not a set, so that a segment drawn twice differs from the same segment drawn
    // once.
    std::multiset<Segment> drawn;
    std::vector<std::string> faults;
    // Counts the times the pen leaves the paper after being down. Each pen-down run ends in one
    // such lift, so this is also the number of runs.
    std::size_t lifts = 0;
    double travel = 0;   // millimetres moved with the pen up
};

GcodeRun run_gcode(const std::string& text, const Pen& pen) {
    GcodeRun run;
    std::istringstream in(text);
    std::string line;
    double x = 0, y = 0;
    double z = -std::numeric_limits<double>::infinity();   // unknown until set: maybe down
    // travelled starts true so that the first stroke may begin at the origin without a move before
    // it.
    bool down = false, moved = false, travelled = true;
    const bool by_z = pen.up.empty();
    auto put_down = [&](const std::string& why) {
        // travelled is cleared by a lift and set by a G0 that changes the position. If it is still
        // false here, the lift before was wasted, as the pen returns to the point it left.
        if (!travelled) run.faults.push_back("lifted and put down in place: " + why);
        down = true;
        moved = false;
    };
    auto lift = [&] {
        // A pen put down and lifted with no G1 between has made a dot, kept as a segment from the
        // point to itself.
        if (down && !moved) run.drawn.insert(segment(x, y, x, y));
        // A lift with the pen already up, such as the first one of a program, is neither counted
        // nor expected to be followed by travel.
        if (down) ++run.lifts, travelled = false;
        down = false;
    };
    while (std::getline(in, line)) {
        // With pen commands the whole line must equal the command given, so one with several
        // words, such as "M3 S1000", is matched before the line is split.
        if (!by_z && line == pen.down) {
            put_down(line);
            continue;
        }
        if (!by_z && line == pen.up) {
            lift();
            continue;
        }
        std::istringstream words(line);
        std::string command, word;
        words >> command;
        // An axis that the line does not name keeps its position, as in G-code's modal
        // coordinates.
        double nx = x, ny = y;
        bool has_xy = false;
        std::optional<double> nz, feed;
        while (words >> word) {
            // Every word after the first must be a letter and a number. stod throws on anything
            // else, which fails the test.
            const double v = std::stod(word.substr(1));
            if (word[0] == 'X') nx = v, has_xy = true;
            if (word[0] == 'Y') ny = v, has_xy = true;
            if (word[0] == 'Z') nz = v;
            if (word[0] == 'F') feed = v;
        }
        // The pen's state is settled before the line's X and Y are looked at, so a line with both
        // Z and X is judged by the height it goes to.
        if (by_z && nz && *nz <= pen.z_down + 1e-9) {
            // The slack of 0.0005 is half of the third decimal: the default plunge feed of 1000/3
            // cannot be written exactly.
            if (pen.plunge_feed && (!feed || std::abs(*feed - *pen.plunge_feed) > 0.0005)) run.faults.push_back("a plunge at another feed: " + line);
            put_down(line);
        } else if (by_z && nz && *nz >= pen.z_up - 1e-9) {
            lift();
        } else if (nz) {
            // With pen commands any Z word ends up here, since both tests above ask for by_z, so
            // such a program must hold no Z at all.
            run.faults.push_back("Z between pen-up and pen-down: " + line);
        }
        if (nz) z = *nz;
        if (has_xy && command == "G1") {
            // The segment is still recorded after the fault, so that a failed comparison shows
            // both what was drawn and what was wrong.
            if (!down) run.faults.push_back("G1 with the pen up: " + line);
            run.drawn.insert(segment(x, y, nx, ny));
            moved = true;
        }
        if (has_xy && command == "G0") {
            if (down) run.faults.push_back("G0 with the pen down: " + line);
            // z holds the height after this line, and it starts at minus infinity, so a G0 made
            // before any Z is set counts as too low.
            if (by_z && z < pen.z_up - 1e-9) run.faults.push_back("G0 below the pen-up height: " + line);
            run.travel += std::hypot(nx - x, ny - y);
            travelled = travelled || nx != x || ny != y;
        }
        if (has_xy) x = nx, y = ny;
    }
    // An empty program passes this test, which is why callers also compare the drawn segments.
    if (down || x != 0 || y != 0) run.faults.push_back("the end is not pen up at the origin");
    return run;
}

// The segments of the font's own point lists, each symbol of text at the grid's
// pitch: scale millimetres a grid unit, grid row 0 at y 0.
std::multiset<Segment> font_segments(const SymbolFont& f, const std::string& text, double scale) {
    std::multiset<Segment> out;
    const int first = get_u8(f, hdr::FIRST_CODE);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The cast keeps characters above 127 from turning negative. The text must hold only
        // characters the font has, as the index is not checked here.
        const int index = static_cast<std::uint8_t>(text[i]) - first;
        const auto all = list_at(f, symbol_position(f, index));
        const auto list = all.first(point_list_bytes(all));
        // Symbols are placed a full grid width apart, whatever their ink, so the result can only
        // be matched by a run with --monospace.
        const double left = static_cast<double>(i) * h_resolution(f);
        GridPoint last{};
        bool in_stroke = false, alone = false;
        auto at = [&](GridPoint p) { return std::array<double, 2>{(left + p.x) * scale, p.y * scale}; };
        auto end_stroke = [&] {
            // A stroke of a single point is a dot, entered as run_gcode enters one.
            if (in_stroke && alone) out.insert(segment(at(last)[0], at(last)[1], at(last)[0], at(last)[1]));
            in_stroke = false;
        };
        // The last word is the list's end mark and is skipped. The call after the loop closes the
        // stroke that was still open.
        for (std::size_t w = 0; w + 1 < word_count(list); ++w) {
            const GridPoint p = word_at(list, w);
            if (is_control(p)) {
                end_stroke();
                continue;
            }
            if (in_stroke) out.insert(segment(at(last)[0], at(last)[1], at(p)[0], at(p)[1]));
            // Must be set before in_stroke: it is true only while the stroke has its first point
            // alone, and the second point clears it.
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
    // Reads the written font through the library and not through the tool, so the expected strokes
    // do not depend on the command under test.
    std::unique_ptr<SymbolFont> font_of(const std::string& name) {
        const tt::Bytes image = ts::read_bytes(dir.file(name));
        auto f = tt::buffer_of(image);
        expand_font_image(*f, image.size(), name);
        return f;
    }
};

TEST_F(TextTest, RefusalsAndMessages) {
    // Columns count characters and not bytes: the two-byte e-acute is at column 2, and its repeat
    // adds to a count instead of a second message. Control characters are named by code point, so
    // none reaches the terminal raw. A pen command with a line break is refused because its second
    // line would become G-code of its own. The one case that succeeds comes last: it leaves an
    // x.svg behind, which would fail the file check of a refusal after it.
    const tt::ToolCase cases[] = {
        {{"text", "ABC.FNT", "AB"}, 2, "give a font file, the text and -o OUT"},
        {{"text", "ABC.FNT", "-o", "x.svg"}, 2, "give a font file, the text and -o OUT"},
        {{"text", "ABC.FNT", "AB", "-o", "x.pdf"}, 2, "must end in .svg, .hpgl, .plt, .gcode, .nc, .ngc or .dxf"},
        {{"text", "ABC.FNT", "ABD", "-o", "x.svg"}, 2, "ABC.FNT: no symbol for line 1, column 3: \"D\" (code 68 in cp437)"},
        {{"text", "ABC.FNT", "A\xC3\xA9\xC3\xA9", "-o", "x.svg"}, 2, "no symbol for line 1, column 2: \"\xC3\xA9\" (code 130 in cp437), 2 times in the text"},
        {{"text", "ABC.FNT", "A\xC3", "-o", "x.svg"}, 2, "the text is not UTF-8"},
        {{"text", "ABC.FNT", "A", "-o", "x.svg", "--height", "0"}, 2, "--height takes a number from 0.1 to 10000"},
        {{"text", "ABC.FNT", "A", "-o", "x.svg", "--pen", "x"}, 2, "--pen takes a number"},
        {{"text", "ABC.FNT", "A", "-o", "x.gcode", "--pen-up", "M5"}, 2, "--pen-up and --pen-down go together"},
        {{"text", "ABC.FNT", "A", "-o", "x.gcode", "--pen-up", "M5", "--pen-down", "M3\nG0 X9"}, 2, "one line"},
        {{"text", "ABC.FNT", "A", "-o", "x.svg", "--encoding", "koi8"}, 2, "--encoding takes cp437 or latin1"},
        {{"text", "ABC.FNT", "A\x1b[2J\x7f\xC2\x9b", "-o", "x.svg"}, 2, "no symbol for line 1, column 2: \"U+001B\" (no code in cp437)\nABC.FNT: no symbol for line 1, column 3: \"[\""},
        {{"text", "ABC.FNT", "A\x7f", "-o", "x.svg"}, 2, "no symbol for line 1, column 2: \"U+007F\" (no code in cp437)"},
        {{"text", "ABC.FNT", "A\xC2\x9b", "-o", "x.svg"}, 2, "no symbol for line 1, column 2: \"U+009B\" (no code in cp437)"},
        {{"text", "ABC.FNT", "-o", "x.svg", "--", "-A"}, 2, "no symbol for line 1, column 1: \"-\" (code 45 in cp437)"},   // text, not an option
        {{"text", "ABC.FNT", "-o", "x.svg", "--", "--help"}, 2, "no symbol for line 1, column 1: \"-\" (code 45 in cp437), 2 times in the text\nABC.FNT: no symbol for line 1, column 3: \"h\""},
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
        // The points of a PD are joined by commas, so n points have 2n - 1 of them.
        // "PD10,20,30,40" has 3, which gives 2 points. An empty PD lowers the pen without moving
        // and adds nothing.
        if (!points.empty()) n += (static_cast<std::size_t>(std::count(points.begin(), points.end(), ',')) + 1) / 2;
    }
    return n;
}

TEST_F(TextTest, ATextThatWouldDrawTooMuchIsRefusedBeforeAnyOfItIsDrawn) {
    constexpr std::size_t LIMIT = 2000000;   // as --help states it
    EXPECT_NE(run({"text", "--help"}).stdout_text.find(std::to_string(LIMIT)), std::string::npos);
    ts::write_bytes(dir.file("BLK.FNT"), tt::full_block_font());
    const std::vector<std::string> style{"--origin", "bottom-left", "--grid-height", "100", "--pen", "0.5"};
    auto text = [&](std::size_t n, const std::string& out) {
        std::vector<std::string> args{"text", "BLK.FNT", std::string(n, '!'), "-o", out};
        args.insert(args.end(), style.begin(), style.end());
        return args;
    };
    // What one block draws, as the machine reads it back.
    const ts::RunResult one = run(text(1, "one.gcode"));
    ASSERT_EQ(one.exit_status, 0) << one.stderr_text;
    // The count for one block is measured and not written down, so the test still holds if the
    // hatching of blocks changes.
    const std::size_t per_block = run_gcode(text_of("one.gcode"), Pen{}).drawn.size();
    ASSERT_GT(per_block * 10000, LIMIT) << "the limit must lie within the 10000 characters a text may have";
    // Rounded down, this is the longest text within the limit; one character more is the shortest
    // beyond it. The cases below try both sides of that edge.
    const std::size_t fits = LIMIT / per_block;

    // The longest text at a great height with a very fine pen. A program that drew first and
    // counted afterwards would be busy for long, and the exact number is left open.
    const std::vector<std::string> huge{"text", "BLK.FNT", std::string(10000, '!'), "-o", "c.gcode",
                                        "--origin", "bottom-left", "--grid-height", "10000", "--pen", "0.01"};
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
            // The case with "-" has no file to look for, so an empty standard output stands for
            // nothing written.
            EXPECT_EQ(r.stdout_text, "") << tt::command_line(args);
            return r;
        },
        std::span(refused));

    const ts::RunResult under = run(text(fits, "c.hpgl"));
    ASSERT_EQ(under.exit_status, 0) << under.stderr_text;
    // Ties the number used for the refusal to the real output: if the two were worked out
    // differently, this would no longer match.
    EXPECT_EQ(hpgl_segments(text_of("c.hpgl")), fits * per_block) << "the count is what the writer draws";
}

TEST_F(TextTest, StandardOutputAndTheFormatOption) {
    ASSERT_EQ(run({"text", "ABC.FNT", "ABC", "-o", "t.svg"}).exit_status, 0);
    ASSERT_EQ(run({"text", "ABC.FNT", "ABC", "-o", "t.gcode"}).exit_status, 0);
    struct Case {
        std::vector<std::string> args;
        std::string same_as;   // the file whose bytes the output has
    };
    // Without --format, standard output gets SVG. A --format given outright wins over the file's
    // ending, so named.svg here holds G-code.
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
    // rfind with position 0 can match only at the very start, so this asks whether the text begins
    // so, without searching the rest.
    EXPECT_EQ(hpgl.stdout_text.rfind("IN;SP1;PU", 0), 0u) << hpgl.stdout_text;
    const ts::RunResult unknown = run({"text", "ABC.FNT", "ABC", "-o", "-", "--format", "pdf"});
    EXPECT_EQ(unknown.exit_status, 2);
    EXPECT_NE(unknown.stderr_text.find("--format takes svg, hpgl, gcode or dxf"), std::string::npos) << unknown.stderr_text;
    EXPECT_EQ(unknown.stdout_text, "");
}

TEST_F(TextTest, SvgHasAPathALineInMillimetres) {
    const ts::RunResult r = run({"text", "ABC.FNT", "AB", "C\\nA", "-o", "t.svg", "--origin", "bottom-left", "--grid-height", "16", "--monospace", "--escapes"});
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
    // C is a dot and A appears twice, so the text covers a stroke without length and the same
    // symbol at two places.
    const std::string text = "ACA";
    const auto font = font_of("ABC.FNT");
    // A grid height of 4 mm over 8 rows is 0.5 mm a unit, which must agree with --grid-height in
    // the arguments below.
    const std::multiset<Segment> want = font_segments(*font, text, 0.5);
    struct Way {
        std::vector<std::string> options;
        Pen pen;
    };
    // The plunge feed is a third of the drawing feed unless it is given: 300 makes 100, and the
    // default 1000 makes 333.3. With pen commands there is no plunge to check. The last way draws
    // in the font's own order, and the result must be the same set of segments.
    const Way ways[] = {
        {{}, {5, 0, "", "", 1000.0 / 3}},
        {{"--z-up", "3", "--z-down", "-0.2", "--feed", "300"}, {3, -0.2, "", "", 100}},
        {{"--z-up", "0.5", "--z-down", "-0.2", "--plunge-feed", "40"}, {0.5, -0.2, "", "", 40}},
        {{"--pen-up", "M5", "--pen-down", "M3 S1000"}, {5, 0, "M5", "M3 S1000", {}}},
        {{"--no-optimise"}, {}},
    };
    for (const Way& way : ways) {
        std::vector<std::string> args{"text", "ABC.FNT", text, "-o", "t.gcode", "--origin", "bottom-left", "--grid-height", "4", "--monospace"};
        args.insert(args.end(), way.options.begin(), way.options.end());
        const ts::RunResult r = run(args);
        ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
        const std::string gcode = text_of("t.gcode");
        // Millimetres and absolute coordinates must be set before the first move, since run_gcode,
        // like a machine, takes the numbers that way.
        EXPECT_EQ(gcode.rfind("G21 G90\n", 0), 0u) << gcode;
        EXPECT_EQ(gcode.substr(gcode.size() - 3), "M2\n");
        const GcodeRun drawn = run_gcode(gcode, way.pen);
        EXPECT_EQ(drawn.faults, std::vector<std::string>{});
        EXPECT_EQ(drawn.drawn, want) << gcode;
    }
}

TEST_F(TextTest, GcodeOfARealFontDrawsItsStrokes) {
    if (!fs::exists(FUTURAL)) GTEST_SKIP() << "install hershey-fonts-data (scripts/deps.sh test)";
    ASSERT_EQ(run({"from-hershey", FUTURAL.string(), "-o", "FUTURAL.FNT"}).exit_status, 0);
    const auto font = font_of("FUTURAL.FNT");
    const std::string text = "Korva, 1.5 mm!";
    // The grid height in millimetres equals the number of rows, so a grid unit is 1 mm and the
    // scale below is 1.
    const ts::RunResult r =
        run({"text", "FUTURAL.FNT", text, "-o", "f.ngc", "--origin", "bottom-left", "--grid-height", std::to_string(v_resolution(*font)), "--monospace"});
    ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
    const GcodeRun drawn = run_gcode(text_of("f.ngc"), Pen{});
    EXPECT_EQ(drawn.faults, std::vector<std::string>{});
    EXPECT_EQ(drawn.drawn, font_segments(*font, text, 1.0));
    // Guards against both sides being nearly empty and equal for that reason.
    EXPECT_GT(drawn.drawn.size(), 60u);
}

std::optional<fs::path> program_named(const std::string& name) {
    // Looks in these fixed folders and not along PATH, so a program installed elsewhere counts as
    // absent and its test is skipped.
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
    // In a P4 file exactly one white-space byte stands between the height and the pixels. The
    // first 64 bytes are ample for the three header words; if one cannot be read the result is -1.
    const std::size_t start = static_cast<std::size_t>(head.tellg()) + 1;
    long n = 0;
    // Eight pixels are packed in a byte and a set bit is black, so counting bits counts pixels.
    for (std::size_t i = start; i < pbm.size(); ++i) n += std::popcount(static_cast<unsigned>(pbm[i]));
    return n;
}

TEST_F(TextTest, Hp2xxDrawsTheHpgl) {
    const auto hp2xx = program_named("hp2xx");
    if (!hp2xx) GTEST_SKIP() << "install hp2xx (scripts/deps.sh test): the HPGL is not drawn";
    ASSERT_EQ(run({"text", "ABC.FNT", "ABCA", "BA", "-o", "t.hpgl", "--origin", "bottom-left", "--grid-height", "20"}).exit_status, 0);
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

// A font from-svgfont kerned: text and render --text close each word up by the record's
// pairs it meets, and --no-kerning sets it at the plain advances.
TEST_F(TextTest, TextAndRenderApplyTheKerningUnlessTurnedOff) {
    ts::write_text(dir.file("kerned.svg"), KERNED_SVG_FONT);
    ASSERT_EQ(run({"from-svgfont", "kerned.svg", "-o", "K.FNT", "--encoding", "cp437"}).exit_status, 0);
    const auto font = font_of("K.FNT");
    const FontMetrics metrics = font_metrics(*font, {});
    // Millimetres a grid unit for the default style. The runs below must name no height, or this
    // scale would not be theirs.
    const double mm = text_scale(one_page_set(*font), TextStyle{});
    const auto svg_width = [&](const std::string& name) {
        const std::string svg = text_of(name);
        // The first width attribute in the file belongs to the picture as a whole; the 7 skips the
        // attribute's name, equals sign and quote.
        const std::size_t at = svg.find("width=\"");
        return at == std::string::npos ? 0.0 : std::stod(svg.substr(at + 7));
    };
    for (const KernedWord& word : KERNED_WORDS) {
        SCOPED_TRACE(word.text);
        const std::string text = word.text;
        // Kerning that closes a pair is negative, so subtracting it gathers how much narrower the
        // word becomes.
        double closed = 0;   // grid units
        for (std::size_t i = 1; i < text.size(); ++i)
            closed -= kerning_between(metrics, static_cast<unsigned char>(text[i - 1]), static_cast<unsigned char>(text[i]));
        // A word without a kerned pair would make both widths equal and prove nothing.
        EXPECT_GT(closed, 0);
        ASSERT_EQ(run({"text", "K.FNT", text, "-o", "k.svg"}).exit_status, 0);
        ASSERT_EQ(run({"text", "K.FNT", text, "-o", "p.svg", "--no-kerning"}).exit_status, 0);
        // Both widths are rounded to three decimals, so their difference can be off by about
        // 0.001.
        EXPECT_NEAR(svg_width("p.svg") - svg_width("k.svg"), closed * mm, 0.002);   // the SVG's three decimals
        ASSERT_EQ(run({"render", "K.FNT", "-o", "k.png", "--cell", "1", "--text", text}).exit_status, 0);
        ASSERT_EQ(run({"render", "K.FNT", "-o", "p.png", "--cell", "1", "--text", text, "--no-kerning"}).exit_status, 0);
        ts::Image kerned, plain;
        ASSERT_TRUE(ts::read_png(dir.file("k.png"), kerned));
        ASSERT_TRUE(ts::read_png(dir.file("p.png"), plain));
        EXPECT_NEAR(plain.width - kerned.width, closed, 1) << "whole pixels of a unit each";
    }
}

TEST_F(TextTest, RenderSetsTextByTheMetricsUnlessMonospace) {
    ts::write_bytes(dir.file("GOOD.FNT"), tt::three_symbols());
    // Characters 1 and 2 are the font's symbols 0 and 1. At --cell 2 a grid unit is 2 pixels, so
    // the start of symbol 1 at 4.6 units falls on pixel 9 after the margin of 8.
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
    // Monospace gives each symbol its full 16 units, 32 pixels, between the same two margins of 8.
    EXPECT_EQ(fixed.width, 16 + 2 * 32 + 1);
}

}  // namespace

namespace {

// The refusals and the warning of unsafe pen heights, and what a good one writes.
TEST_F(TextTest, GcodePenHeightsThatWouldCutOrNeverLiftAreRefused) {
    // The two heights may not be equal, as the pen would then stay at one level. A height left out
    // is compared at its default, so --z-down 5 alone meets the default --z-up of 5. A lift below
    // zero is allowed with a warning, so the last case succeeds and writes its file.
    const tt::ToolCase cases[] = {
        {{"text", "ABC.FNT", "A", "-o", "x.gcode", "--z-up", "-1", "--z-down", "0"}, 2, "--z-up -1 must lie above --z-down 0"},
        {{"text", "ABC.FNT", "A", "-o", "x.gcode", "--z-up", "2", "--z-down", "2"}, 2, "--z-up 2 must lie above --z-down 2"},
        {{"text", "ABC.FNT", "A", "-o", "x.gcode", "--z-down", "5"}, 2, "--z-up 5 must lie above --z-down 5"},
        {{"text", "ABC.FNT", "A", "-o", "x.gcode", "--plunge-feed", "0"}, 2, "--plunge-feed takes a number from 1"},
        {{"text", "ABC.FNT", "A", "-o", "x.gcode", "--z-up", "-0.5", "--z-down", "-1"}, 0, "warning: --z-up -0.5 is below zero"},
    };
    tt::expect_cases(
        [this](const auto& args) {
            // Removed before each run, so the file's presence speaks for this case and not for one
            // before it.
            fs::remove(dir.file("x.gcode"));
            const ts::RunResult r = run(args);
            EXPECT_EQ(fs::exists(dir.file("x.gcode")), r.exit_status == 0) << tt::command_line(args);
            return r;
        },
        std::span(cases));
    EXPECT_EQ(run({"text", "ABC.FNT", "A", "-o", "x.gcode", "--z-up", "0", "--z-down", "-1"}).stderr_text, "")
        << "a lift to the surface is no warning";
    EXPECT_EQ(run({"text", "ABC.FNT", "A", "-o", "x.svg", "--z-up", "-1", "--z-down", "-2"}).stderr_text, "")
        << "nor anything of G-code in another format";
}

// The rapid moves LinuxCNC's interpreter makes of the G-code (rs274 -g prints its
// canonical moves): any below the pen-up height, or going down, is a fault.
std::vector<std::string> rapid_faults(const std::string& canon, double z_up) {
    std::vector<std::string> faults;
    std::istringstream in(canon);
    std::string line;
    double x = 0, y = 0, z = 0;
    bool ended_home = false;
    while (std::getline(in, line)) {
        const bool rapid = line.find("STRAIGHT_TRAVERSE(") != std::string::npos;
        const std::size_t at = line.find('(');
        // Other canonical calls are passed over. A line that gets past this holds an opening
        // bracket as part of the name looked for, so the position taken above is valid.
        if (!rapid && line.find("STRAIGHT_FEED(") == std::string::npos) continue;
        double nx = 0, ny = 0, nz = 0;
        if (std::sscanf(line.c_str() + at, "(%lf, %lf, %lf", &nx, &ny, &nz) != 3) {
            faults.push_back("unread: " + line);
            continue;
        }
        // A sideways rapid needs both its ends at the pen-up height, since a slanted one would
        // pass too low on the way. The slack of 1e-4 takes up the rounding of the printed numbers.
        if (rapid && (nx != x || ny != y) && (z < z_up - 1e-4 || nz < z_up - 1e-4))
            faults.push_back("rapid below the pen-up height: " + line);
        if (rapid && nz < z_up - 1e-4) faults.push_back("rapid to below the pen-up height: " + line);
        x = nx, y = ny, z = nz;
        // Worked out anew for each move, so the last one decides. If no move was read it stays
        // false, and an empty listing is reported as a fault.
        ended_home = std::abs(x) < 1e-4 && std::abs(y) < 1e-4 && z >= z_up - 1e-4;
    }
    if (!ended_home) faults.push_back("the last move does not end up at the origin");
    return faults;
}

TEST_F(TextTest, LinuxCncMovesRapidlyOnlyWithThePenUp) {
    const auto rs274 = program_named("rs274");
    if (!rs274) GTEST_SKIP() << "install linuxcnc-uspace (scripts/deps.sh test): the G-code is not interpreted";
    ts::write_bytes(dir.file("BLK.FNT"), tt::full_block_font());
    struct Case {
        std::vector<std::string> options;
        double z_up;
    };
    // The third case lifts to a height below zero, so the check has to follow the height asked for
    // and not simply compare with zero.
    const Case cases[] = {{{}, 5}, {{"--z-up", "0.4", "--z-down", "-0.2", "--plunge-feed", "50"}, 0.4},
                          {{"--z-up", "-0.5", "--z-down", "-1.5"}, -0.5}};
    for (const Case& c : cases) {
        std::vector<std::string> args{"text", "ABC.FNT", "ABCA", "CB", "-o", "t.ngc"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        ASSERT_EQ(run(args).exit_status, 0) << tt::command_line(args);
        const ts::RunResult canon = ts::run_program(dir, rs274->string(), {"-g", "t.ngc"});
        EXPECT_EQ(canon.exit_status, 0) << canon.stdout_text << canon.stderr_text;
        // Shows that the interpreter got as far as drawing; a listing with rapids alone could pass
        // the check below.
        EXPECT_NE(canon.stdout_text.find("STRAIGHT_FEED("), std::string::npos) << canon.stdout_text;
        EXPECT_EQ(rapid_faults(canon.stdout_text, c.z_up), std::vector<std::string>{}) << tt::command_line(args);
    }
    // The reader tells: the old default of a lift below the surface is caught.
    EXPECT_FALSE(rapid_faults("STRAIGHT_TRAVERSE(0.0, 0.0, -1.0, 0, 0, 0)\nSTRAIGHT_TRAVERSE(1.0, 0.0, -1.0, 0, 0, 0)\n", 0)
                     .empty());
}

// The pen-down runs of each format: SVG subpaths, HPGL PD after a PU, DXF entities.
std::size_t count_of(const std::string& text, const std::string& word) {
    std::size_t n = 0;
    // Matches do not overlap, as the search resumes behind the word found. The word must not be
    // empty, or the search would stay in place.
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size())) ++n;
    return n;
}

// Every stroke drawn once, in whatever order and direction: the segments the same as
// the font's, the strokes that meet drawn without a lift, less travel than in the
// font's order, and the same runs in every format.
TEST_F(TextTest, ThePenPathDrawsEveryStrokeOnceAndTravelsLess) {
    if (!fs::exists(FUTURAL)) GTEST_SKIP() << "install hershey-fonts-data (scripts/deps.sh test)";
    ASSERT_EQ(run({"from-hershey", FUTURAL.string(), "-o", "FUTURAL.FNT"}).exit_status, 0);
    const auto font = font_of("FUTURAL.FNT");
    const std::string text = "Hello, plotter 123";
    const std::string height = std::to_string(v_resolution(*font));
    auto gcode_of = [&](const std::vector<std::string>& extra) {
        std::vector<std::string> args{"text", "FUTURAL.FNT", text, "-o", "f.ngc", "--origin", "bottom-left", "--grid-height", height, "--monospace"};
        args.insert(args.end(), extra.begin(), extra.end());
        EXPECT_EQ(run(args).exit_status, 0);
        return run_gcode(text_of("f.ngc"), Pen{});
    };
    const GcodeRun planned = gcode_of({});
    const GcodeRun font_order = gcode_of({"--no-optimise"});
    const std::multiset<Segment> want = font_segments(*font, text, 1.0);
    // Both orders must first draw the same segments without faults, since a shorter way is no gain
    // if a stroke is lost.
    for (const GcodeRun* r : {&planned, &font_order}) {
        EXPECT_EQ(r->faults, std::vector<std::string>{});
        EXPECT_EQ(r->drawn, want);
    }
    EXPECT_LE(planned.travel, font_order.travel) << "at the grid's pitch the font's order is near the best";
    EXPECT_LE(planned.lifts, font_order.lifts);
    // Set by the metrics, as a user sets text, the order saves a fifth at least.
    auto travel_of = [&](const std::vector<std::string>& extra) {
        std::vector<std::string> args{"text", "FUTURAL.FNT", text, "-o", "p.ngc"};
        args.insert(args.end(), extra.begin(), extra.end());
        EXPECT_EQ(run(args).exit_status, 0);
        const GcodeRun r = run_gcode(text_of("p.ngc"), Pen{});
        EXPECT_EQ(r.faults, std::vector<std::string>{});
        return r.travel;
    };
    // Both runs use the same text and default style and differ only in the order of strokes, so
    // the ratio of travel is due to the planning alone.
    EXPECT_LT(travel_of({}), travel_of({"--no-optimise"}) * 0.8);
    // A paragraph from its first line's start goes one line each way, each line left at
    // the end where the next is best begun, not where its own plan would leave it.
    const std::vector<std::string> paragraph{"The quick brown fox jumps over the lazy dog,",
                                             "then plots its own name in a single stroke font",
                                             "and returns, pen up, to where it started: 0123456789."};
    auto paragraph_travel = [&](const std::vector<std::string>& extra) {
        std::vector<std::string> args{"text", "FUTURAL.FNT"};
        args.insert(args.end(), paragraph.begin(), paragraph.end());
        args.insert(args.end(), {"-o", "p.ngc"});
        args.insert(args.end(), extra.begin(), extra.end());
        EXPECT_EQ(run(args).exit_status, 0);
        return run_gcode(text_of("p.ngc"), Pen{}).travel;
    };
    EXPECT_LT(paragraph_travel({}), paragraph_travel({"--no-optimise"}) * 0.65);

    for (const char* name : {"f.svg", "f.hpgl", "f.dxf"})
        ASSERT_EQ(run({"text", "FUTURAL.FNT", text, "-o", name, "--origin", "bottom-left", "--grid-height", height, "--monospace"}).exit_status, 0);
    const std::string hpgl = text_of("f.hpgl");
    // Each subpath opens with one move, so the number of moves is the number of pen-down runs that
    // the G-code had.
    EXPECT_EQ(count_of(text_of("f.svg"), "M "), planned.lifts);
    EXPECT_EQ(count_of(hpgl, "PD"), planned.lifts);
    // The file begins and ends with the pen up. With n runs there are n lifts before them and one
    // after the last, n + 1 in all.
    EXPECT_EQ(count_of(hpgl, ";PD"), count_of(hpgl, "PU") - 1) << "PU before every travel, and at the end";
    const std::string dxf = text_of("f.dxf");
    // A DXF run is a polyline, or a point where the run is a dot, so the two are added.
    EXPECT_EQ(count_of(dxf, "\nPOLYLINE\n") + count_of(dxf, "\nPOINT\n"), planned.lifts);
}

// The text from a file or standard input, lines as lines, and backslashes as they are
// unless --escapes: each case's lines must set as the operands give them.
TEST_F(TextTest, TextFromAFileOrStandardInputAndEscapesOnRequest) {
    // One line ends in CR LF and the other in LF alone, and both must read as plain line ends. The
    // last one closes the line C and does not open an empty third line.
    ts::write_bytes(dir.file("lines.txt"), tt::Bytes{'A', 'B', '\r', '\n', 'C', '\n'});
    ts::write_bytes(dir.file("bad.txt"), tt::Bytes{'A', 0xC3});
    ASSERT_EQ(run({"text", "ABC.FNT", "AB", "C", "-o", "two.svg"}).exit_status, 0);
    struct Case {
        std::vector<std::string> args;
        std::string same_as;
    };
    // The second case has a real line break in the operand, the third a backslash and an n that
    // only --escapes turns into one.
    const Case cases[] = {
        {{"--file", "lines.txt"}, "two.svg"},
        {{"AB\nC"}, "two.svg"},
        {{"AB\\nC", "--escapes"}, "two.svg"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"text", "ABC.FNT"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.insert(args.end(), {"-o", "t.svg"});
        const ts::RunResult r = run(args);
        ASSERT_EQ(r.exit_status, 0) << tt::command_line(args) << r.stderr_text;
        EXPECT_EQ(text_of("t.svg"), text_of(c.same_as)) << tt::command_line(args);
    }
    EXPECT_NE(run({"text", "ABC.FNT", "AB\\nC", "-o", "-"}).stderr_text.find("no symbol for line 1, column 3: \"\\\" (code 92 in cp437)"),
              std::string::npos)
        << "without --escapes the backslash and n are characters";
    if (fs::exists(FUTURAL)) {
        ASSERT_EQ(run({"from-hershey", FUTURAL.string(), "-o", "FUTURAL.FNT"}).exit_status, 0);
        ASSERT_EQ(run({"text", "FUTURAL.FNT", "C:\\new\\file", "-o", "path.svg"}).exit_status, 0);
        EXPECT_EQ(count_of(text_of("path.svg"), "<path"), 1u) << "a backslash is no line break";
        ASSERT_EQ(run({"text", "FUTURAL.FNT", "C:\\\\new\\\\file", "-o", "escaped.svg", "--escapes"}).exit_status, 0);
        EXPECT_EQ(text_of("escaped.svg"), text_of("path.svg")) << "\\\\ with --escapes is one backslash";
    }
    // The shell is there for the redirection: "--file -" then reads the text from standard input,
    // and the drawing goes to standard output in the default SVG.
    const ts::RunResult piped = ts::run_program(
        dir, "/bin/sh", {"-c", std::string(KORVA_FONT_BINARY) + " text ABC.FNT --file - -o - < lines.txt"});
    EXPECT_EQ(piped.stdout_text, text_of("two.svg")) << piped.stderr_text;
    const tt::ToolCase refused[] = {
        {{"text", "ABC.FNT", "--file", "bad.txt", "-o", "x.svg"}, 2, "the text is not UTF-8"},
        {{"text", "ABC.FNT", "--file", "none.txt", "-o", "x.svg"}, 2, "none.txt: cannot be found"},
        {{"text", "ABC.FNT", "A", "--file", "lines.txt", "-o", "x.svg"}, 2, "give a font file, the text and -o OUT"},
    };
    tt::expect_cases([this](const auto& args) { return run(args); }, std::span(refused));
}

// Words wrapped at the width, each line in its place by the alignment, a word too long
// for the width alone on its line and named.
TEST_F(TextTest, WidthWrapsAtSpacesAndAlignPlacesTheLines) {
    // At 8 mm a grid unit is 1 mm; monospace, every symbol is 8 mm wide.
    const std::vector<std::string> style{"--origin", "bottom-left", "--grid-height", "8", "--monospace", "--width", "24"};
    auto svg_of = [&](const std::vector<std::string>& words, const std::vector<std::string>& more) {
        std::vector<std::string> args{"text", "ABC.FNT"};
        args.insert(args.end(), words.begin(), words.end());
        args.insert(args.end(), {"-o", "t.svg"});
        args.insert(args.end(), style.begin(), style.end());
        args.insert(args.end(), more.begin(), more.end());
        const ts::RunResult r = run(args);
        EXPECT_EQ(r.exit_status, 0) << r.stderr_text;
        // Returns the drawing and the messages together, since a word that is too long still
        // succeeds and shows up only as a note on standard error.
        return std::pair{text_of("t.svg"), r.stderr_text};
    };
    // The widest pair of words, AB CA or CA and B with two spaces between, is 5 symbols or 40 mm,
    // so each word gets its own line and both spaces at the second break go.
    const auto [wrapped, quiet] = svg_of({"AB CA  B"}, {});
    const auto [given, unused] = svg_of({"AB", "CA", "B"}, {});
    EXPECT_EQ(wrapped, given) << "AB CA is 40 mm: three lines, the spaces where they break dropped";
    EXPECT_EQ(quiet, "");
    const auto [long_word, named] = svg_of({"ABCA B"}, {});
    EXPECT_EQ(long_word, svg_of({"ABCA", "B"}, {}).first);
    EXPECT_NE(named.find("\"ABCA\" is 32 mm wide, more than --width 24; it stands alone on its line"), std::string::npos)
        << named;
    const auto [twice, once] = svg_of({"ABCA B ABCA"}, {});
    // The same word too long twice gives one message with a count. The whole text is compared, so
    // a second message would fail.
    EXPECT_EQ(once, "korva-font text: \"ABCA\" is 32 mm wide, more than --width 24; it stands alone on its line (2 times)\n");
    // C is a dot at grid 3, 3: its x tells where the line starts.
    struct Case {
        const char* align;
        const char* dot;   // the SVG's point of C
    };
    // The line is one symbol of 8 mm in a width of 24, which leaves 16 mm. The dot at 3 is moved
    // by none of it, by half or by all: 3, 3 + 8 = 11, and 3 + 16 = 19.
    const Case cases[] = {{"left", "M 3 "}, {"centre", "M 11 "}, {"right", "M 19 "}};
    for (const Case& c : cases) {
        const std::string svg = svg_of({"C"}, {"--align", c.align}).first;
        EXPECT_NE(svg.find(c.dot), std::string::npos) << c.align << ": " << svg;
        // The picture keeps the full 24 mm, plus 0.3 for the pen, although the line fills only 8.
        // Otherwise the alignment would not show in the drawing.
        EXPECT_NE(svg.find("width=\"24.3mm\""), std::string::npos) << "the width is the picture's: " << svg;
    }
    EXPECT_NE(run({"text", "ABC.FNT", "C", "-o", "t.svg", "--align", "middle"}).stderr_text.find(
                  "--align takes left, centre or right"),
              std::string::npos);
}

}  // namespace
