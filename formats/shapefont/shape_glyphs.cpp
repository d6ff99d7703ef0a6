#include "formats/shapefont/shape_glyphs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "formats/common/font_measures.h"
#include "formats/common/glyph_metrics.h"
#include "formats/common/symbol_polylines.h"
#include "formats/shapefont/shape_drawing.h"

namespace {

constexpr int DIRECTION_X[16] = {2, 2, 2, 1, 0, -1, -2, -2, -2, -2, -2, -1, 0, 1, 2, 2};
constexpr int DIRECTION_Y[16] = {0, 1, 2, 2, 2, 2, 2, 1, 0, -1, -2, -2, -2, -2, -2, -1};
constexpr int MAX_DISPLACEMENT = 127;

// The one vector byte that moves by dx, dy, or 0.
std::uint8_t vector_byte(int dx, int dy) {
    for (int length = 1; length <= 15; ++length)
        for (int d = 0; d < 16; ++d)
            if (2 * dx == length * DIRECTION_X[d] && 2 * dy == length * DIRECTION_Y[d])
                return static_cast<std::uint8_t>(length << 4 | d);
    return 0;
}

// The bytes of one shape: moves as vector bytes where one fits, else displacements,
// a run of them as one 9 list; pen changes only where the pen changes.
class ShapeWriter {
public:
    std::vector<std::uint8_t> bytes;

    void pen(bool down) {
        if (down == down_) return;
        flush();
        bytes.push_back(down ? 1 : 2);
        down_ = down;
    }

    void to(int x, int y) {
        int dx = x - x_, dy = y - y_;
        x_ = x;
        y_ = y;
        if (dx == 0 && dy == 0) return;
        if (const std::uint8_t v = vector_byte(dx, dy)) {
            flush();
            bytes.push_back(v);
            return;
        }
        const int steps = (std::max(std::abs(dx), std::abs(dy)) + MAX_DISPLACEMENT - 1) / MAX_DISPLACEMENT;
        for (int k = steps; k >= 1; --k) {
            const int sx = dx / k, sy = dy / k;
            pending_.emplace_back(sx, sy);
            dx -= sx;
            dy -= sy;
        }
    }

    // A dot: a displacement of nothing with the pen down.
    void dot() {
        flush();
        bytes.insert(bytes.end(), {8, 0, 0});
    }

    void end() {
        flush();
        bytes.push_back(0);
    }

private:
    int x_ = 0, y_ = 0;
    bool down_ = true;   // as every shape starts
    std::vector<std::pair<int, int>> pending_;

    void flush() {
        if (pending_.empty()) return;
        bytes.push_back(pending_.size() == 1 ? 8 : 9);
        for (const auto& [dx, dy] : pending_) {
            bytes.push_back(static_cast<std::uint8_t>(dx & 0xFF));
            bytes.push_back(static_cast<std::uint8_t>(dy & 0xFF));
        }
        if (pending_.size() > 1) bytes.insert(bytes.end(), {0, 0});
        pending_.clear();
    }
};

std::string korva_header_name(const std::string& name, Grid grid, int baseline) {
    return name + " (Korva grid " + std::to_string(grid.w) + "x" + std::to_string(grid.h) + " baseline " +
           std::to_string(baseline) + ")";
}

std::string shape_name(int code, int left) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "c%02x left %d", code, left);
    return buf;
}

int clamped_byte(double v) { return static_cast<int>(std::clamp(std::lround(v), 0L, 255L)); }

}  // namespace

bool shape_font_of(const SymbolFont& f, const std::string& name, std::optional<double> baseline, ShapeFont& out,
                   std::vector<std::string>& notes, std::string& error) {
    out = {};
    const FontMetrics metrics = font_metrics(f, {std::nullopt, baseline, false});
    const int base = static_cast<int>(std::lround(metrics.baseline));
    const int first = get_u8(f, hdr::FIRST_CODE);
    int below = 0;
    for (int i = 0; i < symbol_count(f); ++i) {
        const SymbolStrokes strokes = symbol_strokes(f, i);
        const GlyphMetrics& m = metrics.symbols[static_cast<std::size_t>(i)];
        const int left = static_cast<int>(std::lround(m.left));
        if (const auto box = ink_box(strokes)) below = std::max(below, base - box->bottom);
        ShapeWriter w;
        w.pen(false);
        for (const PlotLine& line : symbol_polylines(strokes)) {
            w.to(static_cast<int>(std::lround(line.front().x)) - left, static_cast<int>(std::lround(line.front().y)) - base);
            w.pen(true);
            if (line.size() == 2 && line[0] == line[1]) w.dot();
            for (std::size_t k = 1; k < line.size(); ++k)
                w.to(static_cast<int>(std::lround(line[k].x)) - left, static_cast<int>(std::lround(line[k].y)) - base);
            w.pen(false);
        }
        w.to(static_cast<int>(std::lround(m.advance)), 0);
        w.end();
        const int code = first + i;
        if (w.bytes.size() > SHAPE_MAX_BYTES)
            return refuse(error, "symbol " + std::to_string(i) + " (code " + std::to_string(code) + ") needs " +
                                     std::to_string(w.bytes.size()) + " bytes; a shape holds at most " +
                                     std::to_string(SHAPE_MAX_BYTES));
        if (strokes.odd_controls > 0)
            notes.push_back("symbol " + std::to_string(i) + ": " + std::to_string(strokes.odd_controls) +
                            " control word(s) the format does not know lift the pen");
        if (std::fabs(m.advance - std::round(m.advance)) > 1e-9)
            notes.push_back("symbol " + std::to_string(i) + " (code " + std::to_string(code) + ") advances " +
                            std::to_string(std::lround(m.advance)) + " units, its " + std::to_string(m.advance) +
                            " rounded");
        out.shapes.push_back({code, shape_name(code, left), std::move(w.bytes)});
    }
    const int above = clamped_byte(capital_height(f, metrics.baseline));
    Shape header{0, korva_header_name(name, {h_resolution(f), v_resolution(f)}, base),
                 {static_cast<std::uint8_t>(above), static_cast<std::uint8_t>(clamped_byte(below)), 0, 0}};
    out.shapes.insert(out.shapes.begin(), std::move(header));
    return true;
}

bool stroke_source_of(const ShapeFont& font, Encoding encoding, StrokeSource& out, std::vector<std::string>& notes,
                      ShapeError& error) {
    out = {};
    for (std::size_t i = 0; i < font.shapes.size(); ++i) {
        const Shape& s = font.shapes[i];
        if (s.number == 0) continue;
        if (s.number > MAX_SYMBOLS) {
            notes.push_back("shape " + std::to_string(s.number) + " is past 255, beyond a symbol font's codes: left out");
            continue;
        }
        ShapeDrawing d;
        if (!draw_shape(font, i, d, error)) return false;
        StrokeGlyph g;
        g.code = unicode_of_code(encoding, s.number);
        g.name = s.name;
        g.strokes = std::move(d.strokes);
        g.advance = d.end_x;
        out.glyphs.push_back(std::move(g));
    }
    return true;
}

bool place_on_shape_grid(const ShapeFont& font, StrokeSource& source, ImportOptions& options) {
    if (font.shapes.empty() || font.shapes.front().number != 0) return false;
    const std::string& header = font.shapes.front().name;
    const std::size_t open = header.rfind(" (Korva grid ");
    Grid grid;
    int baseline = 0;
    char close = 0;
    if (open == std::string::npos ||
        std::sscanf(header.c_str() + open, " (Korva grid %dx%d baseline %d%c", &grid.w, &grid.h, &baseline, &close) != 4 ||
        close != ')' || grid.w < 2 || grid.h < 2 || grid.w > MAX_GRID || grid.h > MAX_GRID || baseline < 0 ||
        baseline > grid.h)
        return false;
    std::vector<std::optional<double>> lefts;
    for (const StrokeGlyph& g : source.glyphs) {
        unsigned code = 0;
        int left = 0;
        if (std::sscanf(g.name.c_str(), "c%x left %d", &code, &left) != 2 || left < -grid.w || left > 2 * grid.w) {
            if (std::any_of(g.strokes.begin(), g.strokes.end(), [](const auto& s) { return !s.empty(); })) return false;
            lefts.emplace_back();
            continue;
        }
        lefts.emplace_back(left);
    }
    for (std::size_t i = 0; i < source.glyphs.size(); ++i) source.glyphs[i].left = lefts[i];
    options.known = KnownGrid{grid, 1, static_cast<double>(baseline)};
    return true;
}
