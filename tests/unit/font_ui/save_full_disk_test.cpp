// A save onto a disk that really fills up: a small RAM disk that holds the old file but
// not the old and the new one side by side.
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "font_ui/font_file_ui.h"
#include "host/host.h"
#include "tests/support/test_support.h"
#include "tests/unit/font_ui/font_fixture.h"

namespace {

using ft::P;

// A tmpfs mounted over a directory for the test's lifetime.
struct SmallDisk {
    std::filesystem::path at;
    int error = 0;
    SmallDisk(const std::filesystem::path& where, const char* size) : at(where) {
        if (mount("tmpfs", at.c_str(), "tmpfs", 0, size) != 0) error = errno;
    }
    ~SmallDisk() {
        if (error == 0) umount2(at.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool grow(const char* size) const { return mount("tmpfs", at.c_str(), "tmpfs", MS_REMOUNT, size) == 0; }
};

class SaveFullDisk : public ft::FontTest {};

TEST_F(SaveFullDisk, KeepsTheOldFileAndTheFontThenSavesOnceThereIsRoom) {
    if (geteuid() != 0) GTEST_SKIP() << "not root: no tmpfs can be mounted, the real full-disk save is not tried";
    ts::TempDir dir;
    const SmallDisk disk(dir.path, "size=32k");
    if (disk.error != 0) GTEST_SKIP() << "mounting a tmpfs failed (" << std::strerror(disk.error) << "): not tried";

    // About 24 KB of font against 20 KB of old file on a 32 KB disk.
    ft::Words stroke;
    for (int i = 0; i < 200; ++i) stroke.push_back(P(i % 17, i % 13));
    for (int s = 0; s < 60; ++s) ASSERT_EQ(add(stroke), 0);
    set_font_name(font(), "OLD.FNT");
    const std::vector<std::uint8_t> old_file(20000, 0x5A);
    ts::write_bytes(dir.file("FULL.FNT"), old_file);
    const auto before = ft::meaningful(font());

    ::testing::internal::CaptureStderr();
    const int result = save_font(dir.file("FULL.FNT").string(), font());
    const std::string reported = ::testing::internal::GetCapturedStderr();
    EXPECT_GE(result, host::ERR_NONE);
    EXPECT_NE(reported.find("a2519:206"), std::string::npos) << reported;
    EXPECT_EQ(ft::meaningful(font()), before);
    EXPECT_EQ(ts::read_bytes(dir.file("FULL.FNT")), old_file);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), {}), 1) << "nothing of the attempt is left";

    ASSERT_TRUE(disk.grow("size=128k"));
    EXPECT_EQ(save_font(dir.file("FULL.FNT").string(), font()), host::ERR_NONE);
    EXPECT_GT(ts::read_bytes(dir.file("FULL.FNT")).size(), 24000u);
}

}  // namespace
