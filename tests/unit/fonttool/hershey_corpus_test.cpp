// Every Hershey font of Debian's hershey-fonts-data (installed by scripts/deps.sh
// test) converts, passes check clean, draws, and comes back with the same glyphs.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "formats/hershey/hershey_font.h"
#include "tests/support/test_support.h"
#include "tests/unit/fonttool/converted_font.h"
#include "tests/unit/fonttool/tool_fixture.h"

namespace {

const std::filesystem::path CORPUS = "/usr/share/hershey-fonts";

using Segment = std::pair<std::pair<int, int>, std::pair<int, int>>;

// What a glyph draws: its segments, in the direction they are drawn.
std::multiset<Segment> segments(const HersheyGlyph& g) {
    // A multiset ignores the order of the strokes but still counts a segment drawn twice as two.
    std::multiset<Segment> out;
    for (std::size_t i = 1; i < g.vertices.size(); ++i) {
        const HersheyVertex a = g.vertices[i - 1], b = g.vertices[i];
        // A pen-up vertex only separates strokes, so neither pair touching it counts: two points,
        // a pen-up and two more points give two segments, not four. The loop starts at 1, so a
        // glyph with no vertices or a single one gives none.
        if (!a.pen_up && !b.pen_up) out.insert({{a.x, a.y}, {b.x, b.y}});
    }
    return out;
}

// Without the folder the list is empty, and the test then stops at its count check with the
// install hint instead of an exception or an empty pass.
std::vector<std::filesystem::path> corpus_files() {
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(CORPUS))
        for (const auto& e : std::filesystem::directory_iterator(CORPUS))
            if (e.path().extension() == ".jhf") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

TEST(HersheyCorpus, EveryFontConvertsChecksDrawsAndComesBack) {
    const auto files = corpus_files();
    ASSERT_GE(files.size(), 30u) << "install hershey-fonts-data (scripts/deps.sh test)";
    for (const auto& path : files) {
        SCOPED_TRACE(path.filename().string());
        std::string text;
        {
            const auto bytes = ts::read_bytes(path);
            text.assign(bytes.begin(), bytes.end());
        }
        std::vector<HersheyGlyph> glyphs;
        TextError text_error;
        ASSERT_TRUE(read_hershey(text, glyphs, text_error)) << text_error.line << ": " << text_error.message;

        auto font = std::make_unique<SymbolFont>();
        HersheyReport report;
        std::string error;
        ASSERT_TRUE(font_of_glyphs(glyphs, std::nullopt, *font, report, error)) << error;
        const tt::Bytes file = font_file_image(*font);
        std::unique_ptr<SymbolFont> loaded;
        // A fatal failure inside a helper returns only from that helper. The wrapper ends this
        // test as well, before loaded is dereferenced below.
        ASSERT_NO_FATAL_FAILURE(tt::expect_sound_file(file, 1000, loaded));

        std::vector<std::string> notes;
        // Starts from the font read out of the file image, not the one in memory, so the
        // comparison covers writing and reading too.
        const std::vector<HersheyGlyph> back = glyphs_of_font(*loaded, notes);
        EXPECT_EQ(notes, std::vector<std::string>{});
        // Must hold before the loop, which indexes both lists by the same i.
        ASSERT_EQ(back.size(), glyphs.size());
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            EXPECT_EQ(back[i].number, glyphs[i].number) << i;
            EXPECT_EQ(back[i].left, glyphs[i].left) << i;
            EXPECT_EQ(back[i].right, glyphs[i].right) << i;
            // Compares what is drawn rather than the vertex lists, so strokes may be split or
            // ordered differently, but a reversed segment fails.
            EXPECT_EQ(segments(back[i]), segments(glyphs[i])) << i;
        }
        // The way back is a fixed point: converting its output again gives the same font.
        auto again = std::make_unique<SymbolFont>();
        ASSERT_TRUE(font_of_glyphs(back, std::nullopt, *again, report, error)) << error;
        // The first conversion may report joins; the second, fed with its result, must have none
        // left to make.
        EXPECT_EQ(report.joined, 0);
        // Byte equality also catches what the segment comparison lets through, such as a changed
        // stroke order.
        EXPECT_EQ(font_file_image(*again), file);
    }
}

}  // namespace
