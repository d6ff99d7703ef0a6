/*
 * Turns a symbol font's strokes into shape command bytes, and shapes back into stroke glyphs. On
 * the way out symbol_shape runs one symbol through a ShapeWriter, which gathers moves and pen
 * changes, and shape_font_of puts the results behind a header built last, once the deepest ink is
 * known. On the way in stroke_source_of draws the shapes, then place_on_shape_grid takes the grid
 * from the header's name and the columns from the glyphs' names. The names are thus data: the
 * texts written and the patterns that read them must change together.
 */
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

// Twice the step of length 1 in each direction, so that the half steps of the odd ones stay whole:
// direction 1 is (2, 1), one unit right and half a unit up.
constexpr int DIRECTION_X[16] = {2, 2, 2, 1, 0, -1, -2, -2, -2, -2, -2, -1, 0, 1, 2, 2};
constexpr int DIRECTION_Y[16] = {0, 1, 2, 2, 2, 2, 2, 1, 0, -1, -2, -2, -2, -2, -2, -1};
constexpr int MAX_DISPLACEMENT = 127;

// The one vector byte that moves by dx, dy, or 0.
std::uint8_t vector_byte(int dx, int dy) {
    // Both moves are doubled to match the tables: (4, 2) is length 4 in direction 1 and gives
    // 0x41, while (3, 1) fits no pair. Lengths start at 1, so no vector byte is 0 and 0 is free to
    // mean none.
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
        // The waiting moves belong to the old pen state, so they go out before the change.
        flush();
        bytes.push_back(down ? 1 : 2);
        down_ = down;
    }

    void to(int x, int y) {
        int dx = x - x_, dy = y - y_;
        x_ = x;
        y_ = y;
        // Needed for more than size: a 0,0 pair among the waiting moves would end a 9 list early.
        if (dx == 0 && dy == 0) return;
        if (const std::uint8_t v = vector_byte(dx, dy)) {
            flush();
            bytes.push_back(v);
            return;
        }
        // Rounded up, so no piece passes 127 on either axis. Dividing what is left by the pieces
        // left loses nothing: (300, 10) takes 3 pieces, (100, 3), (100, 3) and (100, 4). The
        // longer axis moves in each piece, so none is 0,0.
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
        // Written as an 8 of its own, since 0,0 in a 9 list is its end.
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
            // The low eight bits are the two's complement byte: -3 becomes 0xFD.
            bytes.push_back(static_cast<std::uint8_t>(dx & 0xFF));
            bytes.push_back(static_cast<std::uint8_t>(dy & 0xFF));
        }
        if (pending_.size() > 1) bytes.insert(bytes.end(), {0, 0});
        pending_.clear();
    }
};

// place_on_shape_grid reads this text back, the number in hex and left possibly negative.
std::string shape_name(int number, int left) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "c%02x left %d", number, left);
    return buf;
}

int clamped_byte(double v) { return static_cast<int>(std::clamp(std::lround(v), 0L, 255L)); }

constexpr const char* KORVA_HEADER = " (Korva grid ";

}  // namespace

// Writes the symbol at index as the shape of the given number; where goes before the symbol in
// messages. below is raised to this symbol's depth under the baseline and not lowered, so one
// variable passed through a whole font ends as the deepest. out is set only on success.
bool symbol_shape(const SymbolFont& f, const FontMetrics& metrics, int index, int number, const std::string& where,
                  Shape& out, int& below, std::vector<std::string>& notes, std::string& error) {
    const int base = static_cast<int>(std::lround(metrics.baseline));
    const SymbolStrokes strokes = symbol_strokes(f, index);
    const GlyphMetrics& m = metrics.symbols[static_cast<std::size_t>(index)];
    const int left = static_cast<int>(std::lround(m.left));
    if (const auto box = ink_box(strokes)) below = std::max(below, base - box->bottom);
    ShapeWriter w;
    // A shape starts with the pen down, so without this the move to the first point would draw. A
    // symbol with no lines and an advance of 10 becomes 2, 0xA0, 0.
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
    const int code = get_u8(f, hdr::FIRST_CODE) + index;
    const std::string symbol = where + "symbol " + std::to_string(index);
    if (w.bytes.size() > SHAPE_MAX_BYTES)
        return refuse(error, symbol + " (code " + std::to_string(code) + ") needs " + std::to_string(w.bytes.size()) +
                                 " bytes; a shape holds at most " + std::to_string(SHAPE_MAX_BYTES));
    if (strokes.odd_controls > 0)
        notes.push_back(symbol + ": " + std::to_string(strokes.odd_controls) +
                        " control word(s) the format does not know lift the pen");
    if (std::fabs(m.advance - std::round(m.advance)) > 1e-9)
        notes.push_back(symbol + " (code " + std::to_string(code) + ") advances " + std::to_string(std::lround(m.advance)) +
                        " units, its " + std::to_string(m.advance) + " rounded");
    out = {number, shape_name(number, left), std::move(w.bytes)};
    return true;
}

Shape header_shape(const std::string& name, const ShapeHeader& kept, double above, int below, bool unifont) {
    std::string said = name + KORVA_HEADER + std::to_string(kept.grid.w) + "x" + std::to_string(kept.grid.h) +
                       " baseline " + std::to_string(kept.baseline);
    if (kept.encoding && *kept.encoding != DEFAULT_ENCODING) said += std::string(" encoding ") + encoding_name(*kept.encoding);
    std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(clamped_byte(above)),
                                    static_cast<std::uint8_t>(clamped_byte(below)), 0, 0};
    if (unifont) bytes.insert(bytes.end(), {0, 0});   // Unicode, embedding allowed
    return {0, said + ")", std::move(bytes)};
}

bool shape_font_of(const SymbolFont& f, const std::string& name, std::optional<double> baseline, Encoding encoding,
                   ShapeFont& out, std::vector<std::string>& notes, std::string& error) {
    out = {};
    const FontMetrics metrics = font_metrics(f, {std::nullopt, baseline, false});
    const int base = static_cast<int>(std::lround(metrics.baseline));
    int below = 0;
    // Keeps the first place for the header, whose below byte is known only after the last symbol.
    out.shapes.emplace_back();
    for (int i = 0; i < symbol_count(f); ++i) {
        Shape s;
        if (!symbol_shape(f, metrics, i, get_u8(f, hdr::FIRST_CODE) + i, "", s, below, notes, error)) return false;
        out.shapes.push_back(std::move(s));
    }
    out.shapes.front() = header_shape(name, {{h_resolution(f), v_resolution(f)}, base, encoding},
                                      capital_height(f, metrics.baseline), below, false);
    return true;
}

bool stroke_source_of(const ShapeFont& font, Encoding encoding, StrokeSource& out, std::vector<std::string>& notes,
                      ShapeError& error) {
    out = {};
    for (std::size_t i = 0; i < font.shapes.size(); ++i) {
        const Shape& s = font.shapes[i];
        if (s.number == 0) continue;
        if (!font.unifont && s.number > MAX_SYMBOLS) {
            notes.push_back("shape " + std::to_string(s.number) + " is past 255, beyond a symbol font's codes: left out");
            continue;
        }
        ShapeDrawing d;
        if (!draw_shape(font, i, d, error)) return false;
        StrokeGlyph g;
        g.code = font.unifont ? static_cast<char32_t>(s.number) : unicode_of_code(encoding, s.number);
        g.name = s.name;
        g.strokes = std::move(d.strokes);
        // Only the x of the pen's end is the advance; end_y is dropped.
        g.advance = d.end_x;
        out.glyphs.push_back(std::move(g));
    }
    return true;
}

std::optional<ShapeHeader> korva_shape_header(const ShapeFont& font) {
    if (font.shapes.empty() || font.shapes.front().number != 0) return std::nullopt;
    const std::string& header = font.shapes.front().name;
    // The last match is taken, as the font's own name before it could hold the same words.
    const std::size_t open = header.rfind(KORVA_HEADER);
    ShapeHeader kept;
    int read = 0;
    // The npos test comes first because the next one adds open to a pointer. %n stores the
    // characters read and is not counted, so 3 is a full match; for 22x32 baseline 16 read is 30
    // and rest starts at the closing parenthesis.
    if (open == std::string::npos ||
        std::sscanf(header.c_str() + open, " (Korva grid %dx%d baseline %d%n", &kept.grid.w, &kept.grid.h,
                    &kept.baseline, &read) != 3 ||
        kept.grid.w < 2 || kept.grid.h < 2 || kept.grid.w > MAX_GRID || kept.grid.h > MAX_GRID || kept.baseline < 0 ||
        kept.baseline > kept.grid.h)
        return std::nullopt;
    const std::string_view rest = std::string_view(header).substr(open + static_cast<std::size_t>(read));
    const std::size_t close = rest.find(')');
    if (close == std::string_view::npos) return std::nullopt;
    constexpr std::string_view ENCODING = " encoding ";
    // Between the baseline and the parenthesis stands nothing or a known encoding; anything else
    // rejects the whole header, grid included.
    if (const std::string_view words = rest.substr(0, close); words.starts_with(ENCODING)) {
        if (!(kept.encoding = encoding_named(words.substr(ENCODING.size())))) return std::nullopt;
    } else if (!words.empty()) {
        return std::nullopt;
    }
    return kept;
}

bool place_on_shape_grid(const ShapeFont& font, StrokeSource& source, ImportOptions& options) {
    const std::optional<ShapeHeader> kept = korva_shape_header(font);
    if (!kept) return false;
    const Grid grid = kept->grid;
    // Gathered apart, so that a name that fails leaves source and options as they were.
    std::vector<std::optional<double>> lefts;
    for (const StrokeGlyph& g : source.glyphs) {
        unsigned code = 0;
        int left = 0;
        if (std::sscanf(g.name.c_str(), "c%x left %d", &code, &left) != 2 || left < -grid.w || left > 2 * grid.w) {
            // A glyph without ink has no point to place and may lack a column; one with ink ends
            // the attempt.
            if (std::any_of(g.strokes.begin(), g.strokes.end(), [](const auto& s) { return !s.empty(); })) return false;
            lefts.emplace_back();
            continue;
        }
        lefts.emplace_back(left);
    }
    for (std::size_t i = 0; i < source.glyphs.size(); ++i) source.glyphs[i].left = lefts[i];
    options.known = KnownGrid{grid, 1, static_cast<double>(kept->baseline)};
    return true;
}
