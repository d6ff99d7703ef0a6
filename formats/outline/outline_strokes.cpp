#include "formats/outline/outline_strokes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace {

double distance(OutlinePoint a, OutlinePoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

double length_of(const std::vector<OutlinePoint>& points) {
    double n = 0;
    for (std::size_t i = 1; i < points.size(); ++i) n += distance(points[i - 1], points[i]);
    return n;
}

OutlinePoint unit(OutlinePoint v) {
    const double n = std::hypot(v.x, v.y);
    return n > 0 ? OutlinePoint{v.x / n, v.y / n} : OutlinePoint{};
}

// One end of an edge: the edge and whether it is the end at node b.
struct End {
    int edge = -1;
    bool at_b = false;
    friend bool operator<(const End& l, const End& r) { return l.edge != r.edge ? l.edge < r.edge : l.at_b < r.at_b; }
    friend bool operator==(const End&, const End&) = default;
};

class AxisGraph {
public:
    AxisGraph(const MedialAxis& axis) : nodes_(axis.nodes), edges_(axis.edges), alive_(axis.edges.size(), true) {
        at_.resize(nodes_.size());
        for (std::size_t e = 0; e < edges_.size(); ++e) {
            at_[edges_[e].a].push_back(static_cast<int>(e));
            at_[edges_[e].b].push_back(static_cast<int>(e));
        }
    }

    std::size_t node_count() const { return nodes_.size(); }
    std::size_t edge_count() const { return edges_.size(); }
    const AxisNode& node(int n) const { return nodes_[n]; }
    const AxisEdge& edge(int e) const { return edges_[e]; }
    bool alive(int e) const { return alive_[e]; }
    void remove(int e) { alive_[e] = false; }
    double length(int e) const { return length_of(edges_[e].points); }

    // The live ends at a node (a loop's two).
    std::vector<End> ends(int n) const {
        std::vector<End> out;
        for (int e : at_[n]) {
            if (!alive_[e]) continue;
            if (edges_[e].a == n) out.push_back({e, false});
            if (edges_[e].b == n) out.push_back({e, true});
        }
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }
    int degree(int n) const { return static_cast<int>(ends(n).size()); }
    int other(End end) const { return end.at_b ? edges_[end.edge].a : edges_[end.edge].b; }

    // Node b folded into node a, both moved to where.
    void merge(int a, int b, OutlinePoint where) {
        nodes_[a].at = where;
        nodes_[a].radius = std::max(nodes_[a].radius, nodes_[b].radius);
        for (int e : at_[b]) {
            if (edges_[e].a == b) edges_[e].a = a;
            if (edges_[e].b == b) edges_[e].b = a;
            at_[a].push_back(e);
        }
        at_[b].clear();
        for (int e : at_[a]) {
            if (edges_[e].a == a) edges_[e].points.front() = where;
            if (edges_[e].b == a) edges_[e].points.back() = where;
        }
    }
    std::vector<OutlinePoint>& points(int e) { return edges_[e].points; }
    // The two edges through a node of two ends made one; false for a loop's own node.
    bool splice(int n) {
        const std::vector<End> ends = this->ends(n);
        if (ends.size() != 2 || ends[0].edge == ends[1].edge) return false;
        std::vector<OutlinePoint> first = edges_[ends[0].edge].points, second = edges_[ends[1].edge].points;
        if (!ends[0].at_b) std::reverse(first.begin(), first.end());   // first runs to n
        if (ends[1].at_b) std::reverse(second.begin(), second.end());  // second runs from n
        first.insert(first.end(), second.begin() + 1, second.end());
        const int from = other(ends[0]), to = other(ends[1]);
        AxisEdge& joined = edges_[ends[0].edge];
        joined = {from, to, std::move(first)};
        alive_[ends[1].edge] = false;
        at_[to].push_back(ends[0].edge);
        at_[n].clear();
        return true;
    }
    void place(int n, OutlinePoint where) { nodes_[n].at = where; }
    void move_end(End end, OutlinePoint where) {
        AxisEdge& e = edges_[end.edge];
        nodes_[end.at_b ? e.b : e.a].at = where;
        if (end.at_b) e.points.push_back(where);
        else e.points.insert(e.points.begin(), where);
    }

    // The direction the edge leaves its end in, seen over about reach of its length.
    OutlinePoint leaving(End end, double reach) const {
        const std::vector<OutlinePoint>& p = edges_[end.edge].points;
        const OutlinePoint from = end.at_b ? p.back() : p.front();
        OutlinePoint to = from;
        double gone = 0;
        for (std::size_t k = 1; k < p.size() && gone < reach; ++k) {
            const OutlinePoint next = end.at_b ? p[p.size() - 1 - k] : p[k];
            gone += distance(to, next);
            to = next;
        }
        return unit({to.x - from.x, to.y - from.y});
    }

private:
    std::vector<AxisNode> nodes_;
    std::vector<AxisEdge> edges_;
    std::vector<bool> alive_;
    std::vector<std::vector<int>> at_;
};

struct Branch {
    std::vector<int> edges;
    int leaf = -1, junction = -1;
    double length = 0;
};

// From a free end through nodes of two ends to the first other node.
Branch branch_from(const AxisGraph& g, int leaf) {
    Branch b;
    b.leaf = leaf;
    int node = leaf, came = -1;
    for (std::size_t steps = 0; steps <= g.edge_count(); ++steps) {
        const std::vector<End> ends = g.ends(node);
        const auto next = std::find_if(ends.begin(), ends.end(), [&](const End& e) { return e.edge != came; });
        if (next == ends.end()) return {};
        b.edges.push_back(next->edge);
        b.length += g.length(next->edge);
        came = next->edge;
        node = g.other(*next);
        if (g.degree(node) != 2) {
            b.junction = g.degree(node) >= 3 ? node : -1;
            return b;
        }
    }
    return {};
}

// Prunes; marks the junctions that lost a branch (a corner may be left there).
void prune(AxisGraph& g, const CentreLineOptions& options, CentreLineNotes& notes, std::vector<bool>& pruned_at) {
    for (bool changed = true; changed;) {
        changed = false;
        std::vector<Branch> branches;
        for (int n = 0; n < static_cast<int>(g.node_count()); ++n)
            if (g.degree(n) == 1)
                if (Branch b = branch_from(g, n); b.junction >= 0) branches.push_back(std::move(b));
        std::sort(branches.begin(), branches.end(), [](const Branch& l, const Branch& r) { return l.length < r.length; });
        for (const Branch& b : branches) {
            // What the branch's ink adds beyond the junction's circle: next to nothing
            // for the small tree in a round cap or a spur into a corner, the whole tip
            // where two strokes meet at a point (a V's, under a radius at sharp angles).
            const double radius = options.stem ? *options.stem / 2 : g.node(b.junction).radius;
            const double adds = b.length + g.node(b.leaf).radius - g.node(b.junction).radius;
            if (adds >= radius / OUTLINE_PRUNE_PART_OF_RADIUS || g.degree(b.junction) < 2) continue;
            if (!std::all_of(b.edges.begin(), b.edges.end(), [&](int e) { return g.alive(e); })) continue;
            for (int e : b.edges) g.remove(e);
            pruned_at[b.junction] = true;
            ++notes.pruned;
            notes.longest_pruned = std::max(notes.longest_pruned, b.length);
            changed = true;
        }
    }
}

// Junctions nearer each other than their circles' radius are one crossing (X, K).
void meet_junctions(AxisGraph& g, CentreLineNotes& notes) {
    for (int e = 0; e < static_cast<int>(g.edge_count()); ++e) {
        if (!g.alive(e)) continue;
        const AxisEdge& edge = g.edge(e);
        const int a = edge.a, b = edge.b;
        if (a == b || g.degree(a) < 3 || g.degree(b) < 3) continue;
        if (g.length(e) >= std::max(g.node(a).radius, g.node(b).radius)) continue;
        const OutlinePoint pa = g.node(a).at, pb = g.node(b).at;
        g.remove(e);
        g.merge(a, b, {(pa.x + pb.x) / 2, (pa.y + pb.y) / 2});
        ++notes.met;
    }
}

// Two strokes crossing at a shallow angle leave two junctions apart along a short link,
// each with one end of either stroke: when the ends beyond the link carry straight on
// across it in pairs, the two are one crossing, so each stroke is drawn through whole.
void meet_crossings(AxisGraph& g, CentreLineNotes& notes) {
    for (int e = 0; e < static_cast<int>(g.edge_count()); ++e) {
        if (!g.alive(e)) continue;
        const int a = g.edge(e).a, b = g.edge(e).b;
        if (a == b || g.degree(a) != 3 || g.degree(b) != 3) continue;
        const double reach = std::max(g.node(a).radius, g.node(b).radius);
        if (g.length(e) >= OUTLINE_CROSSING_LINK_OF_RADIUS * reach) continue;
        std::vector<End> ea, eb;
        for (const End& o : g.ends(a))
            if (o.edge != e) ea.push_back(o);
        for (const End& o : g.ends(b))
            if (o.edge != e) eb.push_back(o);
        // The ends carry on across in pairs, and the link runs askew to both: where it
        // runs along one (a stem between two bars meeting it at heights apart) it is a
        // stroke of its own.
        const OutlinePoint link = unit({g.node(b).at.x - g.node(a).at.x, g.node(b).at.y - g.node(a).at.y});
        auto one_line = [&](End u, End v) {
            const OutlinePoint du = g.leaving(u, 2 * reach), dv = g.leaving(v, 2 * reach);
            return du.x * dv.x + du.y * dv.y < -OUTLINE_CROSSING_COS &&
                   std::abs(link.x * dv.y - link.y * dv.x) > OUTLINE_CROSSING_LINK_SIN;
        };
        const bool across = (one_line(ea[0], eb[0]) && one_line(ea[1], eb[1])) ||
                            (one_line(ea[0], eb[1]) && one_line(ea[1], eb[0]));
        if (!across) continue;
        const OutlinePoint pa = g.node(a).at, pb = g.node(b).at;
        g.remove(e);
        g.merge(a, b, {(pa.x + pb.x) / 2, (pa.y + pb.y) / 2});
        ++notes.met;
    }
}

// A dot of ink as a pen of the font's half stem draws it: a point where the pen alone
// covers it, else the loop the pen goes round to fill it, its outline drawn in by the
// pen's radius (seen from the centre: a round dot's is a circle, a stroked square's
// the square), at most most from the centre (a head's, not down its stroke).
CentreLine dot_of(const AxisNode& centre, double pen, const std::vector<Contour>& rings,
                  double most = std::numeric_limits<double>::infinity()) {
    if (pen <= 0 || centre.radius - pen < pen * OUTLINE_DOT_ROUND_OF_PEN) return {centre.at, centre.at};
    CentreLine loop;
    for (int i = 0; i <= OUTLINE_DOT_SIDES; ++i) {
        const double a = 2 * M_PI * (i % OUTLINE_DOT_SIDES) / OUTLINE_DOT_SIDES;
        const OutlinePoint d{std::cos(a), std::sin(a)};
        const double reach = std::clamp(distance_to_rings(rings, centre.at, d) - pen, 0.0, most);
        loop.push_back({centre.at.x + reach * d.x, centre.at.y + reach * d.y});
    }
    return loop;
}

// Parts that lie within the circle about their deepest point are dots there (a round
// dot's axis is a small tree at its centre, a rounded square's a small cross).
std::vector<CentreLine> take_dots(AxisGraph& g, const std::vector<Contour>& rings, const CentreLineOptions& options) {
    std::vector<CentreLine> dots;
    std::vector<int> part(g.node_count(), -1);
    for (int start = 0; start < static_cast<int>(g.node_count()); ++start) {
        if (part[start] >= 0 || g.ends(start).empty()) continue;
        std::vector<int> nodes{start}, edges;
        part[start] = start;
        for (std::size_t i = 0; i < nodes.size(); ++i)
            for (const End& e : g.ends(nodes[i])) {
                if (std::find(edges.begin(), edges.end(), e.edge) == edges.end()) edges.push_back(e.edge);
                if (const int o = g.other(e); part[o] < 0) {
                    part[o] = start;
                    nodes.push_back(o);
                }
            }
        int deepest = start;
        for (int n : nodes)
            if (g.node(n).radius > g.node(deepest).radius) deepest = n;
        const AxisNode& centre = g.node(deepest);
        const double reach = options.stem ? *options.stem / 2 : centre.radius;
        const bool within = std::all_of(edges.begin(), edges.end(), [&](int e) {
            const auto& p = g.edge(e).points;
            return std::all_of(p.begin(), p.end(), [&](OutlinePoint q) { return distance(q, centre.at) < reach; });
        });
        if (!within) continue;
        for (int e : edges) g.remove(e);
        dots.push_back(dot_of(centre, options.pen, rings));
    }
    return dots;
}

// The point reach along the axis from a node out through one of its ends, on through
// nodes of two ends; false where the axis stops or forks first.
bool point_along(const AxisGraph& g, End end, double reach, OutlinePoint& at) {
    double gone = 0;
    for (std::size_t steps = 0; steps <= g.edge_count(); ++steps) {
        const std::vector<OutlinePoint>& p = g.edge(end.edge).points;
        for (std::size_t k = 1; k < p.size(); ++k) {
            const OutlinePoint from = end.at_b ? p[p.size() - k] : p[k - 1], to = end.at_b ? p[p.size() - 1 - k] : p[k];
            const double step = distance(from, to);
            if (gone + step >= reach) {
                const double t = step > 0 ? (reach - gone) / step : 0;
                at = {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
                return true;
            }
            gone += step;
        }
        const int next = g.other(end);
        const std::vector<End> ends = g.ends(next);
        if (ends.size() != 2) return false;
        const End back{end.edge, !end.at_b};
        end = ends[0] == back ? ends[1] : ends[0];
    }
    return false;
}

// A stroke widening into a round head at its free end (a Hershey comma's loop once
// stroked): a free end, or a junction whose other branches all end within its circle,
// much wider than the stroke leading in is the head's centre. Those branches go, the
// stroke stops at the head, and the pen fills the head as it fills a dot, round its loop.
std::vector<CentreLine> take_heads(AxisGraph& g, const MedialAxis& axis, const CentreLineOptions& options) {
    std::vector<CentreLine> heads;
    if (options.pen <= 0) return heads;
    std::map<int, std::vector<int>> within;   // per junction, the edges of its branches inside its circle
    for (int n = 0; n < static_cast<int>(g.node_count()); ++n) {
        if (g.degree(n) != 1) continue;
        const Branch b = branch_from(g, n);
        if (b.junction < 0) continue;
        const AxisNode& head = g.node(b.junction);
        const bool inside = std::all_of(b.edges.begin(), b.edges.end(), [&](int e) {
            const auto& p = g.edge(e).points;
            return std::all_of(p.begin(), p.end(), [&](OutlinePoint q) { return distance(q, head.at) < head.radius; });
        });
        if (inside) within[b.junction].insert(within[b.junction].end(), b.edges.begin(), b.edges.end());
    }
    for (int n = 0; n < static_cast<int>(g.node_count()); ++n) {
        const AxisNode head = g.node(n);
        if (head.radius - options.pen < options.pen * OUTLINE_DOT_ROUND_OF_PEN) continue;
        const std::vector<int>& edges = within[n];
        std::vector<End> tails;
        for (const End& e : g.ends(n))
            if (std::find(edges.begin(), edges.end(), e.edge) == edges.end()) tails.push_back(e);
        OutlinePoint neck, tail;
        if (tails.size() != 1 || !point_along(g, tails[0], head.radius, neck) ||
            !point_along(g, tails[0], 2 * head.radius, tail) ||
            head.radius < OUTLINE_HEAD_OF_NECK * distance_to_outline(axis.rings, neck) ||
            head.radius < OUTLINE_HEAD_OF_TAIL * distance_to_outline(axis.rings, tail))
            continue;
        // Round, not the square-cut wide end of a tapering stroke (the stem of a serif !).
        const OutlinePoint in = g.leaving(tails[0], head.radius);
        bool round = true;
        for (int i = 0; i <= OUTLINE_DOT_SIDES / 2 && round; ++i) {
            const double a = std::atan2(-in.y, -in.x) + M_PI * (2.0 * i / OUTLINE_DOT_SIDES - 0.5);
            round = distance_to_rings(axis.rings, head.at, {std::cos(a), std::sin(a)}) <
                    (1 + OUTLINE_HEAD_ROUND_TOLERANCE) * head.radius;
        }
        if (!round) continue;
        for (int e : edges) g.remove(e);
        // The stroke stops where it meets the loop, not at the centre inside it.
        const double loop = head.radius - options.pen;
        std::vector<OutlinePoint>& p = g.points(tails[0].edge);
        if (!tails[0].at_b) std::reverse(p.begin(), p.end());
        while (p.size() > 2 && distance(p[p.size() - 2], head.at) < loop) p.pop_back();
        const OutlinePoint out = unit({p[p.size() - 2].x - head.at.x, p[p.size() - 2].y - head.at.y});
        p.back() = {head.at.x + loop * out.x, head.at.y + loop * out.y};
        g.place(n, p.back());
        if (!tails[0].at_b) std::reverse(p.begin(), p.end());
        heads.push_back(dot_of(head, options.pen, axis.rings, loop));
    }
    return heads;
}

// A free end of a square-cut stroke stops a radius short of the outline; a round one
// (a pen's) ends at the centre of its cap. Across the stroke near the outline, a square
// end is still as wide as the stroke, a round one narrower.
void extend_square_ends(AxisGraph& g, const MedialAxis& axis, CentreLineNotes& notes) {
    for (int n = 0; n < static_cast<int>(g.node_count()); ++n) {
        const std::vector<End> ends = g.ends(n);
        if (ends.size() != 1) continue;
        const AxisNode& node = g.node(n);
        const OutlinePoint back = g.leaving(ends[0], node.radius);
        const OutlinePoint out{-back.x, -back.y};
        if (out.x == 0 && out.y == 0) continue;
        const double reach = distance_to_rings(axis.rings, node.at, out);
        if (reach <= 0 || reach > 2 * node.radius) continue;
        const OutlinePoint near{node.at.x + 0.7 * reach * out.x, node.at.y + 0.7 * reach * out.y};
        const double across = distance_to_rings(axis.rings, near, {-out.y, out.x}) +
                              distance_to_rings(axis.rings, near, {out.y, -out.x});
        if (across < 2 * 0.85 * node.radius) continue;
        g.move_end(ends[0], {node.at.x + reach * out.x, node.at.y + reach * out.y});
        ++notes.extended;
    }
}

// A stroke cut off askew ends at the centre of the largest circle that touches the cut
// and both sides, half a stroke or more short of the outline, often bent into the cut's
// sharper corner. Unless the outline about the end is a round cap, the end is drawn on
// along the stroke's own direction, taken a half-width in from the end, to the outline.
void extend_cut_ends(AxisGraph& g, const MedialAxis& axis, double units_per_em, CentreLineNotes& notes) {
    for (int n = 0; n < static_cast<int>(g.node_count()); ++n) {
        const std::vector<End> ends = g.ends(n);
        if (ends.size() != 1 || g.other(ends[0]) == n) continue;
        std::vector<OutlinePoint> p = g.points(ends[0].edge);
        if (ends[0].at_b) std::reverse(p.begin(), p.end());   // now p runs from the end inward
        // From the end in to where the way gone is a half-width there, in steps of an
        // eighth of the end's radius (at most OUTLINE_END_STEPS of them along the edge).
        const double step = std::max(g.node(n).radius / 8, length_of(p) / OUTLINE_END_STEPS);
        if (step <= 0) continue;
        std::size_t k = 0;   // the segment from p[k] to p[k + 1] holds the point
        double gone = 0, at = 0, half = 0;
        OutlinePoint from = p[0];
        for (;;) {
            at += step;
            while (k + 1 < p.size() && gone + distance(p[k], p[k + 1]) <= at) gone += distance(p[k], p[k + 1]), ++k;
            if (k + 1 >= p.size()) break;
            const double t = (at - gone) / distance(p[k], p[k + 1]);
            from = {p[k].x + t * (p[k + 1].x - p[k].x), p[k].y + t * (p[k + 1].y - p[k].y)};
            half = distance_to_outline(axis.rings, from);
            if (at >= half) break;
        }
        if (k + 1 >= p.size() || half <= 0) continue;
        // The stroke's direction over the next stroke width in.
        OutlinePoint behind = from;
        for (std::size_t i = k + 1; i < p.size() && distance(from, behind) < 2 * half; ++i) behind = p[i];
        if (distance(from, behind) < 2 * half) continue;   // a join's tip, no stroke
        const OutlinePoint dir = unit({from.x - behind.x, from.y - behind.y});
        if (dir.x == 0 && dir.y == 0) continue;
        const double reach = distance_to_rings(axis.rings, from, dir);
        if (reach <= 0 || reach > 4 * half) continue;
        if (distance_to_rings(axis.rings, p[0], dir) < 0.1 * half) continue;   // drawn out already
        // A round cap: the outline all round the end's circle, ahead and to either side,
        // as near as the flattened curves allow.
        const AxisNode& end = g.node(n);
        const OutlinePoint back = g.leaving(ends[0], end.radius);
        bool round = true;
        for (const double a : {-0.7, 0.0, 0.7}) {
            const OutlinePoint d{-back.x * std::cos(a) + back.y * std::sin(a), -back.x * std::sin(a) - back.y * std::cos(a)};
            const double r = distance_to_rings(axis.rings, end.at, d);
            round = round && std::abs(r - end.radius) <
                                 OUTLINE_ROUND_CAP_TOLERANCE * end.radius + 2 * OUTLINE_CURVE_TOLERANCE_OF_EM * units_per_em;
        }
        if (round) continue;
        std::vector<OutlinePoint> kept(p.begin() + static_cast<std::ptrdiff_t>(k) + 1, p.end());
        kept.insert(kept.begin(), {{from.x + reach * dir.x, from.y + reach * dir.y}, from});
        if (ends[0].at_b) std::reverse(kept.begin(), kept.end());
        g.points(ends[0].edge) = std::move(kept);
        g.place(n, {from.x + reach * dir.x, from.y + reach * dir.y});
        ++notes.extended;
    }
}

// The direction the stroke an end carries straight on from leaves the junction in, when
// it carries on from exactly one: a stroke's own end past a junction, where a join's
// tip lies between two strokes.
std::optional<OutlinePoint> straight_on(const AxisGraph& g, int junction, End end) {
    const double reach = std::max(g.node(junction).radius, 1e-9);
    const OutlinePoint d = g.leaving(end, reach);
    std::optional<OutlinePoint> from;
    int straight = 0;
    for (const End& o : g.ends(junction)) {
        if (o == end) continue;
        const OutlinePoint e = g.leaving(o, 2 * reach);
        if (d.x * e.x + d.y * e.y < -OUTLINE_STRAIGHT_ON_COS) {
            ++straight;
            from = e;
        }
    }
    return straight == 1 ? from : std::nullopt;
}

// A node of two ends where one runs within its circle to a free end: what pruning left
// in a round join's tip, no corner between two strokes.
bool stub_bend(const AxisGraph& g, int n) {
    const std::vector<End> ends = g.ends(n);
    return ends.size() == 2 && std::any_of(ends.begin(), ends.end(), [&](const End& e) {
               return g.other(e) != n && g.degree(g.other(e)) == 1 && g.length(e.edge) <= g.node(n).radius;
           });
}

// The end of an edge cut back to where it leaves the circle about its node, with the
// direction it runs in there, toward the node; nothing when the edge stays inside.
struct Cut {
    End end;
    std::vector<OutlinePoint> kept;   // from the far end to the cut, in that order
    OutlinePoint at, toward;
};

std::optional<Cut> cut_at(const AxisGraph& g, End end, OutlinePoint centre, double radius, double most) {
    std::vector<OutlinePoint> p = g.edge(end.edge).points;
    if (!end.at_b) std::reverse(p.begin(), p.end());   // now p runs from the far end to the node
    double gone = 0;   // along the edge from the node
    for (std::size_t k = p.size() - 1; k > 0; --k) {
        const double da = distance(p[k - 1], centre), db = distance(p[k], centre);
        const double step = distance(p[k - 1], p[k]);
        if (da < radius) {
            gone += step;
            if (gone > most) return std::nullopt;
            continue;
        }
        const double t = da == db ? 0 : std::clamp((da - radius) / (da - db), 0.0, 1.0);
        if (gone + (1 - t) * step > most) return std::nullopt;
        Cut c{end, {p.begin(), p.begin() + static_cast<std::ptrdiff_t>(k)}, {}, {}};
        c.at = {p[k - 1].x + t * (p[k].x - p[k - 1].x), p[k - 1].y + t * (p[k].y - p[k - 1].y)};
        // The direction the edge leaves the circle in, over the next stretch of a part of
        // the radius: further out a bowl or an arch has turned away from where it meets.
        OutlinePoint back = p[k - 1];
        double run = distance(back, c.at);
        for (std::size_t i = k - 1; i > 0 && run < radius * OUTLINE_CUT_DIRECTION_OF_RADIUS; --i) {
            run += distance(p[i - 1], p[i]);
            back = p[i - 1];
        }
        c.toward = unit({c.at.x - back.x, c.at.y - back.y});
        return c;
    }
    return std::nullopt;
}

// Near a junction the axis bends toward the corners between the strokes (a T's bar
// dips, two strokes meeting at a point fork into a Y, an L's corner is rounded about
// its inner corner). Inside the junction's circle the edges are cut away and drawn
// straight on to the point nearest all their lines, where the strokes would meet; a
// short tip inside the circle goes. So does a corner left where a branch was pruned.
void straighten_junctions(AxisGraph& g, const MedialAxis& axis, const std::vector<bool>& pruned_at) {
    for (int n = 0; n < static_cast<int>(g.node_count()); ++n) {
        const std::vector<End> ends = g.ends(n);
        if (ends.size() < (pruned_at[n] ? 2u : 3u)) continue;
        const OutlinePoint centre = g.node(n).at;
        const double radius = g.node(n).radius;
        std::vector<Cut> cuts;
        std::vector<int> inside;   // tips wholly within the circle
        bool fits = true;
        for (const End& e : ends) {
            const int far = g.other(e);
            if (far == n) {
                fits = false;
                break;
            }
            const double len = g.length(e.edge);
            // An edge to another junction gives each end at most half of itself.
            const double most = g.degree(far) >= 3 ? len / 2 : len;
            if (auto c = cut_at(g, e, centre, radius, most)) cuts.push_back(std::move(*c));
            else if (g.degree(far) != 1 || len > radius) fits = false;
            else if (auto on = straight_on(g, n, e)) {
                // A stroke's own end past the junction: kept, on the line of its stroke.
                const OutlinePoint end = g.node(far).at;
                cuts.push_back({e, {end}, end, {-on->x, -on->y}});
            } else
                inside.push_back(e.edge);
        }
        if (!fits || cuts.size() < 2) continue;
        // The point nearest every cut's line, in the least-squares sense.
        double a = 0, b = 0, c = 0, u = 0, v = 0;
        for (const Cut& k : cuts) {
            const double xx = 1 - k.toward.x * k.toward.x, xy = -k.toward.x * k.toward.y, yy = 1 - k.toward.y * k.toward.y;
            a += xx, b += xy, c += yy;
            u += xx * k.at.x + xy * k.at.y;
            v += xy * k.at.x + yy * k.at.y;
        }
        const double det = a * c - b * b;
        OutlinePoint meet = centre;
        if (std::abs(det) > 1e-9 * (a * c + 1e-30)) {
            const OutlinePoint lsq{(c * u - b * v) / det, (a * v - b * u) / det};
            if (distance(lsq, centre) <= 2 * radius && inside_rings(axis.rings, lsq)) meet = lsq;
        }
        for (int e : inside) g.remove(e);
        // A tip whose ink reaches no further past the meeting point than a pruned
        // branch would is the round join's or the pen's own: the lines meet there. A
        // stroke's end straight on goes only when its ink stays within the circle.
        std::erase_if(cuts, [&](const Cut& k) {
            // Where the tip ended before any square end was drawn out.
            const AxisNode& leaf = axis.nodes[static_cast<std::size_t>(g.other(k.end))];
            if (g.degree(g.other(k.end)) != 1) return false;
            const double least = straight_on(g, n, k.end) ? 0 : radius / OUTLINE_PRUNE_PART_OF_RADIUS;
            if (distance(leaf.at, meet) + leaf.radius - radius >= least) return false;
            g.remove(k.end.edge);
            return true;
        });
        for (Cut& k : cuts) {
            k.kept.push_back(k.at);
            k.kept.push_back(meet);
            if (!k.end.at_b) std::reverse(k.kept.begin(), k.kept.end());
            g.points(k.end.edge) = std::move(k.kept);
        }
        g.place(n, meet);
    }
}

// The ends at each node paired, straightest continuation first; an odd one stays free.
std::map<End, End> pairings(const AxisGraph& g, CentreLineNotes& notes) {
    std::map<End, End> partner;
    for (int n = 0; n < static_cast<int>(g.node_count()); ++n) {
        std::vector<End> ends = g.ends(n);
        if (ends.size() < 2) continue;
        std::vector<OutlinePoint> dir;
        for (const End& e : ends) dir.push_back(g.leaving(e, std::max(g.node(n).radius, 1e-9)));
        std::vector<bool> taken(ends.size(), false);
        for (;;) {
            int bi = -1, bj = -1;
            double best = 2;
            for (std::size_t i = 0; i < ends.size(); ++i)
                for (std::size_t j = i + 1; j < ends.size(); ++j) {
                    if (taken[i] || taken[j]) continue;
                    const double straight = dir[i].x * dir[j].x + dir[i].y * dir[j].y;   // -1: straight on
                    if (straight < best) {
                        best = straight;
                        bi = static_cast<int>(i);
                        bj = static_cast<int>(j);
                    }
                }
            if (bi < 0) break;
            taken[bi] = taken[bj] = true;
            partner[ends[bi]] = ends[bj];
            partner[ends[bj]] = ends[bi];
            if (ends.size() > 2) ++notes.joined;
        }
    }
    return partner;
}

struct Trail {
    std::vector<OutlinePoint> points;
    std::vector<int> nodes;   // the node at each edge's start, and the last
    bool closed = false;
};

void walk(const AxisGraph& g, End start, const std::map<End, End>& partner, std::vector<bool>& used, Trail& t) {
    End at = start;
    for (std::size_t steps = 0; steps <= g.edge_count(); ++steps) {
        if (used[at.edge]) break;
        used[at.edge] = true;
        const AxisEdge& e = g.edge(at.edge);
        std::vector<OutlinePoint> p = e.points;
        if (at.at_b) std::reverse(p.begin(), p.end());
        if (t.nodes.empty()) t.nodes.push_back(at.at_b ? e.b : e.a);
        t.points.insert(t.points.end(), p.begin() + (t.points.empty() ? 0 : 1), p.end());
        t.nodes.push_back(at.at_b ? e.a : e.b);
        const auto next = partner.find({at.edge, !at.at_b});
        if (next == partner.end()) break;
        at = next->second;
    }
}

std::vector<Trail> trails(const AxisGraph& g, const std::map<End, End>& partner) {
    std::vector<Trail> out;
    std::vector<bool> used(g.edge_count(), false);
    for (int n = 0; n < static_cast<int>(g.node_count()); ++n)
        for (const End& e : g.ends(n))
            if (!partner.contains(e) && !used[e.edge]) {
                out.emplace_back();
                walk(g, e, partner, used, out.back());
            }
    for (int e = 0; e < static_cast<int>(g.edge_count()); ++e)
        if (g.alive(e) && !used[e]) {
            out.emplace_back();
            walk(g, {e, false}, partner, used, out.back());
            out.back().closed = true;
        }
    return out;
}

// A closed trail through a node another trail passes is drawn as part of it.
void splice_loops(std::vector<Trail>& t, const AxisGraph& g) {
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t c = 0; c < t.size() && !changed; ++c) {
            if (!t[c].closed) continue;
            for (std::size_t o = 0; o < t.size() && !changed; ++o) {
                if (o == c) continue;
                for (std::size_t k = 0; k < t[o].nodes.size() && !changed; ++k) {
                    const auto at = std::find(t[c].nodes.begin(), t[c].nodes.end() - 1, t[o].nodes[k]);
                    if (at == t[c].nodes.end() - 1) continue;
                    // The loop from that node round to it again, put in where the other passes it.
                    const OutlinePoint join = g.node(*at).at;
                    auto where = [&](const std::vector<OutlinePoint>& p) {
                        std::size_t best = 0;
                        for (std::size_t i = 1; i < p.size(); ++i)
                            if (distance(p[i], join) < distance(p[best], join)) best = i;
                        return best;
                    };
                    std::vector<OutlinePoint> loop = t[c].points;
                    loop.pop_back();
                    std::rotate(loop.begin(), loop.begin() + static_cast<std::ptrdiff_t>(where(loop)), loop.end());
                    loop.push_back(loop.front());
                    std::vector<OutlinePoint>& p = t[o].points;
                    p.insert(p.begin() + static_cast<std::ptrdiff_t>(where(p)) + 1, loop.begin() + 1, loop.end());
                    std::vector<int> nodes = t[c].nodes;
                    t[o].nodes.insert(t[o].nodes.end(), nodes.begin(), nodes.end());
                    t.erase(t.begin() + static_cast<std::ptrdiff_t>(c));
                    changed = true;
                }
            }
        }
    }
}

void douglas_peucker(const CentreLine& line, std::size_t first, std::size_t last, double tolerance,
                     std::vector<bool>& keep) {
    if (last <= first + 1) return;
    const OutlinePoint a = line[first], b = line[last];
    const double len = distance(a, b);
    std::size_t far = first;
    double worst = -1;
    for (std::size_t i = first + 1; i < last; ++i) {
        const double d = len > 0 ? std::abs((b.x - a.x) * (a.y - line[i].y) - (a.x - line[i].x) * (b.y - a.y)) / len
                                 : distance(a, line[i]);
        if (d > worst) {
            worst = d;
            far = i;
        }
    }
    if (worst <= tolerance) return;
    keep[far] = true;
    douglas_peucker(line, first, far, tolerance, keep);
    douglas_peucker(line, far, last, tolerance, keep);
}

double thin_stem(const AxisGraph& g) {
    std::vector<double> radii;
    for (int e = 0; e < static_cast<int>(g.edge_count()); ++e)
        if (g.alive(e)) radii.push_back(std::min(g.node(g.edge(e).a).radius, g.node(g.edge(e).b).radius));
    if (radii.empty()) return 0;
    std::sort(radii.begin(), radii.end());
    return 2 * radii[radii.size() / 10];
}

}  // namespace

double typical_half_stem(const std::vector<MedialAxis>& axes) {
    std::vector<std::pair<double, double>> radii;   // radius, length
    double total = 0;
    for (const MedialAxis& axis : axes)
        for (const AxisEdge& e : axis.edges) {
            const double len = length_of(e.points);
            radii.emplace_back((axis.nodes[e.a].radius + axis.nodes[e.b].radius) / 2, len);
            total += len;
        }
    std::sort(radii.begin(), radii.end());
    double gone = 0;
    for (const auto& [radius, len] : radii)
        if ((gone += len) >= total / 2) return radius;
    return 0;
}

CentreLine simplified(const CentreLine& line, double tolerance) {
    if (line.size() < 3) return line;
    std::vector<bool> keep(line.size(), false);
    keep.front() = keep.back() = true;
    // A closed line is cut at its point furthest from the start, so each half has two ends.
    std::size_t split = line.size() - 1;
    if (distance(line.front(), line.back()) == 0) {
        split = 1;
        for (std::size_t i = 1; i + 1 < line.size(); ++i)
            if (distance(line[i], line[0]) > distance(line[split], line[0])) split = i;
        keep[split] = true;
    }
    douglas_peucker(line, 0, split, tolerance, keep);
    douglas_peucker(line, split, line.size() - 1, tolerance, keep);
    CentreLine out;
    for (std::size_t i = 0; i < line.size(); ++i)
        if (keep[i]) out.push_back(line[i]);
    return out;
}

std::vector<CentreLine> centre_lines(const MedialAxis& axis, double units_per_em, const CentreLineOptions& options,
                                     CentreLineNotes& notes) {
    notes = {};
    AxisGraph g(axis);
    for (int e = 0; e < static_cast<int>(g.edge_count()); ++e)   // a diagram's vertices that fell together
        if (g.alive(e) && g.edge(e).a != g.edge(e).b && g.length(e) < units_per_em * 1e-6) {
            const int a = g.edge(e).a, b = g.edge(e).b;
            g.remove(e);
            g.merge(a, b, g.node(a).at);
        }
    std::vector<bool> pruned_at(g.node_count(), false);
    prune(g, options, notes, pruned_at);
    meet_junctions(g, notes);
    const std::vector<CentreLine> dots = take_dots(g, axis.rings, options);
    extend_square_ends(g, axis, notes);
    for (int n = 0; n < static_cast<int>(g.node_count()); ++n)
        if (!pruned_at[n] || stub_bend(g, n)) g.splice(n);
    meet_crossings(g, notes);
    straighten_junctions(g, axis, pruned_at);
    extend_cut_ends(g, axis, units_per_em, notes);
    notes.thin_stem = thin_stem(g);
    const std::vector<CentreLine> heads = take_heads(g, axis, options);
    std::vector<Trail> found = trails(g, pairings(g, notes));
    splice_loops(found, g);

    std::vector<CentreLine> lines;
    for (const Trail& t : found) lines.push_back(simplified(t.points, options.simplify));
    lines.insert(lines.end(), dots.begin(), dots.end());
    notes.dots = static_cast<int>(dots.size());
    lines.insert(lines.end(), heads.begin(), heads.end());
    notes.heads = static_cast<int>(heads.size());
    // An outer ring with no line inside (a square dot, a triangle: their whole axis
    // reaches the corners) is a dot at its deepest point.
    for (std::size_t k = 0; k < axis.rings.size(); ++k) {
        if (!axis.outer[k] || axis.deepest[k].radius <= 0) continue;
        const std::vector<Contour> ring{axis.rings[k]};
        // A line drawn out to the outline may have only its segments' middles inside.
        const bool covered = std::any_of(lines.begin(), lines.end(), [&](const CentreLine& l) {
            for (std::size_t i = 0; i < l.size(); ++i) {
                const OutlinePoint next = l[std::min(i + 1, l.size() - 1)];
                if (inside_rings(ring, l[i]) || inside_rings(ring, {(l[i].x + next.x) / 2, (l[i].y + next.y) / 2}))
                    return true;
            }
            return false;
        });
        if (covered) continue;
        lines.push_back(dot_of(axis.deepest[k], options.pen, axis.rings));
        ++notes.dots;
    }
    return lines;
}
