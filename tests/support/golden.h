// Golden pictures: a screen shot compared pixel for pixel with a PNG kept in
// tests/golden/. On a mismatch the shot is copied beside the build's other output
// as NAME.actual.png and both files are named in the failure. With
// KORVA_GOLDEN_UPDATE=1 in the environment the shot becomes the golden picture.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace ts {

// The golden picture of that name (without ".png") in the repository.
std::filesystem::path golden_path(const std::string& name);

// Whether this run rewrites the golden pictures (KORVA_GOLDEN_UPDATE=1).
bool golden_updating();
::testing::AssertionResult matches_golden(const std::filesystem::path& shot, const std::string& name);

}  // namespace ts
