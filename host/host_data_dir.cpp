// Where an installed program keeps its data: fixed by the build relative to the
// program's own directory, so an installed tree can be moved or packaged as a whole.
#include <filesystem>

#include "host/host.h"

#ifndef KORVA_DATA_FROM_BIN
#error "the build names the data directory relative to the program's directory"
#endif

namespace host {

std::string data_directory(const std::string& program) {
    const std::filesystem::path dir = std::filesystem::path(program).parent_path();
    if (dir.empty()) return {};
    return (dir / KORVA_DATA_FROM_BIN).lexically_normal().string();
}

}  // namespace host
