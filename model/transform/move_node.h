// The change of one MOVE step and the links its rubber band shows.
#pragma once

#include <cstddef>
#include <vector>

#include "model/transform/point_words.h"

// True when list[i] is a BLOCK_MARK followed by two ordinary corner words.
bool block_at(const Words& list, std::size_t i);

// Every ordinary word equal to from becomes to; a block corner equal to from
// (corner 1 first) becomes to and the block is stored again as (smallest x,
// largest y), (largest x, smallest y). The length never changes.
Words move_node(const Words& list, GridPoint from, GridPoint to);

constexpr int LINK_LINE = 0;    // a polyline neighbour
constexpr int LINK_BLOCK = 1;   // the opposite corner of a block

// A neighbour of the grabbed node, found again by its index in the list.
struct NeighbourLink {
    std::size_t word = 0;
    int kind = LINK_LINE;
};

struct Grab {
    Words list;                       // the list with grabbed unstored corners swapped in
    std::vector<NeighbourLink> links; // one per neighbour, at most two per word
};

// The neighbours of node g. A block grabbed by an unstored corner is stored along
// its other diagonal, which keeps the rectangle and makes g a stored corner.
Grab grab_node(const Words& list, GridPoint g);
