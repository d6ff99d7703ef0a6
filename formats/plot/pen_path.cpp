#include "formats/plot/pen_path.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace {

// sqrt rather than hypot: no coordinate here comes near overflowing, and this is the
// inner loop.
double squared(PlotPoint a, PlotPoint b) {
    const double dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}
double distance(PlotPoint a, PlotPoint b) { return std::sqrt(squared(a, b)); }

// A stroke of the group as the pen draws it: which one, whether backwards, and the
// ends it is drawn from and to (kept here, as improve weighs nothing else). A route
// holds one a stroke, so it is kept small: fresh memory costs more than the work done
// in it (a group holds far fewer than 2^32 strokes, its segments bounded).
struct Step {
    std::uint32_t stroke = 0;
    bool reversed = false;
    PlotPoint start, end;
    void reverse() {
        reversed = !reversed;
        std::swap(start, end);
    }
};

// Stroke i as it stands, drawn forwards.
Step step_of(const PlotLines& strokes, std::size_t i) {
    return {static_cast<std::uint32_t>(i), false, strokes[i].front(), strokes[i].back()};
}

using Route = std::vector<Step>;

Route in_order(const PlotLines& strokes) {
    Route r;
    r.reserve(strokes.size());
    for (std::size_t i = 0; i < strokes.size(); ++i) r.push_back(step_of(strokes, i));
    return r;
}

// Nearest end next, among the strokes not yet drawn that lie within half of
// PEN_PATH_WINDOW of the last one drawn in the original order (kept in a list linked in that order);
// the first from either end of the group, so that a line may be drawn right to left.
Route greedy_steps(const PlotLines& strokes, PlotPoint from) {
    const std::size_t n = strokes.size();
    const std::size_t none = n;
    std::vector<std::size_t> next(n), previous(n);
    for (std::size_t i = 0; i < n; ++i) next[i] = i + 1, previous[i] = i == 0 ? none : i - 1;
    std::size_t head = 0, tail = n - 1;
    Route steps;
    steps.reserve(n);
    std::size_t best = 0;
    bool best_reversed = false;
    double best_distance = 0;
    auto weigh = [&](std::size_t i) {
        const double forward = squared(from, strokes[i].front());   // compared, so no roots
        const double backward = squared(from, strokes[i].back());
        if (forward < best_distance) best = i, best_reversed = false, best_distance = forward;
        if (backward < best_distance) best = i, best_reversed = true, best_distance = backward;
    };
    auto weigh_from = [&](std::size_t i, const std::vector<std::size_t>& step) {
        for (std::size_t looked = 0; i != none && looked < PEN_PATH_WINDOW / 2; i = step[i], ++looked) weigh(i);
    };
    std::size_t before = none, after = head;   // the neighbours of the last stroke drawn
    bool first = true;
    while (head != none) {
        best_distance = std::numeric_limits<double>::infinity();
        if (first) {
            weigh_from(head, next);
            weigh_from(tail, previous);
        } else {
            weigh_from(before, previous);
            weigh_from(after, next);
            if (before == none && after == none) break;
        }
        first = false;
        Step drawn = step_of(strokes, best);
        if (best_reversed) drawn.reverse();
        steps.push_back(drawn);
        before = previous[best];
        after = next[best];
        if (before != none) next[before] = after;
        if (after != none) previous[after] = before;
        if (best == head) head = after;
        if (best == tail) tail = before;
        from = drawn.end;
    }
    return steps;
}

// Millimetres the pen travels up from `from` through `count` strokes, the k-th drawn
// between the ends that ends(k) gives, and on to `to`.
template <class Ends>
double travel(std::size_t count, Ends ends, PlotPoint from, std::optional<PlotPoint> to) {
    double sum = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const auto [start, end] = ends(k);
        sum += distance(from, start);
        from = end;
    }
    return sum + (to ? distance(from, *to) : 0);
}

// Reverses runs of at most PEN_PATH_WINDOW steps (their order and each one's
// direction) while one shortens the travel, for a bounded number of passes; the
// travel on to `to` counts where the pen goes there next.
void improve(Route& r, PlotPoint from, std::optional<PlotPoint> to) {
    constexpr int MAX_PASSES = 4;
    constexpr double GAIN = 1e-9;   // less is rounding, and would never end
    const std::size_t n = r.size();
    auto after = [&](std::size_t j) { return j + 1 == n ? to.value_or(PlotPoint{}) : r[j + 1].start; };
    // The squared travel out of each step, kept beside the route: every run that ends
    // at a step weighs it, and only a reversal changes it.
    std::vector<double> out_squared(n);
    auto measure_out = [&](std::size_t k) { out_squared[k] = squared(r[k].end, after(k)); };
    for (std::size_t k = 0; k < n; ++k) measure_out(k);
    // Where a run may start that has not been weighed since the steps near it last
    // changed: after the first pass only the places near a reversal are weighed again.
    std::vector<char> look(n, 1);
    for (int pass = 0; pass < MAX_PASSES; ++pass) {
        bool better = false;
        for (std::size_t i = 0; i < n; ++i) {
            if (!look[i]) continue;
            look[i] = 0;
            const PlotPoint before = i == 0 ? from : r[i - 1].end;
            double into = distance(before, r[i].start), into_squared = into * into;
            // No travel into the run: by the triangle, reversing it cannot shorten.
            if (into == 0) continue;
            for (std::size_t j = i, end = std::min(n, i + PEN_PATH_WINDOW); j < end; ++j) {
                const bool open = j + 1 == n && !to;   // nothing after the run
                // Neither new edge shorter than the old one it replaces: no gain, no roots.
                if (squared(before, r[j].end) >= into_squared &&
                    (open || squared(r[i].start, after(j)) >= out_squared[j]))
                    continue;
                const double now = into + (open ? 0 : std::sqrt(out_squared[j]));
                const double then = distance(before, r[j].end) + (open ? 0 : distance(r[i].start, after(j)));
                if (then >= now - GAIN) continue;
                std::reverse(r.begin() + static_cast<std::ptrdiff_t>(i), r.begin() + static_cast<std::ptrdiff_t>(j + 1));
                for (std::size_t k = i; k <= j; ++k) r[k].reverse();
                for (std::size_t k = i == 0 ? 0 : i - 1; k <= j; ++k) measure_out(k);
                better = true;
                const std::size_t near = i >= PEN_PATH_WINDOW ? i - PEN_PATH_WINDOW : 0;
                std::fill(look.begin() + static_cast<std::ptrdiff_t>(near),
                          look.begin() + static_cast<std::ptrdiff_t>(std::min(n, j + 2)), 1);
                into = distance(before, r[i].start);   // the run now starts elsewhere
                into_squared = into * into;
                if (into == 0) break;
            }
        }
        if (!better) return;
    }
}

// The steps drawn, one pen-down run where a stroke starts where the last one ended.
PlotLines joined(PlotLines& strokes, const Route& r, double within) {
    PlotLines out;
    out.reserve(r.size());
    bool joinable = false;   // the last run may take another stroke on
    for (const Step& s : r) {
        PlotLine& line = strokes[s.stroke];
        if (s.reversed) std::reverse(line.begin(), line.end());
        const bool stroke = line.size() >= 2;
        if (joinable && stroke && distance(out.back().back(), line.front()) <= within) {
            out.back().insert(out.back().end(), line.begin() + 1, line.end());
            continue;
        }
        out.push_back(std::move(line));
        joinable = stroke;
    }
    return out;
}

// Where a group is best left for the next one: that group's end (its first stroke's
// start or its last stroke's end, a line's two ends) farther from where the pen comes
// in, so that a paragraph is drawn one line each way rather than each line left where
// its own plan ends. Nothing after the last group with a stroke.
std::optional<PlotPoint> next_start(const Plot& plot, std::size_t n, PlotPoint pen) {
    for (std::size_t k = n + 1; k < plot.groups.size(); ++k) {
        const PlotLines& next = plot.groups[k];
        const auto first = std::find_if(next.begin(), next.end(), [](const PlotLine& l) { return !l.empty(); });
        if (first == next.end()) continue;
        const auto last = std::find_if(next.rbegin(), next.rend(), [](const PlotLine& l) { return !l.empty(); });
        const PlotPoint a = first->front(), b = last->back();
        return squared(pen, a) >= squared(pen, b) ? a : b;
    }
    return std::nullopt;
}

}  // namespace

void plan_pen_path(Plot& plot, const PenPathOptions& options) {
    PlotPoint pen{};
    std::size_t last = 0;   // the last group with a stroke: the pen goes home after it
    for (std::size_t n = 0; n < plot.groups.size(); ++n)
        if (!plot.groups[n].empty()) last = n;
    for (std::size_t n = 0; n < plot.groups.size(); ++n) {
        PlotLines& group = plot.groups[n];
        std::erase_if(group, [](const PlotLine& l) { return l.empty(); });
        if (group.empty()) continue;
        Route route;
        if (options.reorder) {
            // The nearest end is not always the better start: a font drawn in a careful
            // order, set with wide gaps, may travel less in its own.
            // The pen goes home after the last group, else on to the next one.
            const std::optional<PlotPoint> then = n == last ? std::optional<PlotPoint>(PlotPoint{}) : next_start(plot, n, pen);
            Route greedy = greedy_steps(group, pen);
            const double greedy_travel =
                travel(greedy.size(), [&](std::size_t k) { return std::pair(greedy[k].start, greedy[k].end); }, pen, then);
            const double own_travel =
                travel(group.size(), [&](std::size_t k) { return std::pair(group[k].front(), group[k].back()); }, pen, then);
            route = greedy_travel < own_travel ? std::move(greedy) : in_order(group);
            improve(route, pen, then);
        } else {
            route = in_order(group);
        }
        PlotLines drawn = joined(group, route, options.join_within);
        pen = drawn.back().back();
        group = std::move(drawn);
    }
}
