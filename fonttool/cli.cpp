#include "fonttool/cli.h"

#include <algorithm>

#include "font/font_file.h"
#include "platform/host.h"
#include "platform/path_parts.h"

namespace cli {

namespace {

constexpr std::size_t MAX_TEXT_BYTES = 16 * 1024 * 1024;

}  // namespace

std::string Parsed::value(const std::string& name) const {
    const auto it = options.find(name);
    return it == options.end() ? std::string() : it->second;
}

bool parse(const char* command, std::span<const std::string> args, std::span<const OptionSpec> specs,
           Parsed& out) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.size() < 2 || a[0] != '-') {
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
            out.options[a] = args[++i];
        } else {
            out.options[a] = "";
        }
    }
    return true;
}

void say(const std::string& line) { host::write_stderr(line + "\n"); }

bool fail(const std::string& line) {
    say(line);
    return false;
}

bool wants_help(std::span<const std::string> args) {
    return std::find(args.begin(), args.end(), "--help") != args.end();
}

int show_help(const char* usage) {
    host::write_stdout(usage);
    return EXIT_YES;
}

int usage_error(const char* command, const std::string& message) {
    say(std::string("korva-font ") + command + ": " + message + " (see korva-font " + command + " --help)");
    return EXIT_USAGE;
}

std::string at_byte(const std::string& path, std::size_t offset) {
    return path + ": byte " + std::to_string(offset) + ": ";
}

bool read_font_file(const std::string& path, FontFile& out) {
    std::uint64_t size = 0;
    if (host::file_size(path, size) != host::ERR_NONE) return fail(path + ": cannot be found");
    if (size + 1 >= FONT_BUFFER_SIZE)
        return fail(path + ": " + std::to_string(size) + " bytes, larger than a font buffer holds");
    std::size_t read = 0;
    const auto room = std::span(out.image->bytes).first(static_cast<std::size_t>(size) + 1);
    if (host::read_file(path, room, read) != host::ERR_NONE || read != size)
        return fail(path + ": cannot be read");
    out.size = read;
    return true;
}

std::string refusal_of(const std::string& path, const FontFile& file) {
    const ImageRefusal r = check_font_image(*file.image, file.size, true);
    if (r.result == LOAD_OK) return "";
    return at_byte(path, r.offset) + "refused: " + r.reason;
}

bool load_font_model(const std::string& path, SymbolFont& font) {
    FontFile file;
    if (!read_font_file(path, file)) return false;
    if (const std::string refusal = refusal_of(path, file); !refusal.empty()) return fail(refusal);
    font = *file.image;
    expand_font_image(font, file.size, path);
    return true;
}

bool read_text(const std::string& path, std::string& out) {
    if (host::read_text_file(path, out, MAX_TEXT_BYTES)) return true;
    return fail(path + ": cannot be read");
}

bool write_output(const std::string& path, std::span<const std::uint8_t> bytes) {
    if (path == "-") {
        if (host::write_stdout(std::string(bytes.begin(), bytes.end()))) return true;
        return fail("standard output: cannot be written");
    }
    if (host::write_file(path, bytes) == host::ERR_NONE) return true;
    return fail(path + ": cannot be written");
}

bool write_output(const std::string& path, const std::string& text) {
    return write_output(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string font_name_for(const std::string& path) {
    const PathParts parts = split_path(path);
    return parts.base + parts.extension;
}

}  // namespace cli
