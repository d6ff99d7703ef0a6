/*
 * Turns a symbol's strokes and blocks into plain polylines for pen drawing. Strokes come first,
 * cut at repeated points by add_stroke, then each block's hatching.
 */
#include "formats/common/symbol_polylines.h"

#include "formats/plot/block_hatching.h"

namespace {

PlotPoint at(StrokePoint p) { return {static_cast<double>(p.x), static_cast<double>(p.y)}; }

void add_stroke(const Polyline& stroke, std::vector<PlotLine>& out) {
    PlotLine p;
    auto close = [&] {
        if (p.size() > 1) out.push_back(p);
        p.clear();
    };
    for (std::size_t i = 0; i < stroke.size(); ++i) {
        const PlotPoint v = at(stroke[i]);
        // A repeated point ends the running line and becomes a dot; the next different point
        // restarts from it. Points A B B C give the lines AB, BB and BC.
        if (i > 0 && stroke[i] == stroke[i - 1]) {
            close();
            out.push_back({v, v});
        } else if (p.empty() && i > 0) {
            p.push_back(at(stroke[i - 1]));
        }
        if (i == 0 || stroke[i] != stroke[i - 1]) p.push_back(v);
    }
    // A lone point is still waiting in p here; close() drops lines of one point, so the dot is
    // written separately.
    if (stroke.size() == 1) out.push_back({p.front(), p.front()});
    close();
}

}  // namespace

std::vector<PlotLine> symbol_polylines(const SymbolStrokes& s) {
    std::vector<PlotLine> out;
    for (const Polyline& stroke : s.strokes) add_stroke(stroke, out);
    for (const GridRect& r : s.blocks) {
        const PlotRect rect{static_cast<double>(r.left), static_cast<double>(r.bottom), static_cast<double>(r.right),
                            static_cast<double>(r.top)};
        for (const PlotLine& line : block_hatching(rect, 1.0)) out.push_back(line);
    }
    return out;
}
