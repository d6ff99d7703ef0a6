/*
 * Carries a command from its arguments to its output: the line becomes operands and options,
 * inputs are read under a size limit, results go to a file or standard output, and complaints to
 * standard error. A successful read of a named file adds its identity to command_state, and
 * write_output_streamed looks there before it replaces a file, so inputs have to be read through
 * these functions and before the output is written. Font loading is layered: bytes are read,
 * checked, then expanded, and a failure ends the chain with its message already said, so callers
 * pass the false on.
 */
#include "fonttool/cli.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "model/font_file.h"
#include "formats/common/printable_text.h"
#include "host/host.h"
#include "host/host_exact_files.h"
#include "host/path_parts.h"

namespace cli {

namespace {

constexpr std::size_t MAX_TEXT_BYTES = 16 * 1024 * 1024;


// An input by its exact name: the file's bytes, at most max_bytes, or false with a
// message naming what is wrong.
bool read_input(const std::string& path, std::size_t max_bytes, std::string& out) {
    const host::FileFacts facts = host::exact_file_facts(path);
    using host::FileProblem;
    if (facts.problem == FileProblem::NOT_FOUND || facts.problem == FileProblem::FOLDER_MISSING)
        return fail(path + ": cannot be found");
    if (facts.problem == FileProblem::NOT_REGULAR_FILE) return fail(path + ": not a regular file");
    if (facts.problem == FileProblem::NONE && facts.size > max_bytes)
        return fail(path + ": " + std::to_string(facts.size) + " bytes, more than the " +
                    std::to_string(max_bytes) + " the tool reads");
    const FileProblem problem = facts.problem != FileProblem::NONE ? facts.problem : host::exact_read(path, max_bytes, out);
    // exact_read applies the limit itself, which covers a file that grew after its facts were
    // taken; the new size is not known here, so the message gives the limit alone.
    if (problem == FileProblem::TOO_LARGE)
        return fail(path + ": more than the " + std::to_string(max_bytes) + " bytes the tool reads");
    if (problem != FileProblem::NONE) return fail(path + ": cannot be read: " + reason(problem));
    // Recorded only after the read succeeded, so a file that could not be read does not count as
    // an input when an output name is checked.
    command_state().inputs_read.push_back(facts.identity);
    return true;
}

// Runs produce with its pieces gathered into chunks of about CHUNK_BYTES for write, so
// that the host sees writes of a fair size however small the pieces; a piece that large
// goes on as it is. Once write answers false the rest is dropped.
void produce_in_chunks(const std::function<void(const TextSink&)>& produce,
                       const std::function<bool(std::string_view)>& write) {
    constexpr std::size_t CHUNK_BYTES = 64 * 1024;
    std::string chunk;
    bool ok = true;
    auto flush = [&] {
        // ok comes first, so after one failed write no later chunk is written; an empty chunk is
        // skipped without a call.
        ok = ok && (chunk.empty() || write(chunk));
        chunk.clear();
    };
    produce([&](std::string_view piece) {
        if (!ok) return;
        // With 40000 bytes held, a piece of 30000 would make 70000, over the 65536: the 40000 are
        // written and the 30000 start the next chunk.
        if (chunk.size() + piece.size() < CHUNK_BYTES) {
            chunk += piece;
            return;
        }
        // What is held goes out before the new piece, even one written directly, or the output
        // would be out of order.
        flush();
        if (piece.size() >= CHUNK_BYTES)
            ok = ok && write(piece);
        else
            chunk = piece;
    });
    flush();
}

}  // namespace

std::string reason(host::FileProblem p) {
    switch (p) {
    case host::FileProblem::NONE:
        break;
    case host::FileProblem::NOT_FOUND:
        return "no such file";
    case host::FileProblem::FOLDER_MISSING:
        return "the folder does not exist";
    case host::FileProblem::NOT_REGULAR_FILE:
        return "not a regular file";
    case host::FileProblem::PERMISSION_DENIED:
        return "permission denied";
    case host::FileProblem::READ_ONLY_FILE:
        return "the file is read-only";
    case host::FileProblem::NO_SPACE:
        return "no space left on the device";
    case host::FileProblem::NAME_TOO_LONG:
        return "the name is too long";
    case host::FileProblem::TOO_LARGE:
        return "larger than the tool reads";
    case host::FileProblem::IO_ERROR:
        return "the device reported an error";
    }
    return "";
}

std::string Parsed::value(const std::string& name) const {
    const auto it = options.find(name);
    return it == options.end() ? std::string() : it->second;
}

bool parse(const char* command, std::span<const std::string> args, std::span<const OptionSpec> specs,
           Parsed& out) {
    bool options_ended = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (!options_ended && a == OPTIONS_END) {
            options_ended = true;
            continue;
        }
        // A lone "-" counts as an operand, which lets it stand for standard input.
        if (options_ended || a.size() < 2 || a[0] != '-') {
            out.operands.push_back(a);
            continue;
        }
        const auto option =
            std::find_if(specs.begin(), specs.end(), [&](const OptionSpec& s) { return a == s.name; });
        if (option == specs.end()) {
            usage_error(command, "unknown option " + a);
            return false;
        }
        if (option->takes_value) {
            if (i + 1 == args.size()) {
                usage_error(command, a + " needs a value");
                return false;
            }
            // Takes the next argument whatever it looks like, so a value may begin with "-" or be
            // "--" itself; for an option given twice the later value stands.
            out.options[a] = args[++i];
        } else {
            out.options[a] = "";
        }
    }
    return true;
}

void say(const std::string& line) { host::write_stderr(printable(line) + "\n"); }

bool fail(const std::string& line) {
    say(line);
    return false;
}

bool wants_help(std::span<const std::string> args) {
    // Option values are not known here: in "--text --help" the second word still counts as a
    // request for help.
    const auto end = std::find(args.begin(), args.end(), OPTIONS_END);
    return std::find(args.begin(), end, "--help") != end;
}

int show_help(const char* usage) {
    host::write_stdout(usage);
    return EXIT_YES;
}

int usage_error(const char* command, const std::string& message) {
    say(std::string("korva-font ") + command + ": " + message + " (see korva-font " + command + " --help)");
    return EXIT_USAGE;
}

std::string number_text(double v) {
    char text[32];
    // %g keeps six significant digits and drops trailing zeros, so 0.5 stays 0.5 and 1000000
    // becomes 1e+06.
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

bool ends_with_ignoring_case(const std::string& name, const std::string& tail) {
    // Without this the subtraction below would wrap around for a name shorter than tail.
    if (name.size() < tail.size()) return false;
    // Only the name is lowered, so an upper-case letter in tail does not match; the cast keeps
    // bytes above 127 valid for tolower.
    for (std::size_t i = 0; i < tail.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(name[name.size() - tail.size() + i])) != tail[i]) return false;
    return true;
}

std::string at_byte(const std::string& path, std::size_t offset) {
    return path + ": byte " + std::to_string(offset) + ": ";
}

bool read_font_file(const std::string& path, FontFile& out) {
    const host::FileFacts facts = host::exact_file_facts(path);
    // The same limit as the FONT_BUFFER_SIZE - 2 below, tested early so that the message speaks of
    // the font buffer. Other problems are left for read_input to name.
    if (facts.problem == host::FileProblem::NONE && facts.size + 1 >= FONT_BUFFER_SIZE)
        return fail(path + ": " + std::to_string(facts.size) + " bytes, larger than a font buffer holds");
    // The buffer keeps one byte behind the file, as the editor's reader wants it.
    std::string bytes;
    if (!read_input(path, FONT_BUFFER_SIZE - 2, bytes)) return false;
    // out changes only from here on, once the whole file has been read. Image and size belong
    // together, as bytes() shows just the first size bytes.
    std::copy(bytes.begin(), bytes.end(), out.image->bytes.begin());
    out.size = bytes.size();
    return true;
}

std::string refusal_of(const std::string& path, const FontFile& file) {
    const ImageRefusal r = check_font_image(*file.image, file.size, true);
    if (r.result == LOAD_OK) return "";
    return at_byte(path, r.offset) + "refused: " + r.reason;
}

bool read_accepted_font(const std::string& path, FontFile& out) {
    if (!read_font_file(path, out)) return false;
    const std::string refusal = refusal_of(path, out);
    return refusal.empty() || fail(refusal);
}

bool load_font_model(const std::string& path, SymbolFont& font) {
    FontFile file;
    if (!read_accepted_font(path, file)) return false;
    // font is touched only after the file was accepted, and the expansion works on this copy,
    // leaving the file's own image as read.
    font = *file.image;
    expand_font_image(font, file.size, path);
    return true;
}

bool read_text(const std::string& path, std::string& out) { return read_input(path, MAX_TEXT_BYTES, out); }

bool read_text_or_stdin(const std::string& path, std::string& out) {
    if (path != "-") return read_text(path, out);
    return host::read_stdin(MAX_TEXT_BYTES, out) ||
           fail("standard input: cannot be read, or more than " + std::to_string(MAX_TEXT_BYTES) + " bytes");
}

std::string at_text(const std::string& path, const TextError& fault) {
    if (fault.line == 0) return path + ": " + fault.message;
    const std::string line = path + ":" + std::to_string(fault.line) + ":";
    if (fault.column == 0) return line + " " + fault.message;
    return line + std::to_string(fault.column) + ": " + fault.message;
}

bool read_source(const std::string& path, const TextReader& read) {
    std::string text;
    if (!read_text(path, text)) return false;
    std::vector<TextError> notes;
    TextError fault;
    const bool read_through = read(text, notes, fault);
    // Notes are said whether or not the reading succeeded, and before the fault, which thus comes
    // last.
    for (const TextError& note : notes) say(at_text(path, note));
    if (read_through) return true;
    if (fault.line == 0) fault.message = "refused: " + fault.message;
    return fail(at_text(path, fault));
}

bool write_output_streamed(const std::string& path, const std::function<void(const TextSink&)>& produce) {
    if (path == "-") {
        // Stays true if nothing is produced; after the first failed write produce_in_chunks calls
        // no more, so the false is not overwritten.
        bool written = true;
        produce_in_chunks(produce, [&](std::string_view chunk) { return written = host::write_stdout(chunk); });
        return written || fail("standard output: cannot be written");
    }
    const host::FileFacts there = host::exact_file_facts(path);
    // In these two cases something is there and its identity is compared; with another problem the
    // write itself reports what is wrong.
    const bool exists = there.problem == host::FileProblem::NONE || there.problem == host::FileProblem::NOT_REGULAR_FILE;
    const std::vector<host::FileIdentity>& inputs = command_state().inputs_read;
    if (exists && std::find(inputs.begin(), inputs.end(), there.identity) != inputs.end())
        return fail(path + ": is an input of this command; give another output name");
    const host::FileProblem problem = host::exact_replace_streamed(path, [&](const host::ByteSink& put) {
        produce_in_chunks(produce, [&](std::string_view chunk) {
            return put(std::span(reinterpret_cast<const std::uint8_t*>(chunk.data()), chunk.size()));
        });
    });
    if (problem == host::FileProblem::NONE) return true;
    return fail(path + ": cannot be written: " + reason(problem));
}

bool write_output(const std::string& path, std::span<const std::uint8_t> bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return write_output_streamed(path, [text](const TextSink& put) { put(text); });
}

bool write_output(const std::string& path, const std::string& text) {
    // The span selects the byte overload; passing the string itself would call this function again
    // without end.
    return write_output(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string font_name_for(const std::string& path) {
    const PathParts parts = split_path(path);
    return parts.base + parts.extension;
}

}  // namespace cli
