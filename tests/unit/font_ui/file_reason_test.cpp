// A save the host refuses says why, in one box: the writer's record and the reason's
// own (read-only, not a file, permission, no space, a name too long); the old file
// stays as it was. Read-only is decided by the file's mode for every user, root too.
// A font to load that is a folder, pipe or device says so instead of "not found".
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "font_ui/font_file_ui.h"
#include "platform/devices.h"
#include "host/host.h"
#include "tests/support/host_sandbox.h"
#include "tests/support/test_support.h"
#include "unit/editor/drawing_fixture.h"

namespace fs = std::filesystem;

namespace {

using host::SaveStep;

struct ReasonCase {
    const char* name;
    const char* target;        // relative to the sandbox; the offered name
    SaveStep step;
    const char* keys;          // the keys that must appear on the report, in order
};

const std::string LONG_NAME(256, 'L');   // one byte over what a host name may hold

const ReasonCase REASON_CASES[] = {
    {"ReadOnlyFile", "KEEP.FNT", SaveStep::NONE, "a2519:206 a2518:2"},
    {"DirectoryInTheWay", "TAKEN.FNT", SaveStep::NONE, "a2519:206 a2518:1"},
    {"PermissionDenied", "KEEP.FNT", SaveStep::CREATE_TEMPORARY, "a2519:206 a2518:3"},
    {"NoSpace", "KEEP.FNT", SaveStep::NO_SPACE, "a2519:206 a2518:4"},
    {"NameTooLong", nullptr, SaveStep::NONE, "a2519:206 a2518:5"},
    {"MissingFolder", "GONE/KEEP.FNT", SaveStep::NONE, "a2519:195"},
};

class SaveReason : public DrawingTest, public ::testing::WithParamInterface<ReasonCase> {
protected:
    void TearDown() override {
        host::fail_save_step_for_tests(SaveStep::NONE);
        DrawingTest::TearDown();
    }
};

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t at = 0, end; at < text.size(); at = end + 1) {
        end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        out.push_back(text.substr(at, end - at));
    }
    return out;
}

TEST_P(SaveReason, IsSaidAndTheOldFileStays) {
    const ReasonCase& c = GetParam();
    const ts::HostSandbox box;
    const std::vector<std::uint8_t> old_file = {1, 2, 3, 4, 5, 6, 7, 8};
    ts::write_bytes(box.root / "KEEP.FNT", old_file);
    fs::permissions(box.root / "KEEP.FNT", fs::perms(c.step == SaveStep::NONE ? 0444 : 0644));
    box.make_dir("TAKEN.FNT");
    add_symbols(3);
    font_state().font_modified = true;
    font_state().current_font_path = c.target ? c.target : LONG_NAME;

    host::fail_save_step_for_tests(c.step);
    ASSERT_TRUE(bios::key_push(0x1C0D));   // Enter: the offered name
    ::testing::internal::CaptureStderr();
    save_font_command();
    const std::string reported = ::testing::internal::GetCapturedStderr();

    std::size_t after = 0;
    for (const std::string& key : words(c.keys)) {
        const std::size_t at = reported.find(key, after);
        EXPECT_NE(at, std::string::npos) << key << " in: " << reported;
        after = at == std::string::npos ? after : at;
    }
    if (std::string(c.keys).find("a2518:") == std::string::npos) {
        EXPECT_EQ(reported.find("a2518:"), std::string::npos) << "a missing folder needs no reason";
    }
    EXPECT_TRUE(font_state().font_modified);
    EXPECT_EQ(ts::read_bytes(box.root / "KEEP.FNT"), old_file);
    EXPECT_TRUE(fs::is_empty(box.root / "TAKEN.FNT"));
}

INSTANTIATE_TEST_SUITE_P(Causes, SaveReason, ::testing::ValuesIn(REASON_CASES),
                         [](const auto& p) { return std::string(p.param.name); });

// Root passes every permission check of the host, so only the mode can protect it.
TEST(HostWriteFileReadOnly, IsRefusedForEveryUserWhileAWritableFileIsReplaced) {
    const ts::HostSandbox box;
    const fs::path file = box.make_file("RO.FNT", "old");
    const std::vector<std::uint8_t> data = {'n', 'e', 'w'};
    for (const unsigned mode : {0444u, 0400u, 0555u}) {
        fs::permissions(file, fs::perms(mode));
        host::Reason why = host::Reason::NONE;
        EXPECT_EQ(host::write_file("RO.FNT", data, &why), host::ERR_ACCESS_DENIED) << std::oct << mode;
        EXPECT_EQ(why, host::Reason::READ_ONLY) << std::oct << mode;
        EXPECT_EQ(ts::read_bytes(file), std::vector<std::uint8_t>({'o', 'l', 'd'}));
    }
    fs::permissions(file, fs::perms(0644));
    EXPECT_EQ(host::write_file("RO.FNT", data), host::ERR_NONE);
    EXPECT_EQ(ts::read_bytes(file), data);
}

class LoadReason : public DrawingTest {};

TEST_F(LoadReason, AFolderPipeOrDeviceIsNoFileAndAMissingNameIsNotFound) {
    const ts::HostSandbox box;
    box.make_dir("DIR.FNT");
    ASSERT_EQ(mkfifo((box.root / "PIPE.FNT").c_str(), 0644), 0);
    struct Case {
        const char* path;
        const char* key;
    };
    for (const Case& c : {Case{"DIR.FNT", "a2530:203"}, Case{"PIPE.FNT", "a2530:203"},
                          Case{"/dev/null", "a2530:203"}, Case{"NONE.FNT", "a2530:201"}}) {
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(load_font(c.path, font_state().current, font_state().second), LOAD_NOT_FOUND) << c.path;
        const std::string reported = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(reported.find(c.key), std::string::npos) << c.path << ": " << reported;
    }
}

}  // namespace
