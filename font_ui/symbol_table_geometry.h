// Geometry of the square symbol table, recomputed from the symbol count each time:
// the cell layout shared by drawing and hit testing, and the font it shows.
#pragma once

#include "gk/gk.h"
#include "host/installed_context.h"
#include "model/symbol_font.h"

constexpr int TABLE_LEFT = 50;     // left edge of the first column
constexpr int TABLE_BOTTOM = 50;   // bottom edge of the first row

struct TableGeometry {
    int columns = 0;
    int cell_w = 0;
    int cell_h = 0;
};
TableGeometry table_geometry(int symbol_count);

// What the table view keeps from one command to the next, installed by the shell.
struct TableView {
    const SymbolFont* shown = nullptr;   // a TableShows's font; null: the current font
    int select_cursor = 0;               // select_symbol's
    int import_cursor = 0;               // the import marking's
};
inline TableView& table_view() { return Installed<TableView>::get(); }

// The font the table shows: the current font, or the one a TableShows names for its
// lifetime (the import's source while its symbols are marked).
const SymbolFont& shown_font();
struct TableShows {
    const SymbolFont* saved;
    explicit TableShows(const SymbolFont& f);
    ~TableShows();
    TableShows(const TableShows&) = delete;
    TableShows& operator=(const TableShows&) = delete;
};

// Symbols of the current font the table shows (a damaged count is held to 0..255).
int table_symbol_count();
// Rectangle of cell `index`, row 0 at the bottom.
gk::Rect table_cell_rect(const TableGeometry& g, int index);
