/*
 * Picks a sub-command from one table and runs it. The first argument is tried as a help or version
 * switch, then compared with the table's names in order; the matching function gets the remaining
 * arguments, and its result becomes the exit code. The same table supplies the usage text, so what
 * is listed and what can be run stay in step.
 */
#include "fonttool/tool.h"

#include <string>

#include "fonttool/cli.h"
#include "fonttool/commands.h"
#include "formats/common/printable_text.h"
#include "host/host.h"

namespace {

struct Command {
    const char* name;
    int (*run)(CommandArgs);
    const char* summary;
};

// A new command needs an entry here to be both run and listed. The summaries appear in this order,
// and usage() adds the indent, the program name and the line break, so they hold none of these.
constexpr Command COMMANDS[] = {
    {"check", check_command, "check FILE...            the reader's refusals and what else looks wrong"},
    {"dump", dump_command, "dump FILE [-o OUT]       the font as readable text"},
    {"build", build_command, "build TEXT -o FILE       the font file of a dump, byte for byte"},
    {"diff", diff_command, "diff A B                 what differs, field by field and point by point"},
    {"render", render_command, "render FILE -o OUT.png   a sheet of every symbol (or .svg, or --text)"},
    {"from-hershey", from_hershey_command, "from-hershey FILE.jhf -o FONT.FNT [--grid WxH]"},
    {"to-hershey", to_hershey_command, "to-hershey FONT.FNT -o FILE.jhf"},
    {"from-svgfont", from_svgfont_command, "from-svgfont FILE.svg -o FONT.FNT [--grid WxH] [--range A-B]"},
    {"to-svgfont", to_svgfont_command, "to-svgfont FONT.FNT -o FILE.svg"},
    {"from-lff", from_lff_command, "from-lff FILE.lff -o FONT.FNT [--grid WxH] [--range FIRST-LAST]"},
    {"to-lff", to_lff_command, "to-lff FONT.FNT -o FILE.lff"},
    {"from-cxf", from_cxf_command, "from-cxf FILE.cxf -o FONT.FNT [--grid WxH] [--range FIRST-LAST]"},
    {"to-cxf", to_cxf_command, "to-cxf FONT.FNT -o FILE.cxf"},
    {"from-shp", from_shp_command, "from-shp FILE.shp -o FONT.FNT [--grid WxH] [--range FIRST-LAST]"},
    {"to-shp", to_shp_command, "to-shp FONT.FNT -o FILE.shp"},
    {"from-shx", from_shx_command, "from-shx FILE.shx -o FONT.FNT [--grid WxH] [--range FIRST-LAST]"},
    {"to-shx", to_shx_command, "to-shx FONT.FNT -o FILE.shx"},
    {"from-outline", from_outline_command, "from-outline FONT.ttf -o FONT.FNT [--range A-B] [--stem auto|UNITS]"},
    {"text", text_command, "text FONT.FNT STRING... -o OUT.svg|OUT.hpgl|OUT.gcode"},
};

std::string usage() {
    std::string text = "usage: korva-font COMMAND ARGS...  (korva-font COMMAND --help for more)\n";
    for (const Command& c : COMMANDS) text += std::string("  korva-font ") + c.summary + "\n";
    text +=
        "  korva-font --version\n"
        "Exit 0 on success, 1 when the answer is no (problems found, files differ),\n"
        "2 for usage errors and unreadable input.\n";
    return text;
}

}  // namespace

int run_tool(std::span<const std::string> args, const char* version) {
    if (args.empty()) {
        host::write_stderr(usage());
        return cli::EXIT_USAGE;
    }
    // The temporary string lasts until the end of the full expression, so the pointer stays valid
    // during the call.
    if (args[0] == "--help" || args[0] == "-h") return cli::show_help(usage().c_str());
    if (args[0] == "--version") return cli::show_help(("korva-font " + std::string(version) + "\n").c_str());
    for (const Command& c : COMMANDS) {
        if (args[0] != c.name) continue;
        // Lives until run has returned, as the return value is computed before it is destroyed.
        OwnedContext<cli::CommandState> state;
        // Drops the command's name: of "dump A.FNT" the command sees just "A.FNT".
        return c.run(args.subspan(1));
    }
    host::write_stderr("korva-font: unknown command \"" + printable(args[0]) + "\"\n" + usage());
    return cli::EXIT_USAGE;
}
