// The page's files: the working folder is the page's own (IndexedDB keeps it over a
// reload, the page mounts and loads it before the program starts); every file the
// program writes is stored there at once, and a saved font is offered as a download.
#pragma once

namespace web_window {

void files_open();
void files_close();

}  // namespace web_window
