#include "formats/plot/pen_path.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// sqrt rather than hypot: no coordinate here comes near overflowing, and this is the
// inner loop.
double distance(PlotPoint a, PlotPoint b) {
    const double dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

// A stroke of the group as the pen draws it: which one, and whether backwards.
struct Step {
    std::size_t stroke = 0;
    bool reversed = false;
};

struct Route {
    const PlotLines& strokes;
    std::vector<Step> steps;
    PlotPoint start(const Step& s) const {
        const PlotLine& l = strokes[s.stroke];
        return s.reversed ? l.back() : l.front();
    }
    PlotPoint end(const Step& s) const {
        const PlotLine& l = strokes[s.stroke];
        return s.reversed ? l.front() : l.back();
    }
};

// Nearest end next, among the strokes not yet drawn that lie within PEN_PATH_WINDOW
// of the last one drawn in the original order (kept in a list linked in that order);
// the first from either end of the group, so that a line may be drawn right to left.
std::vector<Step> greedy_steps(const PlotLines& strokes, PlotPoint from) {
    const std::size_t n = strokes.size();
    const std::size_t none = n;
    std::vector<std::size_t> next(n), previous(n);
    for (std::size_t i = 0; i < n; ++i) next[i] = i + 1, previous[i] = i == 0 ? none : i - 1;
    std::size_t head = 0, tail = n - 1;
    std::vector<Step> steps;
    steps.reserve(n);
    Step best{};
    double best_distance = 0;
    auto weigh = [&](std::size_t i) {
        const double forward = distance(from, strokes[i].front());
        const double backward = distance(from, strokes[i].back());
        if (forward < best_distance) best = {i, false}, best_distance = forward;
        if (backward < best_distance) best = {i, true}, best_distance = backward;
    };
    auto weigh_from = [&](std::size_t i, const std::vector<std::size_t>& step) {
        for (std::size_t looked = 0; i != none && looked < PEN_PATH_WINDOW; i = step[i], ++looked) weigh(i);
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
        steps.push_back(best);
        const std::size_t i = best.stroke;
        before = previous[i];
        after = next[i];
        if (before != none) next[before] = after;
        if (after != none) previous[after] = before;
        if (i == head) head = after;
        if (i == tail) tail = before;
        from = best.reversed ? strokes[i].front() : strokes[i].back();
    }
    return steps;
}

// Millimetres the pen travels up from `from` through the route, and on to `to`.
double travel(const Route& r, PlotPoint from, std::optional<PlotPoint> to) {
    double sum = 0;
    for (const Step& s : r.steps) {
        sum += distance(from, r.start(s));
        from = r.end(s);
    }
    return sum + (to ? distance(from, *to) : 0);
}

// Reverses runs of at most PEN_PATH_WINDOW steps (their order and each one's
// direction) while one shortens the travel, for a bounded number of passes; the
// travel on to `to` counts where the pen goes there next.
void improve(Route& r, PlotPoint from, std::optional<PlotPoint> to) {
    constexpr int MAX_PASSES = 8;
    constexpr double GAIN = 1e-9;   // less is rounding, and would never end
    const std::size_t n = r.steps.size();
    auto end_before = [&](std::size_t i) { return i == 0 ? from : r.end(r.steps[i - 1]); };
    for (int pass = 0; pass < MAX_PASSES; ++pass) {
        bool better = false;
        for (std::size_t i = 0; i < n; ++i) {
            const PlotPoint before = end_before(i);
            for (std::size_t j = i; j < n && j - i < PEN_PATH_WINDOW; ++j) {
                const bool last = j + 1 == n && !to;
                const PlotPoint after = j + 1 == n ? to.value_or(PlotPoint{}) : r.start(r.steps[j + 1]);
                const double now = distance(before, r.start(r.steps[i])) + (last ? 0 : distance(r.end(r.steps[j]), after));
                const double then = distance(before, r.end(r.steps[j])) + (last ? 0 : distance(r.start(r.steps[i]), after));
                if (then >= now - GAIN) continue;
                std::reverse(r.steps.begin() + static_cast<std::ptrdiff_t>(i),
                             r.steps.begin() + static_cast<std::ptrdiff_t>(j + 1));
                for (std::size_t k = i; k <= j; ++k) r.steps[k].reversed = !r.steps[k].reversed;
                better = true;
            }
        }
        if (!better) return;
    }
}

// The steps drawn, one pen-down run where a stroke starts where the last one ended.
PlotLines joined(const Route& r, double within) {
    PlotLines out;
    bool joinable = false;   // the last run may take another stroke on
    for (const Step& s : r.steps) {
        PlotLine line = r.strokes[s.stroke];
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
        Route route{group, {}};
        for (std::size_t i = 0; i < group.size(); ++i) route.steps.push_back({i, false});
        if (options.reorder) {
            // The font's own order improved too, and the shorter kept: the nearest end
            // is not always the better (a font drawn in a careful order, wide gaps).
            const std::optional<PlotPoint> home = n == last ? std::optional<PlotPoint>(PlotPoint{}) : std::nullopt;
            Route greedy{group, greedy_steps(group, pen)};
            improve(greedy, pen, home);
            improve(route, pen, home);
            if (travel(greedy, pen, home) < travel(route, pen, home)) route.steps = std::move(greedy.steps);
        }
        PlotLines drawn = joined(route, options.join_within);
        pen = drawn.back().back();
        group = std::move(drawn);
    }
}
