// Golden pictures: a screen shot compared pixel for pixel with a PNG kept in
// tests/golden/. On a mismatch the shot is copied into the build's golden-actual/
// folder, in a folder of the test's own, as NAME.actual.png, beside NAME.diff.png (the
// differing pixels in magenta over the golden picture dimmed), and all three files are
// named in the failure. A match writes nothing. With KORVA_GOLDEN_UPDATE=1 in the
// environment the shot becomes the golden picture.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace ts {

// Where the golden pictures are read and where a mismatch leaves its pictures.
struct GoldenFolders {
    std::filesystem::path golden;
    std::filesystem::path actual;
};
// The repository's tests/golden/ and the build's golden-actual/ (emptied by ctest's
// golden_actual_clean before the tests run).
GoldenFolders repository_golden_folders();

// The golden picture of that name (without ".png") in the repository.
std::filesystem::path golden_path(const std::string& name);

// Whether this run rewrites the golden pictures (KORVA_GOLDEN_UPDATE=1).
bool golden_updating();
::testing::AssertionResult matches_golden(const std::filesystem::path& shot, const std::string& name);
::testing::AssertionResult matches_golden(const std::filesystem::path& shot, const std::string& name,
                                          const GoldenFolders& folders);

}  // namespace ts
