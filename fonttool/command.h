// A row of korva-font's command table and the prologue every command shares: --help,
// the options, the operand count and -o, checked before the command's own work runs.
#pragma once

#include <cstddef>
#include <limits>
#include <span>
#include <string>

#include "fonttool/cli.h"

using CommandArgs = std::span<const std::string>;

namespace cli {

// The command line of a command, parsed and checked against its row.
struct Invocation {
    std::string command;   // its name, for messages
    Parsed parsed;
    const std::string& operand(std::size_t i) const { return parsed.operands[i]; }
    std::span<const std::string> operands() const { return parsed.operands; }
    bool has(const std::string& name) const { return parsed.has(name); }
    std::string value(const std::string& name) const { return parsed.value(name); }
    std::string output() const { return parsed.value("-o"); }
};

}  // namespace cli

constexpr std::size_t ANY_NUMBER = std::numeric_limits<std::size_t>::max();

// How many operands a command takes and whether it needs -o; message is the usage
// error when the command line has other.
struct OperandRule {
    std::size_t min = 1;
    std::size_t max = 1;
    bool output = false;
    std::string message;
};

struct Command {
    std::string name;
    // The command line after "korva-font ", as its --help's usage line shows it; a
    // continuation line is indented to that line's operands.
    std::string synopsis;
    std::string summary;   // one line for the tool's usage
    std::string help;      // the --help text below the usage line
    std::span<const cli::OptionSpec> options;
    OperandRule operands;
    int (*run)(const cli::Invocation&);
};

// What the command's --help prints.
std::string help_text(const Command& c);
// The prologue, then the command; the exit code.
int run_command(const Command& c, CommandArgs args);
