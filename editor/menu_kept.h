// The editor's menu levels: nested modes that bring the outer one back as it was.
#pragma once

#include "ui/menu_bar.h"

// The bar's state is saved on entry and restored, redrawn, when the scope ends, so
// "Quit" returns to the outer mode with its items' states.
class MenuKept {
public:
    MenuKept() : saved_(menu_save(SavedSelection::AsEnabled)) {}
    ~MenuKept() { menu_restore(saved_, RestoreDrawing::WholeMode); }
    MenuKept(const MenuKept&) = delete;
    MenuKept& operator=(const MenuKept&) = delete;

private:
    const MenuState saved_;
};
