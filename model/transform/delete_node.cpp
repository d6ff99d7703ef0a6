#include <algorithm>

#include "model/transform/delete_node.h"

namespace {

bool block_corner(GridPoint c1, GridPoint c2, GridPoint node) {
    return node == c1 || node == c2 || node == GridPoint{c1.x, c2.y} || node == GridPoint{c2.x, c1.y};
}

}  // namespace

Words delete_node(const Words& list, GridPoint node) {
    Words out = list;
    // Words since the last BLOCK_MARK; words before the first mark are outside any block.
    int k = 3;
    for (std::size_t i = 0; i < list.size(); ++i) {
        k = list[i] == BLOCK_MARK ? 0 : std::min(k + 1, 3);
        if (k == 2) {
            if (block_corner(list[i - 1], list[i], node)) out[i - 2] = out[i - 1] = out[i] = PEN_UP;
        } else if (k > 2 && list[i] == node) {
            out[i] = PEN_UP;
        }
    }
    return out;
}
