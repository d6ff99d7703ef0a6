// Replays the reader's fuzz seeds and every input the fuzz target ever failed on.
#include <gtest/gtest.h>

#include <filesystem>

#include "fuzz/font_reader_check.h"
#include "tests/unit/font/font_fixture.h"

namespace {

TEST(FontReaderFuzzRegression, EveryKeptInputKeepsTheInvariants) {
    const std::filesystem::path corpus = std::filesystem::path(KORVA_SOURCE_DIR) / "fuzz/corpus/font_reader";
    ASSERT_TRUE(allocate_font_buffers());
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        EXPECT_EQ(fi::check_font_file(entry.path().string()), "") << entry.path();
        ++files;
    }
    free_font_buffers();
    EXPECT_GT(files, 0);
}

}  // namespace
