// The editor's menu levels: commands waited for, and nested modes that bring the
// outer one back as it was.
#pragma once

#include "ui/menu_bar.h"

// The bar's state is saved on entry and restored, redrawn, when the scope ends, so
// "Quit" returns to the outer mode with its items' states.
class MenuKept {
public:
    MenuKept() { menu_bar(MENU_SAVE, 1, &saved_); }
    ~MenuKept() { menu_bar(MENU_RESTORE, 1, &saved_); }
    MenuKept(const MenuKept&) = delete;
    MenuKept& operator=(const MenuKept&) = delete;

private:
    MenuState saved_{};
};

// The code of the next chosen item; 0 for a key that chooses none.
inline int wait_command() {
    MenuResult r;
    menu_bar(MENU_WAIT_COMMAND, 0, &r);
    return r.word[0] == MENU_COMMAND ? r.word[1] : 0;
}
