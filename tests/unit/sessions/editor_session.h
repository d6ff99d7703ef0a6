// Editing sessions on a 16 x 16 font: node positions on the canvas, the drags that
// draw there, and the font saved at the end.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "support/golden.h"
#include "support/test_support.h"
#include "unit/sessions/font_session_files.h"

namespace es {

using fs_font::List;

constexpr const char* END_SPLASH = "idle 200\n";
constexpr const char* SAVE_AND_EXIT = "key s\nkey Enter\nkey x\n";

// Screen position of a node of the 16 x 16 canvas: cells of 21 pixels, origin (70, 72),
// moved by (dx, dy) pixels.
inline std::string at(int x, int y, int dx = 0, int dy = 0) {
    return std::to_string(70 + 21 * x + dx) + " " + std::to_string(72 + 21 * y + dy);
}
inline std::string drag(int x1, int y1, int x2, int y2) {
    return "drag left " + at(x1, y1) + " " + at(x2, y2) + "\n";
}

inline List ended(List words) {
    words.insert(words.end(), {0xFF, 0xFF});
    return words;
}

// A font file F.FNT in a fresh directory, run with a script and read back.
struct Session {
    ts::TempDir dir;
    explicit Session(const std::vector<std::uint8_t>& file) { ts::write_bytes(dir.file("F.FNT"), file); }
    ts::RunResult run(const std::string& script) {
        return ts::run_korva(dir, std::string(END_SPLASH) + script, {"F.FNT"});
    }
    std::vector<List> saved() const { return fs_font::file_lists(ts::read_bytes(dir.file("F.FNT"))); }
    std::string shot(const std::string& name) const { return "shot " + dir.file(name).string() + "\n"; }
    ::testing::AssertionResult matches_golden(const std::string& name, const std::string& golden) const {
        return ts::matches_golden(dir.file(name), golden);
    }
    ts::Image image(const std::string& name) const {
        ts::Image image;
        EXPECT_TRUE(ts::read_png(dir.file(name), image)) << name;
        return image;
    }
};

// Runs the script on a font of these lists; the font it saves holds the expected ones.
inline void expect_saved(const std::vector<List>& font, const std::string& script,
                         const std::vector<List>& expected) {
    Session s(fs_font::font_file(font));
    const auto r = s.run(script);
    ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
    EXPECT_EQ(s.saved(), expected);
}

// Room for point lists in a font buffer after the header and both full tables.
constexpr std::size_t AREA_LEFT_FOR_LISTS = 32000 - 1276;
// One long stroke of the given bytes (END_MARK included): as symbol 0 of a font with
// AREA_LEFT_FOR_LISTS - 2 - n bytes, it leaves a new symbol n bytes to grow by.
inline List long_stroke(std::size_t bytes) {
    List l;
    for (std::size_t i = 0; i + 2 < bytes; i += 2) l.insert(l.end(), {static_cast<std::uint8_t>(i % 4), 0});
    return ended(l);
}

}  // namespace es
