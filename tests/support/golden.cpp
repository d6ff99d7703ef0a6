/*
 * Decodes the shot and the golden picture to RGB and compares pixels, so two PNG files that differ
 * only in compression still match. matches_golden reads the shot first, then either copies it over
 * the golden picture or asks difference for a reason. An empty reason means equal; other text goes
 * into the failure message.
 */
#include "support/golden.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "support/test_support.h"

namespace ts {

bool golden_updating() {
    const char* v = std::getenv("KORVA_GOLDEN_UPDATE");
    // Just the exact text "1" turns updating on; "0", "yes" or an unset variable leaves the
    // comparison in place.
    return v && std::strcmp(v, "1") == 0;
}

namespace {

char hex_digit(unsigned v) { return "0123456789ABCDEF"[v & 0x0F]; }

std::string hex_colour(const std::uint8_t* p) {
    std::string s;
    // High digit first; hex_digit masks its argument, so the whole byte can be passed for the low
    // one: 0x5F gives "5F".
    for (int i = 0; i < 3; ++i) s += {hex_digit(p[i] >> 4), hex_digit(p[i])};
    return s;
}

// Where the pixels first differ and how many do, in screen coordinates (y up).
std::string difference(const RgbImage& want, const RgbImage& got) {
    // Sizes must agree before the loop, which indexes both pictures by the length of want.
    if (want.width != got.width || want.height != got.height)
        return "size " + std::to_string(got.width) + " x " + std::to_string(got.height) + " instead of " +
               std::to_string(want.width) + " x " + std::to_string(want.height);
    std::size_t differing = 0, first = 0;
    // The count is still zero only at the first difference, so later ones raise it without moving
    // first.
    for (std::size_t i = 0; i < want.bytes.size(); i += 3)
        if (std::memcmp(&want.bytes[i], &got.bytes[i], 3) != 0 && differing++ == 0) first = i;
    if (differing == 0) return {};
    // In a 640 x 480 picture, byte 1926 is pixel 642: x 2, row 1 from the top, reported as y 478.
    const std::size_t pixel = first / 3;
    const int x = static_cast<int>(pixel % want.width), row = static_cast<int>(pixel / want.width);
    return std::to_string(differing) + (differing == 1 ? " pixel differs" : " pixels differ") + ", the first at (" + std::to_string(x) + ", " +
           std::to_string(want.height - 1 - row) + "): " + hex_colour(&got.bytes[first]) + " instead of " +
           hex_colour(&want.bytes[first]);
}

}  // namespace

std::filesystem::path golden_path(const std::string& name) {
    return std::filesystem::path(KORVA_SOURCE_DIR) / "tests" / "golden" / (name + ".png");
}

::testing::AssertionResult matches_golden(const std::filesystem::path& shot, const std::string& name) {
    const auto golden = golden_path(name);
    RgbImage got;
    // Checked in update mode too, so an unreadable shot cannot replace a golden picture.
    if (!read_png_rgb(shot, got)) return ::testing::AssertionFailure() << "no readable shot " << shot;
    std::error_code ec;
    if (golden_updating()) {
        std::filesystem::copy_file(shot, golden, std::filesystem::copy_options::overwrite_existing, ec);
        if (ec) return ::testing::AssertionFailure() << "cannot write " << golden << ": " << ec.message();
        return ::testing::AssertionSuccess() << "updated " << golden;
    }
    RgbImage want;
    const std::string why = read_png_rgb(golden, want) ? difference(want, got) : "no readable golden picture";
    if (why.empty()) return ::testing::AssertionSuccess();
    const auto actual_dir = std::filesystem::path(KORVA_GOLDEN_ACTUAL_DIR);
    const auto actual = actual_dir / (name + ".actual.png");
    std::filesystem::create_directories(actual_dir, ec);
    // Sets ec afresh, so the message tells whether this copy worked; a failure here does not hide
    // the mismatch.
    std::filesystem::copy_file(shot, actual, std::filesystem::copy_options::overwrite_existing, ec);
    return ::testing::AssertionFailure() << "screen " << name << " is not its golden picture: " << why
                                         << "\n  golden: " << golden.string() << "\n  actual: "
                                         << (ec ? "(not written: " + ec.message() + ")" : actual.string())
                                         << "\n  after an intended change: KORVA_GOLDEN_UPDATE=1 ctest --test-dir build -E '^smoke_'";
}

}  // namespace ts
