// A save that fails at any step of the file replace loses nothing: the old file stays
// byte for byte, nothing of the attempt is left beside it, the report names the cause,
// the font in memory is as it was and still counts as modified, and the next save
// after the fault clears goes through.
#include <filesystem>
#include <string>
#include <vector>

#include "font_ui/font_file_ui.h"
#include "platform/devices.h"
#include "host/host.h"
#include "tests/support/test_support.h"
#include "tests/unit/font_ui/font_fixture.h"
#include "unit/editor/drawing_fixture.h"

namespace {

using ft::P;
using host::SaveStep;

struct SaveFault {
    const char* name;
    SaveStep step;
    bool missing_directory;   // the folder is created only before the retry
    const char* key;
};

const SaveFault SAVE_FAULTS[] = {
    {"CreateTemporary", SaveStep::CREATE_TEMPORARY, false, "a2519:206"},
    {"ShortWrite", SaveStep::SHORT_WRITE, false, "a2519:206"},
    {"WriteError", SaveStep::WRITE_ERROR, false, "a2519:206"},
    {"NoSpace", SaveStep::NO_SPACE, false, "a2519:206"},
    {"KeepPermissions", SaveStep::KEEP_PERMISSIONS, false, "a2519:206"},
    {"Flush", SaveStep::FLUSH, false, "a2519:206"},
    {"Close", SaveStep::CLOSE, false, "a2519:206"},
    {"Rename", SaveStep::RENAME, false, "a2519:206"},
    {"MissingDirectory", SaveStep::NONE, true, "a2519:195"},
};

std::string fault_name(const ::testing::TestParamInfo<SaveFault>& p) { return p.param.name; }

// The folder of the old file, and what each save should and should not leave in it.
struct SaveScene {
    ts::TempDir dir;
    std::filesystem::path folder;
    std::vector<std::uint8_t> old_file;

    explicit SaveScene(const SaveFault& fault)
        : folder(fault.missing_directory ? dir.file("LATER") : dir.path) {
        if (fault.missing_directory) return;
        old_file = {1, 2, 3, 4, 5, 6, 7, 8};
        ts::write_bytes(folder / "KEEP.FNT", old_file);
    }
    std::string target() const { return (folder / "KEEP.FNT").string(); }
    void expect_old_file_alone() const {
        if (old_file.empty()) {
            EXPECT_FALSE(std::filesystem::exists(folder));
            return;
        }
        EXPECT_EQ(ts::read_bytes(folder / "KEEP.FNT"), old_file);
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename());
        EXPECT_EQ(names, std::vector<std::string>{"KEEP.FNT"}) << "nothing of the attempt is left";
    }
    void clear_fault() const {
        host::fail_save_step_for_tests(SaveStep::NONE);
        std::filesystem::create_directories(folder);
    }
};

struct ClearedFault {
    ~ClearedFault() { host::fail_save_step_for_tests(SaveStep::NONE); }
};

void some_symbols() {
    const std::vector<ft::Words> lists = {{P(1, 1), P(2, 2)}, {}, {BLOCK_MARK, P(0, 16), P(16, 0)}};
    for (const ft::Words& w : lists) {
        const auto b = ft::bytes_of(w);
        ASSERT_EQ(insert_symbol(current_font(), b.data(), b.size(), symbol_count(current_font())), 0);
    }
    set_font_name(current_font(), "OLD.FNT");
}

// Through the Save font command, Enter taking the offered name. Without a screen the
// report goes to the standard error stream, key included.
class SaveCommandFault : public DrawingTest, public ::testing::WithParamInterface<SaveFault> {
protected:
    static std::string save_over_the_offered_name() {
        EXPECT_TRUE(bios::key_push(0x1C0D));
        ::testing::internal::CaptureStderr();
        save_font_command();
        EXPECT_EQ(bios::keys_waiting(), 0u);
        return ::testing::internal::GetCapturedStderr();
    }
};

TEST_P(SaveCommandFault, LosesNothingAndTheRetrySaves) {
    const SaveFault& fault = GetParam();
    const SaveScene scene(fault);
    const ClearedFault cleared;
    some_symbols();
    font_state().font_modified = true;
    font_state().current_font_path = scene.target();
    const auto before = ft::meaningful(current_font());

    host::fail_save_step_for_tests(fault.step);
    const std::string reported = save_over_the_offered_name();
    EXPECT_NE(reported.find(fault.key), std::string::npos) << reported;
    EXPECT_EQ(reported.find("a2519:", reported.find("a2519:") + 1), std::string::npos) << "reported once";
    EXPECT_EQ(ft::meaningful(current_font()), before);
    EXPECT_TRUE(font_state().font_modified);
    EXPECT_EQ(font_state().current_font_path, scene.target());
    scene.expect_old_file_alone();

    scene.clear_fault();
    EXPECT_EQ(save_over_the_offered_name(), "");
    EXPECT_FALSE(font_state().font_modified);
    ts::TempDir reference;
    ASSERT_EQ(save_font((reference.path / "KEEP.FNT").string(), current_font()), host::ERR_NONE);
    EXPECT_EQ(ts::read_bytes(scene.folder / "KEEP.FNT"), ts::read_bytes(reference.file("KEEP.FNT")));
}

INSTANTIATE_TEST_SUITE_P(Steps, SaveCommandFault, ::testing::ValuesIn(SAVE_FAULTS), fault_name);

}  // namespace
