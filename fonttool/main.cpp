// korva-font: looks at, checks, converts and compares .FNT stroke fonts from the
// command line, with the editor's own reader, writer and drawing.
#include <string>
#include <vector>

#include "fonttool/tool.h"
#include "gk/gk_context.h"
#include "host/host_context.h"

int main(int argc, char** argv) {
    OwnedContext<host::HostContext> host;   // the drive letters the tool's paths may name
    OwnedContext<gk::KitContext> kit;       // the sheets of render are drawn with the graphics kit
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return run_tool(args, KORVA_VERSION);
}
