/*
 * Turns stroke glyphs into one symbol font. import_strokes picks the glyphs by code, fills the
 * gaps between codes with empty lists, has a placement chosen, encodes the lists and checks their
 * bytes; kerning then gets what room is left before make_page builds the font. When the font is
 * too big, fitting_range calls import_strokes again on narrower ranges, with suggest off so the
 * search does not nest. The functions at the end read grid and range arguments, tidy lists and
 * assemble a font from finished ones.
 */
#include "formats/common/stroke_import.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <memory>

#include "model/point_list.h"
#include "formats/common/font_measures.h"
#include "formats/common/font_record.h"
#include "formats/common/printable_text.h"
#include "formats/common/source_metrics.h"
#include "formats/common/stroke_page.h"
#include "model/transform/tidy.h"

namespace {


// The glyphs that become symbols, by code; the others reported.
std::map<int, const StrokeGlyph*> glyphs_by_code(const StrokeSource& source, const ImportOptions& options,
                                                 ImportReport& report) {
    // Holds pointers into source.glyphs, so the source must stay unchanged while the map is used.
    // Of glyphs with the same code the first in source order stays.
    std::map<int, const StrokeGlyph*> by_code;
    int next = options.first_code.value_or(0);
    for (const StrokeGlyph& g : source.glyphs) {
        const bool numbered = options.first_code.has_value();
        // A numbered glyph uses up its code even when it is then left out: from first code 33 the
        // third glyph is 35 whatever became of the first two. These codes may run past 255 here;
        // import_strokes refuses them later.
        const int code = numbered ? next++ : g.code == 0 ? 0 : code_of_unicode(options.encoding, g.code);
        std::string why;
        // A glyph without a character also ends up with code 0, so this test must come before the
        // one for the code page, or the report would give the wrong reason.
        if (!numbered && g.code == 0)
            why = "has no character";
        else if (!numbered && code == 0)
            why = std::string("has no code in ") + encoding_name(options.encoding);
        else if (options.range && (code < options.range->first || code > options.range->last))
            why = "has code " + std::to_string(code) + ", outside --range";
        else if (by_code.count(code) != 0)
            why = "repeats code " + std::to_string(code);
        if (!why.empty()) {
            report.left_out.push_back(left_out_line(g, why));
            continue;
        }
        by_code[code] = &g;
    }
    return by_code;
}

// The longest run of codes from the first that the lists say may fit a font.
int fitting_last(int first, const std::vector<std::vector<std::uint8_t>>& lists) {
    // Lists are added one by one until the next breaks a limit, and that one is taken off again.
    // If ten lists fit from code 33 the answer is 42; if none fits it is first - 1, which keeps
    // the loop in fitting_range from running.
    std::vector<std::vector<std::uint8_t>> taken;
    for (const auto& list : lists) {
        taken.push_back(list);
        if (taken.size() > static_cast<std::size_t>(MAX_SYMBOLS) ||
            assembled_size(source_table_end(taken.size()), taken) >= FONT_BUFFER_SIZE) {
            taken.pop_back();
            break;
        }
    }
    return first + static_cast<int>(taken.size()) - 1;
}

// Declared ahead because fitting_range and import_strokes call each other.
bool import_strokes(const StrokeSource& source, const ImportOptions& options, SymbolFont& font, ImportReport& report,
                    std::string& error, bool suggest);

// A --range from the first code that fits, or nothing. A narrower range may find
// another grid and round otherwise, so each guess is imported to be sure.
std::string fitting_range(const StrokeSource& source, const ImportOptions& options, int first,
                          const std::vector<std::vector<std::uint8_t>>& lists) {
    // The trials write to a font of their own, so the caller's font and report stay as they were.
    const auto trial = std::make_unique<SymbolFont>();
    for (int last = fitting_last(first, lists); last >= first; --last) {
        ImportOptions narrower = options;
        // The lists run from first to the last code taken, so this range stays inside one the
        // caller asked for.
        narrower.range = CodeRange{first, last};
        ImportReport report;
        std::string error;
        if (import_strokes(source, narrower, *trial, report, error, false))
            return "; --range " + std::to_string(first) + "-" + std::to_string(last) + " fits";
    }
    return "";
}

}  // namespace

// The text is split at the first separator and each half must be used up whole; blanks, a plus
// sign or a number too big for int fail. "32-126" gives 32 and 126, while "-5-10" splits at its
// first character and fails on the empty left half. On false, a or b may already have been
// written.
bool number_pair(std::string_view text, std::string_view separators, int& a, int& b) {
    const std::size_t at = text.find_first_of(separators);
    if (at == std::string_view::npos) return false;
    const char* end = text.data() + text.size();
    const auto [a_end, a_ec] = std::from_chars(text.data(), text.data() + at, a);
    const auto [b_end, b_ec] = std::from_chars(text.data() + at + 1, end, b);
    return a_ec == std::errc() && b_ec == std::errc() && a_end == text.data() + at && b_end == end;
}

namespace {

// The source's kerning pairs between glyphs that become symbols, by codes, in source
// units: at most `most` of them, those that move the letters most where not all fit;
// the rest counted as dropped.
std::vector<CodeKerning> kerning_on_page(const StrokeSource& source, const ImportOptions& options,
                                         const std::map<int, const StrokeGlyph*>& glyphs, std::size_t most,
                                         ImportReport& report) {
    // The code of a character, or 0 when no symbol stands for it. The glyph found must carry the
    // same character, since another one may have taken the code. Glyphs numbered from a first code
    // get no kerning: each of their pairs counts as dropped.
    const auto code_of = [&](char32_t c) {
        const int code = options.first_code ? 0 : code_of_unicode(options.encoding, c);
        const auto found = glyphs.find(code);
        return code != 0 && found != glyphs.end() && found->second->code == c ? code : 0;
    };
    std::map<std::pair<int, int>, double> pairs;   // the first of a repeated pair holds
    report.kerning_dropped = 0;
    for (const KerningPair& k : source.kerning) {
        const int left = code_of(k.left), right = code_of(k.right);
        if (left == 0 || right == 0 || !pairs.try_emplace({left, right}, k.adjust).second)
            ++report.kerning_dropped;
    }
    std::vector<CodeKerning> out;
    for (const auto& [codes, adjust] : pairs)
        out.push_back({static_cast<std::uint8_t>(codes.first), static_cast<std::uint8_t>(codes.second), adjust});
    if (out.size() > most) {
        // The strongest pairs come first whatever their sign: with room for two, adjusts of -30, 5
        // and 12 lose the 5. The stable sort leaves equal ones in code order, so the choice is the
        // same on each run; the second sort puts the kept pairs back in code order.
        std::stable_sort(out.begin(), out.end(),
                         [](const CodeKerning& a, const CodeKerning& b) { return std::abs(a.adjust) > std::abs(b.adjust); });
        report.kerning_dropped += static_cast<int>(out.size() - most);
        out.resize(most);
        std::sort(out.begin(), out.end(), [](const CodeKerning& a, const CodeKerning& b) {
            return std::pair(a.left, a.right) < std::pair(b.left, b.right);
        });
    }
    report.kerning_kept = static_cast<int>(out.size());
    return out;
}

// What to give when glyphs numbered from first_code are more than the codes hold.
std::string ways_to_fit(std::size_t glyphs, int first_code) {
    // For 100 glyphs from code 200 this offers --glyphs 1-56, as 200 to 255 are 56 codes, or
    // --first-code 156, as 156 to 255 are exactly 100. With more than 255 glyphs no first code
    // helps, so only the first way is named.
    std::string hint = "; take part of the file with --glyphs 1-" + std::to_string(codes_from(first_code));
    if (glyphs <= static_cast<std::size_t>(MAX_SYMBOLS))
        hint += ", or start the codes lower with --first-code " + std::to_string(codes_from(static_cast<int>(glyphs)));
    return hint;
}

// On false the error is set and font is untouched, since only make_page at the end writes it; the
// report may already list glyphs left out.
bool import_strokes(const StrokeSource& source, const ImportOptions& options, SymbolFont& font, ImportReport& report,
                    std::string& error, bool suggest) {
    report = {};
    if (grid_asked_refused(options, error)) return false;
    if (options.first_code && (*options.first_code < 1 || *options.first_code > MAX_SYMBOLS)) {
        error = "codes run from 1 to 255";
        return false;
    }
    const std::map<int, const StrokeGlyph*> glyphs = glyphs_by_code(source, options, report);
    if (glyphs.empty()) {
        error = "no glyph has a code to become a symbol";
        return false;
    }
    // Numbered glyphs that overflow the codes are refused whatever the rest, with the
    // ways to fit them.
    const std::size_t count = glyphs.size();
    const bool numbered = options.first_code.has_value();
    // From first code 200, 57 glyphs are too many. The flag is set early so that a refusal for
    // another reason, such as size, also carries the ways to fit.
    const bool too_many = numbered && count > static_cast<std::size_t>(codes_from(*options.first_code));
    auto refuse = [&](std::string problem) {
        error = problem + (suggest && too_many ? ways_to_fit(count, *options.first_code) : "");
        return false;
    };
    if (numbered && count > static_cast<std::size_t>(MAX_SYMBOLS))
        return refuse(std::to_string(count) + " glyphs; a font holds at most 255");

    GlyphRefs refs;
    for (const auto& [code, g] : glyphs) refs.push_back(g);
    const int first = glyphs.begin()->first, last = glyphs.rbegin()->first;
    std::vector<const StrokeGlyph*> taken;   // per symbol, null for a code without a glyph
    // A font's symbols have consecutive codes, so glyphs at 65 and 68 alone make four entries, the
    // middle two null.
    for (int code = first; code <= last; ++code) {
        const auto found = glyphs.find(code);
        taken.push_back(found == glyphs.end() ? nullptr : found->second);
    }
    const std::size_t table_end = source_table_end(taken.size());
    // The lists on a placement, with what the rounding moved, merged and joined.
    const auto lists_on = [&](const Placement& q, ImportReport& counts) {
        std::vector<std::vector<std::uint8_t>> out;
        // A gap still needs a list, so it gets one holding nothing but the end mark.
        for (const StrokeGlyph* g : taken)
            out.push_back(g ? glyph_list(*g, q, options.centred, counts) : std::vector<std::uint8_t>{END_MARK.x, END_MARK.y});
        return out;
    };
    // The placement search may try this on many grids; the counts go to a throwaway report, so
    // only the placement chosen shows in the caller's.
    const auto too_big = [&](const Placement& q) {
        ImportReport counts;
        return assembled_size(table_end, lists_on(q, counts)) >= FONT_BUFFER_SIZE;
    };
    const std::optional<Placement> p = choose_placement(source, refs, options, too_big, report, error);
    if (!p) return refuse(error);
    std::vector<std::vector<std::uint8_t>> lists = lists_on(*p, report);
    if (options.centred) {   // on its exact grid a point falls together only with a repeat where strokes meet
        report.joined += report.merged;
        report.merged = 0;
    }
    const std::size_t size = assembled_size(table_end, lists);
    if (numbered && size >= FONT_BUFFER_SIZE)
        return refuse("the glyphs need " + std::to_string(size) + " bytes; a font buffer holds 32000");
    if (too_many)
        return refuse(std::to_string(count) + " glyphs; from code " + std::to_string(first) + " to 255 a font holds " +
                      std::to_string(codes_from(first)));
    if (lists.size() > static_cast<std::size_t>(MAX_SYMBOLS) || size >= FONT_BUFFER_SIZE) {
        error = std::to_string(lists.size()) + " symbols from code " + std::to_string(first) + " to " +
                std::to_string(last) + " need " + std::to_string(size) +
                " bytes; a font holds at most 255 symbols in 32000 bytes" +
                (suggest ? fitting_range(source, options, first, lists) : "");
        return false;
    }
    // Kerning takes what room the symbols leave; only the pairs' number sizes it.
    const std::size_t spare = FONT_BUFFER_SIZE - 1 - size;
    // The inner min stops the unsigned difference from wrapping: where the spare bytes do not even
    // cover the head, it is 0 and no pair is kept.
    const std::size_t most =
        std::min(MAX_KERNING_PAIRS, (spare - std::min(spare, KERNING_HEAD_BYTES)) / KERNING_PAIR_BYTES);
    FontRecord record;
    record.encoding = options.encoding;
    record.kerning = kerning_on_page(source, options, glyphs, most, report);
    make_page(font, source, options, *p, {first, taken, lists}, record, std::nullopt, report);
    // Points joined or merged do not count against exactness, only moved ones.
    report.exact = report.moved == 0;
    return true;
}

}  // namespace

std::string glyph_label(const StrokeGlyph& g) {
    if (g.line > 0) return glyph_at_line(g.line, g.code);
    return "glyph " + (g.name.empty() ? std::string() : "\"" + g.name + "\" ") + "(" + code_point_name(g.code) + ")";
}

bool font_of_strokes(const StrokeSource& source, const ImportOptions& options, SymbolFont& font,
                     ImportReport& report, std::string& error, bool suggest_range) {
    return import_strokes(source, options, font, report, error, suggest_range);
}

std::string left_out_line(const StrokeGlyph& g, const std::string& why) {
    // A named glyph without a character goes by its name alone, even if it has a line, as code 0
    // would tell the reader nothing.
    return (g.code == 0 && !g.name.empty() ? "glyph \"" + g.name + "\"" : glyph_label(g)) + " " + why + ": left out";
}

// True means refused. Asking for no grid passes, and both sides are held to the limits separately.
bool grid_asked_refused(const ImportOptions& options, std::string& error) {
    if (!options.grid || (options.grid->w >= 2 && options.grid->h >= 2 && options.grid->w <= MAX_GRID &&
                          options.grid->h <= MAX_GRID))
        return false;
    error = "a grid runs from 2 x 2 to 254 x 254";
    return true;
}

// Only the form is checked: "1x1" gives a grid here and is turned down by grid_asked_refused.
std::optional<Grid> grid_named(std::string_view text) {
    Grid g;
    if (!number_pair(text, "xX", g.w, g.h)) return std::nullopt;
    return g;
}

std::optional<CodeRange> range_named(std::string_view text) {
    CodeRange r;
    // Both ends belong to the range, so "65-65" is one code, while "90-65" gives nothing.
    if (!number_pair(text, "-", r.first, r.last) || r.first < 0 || r.last > 255 || r.first > r.last)
        return std::nullopt;
    return r;
}

int tidy_fully(std::vector<std::uint8_t>& list) {
    // The end mark is left out of the count, so the list must have one. With five words before it,
    // of which tidying leaves three, the list shrinks to eight bytes, two per word with the end
    // mark, and 2 is returned.
    const int words = static_cast<int>(word_count(list)) - 1;
    int count = words;
    int before = 0;
    do {   // one pass can leave work for the next, as in the rescale
        before = count;
        tidy_point_list(list, count);
    } while (count < before);
    list.resize(2 * static_cast<std::size_t>(count + 1));
    return words - count;
}

// table_end counts from the start of the font, header included. The tables take their full room
// however few lists there are, and each list brings its own end mark.
std::size_t assembled_size(std::size_t table_end, const std::vector<std::vector<std::uint8_t>>& lists) {
    std::size_t area = 0;
    for (const auto& list : lists) area += list.size();
    return table_end + EXPANDED_TABLES + area;
}

// On false the font is left as it was, since the checks come before the first write.
bool assemble_font(SymbolFont& font, Grid grid, int first_code, std::size_t table_end,
                   const std::vector<std::vector<std::uint8_t>>& lists) {
    // Codes past 255 or a full buffer would make the insertion refuse through the editor.
    if (first_code < 1 || lists.size() > static_cast<std::size_t>(MAX_SYMBOLS + 1 - first_code) ||
        assembled_size(table_end, lists) >= FONT_BUFFER_SIZE)
        return false;
    font = SymbolFont{};
    new_font(font);
    // Moves the tables and the data back to open the gap between header and table_end. This must
    // precede the insertions, which work from these offsets; with no list in yet, the used size
    // ends where the data starts.
    put_u32(font, hdr::OFFSET_TABLE_START, static_cast<std::uint32_t>(table_end));
    put_u32(font, hdr::WIDTH_TABLE_START, static_cast<std::uint32_t>(table_end + TABLE_ROOM));
    put_u32(font, hdr::DATA_START, static_cast<std::uint32_t>(table_end + EXPANDED_TABLES));
    put_u32(font, hdr::USED_SIZE, static_cast<std::uint32_t>(table_end + EXPANDED_TABLES));
    put_u8(font, hdr::FIRST_CODE, static_cast<std::uint8_t>(first_code));
    // A last code one below the first marks a font without symbols: 33 and 32 count as none.
    put_u8(font, hdr::LAST_CODE, static_cast<std::uint8_t>(first_code - 1));
    set_resolution(font, grid.w, grid.h);
    // Each list goes in behind those before it, so list i becomes the symbol of code first_code +
    // i.
    for (std::size_t i = 0; i < lists.size(); ++i)
        insert_symbol(font, lists[i].data(), lists[i].size(), static_cast<int>(i));   // room checked above
    return true;
}
