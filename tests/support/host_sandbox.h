// A test runs inside a fresh temporary directory, with drive letters mapped as it
// chooses; the working directory and KORVA_DRIVES are put back afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "support/test_support.h"

namespace ts {

struct HostSandbox {
    HostSandbox() : root(std::filesystem::canonical(dir.path)) {
        saved_cwd = std::filesystem::current_path();
        if (const char* drives = std::getenv("KORVA_DRIVES")) saved_drives = drives;
        unsetenv("KORVA_DRIVES");
        std::filesystem::current_path(root);
    }
    ~HostSandbox() {
        std::filesystem::current_path(saved_cwd);
        if (saved_drives) setenv("KORVA_DRIVES", saved_drives->c_str(), 1);
        else unsetenv("KORVA_DRIVES");
    }
    HostSandbox(const HostSandbox&) = delete;
    HostSandbox& operator=(const HostSandbox&) = delete;

    void map_drives(const std::string& mapping) const { setenv("KORVA_DRIVES", mapping.c_str(), 1); }
    std::filesystem::path make_dir(const std::string& relative) const {
        std::filesystem::create_directories(root / relative);
        return root / relative;
    }
    std::filesystem::path make_file(const std::string& relative, const std::string& text = "x") const {
        std::filesystem::create_directories((root / relative).parent_path());
        write_text(root / relative, text);
        return root / relative;
    }

    TempDir dir;
    std::filesystem::path root;   // canonical, so it compares with host paths
    std::filesystem::path saved_cwd;
    std::optional<std::string> saved_drives;
};

}  // namespace ts
