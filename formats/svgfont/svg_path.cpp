/*
 * Turns path data into polylines with a single cursor moving left to right. Each pass of the main
 * loop takes one command with its arguments, and the previous command repeats when its letter is
 * left out. Drawn points go through add, which opens a polyline when needed, counts towards the
 * point limit and moves the current point. Curves are cut into a number of lines worked out from
 * the tolerance, and the smooth curve commands depend on the control point and command kept from
 * the step before.
 */
#include "formats/svgfont/svg_path.h"
#include "formats/common/decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace {

constexpr double LARGEST = 1e9;   // beyond any font's coordinates

struct Vec {
    double x = 0, y = 0;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator*(double k, Vec a) { return {k * a.x, k * a.y}; }
double length(Vec a) { return std::hypot(a.x, a.y); }

// The gap between a curve and its chords shrinks with the square of their number, so n must reach
// sqrt(error_bound / tolerance): a bound of 10 with tolerance 1 gives 3.16, hence 4 lines. The
// value is cut to 1e6 before the cast, since converting a double too large for int is undefined.
// The limit on lines takes precedence over the tolerance.
int lines_for(double error_bound, double tolerance) {
    const double n = std::ceil(std::sqrt(error_bound / tolerance));
    return std::clamp(std::isfinite(n) ? static_cast<int>(std::min(n, 1e6)) : 1, 1, SVG_CURVE_MAX_LINES);
}

class PathReader {
public:
    // A zero or negative tolerance is raised to 1e-9, so lines_for does not divide by zero.
    PathReader(std::string_view d, double tolerance, std::vector<PathPolyline>& out, std::string& error)
        : d_(d), tolerance_(std::max(tolerance, 1e-9)), out_(out), error_(error) {}

    bool read() {
        out_.clear();
        char command = 0;
        for (;;) {
            skip_separators();
            // Running out of data between commands is the one successful end, so empty data
            // succeeds with no polylines.
            if (at_ >= d_.size()) return true;
            const char c = d_[at_];
            if (std::isalpha(static_cast<unsigned char>(c))) {
                if (command == 0 && c != 'M' && c != 'm') return fail("path data starts with a move");
                command = c;
                ++at_;
            } else if (command == 0 || command == 'Z' || command == 'z') {
                // Z consumes no arguments, so repeating it for a stray number would leave the
                // cursor in place and the loop would not end.
                return fail("a command is expected");
            }
            if (!step(command)) return false;
            if (command == 'M') command = 'L';   // coordinates after a move draw lines
            if (command == 'm') command = 'l';
        }
    }

private:
    std::string_view d_;
    std::size_t at_ = 0;
    double tolerance_;
    std::vector<PathPolyline>& out_;
    std::string& error_;
    // Counts points over all subpaths together, without the starting point that add puts into a
    // new polyline.
    std::size_t points_ = 0;
    // All three are absolute. last_control_ has a meaning only while last_command_ is a curve of
    // the same family.
    Vec current_, start_, last_control_;
    char last_command_ = 0;
    bool open_ = false;   // a subpath takes points

    bool fail(const std::string& message) {
        error_ = "byte " + std::to_string(at_ + 1) + " of the path data: " + message;
        return false;
    }
    void skip_separators() {
        while (at_ < d_.size() && (d_[at_] == ' ' || d_[at_] == ',' || d_[at_] == '\t' || d_[at_] == '\n' ||
                                   d_[at_] == '\r' || d_[at_] == '\f'))
            ++at_;
    }
    bool number(double& out) {
        skip_separators();
        std::size_t i = at_;
        if (i < d_.size() && (d_[i] == '+' || d_[i] == '-')) ++i;
        // Requiring a digit or a dot after the sign keeps words such as "inf" and "nan" away from
        // the number parser.
        if (i >= d_.size() || !(std::isdigit(static_cast<unsigned char>(d_[i])) || d_[i] == '.'))
            return fail("a number is expected");
        const std::size_t from = d_[at_] == '+' ? at_ + 1 : at_;
        const auto [end, ec] = decimal::from_chars(d_.data() + from, d_.data() + d_.size(), out);
        if (ec != std::errc() || !std::isfinite(out) || std::abs(out) > LARGEST) return fail("a number out of range");
        // The cursor stops where the number did, so no separator is needed: "10-5" is 10 and then
        // -5.
        at_ = static_cast<std::size_t>(end - d_.data());
        return true;
    }
    bool flag(bool& out) {
        skip_separators();
        if (at_ >= d_.size() || (d_[at_] != '0' && d_[at_] != '1')) return fail("an arc flag 0 or 1 is expected");
        // Exactly one character is taken, because flags may be run together: "0110" is the flags 0
        // and 1, then the number 10.
        out = d_[at_++] == '1';
        return true;
    }
    bool point(Vec& out, bool relative) {
        if (!number(out.x) || !number(out.y)) return false;
        // current_ moves only in add or at the end of a command, so all points of one relative
        // curve are measured from its start.
        if (relative) out = out + current_;
        return true;
    }

    bool add(Vec p) {
        if (++points_ > SVG_PATH_MAX_POINTS) return fail("more than " + std::to_string(SVG_PATH_MAX_POINTS) + " points");
        // A polyline is opened by its first line, not by the move, so a move with nothing drawn
        // after it leaves no polyline behind.
        if (!open_) {
            out_.push_back({{{current_.x, current_.y}}, false});
            open_ = true;
        }
        out_.back().points.push_back({p.x, p.y});
        current_ = p;
        return true;
    }

    bool step(char command) {
        const bool rel = std::islower(static_cast<unsigned char>(command)) != 0;
        const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
        Vec p, c1, c2;
        bool ok = true;
        switch (kind) {
            case 'M':
                ok = point(p, rel);
                if (ok) {
                    current_ = start_ = p;
                    open_ = false;
                }
                break;
            case 'L': ok = point(p, rel) && add(p); break;
            case 'H':
                ok = number(p.x);
                if (ok) ok = add({p.x + (rel ? current_.x : 0), current_.y});
                break;
            case 'V':
                ok = number(p.y);
                if (ok) ok = add({current_.x, p.y + (rel ? current_.y : 0)});
                break;
            case 'Z':
                // The closing line is added even when the path is already back at its start, so a
                // closed list always ends with its first point.
                if (open_) {
                    ok = add(start_);
                    out_.back().closed = true;
                }
                // Drawing may go on after Z without a new move; it then starts a new polyline from
                // this point.
                current_ = start_;
                open_ = false;
                break;
            case 'C': ok = point(c1, rel) && point(c2, rel) && point(p, rel) && cubic(c1, c2, p); break;
            case 'S':
                // The previous control point is mirrored through the current point: with the
                // current point at (10, 0) and the control at (8, 3), c1 is (12, -3). After a
                // command that is not C or S, c1 is the current point itself.
                c1 = last_command_ == 'C' || last_command_ == 'S' ? 2 * current_ - last_control_ : current_;
                ok = point(c2, rel) && point(p, rel) && cubic(c1, c2, p);
                break;
            case 'Q': ok = point(c1, rel) && point(p, rel) && quadratic(c1, p); break;
            case 'T':
                c1 = last_command_ == 'Q' || last_command_ == 'T' ? 2 * current_ - last_control_ : current_;
                ok = point(p, rel) && quadratic(c1, p);
                break;
            case 'A': ok = arc(rel); break;
            default: return fail(std::string("unknown command '") + command + "'");
        }
        last_command_ = kind;
        return ok;
    }

    bool cubic(Vec c1, Vec c2, Vec p) {
        // Kept aside because add moves current_ with each line.
        const Vec p0 = current_;
        const double bend = std::max(length(p0 - 2 * c1 + c2), length(c1 - 2 * c2 + p));
        // A cubic's second derivative is at most 6 * bend, and the chord error is at most an
        // eighth of that over n squared, hence 0.75. For (0,0) (0,100) (100,100) (100,0), bend is
        // about 141.4, the bound 106.1, and tolerance 1 gives 11 lines.
        const int n = lines_for(0.75 * bend, tolerance_);
        for (int i = 1; i <= n; ++i) {
            const double t = static_cast<double>(i) / n, u = 1 - t;
            if (!add(u * u * u * p0 + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * p)) return false;
        }
        last_control_ = c2;
        return true;
    }
    bool quadratic(Vec c, Vec p) {
        const Vec p0 = current_;
        // The second derivative is constant here, twice this length, and an eighth of that gives
        // 0.25. For (0,0) (50,100) (100,0) the bound is 50, so tolerance 0.5 gives 10 lines.
        const int n = lines_for(0.25 * length(p0 - 2 * c + p), tolerance_);
        for (int i = 1; i <= n; ++i) {
            const double t = static_cast<double>(i) / n, u = 1 - t;
            if (!add(u * u * p0 + 2 * u * t * c + t * t * p)) return false;
        }
        last_control_ = c;
        return true;
    }
    // The endpoint form turned into centre and angles, as the SVG implementation notes give it.
    bool arc(bool rel) {
        double rx = 0, ry = 0, rotation = 0;
        bool large = false, sweep = false;
        Vec p;
        if (!number(rx) || !number(ry) || !number(rotation) || !flag(large) || !flag(sweep) || !point(p, rel))
            return false;
        const Vec p0 = current_;
        rx = std::abs(rx);
        ry = std::abs(ry);
        // An ellipse without width or height becomes a straight line, and an arc that ends where
        // it starts draws nothing. Past this point the divisions by the radii and by den are
        // defined.
        if (rx < 1e-12 || ry < 1e-12 || length(p - p0) < 1e-12) return length(p - p0) < 1e-12 || add(p);
        const double phi = rotation * std::numbers::pi / 180, cs = std::cos(phi), sn = std::sin(phi);
        const Vec h = 0.5 * (p0 - p);
        const Vec q{cs * h.x + sn * h.y, -sn * h.x + cs * h.y};
        const double grow = q.x * q.x / (rx * rx) + q.y * q.y / (ry * ry);
        // Radii too small to span both ends grow just enough: a circle of radius 5 between ends 20
        // apart has grow = 4 and gets radius 10.
        if (grow > 1) {
            rx *= std::sqrt(grow);
            ry *= std::sqrt(grow);
        }
        const double num = rx * rx * ry * ry - rx * rx * q.y * q.y - ry * ry * q.x * q.x;
        const double den = rx * rx * q.y * q.y + ry * ry * q.x * q.x;
        // After growing, num is zero up to rounding; the max keeps a slightly negative value out
        // of the square root.
        double k = std::sqrt(std::max(0.0, num / den));
        // Two ellipses of this size pass through both ends, with centres on opposite sides of the
        // chord; the two flags together choose one.
        if (large == sweep) k = -k;
        const Vec cq{k * rx * q.y / ry, -k * ry * q.x / rx};
        const Vec centre = Vec{cs * cq.x - sn * cq.y, sn * cq.x + cs * cq.y} + 0.5 * (p0 + p);
        const double a0 = std::atan2((q.y - cq.y) / ry, (q.x - cq.x) / rx);
        double da = std::atan2((-q.y - cq.y) / ry, (-q.x - cq.x) / rx) - a0;
        // The difference of two atan2 results may have the wrong direction; a full turn corrects
        // it. With sweep set, -90 degrees becomes 270.
        if (sweep && da < 0) da += 2 * std::numbers::pi;
        if (!sweep && da > 0) da -= 2 * std::numbers::pi;
        const double r = std::max(rx, ry);
        // A chord over the angle step strays from a circle by r * (1 - cos(step / 2)), solved here
        // for the tolerance. With r = 100 and tolerance 1 the step is about 0.283, so half a turn
        // takes 12 lines. The larger radius covers both axes.
        const double step = tolerance_ >= r ? std::numbers::pi : 2 * std::acos(1 - tolerance_ / r);
        const int n = std::clamp(static_cast<int>(std::ceil(std::abs(da) / step)), 1, SVG_CURVE_MAX_LINES);
        for (int i = 1; i < n; ++i) {
            const double a = a0 + da * i / n;
            const Vec e{rx * std::cos(a), ry * std::sin(a)};
            if (!add(Vec{cs * e.x - sn * e.y, sn * e.x + cs * e.y} + centre)) return false;
        }
        return add(p);   // the end exactly where the data puts it
    }
};

}  // namespace

bool read_svg_path(std::string_view d, double tolerance, std::vector<PathPolyline>& out, std::string& error) {
    return PathReader(d, tolerance, out, error).read();
}
