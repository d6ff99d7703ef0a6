// The shapes the drawing tools show on the canvas while the user drags: rubber
// rectangles, blocks, ovals and arcs in exclusive-or, and plain trail segments.
#pragma once

#include "model/symbol_font.h"

// n = 1, or two equal nodes: the cross mark at points[0]. n = 2: the rubber shape of the
// kind between the two nodes. Drawing the same call twice restores the screen.
void xor_rubber_shape(int kind, int n, const GridPoint* points);

// The line between two nodes in the colour, drawn over the canvas (not exclusive-or).
void draw_segment(int colour, const GridPoint* points);
