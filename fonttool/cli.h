// What every sub-command shares: exit codes, option parsing, reading fonts and text,
// writing outputs, messages on standard error.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "model/symbol_font.h"
#include "formats/plot/text_sink.h"
#include "formats/text_form/text_form.h"
#include "host/host_exact_files.h"
#include "host/installed_context.h"
#include "formats/common/decimal.h"

namespace cli {

constexpr int EXIT_YES = 0;     // done, or nothing found
constexpr int EXIT_NO = 1;      // problems found, files differ
constexpr int EXIT_USAGE = 2;   // bad command line, unreadable input

// What the command being run has read, so that no output replaces one of its inputs
// under whatever name it is given. run_tool installs a fresh one for each command, so
// nothing of one command reaches the next run in the same process.
struct CommandState {
    std::vector<host::FileIdentity> inputs_read;
};
inline CommandState& command_state() { return Installed<CommandState>::get(); }

// An option of a sub-command: "-o" style name and whether a value follows it.
struct OptionSpec {
    const char* name;
    bool takes_value;
};

struct Parsed {
    std::vector<std::string> operands;
    std::map<std::string, std::string> options;   // flags map to ""
    bool has(const std::string& name) const { return options.count(name) != 0; }
    std::string value(const std::string& name) const;
};

// "--" ends the options: every argument after it is an operand, even one that starts
// with "-" or is "--help".
constexpr const char* OPTIONS_END = "--";

// false with a message naming the command when an option is unknown or lacks its value.
bool parse(const char* command, std::span<const std::string> args, std::span<const OptionSpec> specs,
           Parsed& out);

// One line on standard error, its control characters shown as printable shows them.
void say(const std::string& line);
bool fail(const std::string& line);   // says the line, answers false

// "--help" anywhere among the arguments before a "--".
bool wants_help(std::span<const std::string> args);
// Prints a command's usage text on standard output; returns EXIT_YES.
int show_help(const char* usage);

// A usage error: the message and a pointer to --help; returns EXIT_USAGE.
int usage_error(const char* command, const std::string& message);

inline std::string number_text(int v) { return std::to_string(v); }
std::string number_text(double v);   // as short as it is exact: 0.1, 1000

// The number an option gives, from low to high; true when the option is absent (out
// unchanged), a usage error naming the range when the value is no such number.
template <class Number>
bool number_option(const Parsed& p, const char* command, const char* name, Number low, Number high,
                   Number& out) {
    if (!p.has(name)) return true;
    const std::string v = p.value(name);
    Number n{};
    const auto [end, ec] = decimal::from_chars(v.data(), v.data() + v.size(), n);
    if (ec == std::errc() && end == v.data() + v.size() && n >= low && n <= high) {
        out = n;
        return true;
    }
    usage_error(command, std::string(name) + " takes a number from " + number_text(low) + " to " +
                             number_text(high));
    return false;
}

// Whether a name ends in tail (lower case), in any case.
bool ends_with_ignoring_case(const std::string& name, const std::string& tail);

// A font file as read, before the reader changes anything in it.
struct FontFile {
    std::unique_ptr<SymbolFont> image = std::make_unique<SymbolFont>();
    std::size_t size = 0;
    std::span<const std::uint8_t> bytes() const { return std::span(image->bytes).first(size); }
};

// Reads the whole file; false with a message when it cannot be read or is too large.
bool read_font_file(const std::string& path, FontFile& out);
// The reader's refusal of the file as a line naming file and byte, or "" when the
// editor's reader takes it in.
std::string refusal_of(const std::string& path, const FontFile& file);
// Reads a font file the editor's reader accepts, as it is on disk; false with a message
// (the refusal among them) otherwise.
bool read_accepted_font(const std::string& path, FontFile& out);
// Reads a font the reader accepts, as the editor holds it in memory; false with a
// message otherwise.
bool load_font_model(const std::string& path, SymbolFont& font);

bool read_text(const std::string& path, std::string& out);
// The same, standard input for "-".
bool read_text_or_stdin(const std::string& path, std::string& out);
// "FILE:LINE:COLUMN: message" of a fault or note in a text read from path; "FILE:LINE:
// message" for one of column 0, about a line's content as a whole (a shape's
// definition); "FILE: message" for one of line 0, about the whole file.
std::string at_text(const std::string& path, const TextError& fault);
// What reads an input text: false with the fault; notes for what it let through.
using TextReader = std::function<bool(std::string_view text, std::vector<TextError>& notes, TextError& fault)>;
// Reads the text at path and hands it to read, then says its notes and its fault (one
// of line 0 as the file's refusal); false when the file cannot be read or read fails.
bool read_source(const std::string& path, const TextReader& read);
// Writes the output file, or standard output for "-"; false with a message.
bool write_output(const std::string& path, std::span<const std::uint8_t> bytes);
bool write_output(const std::string& path, const std::string& text);
// The same for an output produce makes piece by piece: written as it comes, so that it
// is never held whole; a file is still replaced whole or not at all.
bool write_output_streamed(const std::string& path, const std::function<void(const TextSink&)>& produce);

// The file name a font's name field gets when saved at path.
std::string font_name_for(const std::string& path);

// Why a file could not be read or written, as a message says it.
std::string reason(host::FileProblem p);

// "FILE: byte N: " prefix of a message.
std::string at_byte(const std::string& path, std::size_t offset);

}  // namespace cli
