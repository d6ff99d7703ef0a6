// Replays the reader's kept fuzz corpus and every input the fuzz target ever failed on.
#include <gtest/gtest.h>

#include <filesystem>

#include "fuzz/font_reader_check.h"
#include "tests/unit/font_ui/font_fixture.h"

namespace {

TEST(FontReaderFuzzRegression, EveryKeptInputKeepsTheInvariants) {
    const std::filesystem::path fuzz = std::filesystem::path(KORVA_SOURCE_DIR) / "fuzz";
    ASSERT_TRUE(allocate_font_buffers());
    for (const char* kept : {"corpus/font_reader", "regressions/font_reader"}) {
        int files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(fuzz / kept)) {
            EXPECT_EQ(fi::check_font_file(entry.path().string()), "") << entry.path();
            ++files;
        }
        EXPECT_GT(files, 0) << kept;
    }
    free_font_buffers();
}

}  // namespace
