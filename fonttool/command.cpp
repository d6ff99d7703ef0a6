/*
 * Answers --help or checks the command line against its row, and calls the command's own function
 * only when that check passes.
 */
#include "fonttool/command.h"

std::string help_text(const Command& c) { return "usage: korva-font " + c.synopsis + "\n" + c.help; }

int run_command(const Command& c, CommandArgs args) {
    // Asked first, so help is shown even with otherwise bad arguments.
    if (cli::wants_help(args)) return cli::show_help(help_text(c).c_str());
    cli::Invocation call;
    call.command = c.name;
    if (!cli::parse(c.name.c_str(), args, c.options, call.parsed)) return cli::EXIT_USAGE;
    const std::size_t n = call.parsed.operands.size();
    if (n < c.operands.min || n > c.operands.max || (c.operands.output && !call.has("-o")))
        return cli::usage_error(c.name.c_str(), c.operands.message);
    return c.run(call);
}
