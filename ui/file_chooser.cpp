#include "ui/file_chooser.h"

#include "platform/devices.h"
#include "platform/host.h"

int choose_file(int, const char*, std::string& out_path, const char*) {
    out_path.clear();
    return 1;
}

PickResult file_pick_dialog(const std::string&, const char*, const char*) { return {}; }

std::uint32_t drive_mask() { return host::drive_mask(); }

std::string trim_spaces(int, const std::string& text) { return text; }
