// A symbol's drawing as the pen-path formats (LibreCAD, CAD shapes) draw it, in grid
// units: each stroke a polyline, a point given twice in a row a dot of its own (a
// polyline of two equal points, which every such format can hold), a block its outline
// and lines across it a grid unit apart.
#pragma once

#include <vector>

#include "formats/common/symbol_strokes.h"
#include "formats/plot/plot_lines.h"

std::vector<PlotLine> symbol_polylines(const SymbolStrokes& s);
