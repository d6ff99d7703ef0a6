/*
 * Computes the medial axis of a glyph on an integer grid and hands it back in font units. The
 * contours are scaled and united, the resulting rings become segments, and Boost builds the
 * Voronoi diagram of those segments. AxisBuilder then reads the diagram by looking up each cell's
 * source segment by index, so the segment list must stay as it was when the diagram was built.
 * Vertices inside the area become nodes, and edges with both ends kept become axis edges. The free
 * functions at the end answer inside and distance questions about rings in whatever units the
 * rings are in.
 */
#include "formats/outline/outline_medial_axis.h"

#include <boost/polygon/polygon.hpp>
#include <boost/polygon/voronoi.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace bp = boost::polygon;

namespace {

using IntPoint = bp::point_data<int>;
using Segment = bp::segment_data<int>;
using Diagram = bp::voronoi_diagram<double>;

constexpr int PARABOLA_LINES = 8;   // Douglas-Peucker takes out what a gentle arc does not need

// Shoelace sum, positive for a counter-clockwise contour with y up: the unit square (0,0), (1,0),
// (1,1), (0,1) gives 1. An empty contour gives 0, as the loop never runs.
double signed_area(const Contour& c) {
    double a = 0;
    for (std::size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) a += c[j].x * c[i].y - c[i].x * c[j].y;
    return a / 2;
}

// The contours with the orientation of the largest fill; the others cut holes, as
// under non-zero winding in every font that keeps its contours apart.
std::vector<bp::polygon_with_holes_data<int>> united(const std::vector<Contour>& contours, double scale,
                                                     double& input_area) {
    // The contour with the largest absolute area decides which sign counts as ink, so fonts of
    // either winding direction work.
    double largest = 0, fill = 1;
    for (const Contour& c : contours)
        if (const double a = signed_area(c); std::abs(a) > largest) {
            largest = std::abs(a);
            fill = a > 0 ? 1 : -1;
        }
    bp::polygon_set_data<int> set;
    input_area = 0;
    for (const Contour& c : contours) {
        std::vector<IntPoint> points;
        for (const OutlinePoint& p : c)
            points.emplace_back(static_cast<int>(std::lround(p.x * scale)), static_cast<int>(std::lround(p.y * scale)));
        bp::polygon_data<int> polygon;
        polygon.set(points.begin(), points.end());
        // Positive for a contour wound like the largest one, negative for one wound against it,
        // which is then inserted as a hole. input_area thus sums the ink as if no contours
        // overlapped, in squared grid units.
        const double a = signed_area(c) * fill * scale * scale;
        input_area += a;
        set.insert(polygon, a < 0);
    }
    std::vector<bp::polygon_with_holes_data<int>> out;
    set.get(out);
    return out;
}

// Drops a closing point that repeats the first. The loops here join the last point to the first
// themselves, and a repeated one would be taken by repeats_a_point for an outline touching itself.
Contour ring_of(auto begin, auto end) {
    Contour ring;
    for (auto p = begin; p != end; ++p) ring.push_back({static_cast<double>(p->x()), static_cast<double>(p->y())});
    if (ring.size() > 1 && ring.front().x == ring.back().x && ring.front().y == ring.back().y) ring.pop_back();
    return ring;
}

double distance(OutlinePoint a, OutlinePoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

double distance_to_segment(OutlinePoint p, OutlinePoint a, OutlinePoint b) {
    const double dx = b.x - a.x, dy = b.y - a.y, n = dx * dx + dy * dy;
    // Clamping t keeps the foot of the perpendicular on the segment, so past an end the distance
    // is to that end. A segment of no length is measured as the point a.
    const double t = n > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / n, 0.0, 1.0) : 0;
    return distance(p, {a.x + t * dx, a.y + t * dy});
}

OutlinePoint point_of(const IntPoint& p) { return {static_cast<double>(p.x()), static_cast<double>(p.y())}; }

class AxisBuilder {
public:
    // Both vectors are held by reference and must outlive the builder.
    AxisBuilder(const std::vector<Segment>& segments, const std::vector<Contour>& int_rings)
        : segments_(segments), rings_(int_rings) {}

    // The site a cell belongs to: a segment, or the end point of one.
    bool point_site(const Diagram::cell_type& c, OutlinePoint& p) const {
        const Segment& s = segments_[c.source_index()];
        // For a segment's own cell p is left untouched; callers use it only after a true result.
        if (!c.contains_point()) return false;
        p = point_of(c.source_category() == bp::SOURCE_CATEGORY_SEGMENT_START_POINT ? bp::low(s) : bp::high(s));
        return true;
    }
    double radius(const Diagram::vertex_type& v) const {
        // A Voronoi vertex is equally far from the sites of all cells around it, so the cell of
        // any one incident edge gives the radius.
        const Diagram::cell_type& c = *v.incident_edge()->cell();
        const OutlinePoint at{v.x(), v.y()};
        OutlinePoint p;
        if (point_site(c, p)) return distance(at, p);
        const Segment& s = segments_[c.source_index()];
        return distance_to_segment(at, point_of(bp::low(s)), point_of(bp::high(s)));
    }

    // Points of an edge between a point site and a segment: the parabola whose focus is
    // the point and directrix the segment's line, sampled between the edge's ends.
    std::vector<OutlinePoint> parabola(const Diagram::edge_type& e) const {
        OutlinePoint focus;
        const Diagram::cell_type* line_cell = e.twin()->cell();
        // A curved edge has a point site on one side and a segment on the other; if this cell is
        // not the point's, the twin's is.
        if (!point_site(*e.cell(), focus)) {
            line_cell = e.cell();
            point_site(*e.twin()->cell(), focus);
        }
        const Segment& s = segments_[line_cell->source_index()];
        const OutlinePoint a = point_of(bp::low(s)), b = point_of(bp::high(s));
        const OutlinePoint v0{e.vertex0()->x(), e.vertex0()->y()}, v1{e.vertex1()->x(), e.vertex1()->y()};
        const double len = distance(a, b);
        std::vector<OutlinePoint> points{v0};
        if (len > 0) {
            const OutlinePoint dir{(b.x - a.x) / len, (b.y - a.y) / len};
            const double tp = (focus.x - a.x) * dir.x + (focus.y - a.y) * dir.y;
            // The signed distance of the focus from the segment's line. Its sign turns the normal
            // toward the focus, after which only the size is needed.
            double dp = dir.x * (focus.y - a.y) - dir.y * (focus.x - a.x);
            const double side = dp < 0 ? -1 : 1;
            dp = std::abs(dp);
            const OutlinePoint normal{-dir.y * side, dir.x * side};
            const double t0 = (v0.x - a.x) * dir.x + (v0.y - a.y) * dir.y;
            const double t1 = (v1.x - a.x) * dir.x + (v1.y - a.y) * dir.y;
            // Only the seven inner samples are computed; the ends are the diagram's own vertices,
            // so neighbouring edges meet exactly. With the focus on the line (dp 0) the division
            // is avoided and the edge stays straight from v0 to v1.
            for (int i = 1; dp > 0 && i < PARABOLA_LINES; ++i) {
                const double t = t0 + (t1 - t0) * i / PARABOLA_LINES;
                // The height at which the distance to the line equals the distance to the focus.
                // With dp 4 it is 2 right under the focus (t = tp) and 4 where t is 4 away from
                // it.
                const double h = ((t - tp) * (t - tp) + dp * dp) / (2 * dp);
                points.push_back({a.x + dir.x * t + normal.x * h, a.y + dir.y * t + normal.y * h});
            }
        }
        points.push_back(v1);
        return points;
    }

    bool inside(const Diagram::vertex_type& v) const { return inside_rings(rings_, {v.x(), v.y()}); }

private:
    const std::vector<Segment>& segments_;
    const std::vector<Contour>& rings_;
};

// Sorting brings equal points together, across rings as well as within one. Exact comparison works
// because the caller passes whole grid coordinates.
bool repeats_a_point(const std::vector<Contour>& rings) {
    std::vector<std::pair<double, double>> all;
    for (const Contour& r : rings)
        for (const OutlinePoint& p : r) all.emplace_back(p.x, p.y);
    std::sort(all.begin(), all.end());
    return std::adjacent_find(all.begin(), all.end()) != all.end();
}

}  // namespace

// Even-odd count of the edges crossed to the right of p, so a point in a hole crosses an even
// number and is outside. Testing y with > on both ends counts a shared vertex once and skips
// horizontal edges, which would divide by zero.
bool inside_rings(const std::vector<Contour>& rings, OutlinePoint p) {
    bool in = false;
    for (const Contour& r : rings)
        for (std::size_t i = 0, j = r.size() - 1; i < r.size(); j = i++)
            if ((r[i].y > p.y) != (r[j].y > p.y) &&
                p.x < r[j].x + (p.y - r[j].y) * (r[i].x - r[j].x) / (r[i].y - r[j].y))
                in = !in;
    return in;
}

double distance_to_rings(const std::vector<Contour>& rings, OutlinePoint p, OutlinePoint d) {
    double nearest = 0;
    for (const Contour& r : rings)
        for (std::size_t i = 0, j = r.size() - 1; i < r.size(); j = i++) {
            const OutlinePoint a = r[j], b = r[i];
            const double ex = b.x - a.x, ey = b.y - a.y;
            // The cross product of d and the edge; near zero they are parallel and have no single
            // crossing.
            const double den = d.x * ey - d.y * ex;
            if (std::abs(den) < 1e-12) continue;
            // Solves p + t*d = a + u*(b - a). From (0,0) along (1,0), the edge (3,-1) to (3,1)
            // gives t = 3 and u = 0.5. t is a distance only while d has unit length.
            const double t = ((a.x - p.x) * ey - (a.y - p.y) * ex) / den;   // along d
            const double u = ((a.x - p.x) * d.y - (a.y - p.y) * d.x) / den;  // along the edge
            // Zero can stand for "none yet" because only crossings with t above 0 are taken, which
            // also leaves out an edge p itself lies on.
            if (t > 0 && u >= 0 && u <= 1 && (nearest == 0 || t < nearest)) nearest = t;
        }
    return nearest;
}

double distance_to_outline(const std::vector<Contour>& rings, OutlinePoint p) {
    // Here 0 is a real answer, for a point on the outline, so -1 marks that nothing has been
    // measured.
    double nearest = -1;
    for (const Contour& r : rings)
        for (std::size_t i = 0, j = r.size() - 1; i < r.size(); j = i++)
            if (const double d = distance_to_segment(p, r[j], r[i]); nearest < 0 || d < nearest) nearest = d;
    return std::max(nearest, 0.0);
}

MedialAxis medial_axis_of(const std::vector<Contour>& contours, double units_per_em) {
    MedialAxis out;
    if (contours.empty() || units_per_em <= 0) return out;
    // For an em of 1000 units, one font unit becomes 65.536 grid units.
    const double scale = OUTLINE_AXIS_UNITS_PER_EM / units_per_em;
    double input_area = 0;
    const auto polygons = united(contours, scale, input_area);

    std::vector<Contour> int_rings;   // in the diagram's units
    double area = 0;
    for (const auto& polygon : polygons) {
        int_rings.push_back(ring_of(polygon.begin(), polygon.end()));
        out.outer.push_back(true);
        area += std::abs(signed_area(int_rings.back()));
        for (auto hole = polygon.begin_holes(); hole != polygon.end_holes(); ++hole) {
            int_rings.push_back(ring_of(hole->begin(), hole->end()));
            out.outer.push_back(false);
            area -= std::abs(signed_area(int_rings.back()));
        }
    }
    std::erase_if(int_rings, [](const Contour& r) { return r.size() < 3; });
    out.outer.resize(int_rings.size());
    // Overlapping ink is counted twice in input_area but once in the union: two squares of 10000
    // sharing 5000 give 20000 against 15000. The margin absorbs the rounding to the grid, which
    // changes the union's area but not input_area.
    out.overlapping = input_area > area * 1.001 + 1;
    out.self_touching = repeats_a_point(int_rings);

    std::vector<Segment> segments;
    for (const Contour& r : int_rings)
        for (std::size_t i = 0, j = r.size() - 1; i < r.size(); j = i++)
            if (r[i].x != r[j].x || r[i].y != r[j].y)
                segments.emplace_back(IntPoint(static_cast<int>(r[j].x), static_cast<int>(r[j].y)),
                                      IntPoint(static_cast<int>(r[i].x), static_cast<int>(r[i].y)));
    // The result's rings go back to font units, while int_rings stays in grid units for the
    // builder and the inside tests.
    out.rings = int_rings;
    for (Contour& r : out.rings)
        for (OutlinePoint& p : r) p = {p.x / scale, p.y / scale};
    // Filled before the early return, so there is an entry for each ring even when no axis is
    // found.
    out.deepest.assign(int_rings.size(), AxisNode{});
    if (segments.empty()) return out;

    Diagram diagram;
    bp::construct_voronoi(segments.begin(), segments.end(), &diagram);
    const AxisBuilder builder(segments, int_rings);

    // A vertex is kept when it lies inside, off the boundary: half a diagram unit.
    const auto& vertices = diagram.vertices();
    std::vector<int> node_of(vertices.size(), -2);   // -2 not yet asked, -1 not kept
    // Gives a diagram vertex its index in out.nodes, adding it on the first request. The answer is
    // remembered, so edges that share a vertex share one node.
    auto node = [&](const Diagram::vertex_type* v) {
        const std::size_t i = static_cast<std::size_t>(v - vertices.data());
        if (node_of[i] != -2) return node_of[i];
        const double r = builder.radius(*v);
        if (r <= 0.5 || !builder.inside(*v)) return node_of[i] = -1;
        node_of[i] = static_cast<int>(out.nodes.size());
        out.nodes.push_back({{v->x() / scale, v->y() / scale}, r / scale});
        // Each outer ring remembers the widest node within it; a radius of 0 means it has none.
        for (std::size_t k = 0; k < int_rings.size(); ++k)
            if (out.outer[k] && r / scale > out.deepest[k].radius && inside_rings({int_rings[k]}, {v->x(), v->y()}))
                out.deepest[k] = out.nodes.back();
        return node_of[i];
    };
    for (const Diagram::edge_type& e : diagram.edges()) {
        // The diagram stores each edge as two half-edges, and comparing addresses takes one of the
        // pair. Infinite edges must be skipped before their vertices are read, as they lack at
        // least one.
        if (e.is_secondary() || !e.is_finite() || &e > e.twin()) continue;
        // Both ends are asked for before either is checked, so a node may be added that no kept
        // edge uses.
        const int a = node(e.vertex0()), b = node(e.vertex1());
        if (a < 0 || b < 0) continue;
        AxisEdge edge{a, b, {}};
        if (e.is_curved())
            edge.points = builder.parabola(e);
        else
            edge.points = {{e.vertex0()->x(), e.vertex0()->y()}, {e.vertex1()->x(), e.vertex1()->y()}};
        for (OutlinePoint& p : edge.points) p = {p.x / scale, p.y / scale};
        out.edges.push_back(std::move(edge));
    }
    return out;
}
