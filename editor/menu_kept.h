// One nested menu level: the bar's state is saved on entry and brought back, redrawn,
// on exit, so "Quit" returns to the outer mode with its items as they were.
#pragma once

#include "ui/menu_bar.h"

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
