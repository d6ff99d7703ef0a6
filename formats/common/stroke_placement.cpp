#include "formats/common/stroke_placement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "model/point_list.h"

namespace {

// Half a unit in the third significant digit of c: how far a coordinate written with
// three digits may lie from the value it stands for.
double tolerance(double c) {
    const double a = std::abs(c);
    if (a < 1e-9) return 1e-9;
    return 0.5 * std::pow(10.0, std::floor(std::log10(a)) - 2) * 1.0001;
}

struct Extent {
    double left = 0, right = 0, reach = 0;   // x from left to right, |y| up to reach
};

Extent extent_of(const GlyphRefs& glyphs) {
    Extent e;
    for (const StrokeGlyph* g : glyphs)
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
std::optional<double> unit_most_sit_on(const GlyphRefs& glyphs, const Extent& e, double limit) {
    std::vector<double> all;
    for (const StrokeGlyph* g : glyphs)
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
std::optional<double> unit_beyond_chance(const GlyphRefs& glyphs, const Extent& e, double limit) {
    std::map<double, int> counts;   // distinct magnitudes
    for (const StrokeGlyph* g : glyphs)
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

std::optional<double> common_unit(const GlyphRefs& glyphs, const Extent& e, double limit,
                                  bool rounded) {
    return rounded ? unit_beyond_chance(glyphs, e, limit) : unit_most_sit_on(glyphs, e, limit);
}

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
std::vector<StrokeVertex> distinct_points(const GlyphRefs& glyphs) {
    std::vector<StrokeVertex> all;
    for (const StrokeGlyph* g : glyphs)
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

// The smallest even grid centred on the origin that holds every point of whole units in
// place; nothing when a coordinate reaches past what a grid holds.
std::optional<Placement> centred_placement(const GlyphRefs& glyphs, std::string& error) {
    double reach_x = 1, reach_y = 1;
    for (const StrokeGlyph* g : glyphs)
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

}  // namespace

std::optional<Placement> choose_placement(const StrokeSource& source, const GlyphRefs& glyphs,
                                          const ImportOptions& options, const std::function<bool(const Placement&)>& too_big,
                                          ImportReport& report, std::string& error) {
    std::optional<Placement> p;
    std::vector<StrokeVertex> points;   // judged by their farthest move, where rounded
    struct FinerSearch {
        Extent extent;
        std::optional<double> unit;
        double allowed = 0;   // source units a point may move
    };
    std::optional<FinerSearch> fine;   // where the grid found moves points too far
    if (options.centred) {
        if (!(p = centred_placement(glyphs, error))) return std::nullopt;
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
    if (!points.empty()) report.worst = worst_move(points, *p, std::numeric_limits<double>::infinity());
    return p;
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
