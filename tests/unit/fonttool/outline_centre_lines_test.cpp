// Centre lines of filled shapes, in a thousand units an em: a bar is one line from end
// to end, an L one line with a corner, a ring a closed loop, a T's stem meets its bar
// and a plus crosses at one point, a square dot is a dot, and every line stays inside
// its shape.
#include <gtest/gtest.h>

#include <cmath>

#include "formats/outline/outline_strokes.h"

namespace {

constexpr double EM = 1000;

Contour box(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }
Contour reversed(Contour c) { return {c.rbegin(), c.rend()}; }

struct Shape {
    const char* name;
    std::vector<Contour> contours;
    std::size_t lines;        // polylines drawn
    bool closed;              // the first line ends where it starts
    std::size_t points;       // at most, of the first line after simplifying
    std::vector<OutlinePoint> near;   // points some line passes within 2 units of
};

std::vector<CentreLine> lines_of(const std::vector<Contour>& contours, CentreLineNotes& notes, double pen = 0) {
    CentreLineOptions options;
    options.simplify = 3;
    options.pen = pen;
    return centre_lines(medial_axis_of(contours, EM), EM, options, notes);
}

double distance_to(const std::vector<CentreLine>& lines, OutlinePoint p) {
    double best = 1e300;
    for (const CentreLine& l : lines)
        for (std::size_t i = 0; i < l.size(); ++i) {
            const OutlinePoint a = l[i], b = l[i + 1 < l.size() ? i + 1 : i];
            const double dx = b.x - a.x, dy = b.y - a.y, n = dx * dx + dy * dy;
            const double t = n > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / n, 0.0, 1.0) : 0;
            best = std::min(best, std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy));
        }
    return best;
}

TEST(OutlineCentreLines, ShapesGiveTheirStrokes) {
    const Shape shapes[] = {
        // Square ends are drawn out to the outline.
        {"bar", {box(0, 0, 600, 80)}, 1, false, 2, {{0, 40}, {600, 40}}},
        {"bar drawn the other way round", {reversed(box(0, 0, 600, 80))}, 1, false, 2, {{0, 40}, {600, 40}}},
        // Cut askew, its ends are drawn on along the bar to the middle of each cut.
        {"bar cut askew", {{{0, 0}, {600, 0}, {660, 80}, {60, 80}}}, 1, false, 2, {{30, 40}, {630, 40}}},
        // The branch into the outer corner goes; the corner stays one line, rounded
        // about the inner corner where the largest circle touches both sides and it.
        {"L", {{{0, 0}, {500, 0}, {500, 80}, {80, 80}, {80, 700}, {0, 700}}}, 1, false, 6,
         {{40, 700}, {46.9, 46.9}, {500, 40}}},
        {"ring", {box(0, 0, 500, 500), reversed(box(80, 80, 420, 420))}, 1, true, 17,
         {{46.9, 46.9}, {453.1, 453.1}, {250, 40}, {40, 250}}},
        // The axis dips toward the inner corners at the junction; straightened, the bar
        // runs through and the stem meets it in the bar's middle.
        {"T", {{{260, 0}, {340, 0}, {340, 620}, {600, 620}, {600, 700}, {0, 700}, {0, 620}, {260, 620}}}, 2, false, 3,
         {{300, 0}, {0, 660}, {600, 660}, {300, 660}}},
        {"square dot", {box(0, 0, 100, 100)}, 1, false, 2, {{50, 50}}},
        {"overlapping bars (a plus)", {box(0, 260, 600, 340), box(260, 0, 340, 600)}, 2, false, 2,
         {{300, 300}, {0, 300}, {600, 300}, {300, 0}, {300, 600}}},
    };
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.name);
        CentreLineNotes notes;
        const std::vector<CentreLine> lines = lines_of(s.contours, notes);
        ASSERT_EQ(lines.size(), s.lines);
        const CentreLine& first = lines.front();
        const bool closed = first.size() > 2 && first.front().x == first.back().x && first.front().y == first.back().y;
        EXPECT_EQ(closed, s.closed);
        EXPECT_LE(first.size(), s.points);
        for (const OutlinePoint& p : s.near) EXPECT_LT(distance_to(lines, p), 2.0) << p.x << "," << p.y;
        const MedialAxis axis = medial_axis_of(s.contours, EM);
        for (const CentreLine& l : lines)
            for (std::size_t i = 0; i + 1 < l.size(); ++i)   // the middle of every segment is ink
                EXPECT_TRUE(inside_rings(axis.rings, {(l[i].x + l[i + 1].x) / 2, (l[i].y + l[i + 1].y) / 2}));
    }
}

// The ink a round pen of radius r leaves along a to b: both ends round.
Contour capsule(OutlinePoint a, OutlinePoint b, double r) {
    const double along = std::atan2(b.y - a.y, b.x - a.x);
    Contour c;
    for (int i = 0; i <= 32; ++i) {
        const double t = along - M_PI / 2 + M_PI * i / 32;
        c.push_back({b.x + r * std::cos(t), b.y + r * std::sin(t)});
    }
    for (int i = 0; i <= 32; ++i) {
        const double t = along + M_PI / 2 + M_PI * i / 32;
        c.push_back({a.x + r * std::cos(t), a.y + r * std::sin(t)});
    }
    return c;
}

TEST(OutlineCentreLines, PenDrawnStrokesMeetWhereThePenTurned) {
    // Two strokes of a round pen meeting at a point, at an angle sharp enough that the
    // axis runs on into the join: the lines meet at the point, with no spur or dot there.
    const OutlinePoint left{0, 600}, tip{300, 0}, right{600, 600};
    const std::vector<Contour> v{capsule(left, tip, 40), capsule(tip, right, 40)};
    CentreLineNotes notes;
    const std::vector<CentreLine> lines = lines_of(v, notes);
    ASSERT_EQ(lines.size(), 1u);
    for (const OutlinePoint& p : {left, tip, right}) EXPECT_LT(distance_to(lines, p), 3.0) << p.x << "," << p.y;
    const CentreLine& l = lines.front();
    EXPECT_LT(std::hypot(l.front().x - left.x, l.front().y - left.y) + std::hypot(l.back().x - right.x, l.back().y - right.y),
              6.0) << "it runs from one stroke's end to the other's";
}

TEST(OutlineCentreLines, StrokesCrossingAtAShallowAngleRunThroughWhole) {
    // Crossing at about 37 degrees the axis parts into two junctions along a link; each
    // stroke is still one line from its end to its end, through the crossing.
    const OutlinePoint a0{0, 0}, a1{900, 300}, b0{0, 300}, b1{900, 0};
    const std::vector<Contour> x{capsule(a0, a1, 40), capsule(b0, b1, 40)};
    CentreLineNotes notes;
    const std::vector<CentreLine> lines = lines_of(x, notes);
    ASSERT_EQ(lines.size(), 2u);
    for (const CentreLine& l : lines) {
        const OutlinePoint from = l.front(), to = l.back();
        EXPECT_NEAR(std::abs(to.x - from.x), 900, 4) << "from one end to the other";
        EXPECT_NEAR(std::abs(to.y - from.y), 300, 4);
    }
    EXPECT_LT(distance_to(lines, {450, 150}), 3.0) << "through the crossing";
}

TEST(OutlineCentreLines, DotsAreDrawnAsThePenFillsThem) {
    struct Case {
        double radius, pen;
        double circle;   // radius of the circle drawn; 0 for a point
    };
    const Case cases[] = {
        {60, 20, 40},   // wider than the pen: the circle it goes round
        {60, 0, 0},     // the pen unknown
        {60, 55, 0},    // the pen alone covers it
    };
    Contour disc;
    for (int i = 0; i < 64; ++i) disc.push_back({500 + 60 * std::cos(M_PI * i / 32), 300 + 60 * std::sin(M_PI * i / 32)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pen);
        CentreLineNotes notes;
        const std::vector<CentreLine> lines = lines_of({disc}, notes, c.pen);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(notes.dots, 1);
        const CentreLine& dot = lines.front();
        EXPECT_EQ(dot.front().x, dot.back().x);
        EXPECT_EQ(dot.front().y, dot.back().y);
        EXPECT_EQ(dot.size() > 2, c.circle > 0);
        for (const OutlinePoint& p : dot) EXPECT_NEAR(std::hypot(p.x - 500, p.y - 300), c.circle, 1.5);
    }
}

TEST(OutlineCentreLines, RoundHeadsAreDrawnAsThePenFillsThem) {
    // A stroke ending in a disc wider than itself (a comma's head): the disc is the loop
    // the pen goes round, and the stroke stops at that loop, not inside it. A disc
    // hardly wider than its stroke, one with the pen unknown, or a stroke tapering from a
    // round end as wide, is the stroke's end.
    struct Case {
        double tail, pen;
        bool taper, head;
    };
    const Case cases[] = {{20, 20, false, true}, {50, 20, false, false}, {20, 0, false, false}, {20, 20, true, false}};
    Contour disc, taper;
    for (int i = 0; i < 64; ++i) disc.push_back({500 + 60 * std::cos(M_PI * i / 32), 300 + 60 * std::sin(M_PI * i / 32)});
    for (int i = 0; i <= 32; ++i) taper.push_back({500 + 60 * std::cos(M_PI * i / 32), 300 - 60 * std::sin(M_PI * i / 32)});
    for (int i = 0; i <= 32; ++i) taper.push_back({500 - 20 * std::cos(M_PI * i / 32), 800 + 20 * std::sin(M_PI * i / 32)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tail);
        SCOPED_TRACE(c.pen);
        SCOPED_TRACE(c.taper);
        CentreLineNotes notes;
        const std::vector<Contour> shape =
            c.taper ? std::vector<Contour>{taper} : std::vector<Contour>{disc, capsule({500, 300}, {500, 800}, c.tail)};
        const std::vector<CentreLine> lines = lines_of(shape, notes, c.pen);
        EXPECT_EQ(notes.heads, c.head ? 1 : 0);
        ASSERT_EQ(lines.size(), c.head ? 2u : 1u);
        const CentreLine& stroke = lines.front();
        EXPECT_LT(distance_to({stroke}, {500, 800}), 3.0) << "the stroke runs to its end";
        const double nearest = std::min(std::hypot(stroke.front().x - 500, stroke.front().y - 300),
                                        std::hypot(stroke.back().x - 500, stroke.back().y - 300));
        if (!c.head) continue;
        EXPECT_NEAR(nearest, 40, 3) << "it stops at the loop";
        for (const OutlinePoint& p : lines.back()) EXPECT_NEAR(std::hypot(p.x - 500, p.y - 300), 40, 1.5);
    }
}

TEST(OutlineCentreLines, NotesSayWhatWasDone) {
    CentreLineNotes notes;
    lines_of({{{260, 0}, {340, 0}, {340, 620}, {600, 620}, {600, 700}, {0, 700}, {0, 620}, {260, 620}}}, notes);
    EXPECT_EQ(notes.joined, 1) << "the bar goes on through the junction";
    EXPECT_EQ(notes.extended, 3) << "three square ends";
    EXPECT_NEAR(notes.thin_stem, 80, 1);

    const MedialAxis plus = medial_axis_of({box(0, 260, 600, 340), box(260, 0, 340, 600)}, EM);
    EXPECT_TRUE(plus.overlapping);
    EXPECT_FALSE(medial_axis_of({box(0, 0, 600, 80)}, EM).overlapping);
    // Two squares meeting at a corner: the outline passes that point twice.
    EXPECT_TRUE(medial_axis_of({box(0, 0, 100, 100), box(100, 100, 200, 200)}, EM).self_touching);
}

TEST(OutlineCentreLines, SimplifyingKeepsEndsAndCorners) {
    const CentreLine wavy = {{0, 0}, {100, 1}, {200, -1}, {300, 0}, {300, 100}, {300, 200}};
    const CentreLine kept = simplified(wavy, 2);
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[1].x, 300);
    EXPECT_EQ(kept[1].y, 0);
    EXPECT_EQ(simplified(wavy, 0.5).size(), 5u) << "the one-unit waves stay under a finer tolerance";
    const CentreLine loop = {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}};
    EXPECT_EQ(simplified(loop, 1).size(), 5u) << "a closed square keeps its four corners";
}

}  // namespace
