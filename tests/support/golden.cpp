/*
 * Decides whether a screen shot equals its stored picture by decoding both to RGB and comparing
 * them pixel by pixel. matches_golden leads the way: in an updating run it copies the shot over
 * the golden picture, otherwise it asks compare for a Difference, whose empty text means a match.
 * Only after a mismatch are the shot and the difference picture written, and trouble in writing
 * them goes into the failure text without hiding the mismatch.
 */
#include "support/golden.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "support/test_support.h"

namespace ts {

// Only the exact value "1" counts; "true", "0" or an empty value leave the golden pictures alone.
bool golden_updating() {
    const char* v = std::getenv("KORVA_GOLDEN_UPDATE");
    return v && std::strcmp(v, "1") == 0;
}

namespace {

// The mask keeps the low four bits, so a caller may pass a whole byte: for 0xA5 the shifted call
// gives A and the plain one 5.
char hex_digit(unsigned v) { return "0123456789ABCDEF"[v & 0x0F]; }

// A pixel's colour as RRGGBB, or "nothing" where the picture does not reach.
std::string hex_colour(const RgbImage& picture, int x, int y) {
    if (x >= picture.width || y >= picture.height) return "nothing";
    const std::uint8_t* p = &picture.bytes[3 * (static_cast<std::size_t>(y) * picture.width + x)];
    std::string s;
    for (int i = 0; i < 3; ++i) s += {hex_digit(p[i] >> 4), hex_digit(p[i])};
    return s;
}

// A pixel outside either picture is never the same. Each offset uses its own picture's width, as
// the two may differ.
bool same_pixel(const RgbImage& a, const RgbImage& b, int x, int y) {
    if (x >= a.width || y >= a.height || x >= b.width || y >= b.height) return false;
    return std::memcmp(&a.bytes[3 * (static_cast<std::size_t>(y) * a.width + x)],
                       &b.bytes[3 * (static_cast<std::size_t>(y) * b.width + x)], 3) == 0;
}

// The two pictures laid over each other from their top-left corners: where they first
// differ and how many pixels do, a pixel only one of them covers counting too, in image
// coordinates (x to the right, y down from the top-left corner). The picture of it is
// the golden one dimmed with every differing pixel bright magenta, a colour no dimmed
// pixel can have.
struct Difference {
    std::string why;   // empty when the pictures are the same
    RgbImage picture;
};

Difference compare(const RgbImage& want, const RgbImage& got) {
    Difference d;
    // The result covers both pictures: 2 x 1 against 1 x 2 gives 2 x 2, where only the top-left
    // pixel lies in both and the other three differ.
    d.picture.width = std::max(want.width, got.width);
    d.picture.height = std::max(want.height, got.height);
    d.picture.bytes.assign(3 * static_cast<std::size_t>(d.picture.width) * d.picture.height, 0);
    std::size_t differing = 0;
    int first_x = 0, first_y = 0;
    for (int y = 0; y < d.picture.height; ++y)
        for (int x = 0; x < d.picture.width; ++x) {
            std::uint8_t* out = &d.picture.bytes[3 * (static_cast<std::size_t>(y) * d.picture.width + x)];
            if (same_pixel(want, got, x, y)) {
                const std::uint8_t* in = &want.bytes[3 * (static_cast<std::size_t>(y) * want.width + x)];
                // A third of 255 is 85, so no dimmed channel reaches the 0xFF that magenta has in
                // red and blue.
                for (int i = 0; i < 3; ++i) out[i] = static_cast<std::uint8_t>(in[i] / 3);
                continue;
            }
            out[0] = 0xFF, out[1] = 0x00, out[2] = 0xFF;
            // The count is still zero only for the first difference. Rows are the outer loop, so
            // that is the topmost one, and the leftmost in its row.
            if (differing++ == 0) first_x = x, first_y = y;
        }
    // Here why is still empty, which is how the caller knows of a match, although the picture has
    // been filled.
    if (differing == 0) return d;
    if (want.width != got.width || want.height != got.height)
        d.why = "size " + std::to_string(got.width) + " x " + std::to_string(got.height) + " instead of " +
                std::to_string(want.width) + " x " + std::to_string(want.height) + "; ";
    // Added after the size text, if there is one, and reads like "1 pixel differs, the first at
    // (3, 0) from the top-left: AA0000 instead of 000000".
    d.why += std::to_string(differing) + (differing == 1 ? " pixel differs" : " pixels differ") +
             ", the first at (" + std::to_string(first_x) + ", " + std::to_string(first_y) +
             ") from the top-left: " + hex_colour(got, first_x, first_y) + " instead of " +
             hex_colour(want, first_x, first_y);
    return d;
}

// The running test's full name as one folder name, so that no two tests write the
// same pictures.
std::string test_folder() {
    // There is no test info outside a running test, hence the fixed name.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "outside_a_test";
    // Parameterised tests have slashes in their names, which would make nested folders:
    // "Sizes/Shot.Fits/2" becomes "Sizes-Shot.Fits-2".
    std::replace(name.begin(), name.end(), '/', '-');
    return name;
}

}  // namespace

GoldenFolders repository_golden_folders() {
    return {std::filesystem::path(KORVA_SOURCE_DIR) / "tests" / "golden", KORVA_GOLDEN_ACTUAL_DIR};
}

std::filesystem::path golden_path(const std::string& name) {
    return repository_golden_folders().golden / (name + ".png");
}

::testing::AssertionResult matches_golden(const std::filesystem::path& shot, const std::string& name) {
    return matches_golden(shot, name, repository_golden_folders());
}

::testing::AssertionResult matches_golden(const std::filesystem::path& shot, const std::string& name,
                                          const GoldenFolders& folders) {
    const auto golden = folders.golden / (name + ".png");
    RgbImage got;
    if (!read_png_rgb(shot, got)) return ::testing::AssertionFailure() << "no readable shot " << shot;
    std::error_code ec;
    // The shot has been decoded by now, so an unreadable one cannot replace a golden picture.
    if (golden_updating()) {
        std::filesystem::copy_file(shot, golden, std::filesystem::copy_options::overwrite_existing, ec);
        if (ec) return ::testing::AssertionFailure() << "cannot write " << golden << ": " << ec.message();
        return ::testing::AssertionSuccess() << "updated " << golden;
    }
    RgbImage want;
    const bool have_golden = read_png_rgb(golden, want);
    // A missing or unreadable golden picture gets a reason of its own and an empty picture, so it
    // takes the same failure path as a mismatch.
    const Difference difference = have_golden ? compare(want, got) : Difference{"no readable golden picture", {}};
    if (difference.why.empty()) return ::testing::AssertionSuccess();

    const auto dir = folders.actual / test_folder();
    const auto actual = dir / (name + ".actual.png");
    const auto diff = dir / (name + ".diff.png");
    // An error here is overwritten by the copy's result, but without the folder the copy fails too
    // and its message is the one shown.
    std::filesystem::create_directories(dir, ec);
    std::filesystem::copy_file(shot, actual, std::filesystem::copy_options::overwrite_existing, ec);
    const std::string actual_said = ec ? "(not written: " + ec.message() + ")" : actual.string();
    // The order matters: without a golden picture there is no difference picture, so the write is
    // not tried.
    const std::string diff_said = !have_golden                               ? "(none without a golden picture)"
                                  : write_png_rgb(diff, difference.picture) ? diff.string() + " (differing pixels magenta)"
                                                                             : "(not written)";
    return ::testing::AssertionFailure() << "screen " << name << " is not its golden picture: " << difference.why
                                         << "\n  golden:     " << golden.string() << "\n  actual:     " << actual_said
                                         << "\n  difference: " << diff_said
                                         << "\n  after an intended change: KORVA_GOLDEN_UPDATE=1 ctest --test-dir build -E '^smoke_'";
}

}  // namespace ts
