/*
 * Turns Hershey glyphs into the stroke source the shared importer takes, and turns a font's
 * symbols back into Hershey glyphs. The way in only reshapes data: pen lifts become stroke breaks
 * and y changes sign, while the importer does the placing. The way out walks each symbol's point
 * words, measures them from the font's centre and adds a note where a block or an odd control word
 * has to be expressed otherwise.
 */
#include "formats/hershey/hershey_font.h"

#include "model/point_list.h"
#include "formats/common/source_metrics.h"

StrokeSource hershey_source(const std::vector<HersheyGlyph>& glyphs) {
    StrokeSource source;
    // y is upward in the source with the Hershey origin at 0, so a baseline 9 below it is -9.
    source.baseline = -HERSHEY_BASELINE_BELOW_ORIGIN;
    for (const HersheyGlyph& h : glyphs) {
        StrokeGlyph g;
        g.name = std::to_string(h.number);
        g.number = static_cast<std::uint32_t>(h.number);
        g.start = h.left;
        g.advance = h.right - h.left;
        // The first stroke is opened ahead of the loop because a vertex goes to strokes.back(),
        // which needs one to exist.
        g.strokes.emplace_back();
        for (const HersheyVertex& v : h.vertices) {
            if (v.pen_up)
                g.strokes.emplace_back();
            else
                g.strokes.back().push_back({static_cast<double>(v.x), static_cast<double>(-v.y)});
        }
        source.glyphs.push_back(std::move(g));
    }
    return source;
}

ImportOptions hershey_import(std::optional<Grid> grid, int first_code) {
    ImportOptions options;
    options.grid = grid;
    options.first_code = first_code;
    options.centred = true;
    return options;
}

bool font_of_glyphs(const std::vector<HersheyGlyph>& glyphs, std::optional<Grid> grid, SymbolFont& font,
                    HersheyReport& report, std::string& error, int first_code) {
    return font_of_strokes(hershey_source(glyphs), hershey_import(grid, first_code), font, report, error);
}

std::vector<HersheyGlyph> glyphs_of_set(const FontToWrite& font, std::vector<std::string>& notes) {
    std::vector<SourceTable> sources;
    for (const FontPage& page : font.set->pages) sources.push_back(read_source_metrics(*page.font));
    std::vector<HersheyGlyph> out;
    for (const GlyphToWrite& glyph : font.glyphs) {
        const SymbolFont& f = font.font(glyph);
        const int i = glyph.index;
        const int cx = get_u16(f, hdr::CENTRE_X), cy = get_u16(f, hdr::CENTRE_Y);
        HersheyGlyph g;
        const auto& kept = sources[glyph.page].symbols[static_cast<std::size_t>(i)];
        g.number = kept ? static_cast<long>(kept->number) : static_cast<long>(out.size()) + 1;
        g.left = (kept ? kept->left : 0) - cx;
        g.right = (kept ? kept->right : h_resolution(f)) - cx;
        const auto all = list_at(f, symbol_position(f, i));
        const auto list = all.first(point_list_bytes(all));
        bool lifted = false;
        // A lift is only remembered and then written before the next point, so runs of lifts
        // become one and none stands at the start or end.
        auto point = [&](GridPoint p) {
            if (lifted && !g.vertices.empty()) g.vertices.push_back({0, 0, true});
            lifted = false;
            g.vertices.push_back({p.x - cx, cy - p.y, false});
        };
        const std::string name = font.page_prefix(glyph) + "symbol " + std::to_string(i);
        for (std::size_t w = 0; w + 1 < word_count(list); ++w) {
            const GridPoint p = word_at(list, w);
            if (!is_control(p)) {
                // The mark takes two corner words, and a word must follow them, since the loop
                // leaves the last word out. Corners 2,3 and 5,7 give 2,3 5,3 5,7 2,7 2,3.
                point(p);
            } else if (p == BLOCK_MARK && w + 3 < word_count(list)) {
                const GridPoint a = word_at(list, w + 1), b = word_at(list, w + 2);
                lifted = true;
                for (const GridPoint corner : {a, GridPoint{b.x, a.y}, b, GridPoint{a.x, b.y}, a})
                    point(corner);
                notes.push_back(name + ": a block is written as its outline");
                lifted = true;
                // With the loop's own step this passes the mark and both corners.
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

std::vector<HersheyGlyph> glyphs_of_font(const SymbolFont& f, std::vector<std::string>& notes) {
    const FontSet set = set_of_font(f, DEFAULT_ENCODING);
    return glyphs_of_set(font_to_write(set), notes);
}
