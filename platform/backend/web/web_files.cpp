#include "platform/backend/web/web_files.h"

#include "host/host.h"

#include <emscripten.h>

namespace web_window {
namespace {

// The page stores its folder; a replaced file (a save) is offered for download, a new
// one (a recovery file) only kept.
EM_JS(void, korva_file_written, (const char* path, int offer), {
    Module.korvaPage.fileWritten(UTF8ToString(path), offer != 0);
});

void written(const std::string& host_path, host::Written how) {
    korva_file_written(host_path.c_str(), how == host::Written::REPLACED ? 1 : 0);
}

}  // namespace

void files_open() { host::set_written_hook(written); }

void files_close() { host::set_written_hook(nullptr); }

}  // namespace web_window
