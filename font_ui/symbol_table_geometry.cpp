/*
 * Lays a symbol count out as a square grid for whichever font the shared table view names; a
 * TableShows swaps that font and its destructor restores the previous one, so they can nest.
 */
#include "font_ui/symbol_table_geometry.h"

#include <algorithm>

#include "model/symbol_font.h"

namespace {
constexpr int TABLE_WIDTH = 376;
constexpr int TABLE_HEIGHT = 380;
}  // namespace

TableGeometry table_geometry(int symbol_count) {
    if (symbol_count <= 0) return {};
    int columns = 1;
    while (columns * columns < symbol_count) ++columns;   // ceil(sqrt(n)), exactly
    // The division drops the remainder: 95 symbols give 10 columns of 37 by 38.
    return {columns, TABLE_WIDTH / columns, TABLE_HEIGHT / columns};
}

const SymbolFont& shown_font() {
    const SymbolFont* shown = table_view().shown;
    return shown ? *shown : current_font();
}

TableShows::TableShows(const SymbolFont& f) : saved(table_view().shown) { table_view().shown = &f; }
TableShows::~TableShows() { table_view().shown = saved; }

int table_symbol_count() {
    const int n = symbol_count(shown_font());
    return n < 0 ? 0 : std::min(n, MAX_SYMBOLS);
}

gk::Rect table_cell_rect(const TableGeometry& g, int index) {
    const int column = index % g.columns;
    const int row = index / g.columns;
    // Neighbours share no edge: with 37-wide cells, cell 0 spans x 50 to 86 and cell 1 starts at
    // 87.
    return {TABLE_LEFT + column * g.cell_w, TABLE_BOTTOM + row * g.cell_h,
            TABLE_LEFT - 1 + (column + 1) * g.cell_w, TABLE_BOTTOM - 1 + (row + 1) * g.cell_h};
}
