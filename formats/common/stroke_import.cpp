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
#include "model/transform/tidy.h"

namespace {

// Half a unit in the third significant digit of c: how far a coordinate written with
// three digits may lie from the value it stands for.
double tolerance(double c) {
    const double a = std::abs(c);
    if (a < 1e-9) return 1e-9;
    return 0.5 * std::pow(10.0, std::floor(std::log10(a)) - 2) * 1.0001;
}

std::string glyph_label(const StrokeGlyph& g) {
    if (g.line > 0) return glyph_at_line(g.line, g.code);
    return "glyph " + (g.name.empty() ? std::string() : "\"" + g.name + "\" ") + "(" + code_point_name(g.code) + ")";
}

// The glyphs that become symbols, by code; the others reported.
std::map<int, const StrokeGlyph*> glyphs_by_code(const StrokeSource& source, const ImportOptions& options,
                                                 ImportReport& report) {
    std::map<int, const StrokeGlyph*> by_code;
    int next = options.first_code.value_or(0);
    for (const StrokeGlyph& g : source.glyphs) {
        const bool numbered = options.first_code.has_value();
        const int code = numbered ? next++ : g.code == 0 ? 0 : code_of_unicode(options.encoding, g.code);
        std::string why;
        if (!numbered && g.code == 0)
            why = "has no character";
        else if (!numbered && code == 0)
            why = std::string("has no code in ") + encoding_name(options.encoding);
        else if (options.range && (code < options.range->first || code > options.range->last))
            why = "has code " + std::to_string(code) + ", outside --range";
        else if (by_code.count(code) != 0)
            why = "repeats code " + std::to_string(code);
        if (!why.empty()) {
            report.left_out.push_back((g.code == 0 && !g.name.empty() ? "glyph \"" + g.name + "\"" : glyph_label(g)) +
                                      " " + why + ": left out");
            continue;
        }
        by_code[code] = &g;
    }
    return by_code;
}

struct Extent {
    double left = 0, right = 0, reach = 0;   // x from left to right, |y| up to reach
};

Extent extent_of(const std::map<int, const StrokeGlyph*>& glyphs) {
    Extent e;
    for (const auto& [code, g] : glyphs)
        for (const auto& stroke : g->strokes)
            for (const StrokeVertex& v : stroke) {
                e.left = std::min(e.left, v.x);
                e.right = std::max(e.right, v.x);
                e.reach = std::max(e.reach, std::abs(v.y));
            }
    return e;
}

bool on_unit(double c, double unit) { return std::abs(c - std::round(c / unit) * unit) <= tolerance(c); }

// How many of the coordinates (value, count) lie off the unit, counted no further
// than past stop.
std::size_t off_unit(const std::vector<std::pair<double, std::size_t>>& values, double unit, std::size_t stop) {
    std::size_t off = 0;
    for (std::size_t i = 0; i < values.size() && off <= stop; ++i)
        if (!on_unit(values[i].first, unit)) off += values[i].second;
    return off;
}

// The unit for the grid, tried as fractions of the smallest coordinates: the largest
// that every coordinate sits on with a grid of at most MAX_GRID units each way; else
// the largest that four in five of the points sit on within that grid (glyphs added to
// a font by another hand, rounded); else the largest every coordinate sits on with a
// grid of at most limit units, whose multiples keep most points in place.
std::optional<double> unit_most_sit_on(const std::map<int, const StrokeGlyph*>& glyphs, const Extent& e, double limit) {
    std::vector<double> all;
    for (const auto& [code, g] : glyphs)
        for (const auto& stroke : g->strokes)
            for (const StrokeVertex& v : stroke)
                for (double c : {v.x, v.y})
                    if (v.given && std::abs(c) > tolerance(c)) all.push_back(std::abs(c));
    if (all.empty()) return 1.0;
    std::sort(all.begin(), all.end());
    std::vector<std::pair<double, std::size_t>> values;   // each value once, with its count
    for (const double c : all) {
        if (values.empty() || values.back().first != c) values.emplace_back(c, 0);
        ++values.back().second;
    }
    const double span = std::max(e.right - e.left, 2 * e.reach);
    auto tries = [&](double base, double grid) { return static_cast<int>(std::min(base * grid / span + 1, 4096.0)); };
    const double smallest = values.front().first;
    auto every = [&](double grid) -> std::optional<double> {
        for (int k = 1; k <= tries(smallest, grid); ++k)
            if (off_unit(values, smallest / k, 0) == 0) return smallest / k;
        return std::nullopt;
    };
    if (const auto unit = every(MAX_GRID)) return unit;
    constexpr std::size_t BASES = 8;
    const std::size_t few = all.size() / 5;
    std::optional<double> most_sit;
    for (std::size_t b = 0; b < std::min(values.size(), BASES); ++b)
        for (int k = 1; k <= tries(values[b].first, MAX_GRID); ++k) {
            const double unit = values[b].first / k;
            if (most_sit && unit <= *most_sit) break;
            if (off_unit(values, unit, few) <= few) most_sit = unit;
        }
    return most_sit ? most_sit : every(limit);
}

// For coordinates rounded to three digits: the unit most of them sit on, tried as
// small fractions of the commonest values. Each candidate scores the coordinates on it
// beyond those that would sit on it by the chance their rounding gives (a tiny unit
// catches every large rounded value), and the best score wins. Nothing when no unit
// beats chance, or the grid would pass limit units.
std::optional<double> unit_beyond_chance(const std::map<int, const StrokeGlyph*>& glyphs, const Extent& e, double limit) {
    std::map<double, int> counts;   // distinct magnitudes
    for (const auto& [code, g] : glyphs)
        for (const auto& stroke : g->strokes)
            for (const StrokeVertex& v : stroke)
                for (double c : {v.x, v.y})
                    if (v.given && std::abs(c) > tolerance(c)) ++counts[std::abs(c)];
    if (counts.empty()) return 1.0;
    constexpr std::size_t COMMONEST = 40;
    constexpr int FRACTIONS = 8;
    std::vector<std::pair<int, double>> common;
    for (const auto& [c, n] : counts) common.emplace_back(n, c);
    const std::size_t tried = std::min(COMMONEST, common.size());
    std::partial_sort(common.begin(), common.begin() + static_cast<std::ptrdiff_t>(tried), common.end(),
                      [](const auto& a, const auto& b) { return a.first != b.first ? a.first > b.first : a.second < b.second; });
    const double span = std::max(e.right - e.left, 2 * e.reach);
    std::optional<double> best;
    double best_score = 0;
    for (std::size_t i = 0; i < tried; ++i)
        for (int k = 1; k <= FRACTIONS; ++k) {
            const double unit = common[i].second / k;
            if (span / unit > limit) break;
            double score = 0;
            for (const auto& [c, n] : counts) score += n * (on_unit(c, unit) - std::min(1.0, 2 * tolerance(c) / unit));
            if (score > best_score + 1e-9 || (best && std::abs(score - best_score) <= 1e-9 && unit > *best)) {
                best_score = score;
                best = unit;
            }
        }
    return best;
}

std::optional<double> common_unit(const std::map<int, const StrokeGlyph*>& glyphs, const Extent& e, double limit,
                                  bool rounded) {
    return rounded ? unit_beyond_chance(glyphs, e, limit) : unit_most_sit_on(glyphs, e, limit);
}

// Grid x = origin_x + x * scale, grid y = baseline + y * scale, rounded. Found grids
// put the source's origin on a whole node, so what to-svgfont writes converts to the
// same font.
struct Placement {
    double scale = 1;
    double origin_x = 0;
    Grid grid;
    double baseline = 0;
};

double rounded(double v) { return std::round(v); }

// Whole nodes, held at one past the largest grid when there are more (none fits then),
// so that no scale overflows the count.
int nodes(double v) { return static_cast<int>(std::clamp(rounded(v), 0.0, MAX_GRID + 1.0)); }

// The smallest grid that holds the rounded extent at this scale.
Placement placed(const Extent& e, double scale) {
    Placement p{scale, -rounded(e.left * scale), {}};
    p.grid.w = std::max(2, nodes(rounded(e.right * scale) + p.origin_x));
    p.grid.h = 2 * std::max(1, nodes(e.reach * scale));
    p.baseline = p.grid.h / 2;
    return p;
}

// Grid units as the source metrics keep them (16 bits), held there however far an
// advance reaches at the scale.
int metric_units(double v) { return static_cast<int>(std::lround(std::clamp(v, -32768.0, 32767.0))); }

bool fits(const Placement& p) { return p.grid.w <= MAX_GRID && p.grid.h <= MAX_GRID; }

Placement placement_of(const Extent& e, std::optional<double> unit, const std::optional<Grid>& asked) {
    if (asked) {
        const double s = std::min(asked->w / std::max(e.right - e.left, 1e-9), (asked->h / 2) / std::max(e.reach, 1e-9));
        return {s, std::min(-rounded(e.left * s), static_cast<double>(asked->w)), *asked,
                static_cast<double>(asked->h / 2)};
    }
    const double span = std::max(e.right - e.left, 2 * e.reach);
    if (unit) {
        // Whole multiples of the unit keep most points in place. No multiple below
        // span / (unit * 255) fits (its rounded grid passes 254 nodes), so the search
        // starts there and a few steps find the first that fits, whatever the extent.
        // A unit too small for the steps to reach one falls to the scale search below.
        constexpr int STEPS = 1024;
        const double from = std::max(1.0, std::floor(span / (*unit * (MAX_GRID + 1))));
        for (int k = 0; k < STEPS; ++k) {
            const double scale = 1 / (*unit * (from + k));
            if (!std::isfinite(scale) || scale <= 0) break;
            const Placement p = placed(e, scale);
            if (fits(p)) return p;
        }
    }
    double s = MAX_GRID / std::max(span, 1e-9);
    for (;;) {
        const Placement p = placed(e, s);
        if (fits(p)) return p;
        s *= 0.999;
    }
}

// The height curves are judged by, in source units: the H's from its foot to its top,
// else the tallest capital's (A to Z), else the highest ink above the baseline, else
// the drawing's reach.
double capital_height_of(const StrokeSource& source, const Extent& e) {
    auto height = [](const StrokeGlyph& g) {
        double low = 0, high = 0;
        bool inked = false;
        for (const auto& stroke : g.strokes)
            for (const StrokeVertex& v : stroke) {
                low = inked ? std::min(low, v.y) : v.y;
                high = inked ? std::max(high, v.y) : v.y;
                inked = true;
            }
        return inked ? high - low : 0.0;
    };
    double tallest = 0, ascent = 0;
    for (const StrokeGlyph& g : source.glyphs) {
        if (g.code == U'H' && height(g) > 0) return height(g);
        if (g.code >= U'A' && g.code <= U'Z') tallest = std::max(tallest, height(g));
        for (const auto& stroke : g.strokes)
            for (const StrokeVertex& v : stroke) ascent = std::max(ascent, v.y);
    }
    if (tallest > 0) return tallest;
    return ascent > 0 ? ascent : std::max(e.reach, 1e-9);
}

// Every point of the glyphs once, for judging placements.
std::vector<StrokeVertex> distinct_points(const std::map<int, const StrokeGlyph*>& glyphs) {
    std::vector<StrokeVertex> all;
    for (const auto& [code, g] : glyphs)
        for (const auto& stroke : g->strokes) all.insert(all.end(), stroke.begin(), stroke.end());
    const auto less = [](const StrokeVertex& a, const StrokeVertex& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; };
    std::sort(all.begin(), all.end(), less);
    all.erase(std::unique(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.x == b.x && a.y == b.y; }),
              all.end());
    return all;
}

// How far rounding onto the placement moves the farthest point, in source units;
// counted no further than past stop.
double worst_move(const std::vector<StrokeVertex>& points, const Placement& p, double stop) {
    double worst = 0;
    for (const StrokeVertex& v : points) {
        const double x = p.origin_x + v.x * p.scale, y = p.baseline + v.y * p.scale;
        worst = std::max(worst, std::hypot(x - std::round(x), y - std::round(y)) / p.scale);
        if (worst > stop) break;
    }
    return worst;
}

// The placements finer than from, coarsest first: each grid size up to MAX_GRID, and
// the multiples of the unit among them. Their number is bounded by the largest grid,
// whatever the extent.
std::vector<Placement> finer_placements(const Extent& e, std::optional<double> unit, const Placement& from) {
    const double span = std::max(e.right - e.left, 2 * e.reach);
    std::vector<double> scales;
    for (int n = 2; n <= MAX_GRID; ++n) scales.push_back(n / std::max(span, 1e-9));
    if (unit) {
        const double first = std::max(1.0, std::floor(span / (*unit * (MAX_GRID + 1))));
        for (int k = 0; k <= 2 * MAX_GRID; ++k) scales.push_back(1 / (*unit * (first + k)));
    }
    std::sort(scales.begin(), scales.end());
    std::vector<Placement> out;
    for (const double s : scales)
        if (std::isfinite(s) && s > from.scale * (1 + 1e-9) && (out.empty() || s > out.back().scale * (1 + 1e-9)))
            if (const Placement p = placed(e, s); fits(p)) out.push_back(p);
    return out;
}

// How many times finer than the grid of the common unit a search tries first.
constexpr int SUBDIVISIONS = 16;

// The first index for which the predicate holds, where it goes from false to true
// along the indices, by halving: a bounded number of trials however many there are.
// Nothing when the last fails.
template <typename Holds>
std::optional<std::size_t> first_holding(std::size_t count, Holds holds) {
    if (count == 0 || !holds(count - 1)) return std::nullopt;
    std::size_t low = 0, high = count - 1;   // the answer lies in [low, high]; high holds
    while (low < high) {
        const std::size_t mid = low + (high - low) / 2;
        if (holds(mid))
            high = mid;
        else
            low = mid + 1;
    }
    return high;
}

// A coordinate on the grid: its rounded value kept inside the grid, and whether
// rounding moved it.
int grid_value(double c, double scaled, double scale, int limit, bool& moved) {
    const double r = std::clamp(std::round(scaled), 0.0, static_cast<double>(std::min(limit, MAX_GRID)));
    moved = moved || std::abs(scaled - r) > tolerance(c) * scale + 1e-9;
    return static_cast<int>(r);
}

struct Counts {
    int points = 0, pen_ups = 0;
};

Counts counts_of(const std::vector<std::uint8_t>& list) {
    Counts c;
    for (std::size_t w = 0; w + 1 < word_count(list); ++w) {
        const GridPoint p = word_at(list, w);
        c.points += !is_control(p);
        c.pen_ups += p == PEN_UP;
    }
    return c;
}

// A glyph's words, tidied as the editor keeps every list. Points that rounding puts on
// their neighbour's node are merged; on a centred grid nothing is rounded and every
// point stays for the tidy-up to judge, as the editor would.
std::vector<std::uint8_t> glyph_list(const StrokeGlyph& g, const Placement& p, bool centred, ImportReport& report) {
    std::vector<std::uint8_t> bytes;
    for (const auto& stroke : g.strokes) {
        if (stroke.empty()) continue;
        if (!bytes.empty()) bytes.insert(bytes.end(), {PEN_UP.x, PEN_UP.y});
        std::optional<GridPoint> last;
        int kept = 0;
        for (const StrokeVertex& v : stroke) {
            bool moved = false;
            const int x = grid_value(v.x, g.left.value_or(p.origin_x) + v.x * p.scale, p.scale, p.grid.w, moved);
            const int y = grid_value(v.y, p.baseline + v.y * p.scale, p.scale, p.grid.h, moved);
            report.moved += moved;
            const GridPoint q{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
            if (last == q && !centred) {   // fell onto its neighbour's node
                ++report.merged;
                continue;
            }
            last = q;
            ++kept;
            bytes.insert(bytes.end(), {q.x, q.y});
        }
        if (stroke.size() > 1 && kept == 1)
            bytes.insert(bytes.end(), {last->x, last->y});   // a stroke rounded onto one node: a dot, as the editor keeps one
    }
    bytes.insert(bytes.end(), {END_MARK.x, END_MARK.y});
    const Counts before = counts_of(bytes);
    tidy_fully(bytes);
    const Counts after = counts_of(bytes);
    report.joined += before.pen_ups - after.pen_ups;
    report.merged += before.points - after.points;
    return bytes;
}

// The longest run of codes from the first that the lists say may fit a font.
int fitting_last(int first, const std::vector<std::vector<std::uint8_t>>& lists) {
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

bool import_strokes(const StrokeSource& source, const ImportOptions& options, SymbolFont& font, ImportReport& report,
                    std::string& error, bool suggest);

// A --range from the first code that fits, or nothing. A narrower range may find
// another grid and round otherwise, so each guess is imported to be sure.
std::string fitting_range(const StrokeSource& source, const ImportOptions& options, int first,
                          const std::vector<std::vector<std::uint8_t>>& lists) {
    const auto trial = std::make_unique<SymbolFont>();
    for (int last = fitting_last(first, lists); last >= first; --last) {
        ImportOptions narrower = options;
        narrower.range = CodeRange{first, last};
        ImportReport report;
        std::string error;
        if (import_strokes(source, narrower, *trial, report, error, false))
            return "; --range " + std::to_string(first) + "-" + std::to_string(last) + " fits";
    }
    return "";
}

}  // namespace

bool number_pair(std::string_view text, std::string_view separators, int& a, int& b) {
    const std::size_t at = text.find_first_of(separators);
    if (at == std::string_view::npos) return false;
    const char* end = text.data() + text.size();
    const auto [a_end, a_ec] = std::from_chars(text.data(), text.data() + at, a);
    const auto [b_end, b_ec] = std::from_chars(text.data() + at + 1, end, b);
    return a_ec == std::errc() && b_ec == std::errc() && a_end == text.data() + at && b_end == end;
}

namespace {

// The source's kerning pairs between glyphs that become symbols, by codes, in grid
// units: at most `most` of them, those that move the letters most where not all fit;
// the rest counted as dropped.
std::vector<CodeKerning> kerning_on_page(const StrokeSource& source, const ImportOptions& options,
                                         const std::map<int, const StrokeGlyph*>& glyphs, double scale,
                                         std::size_t most, ImportReport& report) {
    const auto code_of = [&](char32_t c) {
        const int code = options.first_code ? 0 : code_of_unicode(options.encoding, c);
        const auto found = glyphs.find(code);
        return code != 0 && found != glyphs.end() && found->second->code == c ? code : 0;
    };
    std::map<std::pair<int, int>, double> pairs;   // the first of a repeated pair holds
    report.kerning_dropped = 0;
    for (const KerningPair& k : source.kerning) {
        const int left = code_of(k.left), right = code_of(k.right);
        if (left == 0 || right == 0 || !pairs.try_emplace({left, right}, k.adjust * scale).second)
            ++report.kerning_dropped;
    }
    std::vector<CodeKerning> out;
    for (const auto& [codes, adjust] : pairs)
        out.push_back({static_cast<std::uint8_t>(codes.first), static_cast<std::uint8_t>(codes.second), adjust});
    if (out.size() > most) {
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

// The record of what the font's source said of it as a whole.
void record_font(SymbolFont& font, Encoding encoding, double baseline, std::vector<CodeKerning> kerning) {
    const Grid grid{h_resolution(font), v_resolution(font)};
    write_font_record(font, {encoding, std::nullopt, grid, baseline, measured_capital_height(font, baseline),
                             std::move(kerning), {}});
}

// The smallest even grid centred on the origin that holds every point of whole units in
// place; nothing when a coordinate reaches past what a grid holds.
std::optional<Placement> centred_placement(const std::map<int, const StrokeGlyph*>& glyphs, std::string& error) {
    double reach_x = 1, reach_y = 1;
    for (const auto& [code, g] : glyphs)
        for (const auto& stroke : g->strokes)
            for (const StrokeVertex& v : stroke) {
                reach_x = std::max(reach_x, std::abs(v.x));
                reach_y = std::max(reach_y, std::abs(v.y));
            }
    const Grid grid{2 * nodes(reach_x), 2 * nodes(reach_y)};
    if (grid.w > MAX_GRID || grid.h > MAX_GRID) {
        error = "coordinates reach " + std::to_string(std::lround(std::max(reach_x, reach_y))) +
                " from the origin; no grid holds more than 127 either way";
        return std::nullopt;
    }
    return Placement{1, grid.w / 2.0, grid, grid.h / 2.0};
}

// What to give when glyphs numbered from first_code are more than the codes hold.
std::string ways_to_fit(std::size_t glyphs, int first_code) {
    std::string hint = "; take part of the file with --glyphs 1-" + std::to_string(codes_from(first_code));
    if (glyphs <= static_cast<std::size_t>(MAX_SYMBOLS))
        hint += ", or start the codes lower with --first-code " + std::to_string(codes_from(static_cast<int>(glyphs)));
    return hint;
}

int ordinary_points(const SymbolFont& f) {
    int n = 0;
    for (int i = 0; i < symbol_count(f); ++i) {
        const auto all = list_at(f, symbol_position(f, i));
        const auto list = all.first(point_list_bytes(all));
        for (std::size_t w = 0; w < word_count(list); ++w) n += !is_control(word_at(list, w));
    }
    return n;
}

int inexact_points(const std::vector<std::vector<std::uint8_t>>& lists, Grid from, Grid to) {
    int n = 0;
    for (const auto& list : lists)
        for (std::size_t w = 0; w < word_count(list); ++w) {
            const GridPoint p = word_at(list, w);
            n += !is_control(p) && (p.x * to.w % from.w != 0 || p.y * to.h % from.h != 0);
        }
    return n;
}

// A centred font on the grid asked for, rescaled as the editor rescales a font, each
// width entry the new grid's.
void rescale_centred(SymbolFont& font, Grid to, const std::vector<std::vector<std::uint8_t>>& lists,
                     ImportReport& report) {
    const Grid from{h_resolution(font), v_resolution(font)};
    const int points = ordinary_points(font);
    report.moved = inexact_points(lists, from, to);
    rescale_font(font, to.w, to.h);
    for (int i = 0; i < symbol_count(font); ++i)
        put_u16(font, width_table_start(font) + 2 * static_cast<std::size_t>(i), static_cast<std::uint16_t>(to.w));
    report.merged = points - ordinary_points(font);
}

// The metrics of a glyph at its column of x = 0, scale grid units to a source unit.
std::optional<SourceMetrics> metrics_of(const StrokeGlyph& g, double column, double scale) {
    if (!g.advance) return std::nullopt;
    const int x0 = static_cast<int>(std::lround(column));
    SourceMetrics m{g.number, x0, x0 + metric_units(*g.advance * scale), g.room};
    if (g.start != 0)
        m = {g.number, x0 + static_cast<int>(std::lround(g.start * scale)),
             x0 + static_cast<int>(std::lround((g.start + *g.advance) * scale))};
    if (!g.room) return m;
    // LibreCAD's advance follows the ink's node, so every glyph keeps the same room.
    double right = -std::numeric_limits<double>::infinity();
    for (const auto& stroke : g.strokes)
        for (const StrokeVertex& v : stroke) right = std::max(right, v.x);
    if (std::isfinite(right))
        m.right = static_cast<int>(std::lround(column + right * scale)) + metric_units(*g.room * scale);
    return m;
}

bool import_strokes(const StrokeSource& source, const ImportOptions& options, SymbolFont& font, ImportReport& report,
                    std::string& error, bool suggest) {
    report = {};
    if (options.grid && (options.grid->w < 2 || options.grid->h < 2 || options.grid->w > MAX_GRID ||
                         options.grid->h > MAX_GRID)) {
        error = "a grid runs from 2 x 2 to 254 x 254";
        return false;
    }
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
    const bool too_many = numbered && count > static_cast<std::size_t>(codes_from(*options.first_code));
    auto refuse = [&](std::string problem) {
        error = problem + (suggest && too_many ? ways_to_fit(count, *options.first_code) : "");
        return false;
    };
    if (numbered && count > static_cast<std::size_t>(MAX_SYMBOLS))
        return refuse(std::to_string(count) + " glyphs; a font holds at most 255");

    std::optional<Placement> p;
    std::vector<StrokeVertex> points;   // judged by their farthest move, where rounded
    struct FinerSearch {
        Extent extent;
        std::optional<double> unit;
        double allowed = 0;   // source units a point may move
    };
    std::optional<FinerSearch> fine;   // where the grid found moves points too far
    if (options.centred) {
        if (!(p = centred_placement(glyphs, error))) return refuse(error);
    } else if (options.known) {
        p = Placement{options.known->scale, 0, options.known->grid, options.known->baseline};
    } else {
        const Extent e = extent_of(glyphs);
        const std::optional<double> unit =
            options.grid ? std::nullopt : common_unit(glyphs, e, MAX_GRID * 8.0, source.rounded);
        p = placement_of(e, unit, options.grid);
        points = distinct_points(glyphs);
        report.capital_height = capital_height_of(source, e);
        const double allowed = report.capital_height * CURVE_TOLERANCE_OF_CAPITAL;
        if (!options.grid && worst_move(points, *p, allowed) > allowed) fine = FinerSearch{e, unit, allowed};
    }

    const int first = glyphs.begin()->first, last = glyphs.rbegin()->first;
    std::vector<const StrokeGlyph*> taken;   // per symbol, null for a code without a glyph
    for (int code = first; code <= last; ++code) {
        const auto found = glyphs.find(code);
        taken.push_back(found == glyphs.end() ? nullptr : found->second);
    }
    const std::size_t table_end = source_table_end(taken.size());
    // The lists on a placement, with what the rounding moved, merged and joined.
    const auto lists_on = [&](const Placement& q, ImportReport& counts) {
        std::vector<std::vector<std::uint8_t>> out;
        for (const StrokeGlyph* g : taken)
            out.push_back(g ? glyph_list(*g, q, options.centred, counts) : std::vector<std::uint8_t>{END_MARK.x, END_MARK.y});
        return out;
    };
    const auto too_big = [&](const Placement& q) {
        ImportReport counts;
        return assembled_size(table_end, lists_on(q, counts)) >= FONT_BUFFER_SIZE;
    };
    // Rounding that moves a point further than allowed turns curves into steps: the
    // grid is refined, the finest whose font fits. First by dividing the unit's grid,
    // so that the points on its nodes stay in place, as long as that keeps every point
    // close; else the finest grid of any size whose font fits (points merged on a
    // coarser grid take no bytes, so a finer one may not fit where it does).
    if (fine) {
        int most = 1;
        while (most < SUBDIVISIONS && fits(placed(fine->extent, p->scale * (most + 1)))) ++most;
        std::optional<Placement> keeping;
        for (int k = most; k >= 2 && !keeping; --k)
            if (const Placement q = placed(fine->extent, p->scale * k);
                worst_move(points, q, fine->allowed) <= fine->allowed && !too_big(q))
                keeping = q;
        if (!keeping) {
            const std::vector<Placement> finer = finer_placements(fine->extent, fine->unit, *p);
            const auto first_too_big = first_holding(finer.size(), [&](std::size_t i) { return too_big(finer[i]); });
            const std::size_t fitting = first_too_big.value_or(finer.size());   // those before it fit
            if (fitting > 0) keeping = finer[fitting - 1];
        }
        if (keeping) p = keeping;
    }
    std::vector<std::vector<std::uint8_t>> lists = lists_on(*p, report);
    if (!points.empty()) report.worst = worst_move(points, *p, std::numeric_limits<double>::infinity());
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
    const std::size_t most =
        std::min(MAX_KERNING_PAIRS, (spare - std::min(spare, KERNING_HEAD_BYTES)) / KERNING_PAIR_BYTES);
    const std::size_t pairs = kerning_on_page(source, options, glyphs, 1, most, report).size();
    assemble_font(font, p->grid, first, source_table_end(taken.size(), pairs), lists);
    if (options.centred && options.grid) rescale_centred(font, *options.grid, lists, report);
    // Metrics are written for the points and grid the font holds now. A centred font's
    // column of x = 0 is its centre, however it was rescaled.
    const double column = options.centred ? get_u16(font, hdr::CENTRE_X) : p->origin_x;
    const double scale = options.centred ? static_cast<double>(h_resolution(font)) / p->grid.w : p->scale;
    std::vector<std::optional<SourceMetrics>> metrics;
    for (const StrokeGlyph* g : taken)
        metrics.push_back(g ? metrics_of(*g, g->left.value_or(column), scale) : std::nullopt);
    write_source_metrics(font, metrics, source.units_per_em * p->scale, source.letter_height * p->scale);
    const double row_scale = options.centred ? static_cast<double>(v_resolution(font)) / p->grid.h : p->scale;
    const double row_of_origin = options.centred ? get_u16(font, hdr::CENTRE_Y) : p->baseline;
    record_font(font, options.encoding, row_of_origin + source.baseline * row_scale,
                kerning_on_page(source, options, glyphs, scale, pairs, report));
    report.exact = report.moved == 0;
    report.symbols = static_cast<int>(lists.size());
    report.scale = scale;
    return true;
}

}  // namespace

bool font_of_strokes(const StrokeSource& source, const ImportOptions& options, SymbolFont& font,
                     ImportReport& report, std::string& error) {
    return import_strokes(source, options, font, report, error, true);
}

std::optional<Grid> grid_named(std::string_view text) {
    Grid g;
    if (!number_pair(text, "xX", g.w, g.h)) return std::nullopt;
    return g;
}

std::optional<CodeRange> range_named(std::string_view text) {
    CodeRange r;
    if (!number_pair(text, "-", r.first, r.last) || r.first < 0 || r.last > 255 || r.first > r.last)
        return std::nullopt;
    return r;
}

int tidy_fully(std::vector<std::uint8_t>& list) {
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

std::size_t assembled_size(std::size_t table_end, const std::vector<std::vector<std::uint8_t>>& lists) {
    std::size_t area = 0;
    for (const auto& list : lists) area += list.size();
    return table_end + EXPANDED_TABLES + area;
}

bool assemble_font(SymbolFont& font, Grid grid, int first_code, std::size_t table_end,
                   const std::vector<std::vector<std::uint8_t>>& lists) {
    // Codes past 255 or a full buffer would make the insertion refuse through the editor.
    if (first_code < 1 || lists.size() > static_cast<std::size_t>(MAX_SYMBOLS + 1 - first_code) ||
        assembled_size(table_end, lists) >= FONT_BUFFER_SIZE)
        return false;
    font = SymbolFont{};
    new_font(font);
    put_u32(font, hdr::OFFSET_TABLE_START, static_cast<std::uint32_t>(table_end));
    put_u32(font, hdr::WIDTH_TABLE_START, static_cast<std::uint32_t>(table_end + TABLE_ROOM));
    put_u32(font, hdr::DATA_START, static_cast<std::uint32_t>(table_end + EXPANDED_TABLES));
    put_u32(font, hdr::USED_SIZE, static_cast<std::uint32_t>(table_end + EXPANDED_TABLES));
    put_u8(font, hdr::FIRST_CODE, static_cast<std::uint8_t>(first_code));
    put_u8(font, hdr::LAST_CODE, static_cast<std::uint8_t>(first_code - 1));
    set_resolution(font, grid.w, grid.h);
    for (std::size_t i = 0; i < lists.size(); ++i)
        insert_symbol(font, lists[i].data(), lists[i].size(), static_cast<int>(i));   // room checked above
    return true;
}
