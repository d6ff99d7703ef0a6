// The change of one DELETE step: every occurrence of a node becomes PEN_UP.
#pragma once

#include "model/transform/point_words.h"

// Ordinary words equal to node become PEN_UP; a block whose four corners (stored
// or not) include node becomes three PEN_UP words. The length never changes; the
// tidy-up closes the gaps.
Words delete_node(const Words& list, GridPoint node);
