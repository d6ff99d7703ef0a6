#include "formats/hershey/hershey_font.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "model/point_list.h"
#include "formats/common/source_metrics.h"

namespace {

std::size_t tables_at(std::size_t count) { return source_table_end(count); }

// A glyph's words on a centred grid, tidied as the editor keeps every list.
std::vector<std::uint8_t> glyph_list(const HersheyGlyph& g, Grid grid, int& joined) {
    std::vector<std::uint8_t> bytes;
    for (const HersheyVertex& v : g.vertices) {
        const GridPoint p = v.pen_up ? PEN_UP
                                     : GridPoint{static_cast<std::uint8_t>(grid.w / 2 + v.x),
                                                 static_cast<std::uint8_t>(grid.h / 2 - v.y)};
        bytes.push_back(p.x);
        bytes.push_back(p.y);
    }
    bytes.push_back(END_MARK.x);
    bytes.push_back(END_MARK.y);
    joined += tidy_fully(bytes);
    return bytes;
}

int ordinary_points(const SymbolFont& f) {
    int n = 0;
    for (int i = 0; i < symbol_count(f); ++i) {
        const auto all = list_at(f, symbol_position(f, i));
        const auto list = all.first(point_list_bytes(all));
        for (std::size_t w = 0; w < word_count(list); ++w) n += !is_control(word_at(list, w));
    }
    return n;
}

int inexact_points(const std::vector<std::vector<std::uint8_t>>& lists, Grid from, Grid to) {
    int n = 0;
    for (const auto& list : lists)
        for (std::size_t w = 0; w < word_count(list); ++w) {
            const GridPoint p = word_at(list, w);
            n += !is_control(p) && (p.x * to.w % from.w != 0 || p.y * to.h % from.h != 0);
        }
    return n;
}

// The bounds about the origin, scaled to the grid and placed on it.
void write_glyph_table(SymbolFont& f, const std::vector<HersheyGlyph>& glyphs, double x_scale) {
    const int cx = get_u16(f, hdr::CENTRE_X);
    std::vector<std::optional<SourceMetrics>> entries;
    for (const HersheyGlyph& g : glyphs)
        entries.push_back(SourceMetrics{static_cast<std::uint32_t>(g.number),
                                        cx + static_cast<int>(std::lround(g.left * x_scale)),
                                        cx + static_cast<int>(std::lround(g.right * x_scale))});
    write_source_metrics(f, entries, 0);
}

}  // namespace

bool font_of_glyphs(const std::vector<HersheyGlyph>& glyphs, std::optional<Grid> grid, SymbolFont& font,
                    HersheyReport& report, std::string& error, int first_code) {
    report = {};
    if (grid && (grid->w < 2 || grid->h < 2 || grid->w > MAX_GRID || grid->h > MAX_GRID))
        return refuse(error, "a grid runs from 2 x 2 to 254 x 254");
    if (first_code < 1 || first_code > MAX_SYMBOLS) return refuse(error, "codes run from 1 to 255");
    if (glyphs.size() > static_cast<std::size_t>(MAX_SYMBOLS))
        return refuse(error, std::to_string(glyphs.size()) + " glyphs; a font holds at most 255");
    int reach_x = 1, reach_y = 1;
    for (const HersheyGlyph& g : glyphs)
        for (const HersheyVertex& v : g.vertices)
            if (!v.pen_up) {
                reach_x = std::max(reach_x, std::abs(v.x));
                reach_y = std::max(reach_y, std::abs(v.y));
            }
    const Grid exact{2 * reach_x, 2 * reach_y};
    if (exact.w > MAX_GRID || exact.h > MAX_GRID)
        return refuse(error, "coordinates reach " + std::to_string(std::max(reach_x, reach_y)) +
                                 " from the origin; no grid holds more than 127 either way");
    std::vector<std::vector<std::uint8_t>> lists;
    for (const HersheyGlyph& g : glyphs) lists.push_back(glyph_list(g, exact, report.joined));
    const std::size_t tables = tables_at(glyphs.size());
    if (assembled_size(tables, lists) >= FONT_BUFFER_SIZE)
        return refuse(error, "the glyphs need " + std::to_string(assembled_size(tables, lists)) +
                                 " bytes; a font buffer holds 32000");
    if (glyphs.size() > static_cast<std::size_t>(codes_from(first_code)))
        return refuse(error, std::to_string(glyphs.size()) + " glyphs; from code " + std::to_string(first_code) +
                                 " to 255 a font holds " + std::to_string(codes_from(first_code)));
    assemble_font(font, exact, first_code, tables, lists);   // fits: checked above
    if (!grid) {
        write_glyph_table(font, glyphs, 1.0);
        return true;
    }

    const int points = ordinary_points(font);
    report.moved = inexact_points(lists, exact, *grid);
    rescale_font(font, grid->w, grid->h);
    for (int i = 0; i < symbol_count(font); ++i)
        put_u16(font, width_table_start(font) + 2 * static_cast<std::size_t>(i),
                static_cast<std::uint16_t>(grid->w));
    report.merged = points - ordinary_points(font);
    write_glyph_table(font, glyphs, static_cast<double>(grid->w) / exact.w);
    return true;
}

std::vector<HersheyGlyph> glyphs_of_font(const SymbolFont& f, std::vector<std::string>& notes) {
    const SourceTable source = read_source_metrics(f);
    const int cx = get_u16(f, hdr::CENTRE_X), cy = get_u16(f, hdr::CENTRE_Y);
    std::vector<HersheyGlyph> out;
    for (int i = 0; i < symbol_count(f); ++i) {
        HersheyGlyph g;
        const auto& kept = source.symbols[static_cast<std::size_t>(i)];
        g.number = kept ? static_cast<long>(kept->number) : i + 1;
        g.left = (kept ? kept->left : 0) - cx;
        g.right = (kept ? kept->right : h_resolution(f)) - cx;
        const auto all = list_at(f, symbol_position(f, i));
        const auto list = all.first(point_list_bytes(all));
        bool lifted = false;
        auto point = [&](GridPoint p) {
            if (lifted && !g.vertices.empty()) g.vertices.push_back({0, 0, true});
            lifted = false;
            g.vertices.push_back({p.x - cx, cy - p.y, false});
        };
        const std::string name = "symbol " + std::to_string(i);
        for (std::size_t w = 0; w + 1 < word_count(list); ++w) {
            const GridPoint p = word_at(list, w);
            if (!is_control(p)) {
                point(p);
            } else if (p == BLOCK_MARK && w + 3 < word_count(list)) {
                const GridPoint a = word_at(list, w + 1), b = word_at(list, w + 2);
                lifted = true;
                for (const GridPoint corner : {a, GridPoint{b.x, a.y}, b, GridPoint{a.x, b.y}, a})
                    point(corner);
                notes.push_back(name + ": a block is written as its outline");
                lifted = true;
                w += 2;
            } else {
                if (p != PEN_UP)
                    notes.push_back(name + ": control word " + std::to_string(p.y) + " lifts the pen");
                lifted = true;
            }
        }
        out.push_back(std::move(g));
    }
    return out;
}
