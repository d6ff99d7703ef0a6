#include "platform/backend/web/web_files.h"

#include "host/host.h"

#include <emscripten.h>

namespace web_window {
namespace {

// The page stores its folder; a replaced file (a save) is offered for download, any
// other change (a recovery file written, rewritten or removed) only kept.
EM_JS(void, korva_file_changed, (const char* path, int offer), {
    Module.korvaPage.fileChanged(UTF8ToString(path), offer != 0);
});

void changed(const std::string& host_path, host::Written how) {
    korva_file_changed(host_path.c_str(), how == host::Written::REPLACED ? 1 : 0);
}

}  // namespace

void files_open() { host::set_written_hook(changed); }

void files_close() { host::set_written_hook(nullptr); }

}  // namespace web_window
