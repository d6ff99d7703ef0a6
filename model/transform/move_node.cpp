#include <algorithm>
#include <cstdint>

#include "model/transform/move_node.h"

bool block_at(const Words& list, std::size_t i) {
    return list[i] == BLOCK_MARK && i + 2 < list.size() && !is_control(list[i + 1]) &&
           !is_control(list[i + 2]);
}

namespace {

// Corner 1 first; a moved block is stored again as the block tool stores it.
void move_corner(GridPoint& c1, GridPoint& c2, GridPoint from, GridPoint to) {
    GridPoint& moved = c1 == from ? c1 : c2;
    if (moved != from) return;
    moved = to;
    const GridPoint a = c1, b = c2;
    c1 = {std::min(a.x, b.x), std::max(a.y, b.y)};
    c2 = {std::max(a.x, b.x), std::min(a.y, b.y)};
}

}  // namespace

Words move_node(const Words& list, GridPoint from, GridPoint to) {
    Words out = list;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i] == BLOCK_MARK) {
            if (block_at(out, i)) move_corner(out[i + 1], out[i + 2], from, to);
            i += 2;
        } else if (out[i] == from) {
            out[i] = to;
        }
    }
    return out;
}

Grab grab_node(const Words& list, GridPoint g) {
    Grab grab{list, {}};
    Words& w = grab.list;
    const auto link = [&](std::size_t word, int kind) { grab.links.push_back({word, kind}); };
    for (std::size_t i = 0; i < w.size(); ++i) {
        if (w[i] == BLOCK_MARK) {
            if (block_at(w, i)) {
                const GridPoint a = w[i + 1], b = w[i + 2];
                // The first corner that matches decides: a flat block has corners that
                // coincide, and a second link to the same corner would cancel the band.
                if (a == g) {
                    link(i + 2, LINK_BLOCK);
                } else if (b == g) {
                    link(i + 1, LINK_BLOCK);
                } else if (g == GridPoint{a.x, b.y} || g == GridPoint{b.x, a.y}) {
                    w[i + 1] = g;  // corner 2 becomes the corner opposite g
                    w[i + 2] = GridPoint{static_cast<std::uint8_t>(a.x + b.x - g.x),
                                         static_cast<std::uint8_t>(a.y + b.y - g.y)};
                    link(i + 2, LINK_BLOCK);
                }
            }
            i += 2;
        } else if (w[i] == g) {
            if (i > 0 && !is_control(w[i - 1])) link(i - 1, LINK_LINE);
            if (i + 1 < w.size() && !is_control(w[i + 1])) link(i + 1, LINK_LINE);
        }
    }
    return grab;
}
