#include <algorithm>
#include <map>
#include <memory>

#include "fonttool/cli.h"
#include "formats/common/code_page.h"
#include "fonttool/command.h"
#include "fonttool/encoding_option.h"
#include "fonttool/font_set_files.h"
#include "formats/plot/pen_path.h"
#include "formats/plot/plot_writers.h"
#include "formats/plot/text_setting.h"
#include "formats/common/printable_text.h"
#include "formats/common/symbol_strokes.h"
#include "formats/svgfont/xml_reader.h"

namespace {

constexpr std::size_t MAX_CHARACTERS = 1000000;
// Segments a text may draw: tens of megabytes of output, whatever the hatching.
constexpr std::uint64_t MAX_SEGMENTS = 2000000;

enum class Format { svg, hpgl, gcode, dxf };

struct FormatName {
    const char* name;
    Format format;
};
constexpr FormatName FORMATS[] = {
    {"svg", Format::svg}, {"hpgl", Format::hpgl}, {"gcode", Format::gcode}, {"dxf", Format::dxf}};
constexpr FormatName ENDINGS[] = {{".svg", Format::svg},     {".hpgl", Format::hpgl}, {".plt", Format::hpgl},
                                  {".gcode", Format::gcode}, {".nc", Format::gcode},  {".ngc", Format::gcode},
                                  {".dxf", Format::dxf}};

// The format --format names, else the output's ending, else SVG for standard output;
// a usage error when none is known.
std::optional<Format> format_of(const cli::Parsed& p, const std::string& out) {
    if (p.has("--format")) {
        for (const FormatName& f : FORMATS)
            if (p.value("--format") == f.name) return f.format;
        cli::usage_error("text", "--format takes svg, hpgl, gcode or dxf");
        return std::nullopt;
    }
    if (out == "-") return Format::svg;
    for (const FormatName& f : ENDINGS)
        if (cli::ends_with_ignoring_case(out, f.name)) return f.format;
    cli::usage_error("text", "the output name must end in .svg, .hpgl, .plt, .gcode, .nc, .ngc or .dxf, or give --format");
    return std::nullopt;
}

// The lines of texts: each one a line, and a newline starting another (a carriage
// return before it dropped, as a file written on DOS has one). With escapes, "\n"
// (backslash n, as a shell passes it) starts a line too and "\\" is one backslash.
std::vector<std::u32string> lines_of(std::span<const std::string> texts, bool escapes, bool& utf8) {
    std::vector<std::u32string> lines;
    utf8 = true;
    for (const std::string& s : texts) {
        std::u32string chars;
        utf8 = utf8 && code_points_of(s, chars);
        lines.emplace_back();
        for (std::size_t i = 0; i < chars.size(); ++i) {
            const char32_t next = i + 1 < chars.size() ? chars[i + 1] : 0;
            if (chars[i] == U'\n' || (escapes && chars[i] == U'\\' && next == U'n')) {
                if (!lines.back().empty() && lines.back().back() == U'\r') lines.back().pop_back();
                lines.emplace_back();
                i += chars[i] == U'\\';
            } else {
                lines.back().push_back(chars[i]);
                i += escapes && chars[i] == U'\\' && next == U'\\';
            }
        }
    }
    return lines;
}

// The text: the STRING operands, or the file --file names, whose last newline ends its
// last line rather than starting another.
bool text_of(const cli::Parsed& p, std::vector<std::u32string>& lines) {
    std::vector<std::string> texts(p.operands.begin() + 1, p.operands.end());
    const bool from_file = p.has("--file");
    if (from_file) {
        texts.emplace_back();
        if (!cli::read_text_or_stdin(p.value("--file"), texts.back())) return false;
        if (!texts.back().empty() && texts.back().back() == '\n') texts.back().pop_back();
    }
    bool utf8 = true;
    lines = lines_of(texts, p.has("--escapes"), utf8);
    if (!utf8) {
        cli::usage_error("text", "the text is not UTF-8");
        return false;
    }
    if (from_file && !lines.empty() && !lines.back().empty() && lines.back().back() == U'\r') lines.back().pop_back();
    return true;
}

enum class Missing { refuse, skip, box };

// A character the font cannot draw: where it first stands, where its symbol would be,
// how often it stands.
struct MissingCharacter {
    std::size_t line = 0, column = 0;   // of its first place, counted from 1
    std::optional<GlyphPlace> place;    // nothing: no page holds it
    std::size_t times = 0;
};

// Glyphs of the lines, each character through the page that holds it. A character
// whose symbol is missing or empty (a space the font lacks advances a word space) is
// left out or boxed as asked, and named once with its first place in missing.
std::vector<std::vector<int>> glyphs_of(const std::vector<std::u32string>& lines, const FontSet& set, Missing asked,
                                        std::map<char32_t, MissingCharacter>& missing) {
    std::map<int, bool> drawn;   // by glyph, each symbol looked at once
    const auto has_ink = [&](const GlyphPlace& place) {
        const auto [known, fresh] = drawn.try_emplace(glyph_of(place), false);
        if (fresh) {
            const SymbolFont& f = *set.pages[place.page].font;
            known->second = ink_box(symbol_strokes(f, place.code - get_u8(f, hdr::FIRST_CODE))).has_value();
        }
        return known->second;
    };
    std::vector<std::vector<int>> out;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        out.emplace_back();
        for (std::size_t i = 0; i < lines[n].size(); ++i) {
            const char32_t c = lines[n][i];
            const std::optional<GlyphPlace> place = find_character(set, c);
            if (c == U' ' || (place && has_ink(*place))) {
                out.back().push_back(place ? glyph_of(*place) : SPACE_CODE);
                continue;
            }
            MissingCharacter& m = missing.try_emplace(c, MissingCharacter{n + 1, i + 1, place, 0}).first->second;
            ++m.times;
            if (asked == Missing::box) out.back().push_back(BOX_CODE);
        }
    }
    return out;
}

// A single font without a Unicode base names a character by its code page's code
// (whether or not the font reaches it), a set by the page that holds it.
std::string missing_text(char32_t c, const MissingCharacter& m, const FontSet& set) {
    const PageCharacters& first = set.pages[0].characters;
    std::string code;
    if (set.pages.size() == 1 && !first.base) {
        const int in_page = m.place ? m.place->code : code_of_character(first, c).value_or(0);
        code = (in_page == 0 ? std::string("no code") : "code " + std::to_string(in_page)) + " in " +
               encoding_name(first.encoding);
    } else {
        code = m.place ? "code " + std::to_string(m.place->code) + " of " + set.pages[m.place->page].name
                       : code_point_name(c) + " on no page";
    }
    return "line " + std::to_string(m.line) + ", column " + std::to_string(m.column) + ": \"" + printable(utf8_of(c)) +
           "\" (" + code + ")" + (m.times > 1 ? ", " + std::to_string(m.times) + " times in the text" : "");
}

// The set to set the text in: a single font's page read in the code page its record
// names or --encoding; a set's pages say for themselves what they hold.
bool set_of(const cli::Parsed& p, const std::string& path, FontSet& set) {
    if (!cli::load_font_set(path, set)) return false;
    FontPage& page = set.pages[0];
    if (set.pages.size() > 1 || page.characters.base) {
        if (!p.has("--encoding")) return true;
        cli::usage_error("text", path + " names the characters of its codes itself: --encoding is for a font "
                                        "without a Unicode base");
        return false;
    }
    if (!font_encoding("text", p, *page.font, path, page.characters.encoding)) return false;
    index_pages(set);
    return true;
}

bool missing_of(const cli::Parsed& p, Missing& out) {
    if (!p.has("--missing")) return true;
    const std::string m = p.value("--missing");
    if (m != "skip" && m != "box") {
        cli::usage_error("text", "--missing takes skip or box");
        return false;
    }
    out = m == "skip" ? Missing::skip : Missing::box;
    return true;
}

bool style_of(const cli::Parsed& p, TextStyle& style, GcodeStyle& gcode) {
    double spacing = 0, line_spacing = 0, baseline = 0, width = 0, grid_height = 0;
    if (p.has("--height") && p.has("--grid-height")) {
        cli::usage_error("text", "give --height or --grid-height, not both");
        return false;
    }
    const bool numbers =
        cli::number_option(p, "text", "--height", 0.1, 10000.0, style.height) &&
        cli::number_option(p, "text", "--grid-height", 0.1, 10000.0, grid_height) &&
        cli::number_option(p, "text", "--spacing", -1000.0, 1000.0, spacing) &&
        cli::number_option(p, "text", "--line-spacing", 0.0, 100000.0, line_spacing) &&
        cli::number_option(p, "text", "--baseline", 0.0, 254.0, baseline) &&
        cli::number_option(p, "text", "--pen", 0.01, 100.0, style.pen) &&
        cli::number_option(p, "text", "--z-up", -1000.0, 1000.0, gcode.z_up) &&
        cli::number_option(p, "text", "--z-down", -1000.0, 1000.0, gcode.z_down) &&
        cli::number_option(p, "text", "--feed", 1.0, 100000.0, gcode.feed) &&
        cli::number_option(p, "text", "--width", 0.1, 100000.0, width);
    if (!numbers) return false;
    double plunge = 0;
    if (!cli::number_option(p, "text", "--plunge-feed", 1.0, 100000.0, plunge)) return false;
    if (p.has("--plunge-feed")) gcode.plunge_feed = plunge;
    if (p.has("--width")) style.width = width;
    if (p.has("--grid-height")) style.grid_height = grid_height;
    if (p.has("--origin")) {
        const std::string o = p.value("--origin");
        if (o != "baseline" && o != "bottom-left") {
            cli::usage_error("text", "--origin takes baseline or bottom-left");
            return false;
        }
        style.origin = o == "baseline" ? Origin::baseline : Origin::bottom_left;
    }
    if (p.has("--align")) {
        const std::string a = p.value("--align");
        if (a != "left" && a != "centre" && a != "right") {
            cli::usage_error("text", "--align takes left, centre or right");
            return false;
        }
        style.align = a == "left" ? Align::left : a == "centre" ? Align::centre : Align::right;
    }
    if (p.has("--spacing")) style.spacing = spacing;
    if (p.has("--line-spacing")) style.line_spacing = line_spacing;
    if (p.has("--baseline")) style.baseline = baseline;
    style.monospace = p.has("--monospace");
    style.kerning = !p.has("--no-kerning");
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
    // Z moves the pen unless both commands are given: a pen-up height at or below the
    // pen-down height would travel through the work, or never lift.
    if (gcode.pen_up.empty() && gcode.z_up <= gcode.z_down) {
        cli::usage_error("text", "--z-up " + cli::number_text(gcode.z_up) + " must lie above --z-down " +
                                     cli::number_text(gcode.z_down));
        return false;
    }
    return true;
}

}  // namespace

int text_command(const cli::Invocation& call) {
    const cli::Parsed& p = call.parsed;
    if ((p.operands.size() < 2) != p.has("--file"))
        return cli::usage_error("text", "give a font file, the text and -o OUT");
    const std::string out = p.value("-o");
    const std::optional<Format> format = format_of(p, out);
    if (!format) return cli::EXIT_USAGE;
    TextStyle style;
    GcodeStyle gcode;
    if (!style_of(p, style, gcode)) return cli::EXIT_USAGE;
    Missing missing_mode = Missing::refuse;
    if (!missing_of(p, missing_mode)) return cli::EXIT_USAGE;
    if (*format == Format::gcode && gcode.pen_up.empty() && gcode.z_up < 0)
        cli::say("korva-font text: warning: --z-up " + cli::number_text(gcode.z_up) +
                 " is below zero: the pen travels below the work's surface if zero is on it");
    std::vector<std::u32string> lines;
    if (!text_of(p, lines)) return cli::EXIT_USAGE;
    std::size_t characters = 0;
    for (const std::u32string& line : lines) characters += line.size();
    if (characters > MAX_CHARACTERS)
        return cli::usage_error("text", "at most " + std::to_string(MAX_CHARACTERS) + " characters");

    const std::string& path = p.operands[0];
    FontSet set;
    if (!set_of(p, path, set)) return cli::EXIT_USAGE;
    std::map<char32_t, MissingCharacter> missing;
    const std::vector<std::vector<int>> given = glyphs_of(lines, set, missing_mode, missing);
    if (!missing.empty()) {
        std::vector<std::pair<char32_t, MissingCharacter>> in_order(missing.begin(), missing.end());
        std::sort(in_order.begin(), in_order.end(), [](const auto& a, const auto& b) {
            return std::pair(a.second.line, a.second.column) < std::pair(b.second.line, b.second.column);
        });
        for (const auto& [c, m] : in_order)
            cli::say(path + ": " + (missing_mode == Missing::refuse ? "" : "warning: ") + "no symbol for " +
                     missing_text(c, m, set) +
                     (missing_mode == Missing::skip  ? "; left out"
                      : missing_mode == Missing::box ? "; drawn as a box"
                                                     : ""));
        if (missing_mode == Missing::refuse) {
            cli::say(path + ": refused: give --missing skip or --missing box to set the text without them");
            return cli::EXIT_USAGE;
        }
    }
    std::vector<LongWord> long_words;
    const std::vector<std::vector<int>> codes = wrap_lines(set, given, style, long_words);
    // Each word named once, however often it stands in the text.
    std::map<std::string, std::size_t> times;
    std::vector<std::pair<std::string, double>> named;
    for (const LongWord& w : long_words) {
        std::string word;
        for (const char32_t c : lines[w.line].substr(w.start, w.length)) word += utf8_of(c);
        if (times[word]++ == 0) named.emplace_back(word, w.width);
    }
    for (const auto& [word, width] : named)
        cli::say("korva-font text: \"" + word + "\" is " + cli::number_text(width) + " mm wide, more than --width " +
                 cli::number_text(*style.width) + "; it stands alone on its line" +
                 (times[word] > 1 ? " (" + std::to_string(times[word]) + " times)" : ""));
    // Counted before anything is set, so that neither the plot nor its output can grow
    // past what the limit allows.
    const std::uint64_t segments = text_segments(set, codes, style);
    if (segments > MAX_SEGMENTS)
        return cli::usage_error("text", "would draw " + std::to_string(segments) + " segments, more than the " +
                                            std::to_string(MAX_SEGMENTS) +
                                            " allowed; use a larger --pen, a smaller --height or less text");
    Plot plot = set_text(set, codes, style);
    // Ends a thousandth of a grid unit apart are one point of the font's grid.
    plan_pen_path(plot, {.reorder = !p.has("--no-optimise"), .join_within = plot.grid_unit / 1000});
    const bool written = cli::write_output_streamed(out, [&](const TextSink& put) {
        switch (*format) {
        case Format::svg: return plot_svg(plot, style.pen, put);
        case Format::hpgl: return plot_hpgl(plot, put);
        case Format::gcode: return plot_gcode(plot, gcode, put);
        case Format::dxf: return plot_dxf(plot, put);
        }
    });
    return written ? cli::EXIT_YES : cli::EXIT_USAGE;
}
