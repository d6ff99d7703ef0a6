/*
 * Runs a shape's definition as a small program that moves a pen, and collects the strokes it
 * draws. draw enters a shape and run walks its commands, handing them to step; a subshape command
 * calls draw again on the same Drawer, so position, scale, position stack and the two counts carry
 * over into the subshape and back out. Lines and arcs end in add, which checks the bounds and
 * extends the strokes. The first fault fills the error and returns false through all the nested
 * calls, leaving the strokes drawn so far in the result.
 */
#include "formats/shapefont/shape_drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "formats/lff/lff_glyphs.h"
#include "formats/shapefont/shape_commands.h"

namespace {

// The sixteen directions, in half units: east, then counter-clockwise.
constexpr int DIRECTION_X[16] = {2, 2, 2, 1, 0, -1, -2, -2, -2, -2, -2, -1, 0, 1, 2, 2};
// The longer axis moves by the full length: vector 0x21 has length 2 and direction 1, so it goes 2
// * 2 / 2 = 2 right and 2 * 1 / 2 = 1 up.
constexpr int DIRECTION_Y[16] = {0, 1, 2, 2, 2, 2, 2, 1, 0, -1, -2, -2, -2, -2, -2, -1};

constexpr double OCTANT = std::numbers::pi / 4;

class Drawer {
public:
    Drawer(const ShapeFont& font, ShapeDrawing& out, ShapeError& error) : font_(font), out_(out), error_(error) {}

    bool draw(std::size_t index) {
        chain_.push_back(index);
        const bool ok = run(font_.shapes[index]);
        chain_.pop_back();
        // Written after a fault too. Subshapes write it as they return, and the outermost shape
        // writes last, so its end is the one that stays.
        out_.end_x = x_;
        out_.end_y = y_;
        return ok;
    }

private:
    const ShapeFont& font_;
    ShapeDrawing& out_;
    ShapeError& error_;
    std::vector<std::size_t> chain_;   // shapes being drawn, outermost first
    double x_ = 0, y_ = 0, scale_ = 1;
    // open_ tells that the last stroke in out_ still ends at the pen, so the next point can extend
    // it; pen up and a pop clear it.
    bool pen_ = true, open_ = false;
    std::vector<std::pair<double, double>> stack_;
    // Counted over the whole character, subshapes included, since a short definition can multiply
    // its work by drawing subshapes that draw others in turn.
    std::size_t points_ = 0, commands_ = 0;

    bool fault(const Shape& s, std::size_t pos, std::string message) {
        if (chain_.size() > 1)
            message += " (drawn from shape " + std::to_string(font_.shapes[chain_.front()].number) + ")";
        error_ = {s.number, s.at + pos, s.line, std::move(message)};
        return false;
    }

    bool add(const Shape& s, std::size_t pos, StrokeVertex v) {
        // Written as a negated test so that NaN fails it too: repeated scaling can reach infinity,
        // and infinity times a displacement of 0 is NaN.
        if (!(std::fabs(v.x) <= SHAPE_MAX_COORDINATE && std::fabs(v.y) <= SHAPE_MAX_COORDINATE))
            return fault(s, pos, "the drawing reaches past " + std::to_string(static_cast<int>(SHAPE_MAX_COORDINATE)) +
                                     " units from the origin");
        if (pen_) {
            if (!open_) {
                // A stroke gets its starting point only when something is drawn from it, so moves
                // with the pen up leave no empty strokes. That point counts as well: a lone line
                // adds 2.
                out_.strokes.push_back({{x_, y_}});
                open_ = true;
                ++points_;
            }
            out_.strokes.back().push_back(v);
            if (++points_ > SHAPE_MAX_POINTS)
                return fault(s, pos, "the character draws more than " + std::to_string(SHAPE_MAX_POINTS) + " points");
        }
        x_ = v.x;
        y_ = v.y;
        return true;
    }

    bool move(const Shape& s, std::size_t pos, double dx, double dy) { return add(s, pos, {x_ + dx * scale_, y_ + dy * scale_}); }

    // An arc from here about centre through sweep radians (counter-clockwise when
    // positive), in pieces of at most a half turn so each is one bulge.
    bool arc(const Shape& s, std::size_t pos, double cx, double cy, double radius, double start, double sweep) {
        // The bulge is the tangent of a quarter of the sweep: 1 for a half turn, but without bound
        // towards a full one. A full circle thus becomes two half turns of bulge 1 each; the small
        // margin keeps a half turn that was rounded up in one piece.
        const int pieces = std::fabs(sweep) > std::numbers::pi + 1e-12 ? 2 : 1;
        for (int k = 1; k <= pieces; ++k) {
            const double a = start + sweep * k / pieces;
            const StrokeVertex q{cx + radius * std::cos(a), cy + radius * std::sin(a)};
            // With the pen up only the end of each piece matters, so no points are made along the
            // curve.
            if (!pen_) {
                if (!add(s, pos, q)) return false;
                continue;
            }
            for (const StrokeVertex& v : arc_points({x_, y_}, q, std::tan(sweep / pieces / 4), SHAPE_ARC_TOLERANCE))
                if (!add(s, pos, v)) return false;
        }
        return true;
    }

    // An arc starting here at angle start (radians) on its circle.
    bool arc_from_here(const Shape& s, std::size_t pos, double radius, double start, double sweep) {
        if (!(radius <= SHAPE_MAX_COORDINATE)) return fault(s, pos, "the arc's radius reaches past the bounds");
        // The centre is placed so that the pen already stands on the circle at the start angle:
        // from 0,0 with radius 2 and angle 0 it is at -2,0.
        return arc(s, pos, x_ - radius * std::cos(start), y_ - radius * std::sin(start), radius, start, sweep);
    }

    bool bulge_arc(const Shape& s, std::size_t pos, int dx, int dy, int bulge) {
        if (dx == -128 || dy == -128 || bulge == -128)
            return fault(s, pos, "an arc's displacement and bulge run from -127 to 127");
        // The scale applies to the displacement alone; the bulge is a ratio and keeps the arc's
        // form at any size. 127 gives 127 / 127 = 1, a half circle, and a negative bulge turns
        // clockwise.
        const StrokeVertex q{x_ + dx * scale_, y_ + dy * scale_};
        if (!pen_ || bulge == 0) return add(s, pos, q);
        for (const StrokeVertex& v : arc_points({x_, y_}, q, bulge / 127.0, SHAPE_ARC_TOLERANCE))
            if (!add(s, pos, v)) return false;
        return true;
    }

    bool octant_byte(const Shape& s, std::size_t pos, std::uint8_t octants, int& start, int& count, bool& clockwise) {
        // The top bit is the direction, the next three the start octant, the low four the count:
        // 0x93 is clockwise from octant 1 over 3 octants.
        clockwise = octants & 0x80;
        start = (octants >> 4) & 0x07;
        count = octants & 0x0F;
        if (count > 7 || (octants & 0x08)) return fault(s, pos, "an arc spans 0 to 7 octants");
        return true;
    }

    bool subshape(const Shape& s, std::size_t pos, int number) {
        // The binary search needs font_.shapes sorted by ascending number.
        const auto it = std::lower_bound(font_.shapes.begin(), font_.shapes.end(), number,
                                         [](const Shape& a, int n) { return a.number < n; });
        if (it == font_.shapes.end() || it->number != number)
            return fault(s, pos, "subshape " + std::to_string(number) + " is not in the font");
        const auto index = static_cast<std::size_t>(it - font_.shapes.begin());
        // Only shapes still being drawn are in the chain, so a subshape may be drawn repeatedly,
        // one after another, but never from within itself.
        if (std::find(chain_.begin(), chain_.end(), index) != chain_.end())
            return fault(s, pos, "subshape " + std::to_string(number) + " leads back to itself");
        if (chain_.size() > static_cast<std::size_t>(SHAPE_MAX_DEPTH))
            return fault(s, pos, "subshapes nest deeper than " + std::to_string(SHAPE_MAX_DEPTH));
        return draw(index);
    }

    bool step(const Shape& s, const ShapeCommand& c) {
        const auto& b = s.bytes;
        const std::size_t p = c.at;
        auto arg = [&](std::size_t i) { return b[p + 1 + i]; };
        if (c.code >= 0x10) {
            const int length = c.code >> 4, direction = c.code & 0x0F;
            return move(s, p, length * DIRECTION_X[direction] / 2.0, length * DIRECTION_Y[direction] / 2.0);
        }
        switch (c.code) {
            case 1: pen_ = true; return true;
            case 2: pen_ = false; open_ = false; return true;
            case 3:
            case 4:
                if (arg(0) == 0) return fault(s, p + 1, "a scale of 0");
                // Scales compound and last until changed, past the end of a subshape too: dividing
                // by 2 and then multiplying by 6 leaves 3 times the scale before.
                scale_ = c.code == 3 ? scale_ / arg(0) : scale_ * arg(0);
                return true;
            case 5:
                if (stack_.size() >= SHAPE_STACK_DEPTH) return fault(s, p, "a push past the stack's 4 places");
                stack_.emplace_back(x_, y_);
                return true;
            case 6:
                if (stack_.empty()) return fault(s, p, "a pop of the empty stack");
                // Needs no bounds check, as a pushed position has already passed add or is the
                // origin. The stroke is closed, or the next line would join on to the point left
                // behind.
                x_ = stack_.back().first;
                y_ = stack_.back().second;
                stack_.pop_back();
                open_ = false;
                return true;
            case 7: return subshape(s, p + 1, font_.unifont ? arg(0) << 8 | arg(1) : arg(0));
            case 8: return move(s, p, signed_byte(arg(0)), signed_byte(arg(1)));
            case 9:
                for (std::size_t i = 0; i + 2 < c.size - 1; i += 2)   // the 0,0 at the end moves nothing
                    if (!move(s, p + 1 + i, signed_byte(arg(i)), signed_byte(arg(i + 1)))) return false;
                return true;
            case 10: {
                int start = 0, count = 0;
                bool clockwise = false;
                if (arg(0) == 0) return fault(s, p + 1, "an arc of radius 0");
                if (!octant_byte(s, p + 2, arg(1), start, count, clockwise)) return false;
                // A count of 0 stands for all 8 octants, a full circle.
                const double sweep = (count == 0 ? 8 : count) * OCTANT;
                return arc_from_here(s, p, arg(0) * scale_, start * OCTANT, clockwise ? -sweep : sweep);
            }
            case 11: {
                int start = 0, count = 0;
                bool clockwise = false;
                const int radius = arg(2) << 8 | arg(3);
                if (radius == 0) return fault(s, p + 3, "an arc of radius 0");
                if (!octant_byte(s, p + 5, arg(4), start, count, clockwise)) return false;
                // The arc runs from its start octant plus the start offset to its last
                // octant plus the end offset (0: the whole of it), in 1/256 of an octant.
                const int last = clockwise ? start - count + 1 : start + count - 1;
                const double sign = clockwise ? -1 : 1;
                const double from = (start + sign * arg(0) / 256.0) * OCTANT;
                const double to = (last + sign * (arg(1) == 0 ? 256 : arg(1)) / 256.0) * OCTANT;
                return arc_from_here(s, p, radius * scale_, from, to - from);
            }
            case 12: return bulge_arc(s, p, signed_byte(arg(0)), signed_byte(arg(1)), signed_byte(arg(2)));
            case 13:
                for (std::size_t i = 0; i + 2 < c.size - 1; i += 3)
                    if (!bulge_arc(s, p + 1 + i, signed_byte(arg(i)), signed_byte(arg(i + 1)), signed_byte(arg(i + 2))))
                        return false;
                return true;
            default: return true;   // 0, 14 and 15 are taken by run
        }
    }

    bool run(const Shape& s) {
        // Each shape, a subshape too, starts with the pen down; what a subshape leaves the pen as
        // holds on in the shape that drew it.
        pen_ = true;
        bool skip = false;
        for (std::size_t pos = 0;;) {
            if (pos >= s.bytes.size()) return fault(s, pos, "the definition has no 0 at its end");
            ShapeCommand c;
            std::string problem;
            // A command to be passed over is measured as well, so that its arguments are not taken
            // for commands.
            if (!command_at(s.bytes, pos, font_.unifont, c, problem)) return fault(s, pos, problem);
            if (++commands_ > SHAPE_MAX_COMMANDS)
                return fault(s, pos, "the character runs more than " + std::to_string(SHAPE_MAX_COMMANDS) + " commands");
            if (c.code == 15) return fault(s, pos, "byte 15 is no command of the format");
            if (c.code == 0) {
                // A 0 ends the definition only as its last byte; zeros among arguments never get
                // here, since pos moves on by whole commands.
                if (pos + 1 != s.bytes.size())
                    return fault(s, pos, "the definition ends " + std::to_string(s.bytes.size() - pos - 1) +
                                             " byte(s) before its byte count");
                return true;
            }
            // Vertical text only: horizontal text passes over the next command.
            if (c.code == 14) {
                skip = true;
            } else if (skip) {
                skip = false;
            } else if (!step(s, c)) {
                return false;
            }
            pos += c.size;
        }
    }
};

}  // namespace

bool draw_shape(const ShapeFont& font, std::size_t index, ShapeDrawing& out, ShapeError& error) {
    // Cleared first, so nothing of an earlier drawing stays; error is written only on a fault. The
    // index must be one of font.shapes, as it is not checked.
    out = {};
    return Drawer(font, out, error).draw(index);
}
