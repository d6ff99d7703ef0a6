/*
 * Turns each glyph of an outline font into centre-line strokes and words what happened to it on
 * the way. centre_line_source works in two passes, because the pen width may have to be measured
 * over the axes of all glyphs before any strokes are drawn. report_line later turns one glyph's
 * report into a line of text, or into nothing.
 */
#include "formats/outline/outline_source.h"

#include <cstdio>

namespace {

// 82 units in an em of 1000 read "0.082 em".
std::string em_text(double units, double units_per_em) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f em", units / units_per_em);
    return text;
}

}  // namespace

StrokeSource centre_line_source(const OutlineFont& font, const CentreLineOptions& options,
                                std::vector<OutlineGlyphReport>& reports) {
    StrokeSource source;
    source.units_per_em = font.units_per_em;
    reports.clear();
    // One axis per glyph, an empty one where there are no contours, so that index k means the same
    // glyph in both lists.
    std::vector<MedialAxis> axes;
    for (const OutlineGlyph& g : font.glyphs)
        axes.push_back(g.contours.empty() ? MedialAxis{} : medial_axis_of(g.contours, font.units_per_em));
    CentreLineOptions with_pen = options;
    // The pen is a half-width: a given stem of 80 units makes it 40. Without one it is the typical
    // half stem over the whole font, the same for each glyph.
    with_pen.pen = options.stem ? *options.stem / 2 : typical_half_stem(axes);
    for (std::size_t k = 0; k < font.glyphs.size(); ++k) {
        const OutlineGlyph& g = font.glyphs[k];
        OutlineGlyphReport report{outline_glyph_label(g), {}, false, false};
        StrokeGlyph glyph{g.code, g.name, {}, g.advance};
        if (!g.contours.empty()) {
            const MedialAxis& axis = axes[k];
            report.overlapping = axis.overlapping;
            report.self_touching = axis.self_touching;
            for (const CentreLine& line : centre_lines(axis, font.units_per_em, with_pen, report.notes)) {
                std::vector<StrokeVertex> stroke;
                for (const OutlinePoint& p : line) stroke.push_back({p.x, p.y, false});
                glyph.strokes.push_back(std::move(stroke));
            }
        }
        // Added even without strokes, which keeps source.glyphs and reports in step with
        // font.glyphs.
        source.glyphs.push_back(std::move(glyph));
        reports.push_back(std::move(report));
    }
    return source;
}

std::string report_line(const OutlineGlyphReport& r, double units_per_em, double scale) {
    std::string line;
    auto add = [&](const std::string& part) { line += (line.empty() ? "" : ", ") + part; };
    const CentreLineNotes& n = r.notes;
    if (n.pruned > 0)
        add("pruned " + std::to_string(n.pruned) + " branch(es) up to " + em_text(n.longest_pruned, units_per_em));
    if (n.joined > 0) add("joined " + std::to_string(n.joined) + " pair(s) of strokes through junctions");
    if (n.met > 0) add("met " + std::to_string(n.met) + " pair(s) of junctions in one");
    if (n.extended > 0) add("drew " + std::to_string(n.extended) + " square end(s) out to the outline");
    if (n.heads > 0) add("drew " + std::to_string(n.heads) + " round head(s) as dots");
    if (r.overlapping) add("contours overlap: their union taken");
    // A stem of 20 units at 0.04 grid units each is 0.8 wide and counts as thin. A thin_stem of 0
    // means no stem was measured and gives no warning.
    const bool thin = n.thin_stem > 0 && n.thin_stem * scale < 1;
    if (thin) add("stem " + em_text(n.thin_stem, units_per_em) + " is thinner than a grid unit");
    if (r.self_touching) add("the outline touches itself");
    if (line.empty()) return line;
    // The closing warning is only for thin stems and outlines that touch themselves; the other
    // parts just tell what was done.
    return r.label + ": " + line + (thin || r.self_touching ? ": the centre line is unreliable" : "");
}
