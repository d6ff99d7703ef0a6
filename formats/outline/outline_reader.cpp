/*
 * Reads an outline font from memory through FreeType and flattens its glyphs into closed contours
 * in font units. read_outline_font opens the face, asks characters_to_take which characters to
 * load, and has FreeType walk each outline through the move, line, conic and cubic callbacks.
 * These feed a Flattener, fresh for each glyph, which turns curves into lines and stops the walk
 * when its point limit is passed. A fault of the whole font ends in false with an error, while a
 * glyph that cannot be used is left out with a note.
 */
#include "formats/outline/outline_reader.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <array>
#include <cmath>

#include "formats/common/printable_text.h"

namespace {

// FreeType's library and face, released on every path out.
struct Library {
    FT_Library handle = nullptr;
    // The handle stays null when FreeType failed to start, and then there is nothing to release.
    ~Library() {
        if (handle) FT_Done_FreeType(handle);
    }
};
struct Face {
    FT_Face handle = nullptr;
    ~Face() {
        if (handle) FT_Done_Face(handle);
    }
};

// The contours of one glyph as FreeType walks its outline. A Bezier curve of degree n
// strays from its chords by at most n(n-1)/8 times its largest second difference over
// the square of the number of chords, which sets the chords for the tolerance.
struct Flattener {
    // In font units, like the points; it must be above zero, since curve divides by it.
    double tolerance = 1;
    std::size_t limit = 0;
    std::vector<Contour> contours;
    std::size_t points = 0;
    bool over = false;

    void add(OutlinePoint p) {
        if (contours.empty()) contours.emplace_back();
        // Counted before it is stored: with a limit of 6000 the 6001st point sets over and is
        // dropped. The callbacks return over, and a non-zero return makes FreeType stop walking.
        if (++points > limit) {
            over = true;
            return;
        }
        contours.back().push_back(p);
    }
    // Adds the points after the curve's start, which the contour already holds. The conic (0,0),
    // (100,100), (200,0) has a second difference of 200 and a bound of 50, so a tolerance of 1
    // asks for sqrt(50), rounded up to 8 lines.
    void curve(std::span<const OutlinePoint> controls) {
        const std::size_t degree = controls.size() - 1;
        double second = 0;
        for (std::size_t i = 0; i + 2 < controls.size(); ++i)
            second = std::max(second, std::hypot(controls[i].x - 2 * controls[i + 1].x + controls[i + 2].x,
                                                 controls[i].y - 2 * controls[i + 1].y + controls[i + 2].y));
        const double bound = static_cast<double>(degree * (degree - 1)) / 8 * second;
        const double wanted = std::ceil(std::sqrt(bound / tolerance));
        // The value is capped before the cast, as a double too large for int has no defined
        // conversion. A straight curve gives 0 and is raised to one line; a non-finite value gives
        // one line too.
        const int lines = std::isfinite(wanted) ? std::clamp(static_cast<int>(std::min(wanted, 1e6)), 1, OUTLINE_CURVE_MAX_LINES) : 1;
        for (int i = 1; i <= lines; ++i) {
            const double t = static_cast<double>(i) / lines;
            // Four slots hold a cubic's controls. They are copied afresh for each t because the
            // reduction below overwrites them.
            std::array<OutlinePoint, 4> p{};
            std::copy(controls.begin(), controls.end(), p.begin());
            for (std::size_t level = degree; level > 0; --level)   // de Casteljau
                for (std::size_t k = 0; k < level; ++k)
                    p[k] = {p[k].x + t * (p[k + 1].x - p[k].x), p[k].y + t * (p[k + 1].y - p[k].y)};
            add(p[0]);
        }
    }
    // The current point, from which the next curve starts; the origin if nothing has been added.
    OutlinePoint last() const { return contours.empty() || contours.back().empty() ? OutlinePoint{} : contours.back().back(); }
};

OutlinePoint point_of(const FT_Vector* v) { return {static_cast<double>(v->x), static_cast<double>(v->y)}; }
// user is the pointer given to FT_Outline_Decompose, so it must point to a Flattener.
Flattener& of(void* user) { return *static_cast<Flattener*>(user); }

int move_to(const FT_Vector* to, void* user) {
    Flattener& f = of(user);
    // An empty contour is reused, so moves that drew nothing leave no gaps in the list.
    if (f.contours.empty() || !f.contours.back().empty()) f.contours.emplace_back();
    f.add(point_of(to));
    return f.over;
}
int line_to(const FT_Vector* to, void* user) {
    of(user).add(point_of(to));
    return of(user).over;
}
int conic_to(const FT_Vector* control, const FT_Vector* to, void* user) {
    Flattener& f = of(user);
    const OutlinePoint c[] = {f.last(), point_of(control), point_of(to)};
    f.curve(c);
    return f.over;
}
int cubic_to(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
    Flattener& f = of(user);
    const OutlinePoint c[] = {f.last(), point_of(c1), point_of(c2), point_of(to)};
    f.curve(c);
    return f.over;
}

std::string glyph_name(FT_Face face, FT_UInt index) {
    char name[64] = {};
    // An empty name counts as none, so glyph 36 is then called "gid 36".
    if (FT_HAS_GLYPH_NAMES(face) && FT_Get_Glyph_Name(face, index, name, sizeof name) == 0 && name[0] != 0)
        return name;
    return "gid " + std::to_string(index);
}


// A contour's last point given again as its first is one point.
void close_contours(std::vector<Contour>& contours) {
    // Also makes sure front() and back() exist for the comparison that follows.
    std::erase_if(contours, [](const Contour& c) { return c.size() < 3; });
    for (Contour& c : contours)
        if (c.front().x == c.back().x && c.front().y == c.back().y) c.pop_back();
    // Removing the closing point can leave too few: A, B, A passes the first check, becomes A, B
    // and goes here.
    std::erase_if(contours, [](const Contour& c) { return c.size() < 3; });
}

}  // namespace

std::string outline_glyph_label(const OutlineGlyph& g) {
    return "glyph \"" + printable(g.name) + "\" (" + code_point_name(g.code) + ")";
}

namespace {

// The characters to take with their glyphs: those of the code page's codes (range, or
// 1-255) that the font maps; without a code page, every character its map holds but
// the C0 controls, for a font set.
std::vector<std::pair<char32_t, FT_UInt>> characters_to_take(FT_Face f, std::optional<Encoding> encoding,
                                                             std::optional<CodeRange> range) {
    std::vector<std::pair<char32_t, FT_UInt>> out;
    if (!encoding) {
        FT_UInt index = 0;
        // FreeType sets index to 0 when the map is exhausted, which ends the loop.
        for (FT_ULong c = FT_Get_First_Char(f, &index); index != 0; c = FT_Get_Next_Char(f, c, &index))
            if (c >= 0x20 && c <= 0x10FFFF) out.emplace_back(static_cast<char32_t>(c), index);
        return out;
    }
    // Code 0 is never taken, even when the range starts there.
    const int first = range ? std::max(range->first, 1) : 1, last = range ? range->last : 255;
    // Codes without a character, and characters without a glyph, are passed over without a note.
    for (int code = first; code <= last; ++code)
        if (const char32_t c = unicode_of_code(*encoding, code))
            if (const FT_UInt index = FT_Get_Char_Index(f, c)) out.emplace_back(c, index);
    return out;
}

}  // namespace

bool read_outline_font(std::span<const std::uint8_t> bytes, int face_index, std::optional<Encoding> encoding,
                       std::optional<CodeRange> range, OutlineFont& out, std::vector<std::string>& notes,
                       std::string& error) {
    // out starts afresh, while notes is only added to.
    out = {};
    Library library;
    if (FT_Init_FreeType(&library.handle) != 0) {
        error = "FreeType cannot start";
        return false;
    }
    // Declared after the library so that it is destroyed first: closing the library frees its
    // faces, and the handle would then be released twice.
    Face face;
    // FreeType reads from the caller's buffer without copying it, so bytes must stay in place
    // while the face is open.
    if (FT_New_Memory_Face(library.handle, bytes.data(), static_cast<FT_Long>(bytes.size()), face_index, &face.handle) != 0) {
        Face first;   // a face index past the collection, or no font FreeType knows
        if (face_index > 0 && FT_New_Memory_Face(library.handle, bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &first.handle) == 0)
            error = "has " + std::to_string(first.handle->num_faces) + " face(s); --index counts from 0";
        else
            error = "is no font FreeType reads";
        return false;
    }
    FT_Face f = face.handle;
    if (!FT_IS_SCALABLE(f) || f->units_per_EM == 0) {
        error = "has no outlines (a bitmap font)";
        return false;
    }
    // The character lookups use the selected map, so this must come before characters_to_take.
    if (FT_Select_Charmap(f, FT_ENCODING_UNICODE) != 0) {
        error = "has no Unicode character map";
        return false;
    }
    out.units_per_em = f->units_per_EM;
    out.faces = static_cast<int>(f->num_faces);
    out.family = f->family_name ? f->family_name : "";
    // With 1000 units per em, coordinates and advances may run to 4000 either way.
    const double reach = OUTLINE_MAX_REACH_EM * out.units_per_em;
    std::size_t font_points = 0;
    const FT_Outline_Funcs funcs = {move_to, line_to, conic_to, cubic_to, 0, 0};
    for (const auto& [c, index] : characters_to_take(f, encoding, range)) {
        OutlineGlyph g{c, glyph_name(f, index), 0, {}};
        const std::string label = outline_glyph_label(g);
        // FT_LOAD_NO_SCALE keeps coordinates and the advance in font units, which the tolerance
        // and reach are also in.
        if (FT_Load_Glyph(f, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0 ||
            f->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
            notes.push_back(label + " cannot be loaded as an outline: left out");
            continue;
        }
        g.advance = static_cast<double>(f->glyph->metrics.horiAdvance);
        Flattener flat;
        flat.tolerance = OUTLINE_CURVE_TOLERANCE_OF_EM * out.units_per_em;
        // The glyph's own bound or what is left of the font's, whichever is smaller: after
        // 1,999,000 points a glyph may have 1000. The inner min keeps the unsigned subtraction
        // from wrapping.
        flat.limit = std::min(OUTLINE_MAX_GLYPH_POINTS, OUTLINE_MAX_FONT_POINTS - std::min(font_points, OUTLINE_MAX_FONT_POINTS));
        const bool walked = FT_Outline_Decompose(&f->glyph->outline, &funcs, &flat) == 0;
        // Tested before walked, because stopping at the limit also makes the walk report failure.
        if (flat.over) {
            notes.push_back(label + " needs more than " + std::to_string(flat.limit) +
                            (flat.limit < OUTLINE_MAX_GLYPH_POINTS ? " points, the rest of the font's bound: left out"
                                                                   : " points: left out"));
            // With the font's own allowance running out, the remaining characters are not tried; a
            // glyph over its own bound costs only itself.
            if (flat.limit < OUTLINE_MAX_GLYPH_POINTS) break;
            continue;
        }
        if (!walked) {
            notes.push_back(label + " has an outline FreeType cannot walk: left out");
            continue;
        }
        // Counted as walked, before short contours are dropped and even if the glyph is then left
        // out for its reach.
        font_points += flat.points;
        close_contours(flat.contours);
        const bool far = std::any_of(flat.contours.begin(), flat.contours.end(), [&](const Contour& k) {
            return std::any_of(k.begin(), k.end(), [&](OutlinePoint p) { return std::abs(p.x) > reach || std::abs(p.y) > reach; });
        });
        if (far || std::abs(g.advance) > reach) {
            notes.push_back(label + " reaches further than " + std::to_string(static_cast<int>(OUTLINE_MAX_REACH_EM)) + " ems from its origin: left out");
            continue;
        }
        // A glyph without contours, such as a space, is kept too, with its advance.
        g.contours = std::move(flat.contours);
        out.glyphs.push_back(std::move(g));
    }
    return true;
}
