#include <memory>

#include "fonttool/cli.h"
#include "formats/common/code_page.h"
#include "fonttool/command.h"
#include "fonttool/encoding_option.h"
#include "formats/plot/plot_writers.h"
#include "formats/plot/text_setting.h"
#include "formats/svgfont/xml_reader.h"

namespace {

constexpr std::size_t MAX_CHARACTERS = 10000;
// Segments a text may draw: tens of megabytes of output, whatever the hatching.
constexpr std::uint64_t MAX_SEGMENTS = 2000000;

enum class Format { svg, hpgl, gcode };

struct FormatName {
    const char* name;
    Format format;
};
constexpr FormatName FORMATS[] = {{"svg", Format::svg}, {"hpgl", Format::hpgl}, {"gcode", Format::gcode}};
constexpr FormatName ENDINGS[] = {{".svg", Format::svg},     {".hpgl", Format::hpgl}, {".plt", Format::hpgl},
                                  {".gcode", Format::gcode}, {".nc", Format::gcode},  {".ngc", Format::gcode}};

// The format --format names, else the output's ending, else SVG for standard output;
// a usage error when none is known.
std::optional<Format> format_of(const cli::Parsed& p, const std::string& out) {
    if (p.has("--format")) {
        for (const FormatName& f : FORMATS)
            if (p.value("--format") == f.name) return f.format;
        cli::usage_error("text", "--format takes svg, hpgl or gcode");
        return std::nullopt;
    }
    if (out == "-") return Format::svg;
    for (const FormatName& f : ENDINGS)
        if (cli::ends_with_ignoring_case(out, f.name)) return f.format;
    cli::usage_error("text", "the output name must end in .svg, .hpgl, .plt, .gcode, .nc or .ngc, or give --format");
    return std::nullopt;
}

// The lines of the STRING operands: each one a line, and "\n" (backslash n, as a shell
// passes it, or a real newline) starting another.
std::vector<std::u32string> lines_of(std::span<const std::string> strings, bool& utf8) {
    std::vector<std::u32string> lines;
    utf8 = true;
    for (const std::string& s : strings) {
        std::u32string chars;
        utf8 = utf8 && code_points_of(s, chars);
        lines.emplace_back();
        for (std::size_t i = 0; i < chars.size(); ++i) {
            const bool escaped = chars[i] == U'\\' && i + 1 < chars.size() && chars[i + 1] == U'n';
            if (escaped || chars[i] == U'\n') {
                lines.emplace_back();
                i += escaped;
            } else {
                lines.back().push_back(chars[i]);
            }
        }
    }
    return lines;
}

// Symbol codes of the lines, or false with the characters the font has no symbol for
// named; a space the font lacks advances a word space.
bool codes_of(const std::vector<std::u32string>& lines, const SymbolFont& f, Encoding e,
              std::vector<std::vector<int>>& out, std::string& missing) {
    const int first = get_u8(f, hdr::FIRST_CODE);
    for (const std::u32string& line : lines) {
        out.emplace_back();
        for (const char32_t c : line) {
            const int code = code_of_unicode(e, c);
            const bool present = code != 0 && code >= first && code - first < symbol_count(f);
            if (!present && c != U' ' && missing.find(utf8_of(c)) == std::string::npos)
                missing += (missing.empty() ? "\"" : " \"") + utf8_of(c) + "\"";
            out.back().push_back(code);
        }
    }
    return missing.empty();
}

bool style_of(const cli::Parsed& p, TextStyle& style, GcodeStyle& gcode) {
    double spacing = 0, line_spacing = 0, baseline = 0;
    const bool numbers =
        cli::number_option(p, "text", "--height", 0.1, 10000.0, style.height) &&
        cli::number_option(p, "text", "--spacing", -1000.0, 1000.0, spacing) &&
        cli::number_option(p, "text", "--line-spacing", 0.0, 100000.0, line_spacing) &&
        cli::number_option(p, "text", "--baseline", 0.0, 254.0, baseline) &&
        cli::number_option(p, "text", "--pen", 0.01, 100.0, style.pen) &&
        cli::number_option(p, "text", "--z-up", -1000.0, 1000.0, gcode.z_up) &&
        cli::number_option(p, "text", "--z-down", -1000.0, 1000.0, gcode.z_down) &&
        cli::number_option(p, "text", "--feed", 1.0, 100000.0, gcode.feed);
    if (!numbers) return false;
    if (p.has("--spacing")) style.spacing = spacing;
    if (p.has("--line-spacing")) style.line_spacing = line_spacing;
    if (p.has("--baseline")) style.baseline = baseline;
    style.monospace = p.has("--monospace");
    if (p.has("--pen-up") != p.has("--pen-down")) {
        cli::usage_error("text", "--pen-up and --pen-down go together");
        return false;
    }
    gcode.pen_up = p.value("--pen-up");
    gcode.pen_down = p.value("--pen-down");
    for (const std::string& command : {gcode.pen_up, gcode.pen_down})
        for (const char c : command)
            if (static_cast<unsigned char>(c) < 0x20) {
                cli::usage_error("text", "a pen command is one line of G-code");
                return false;
            }
    return true;
}

}  // namespace

int text_command(const cli::Invocation& call) {
    const cli::Parsed& p = call.parsed;
    const std::string out = p.value("-o");
    const std::optional<Format> format = format_of(p, out);
    if (!format) return cli::EXIT_USAGE;
    TextStyle style;
    GcodeStyle gcode;
    if (!style_of(p, style, gcode)) return cli::EXIT_USAGE;
    Encoding encoding = DEFAULT_ENCODING;
    if (!encoding_option("text", p, encoding)) return cli::EXIT_USAGE;
    bool utf8 = true;
    const std::vector<std::u32string> lines = lines_of(std::span(p.operands).subspan(1), utf8);
    if (!utf8) return cli::usage_error("text", "the text is not UTF-8");
    std::size_t characters = 0;
    for (const std::u32string& line : lines) characters += line.size();
    if (characters > MAX_CHARACTERS)
        return cli::usage_error("text", "at most " + std::to_string(MAX_CHARACTERS) + " characters");

    const std::string& path = p.operands[0];
    const auto font = std::make_unique<SymbolFont>();
    if (!cli::load_font_model(path, *font)) return cli::EXIT_USAGE;
    std::vector<std::vector<int>> codes;
    std::string missing;
    if (!codes_of(lines, *font, encoding, codes, missing)) {
        cli::say(path + ": no symbol for " + missing + " in " + encoding_name(encoding));
        return cli::EXIT_USAGE;
    }
    // Counted before anything is set, so that neither the plot nor its output can grow
    // past what the limit allows.
    const std::uint64_t segments = text_segments(*font, codes, style);
    if (segments > MAX_SEGMENTS)
        return cli::usage_error("text", "would draw " + std::to_string(segments) + " segments, more than the " +
                                            std::to_string(MAX_SEGMENTS) +
                                            " allowed; use a larger --pen, a smaller --height or less text");
    const Plot plot = set_text(*font, codes, style);
    const bool written = cli::write_output_streamed(out, [&](const TextSink& put) {
        switch (*format) {
        case Format::svg: return plot_svg(plot, style.pen, put);
        case Format::hpgl: return plot_hpgl(plot, put);
        case Format::gcode: return plot_gcode(plot, gcode, put);
        }
    });
    return written ? cli::EXIT_YES : cli::EXIT_USAGE;
}
