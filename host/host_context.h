// The host services' state for the run: the drive letters KORVA_DRIVES maps, each
// with the folder it was last left in, and the save step a test makes fail. Its owner
// (the shell, the font tool's main, a test program) installs it; the host's functions
// reach it through host_context().
#pragma once

#include <array>
#include <string>

#include "host/host.h"
#include "host/installed_context.h"

namespace host {

struct Drive {
    bool mapped = false;
    std::string root;      // host directory the letter stands for, no trailing '/'
    std::string current;   // the drive's current directory, empty until known
};

struct DriveTable {
    bool loaded = false;
    std::string source;    // the KORVA_DRIVES text the table was built from
    std::array<Drive, 26> drives;
};

struct HostContext {
    DriveTable drive_table;   // rebuilt whenever KORVA_DRIVES changes
    SaveStep failing_step = SaveStep::NONE;   // set by fail_save_step_for_tests
    WrittenHook written_hook = nullptr;       // set by set_written_hook
};

inline HostContext& host_context() { return Installed<HostContext>::get(); }

}  // namespace host
