/*
 * Two menu_bar overloads with empty bodies, which leave their arguments untouched.
 */
#include "shell/menu_bar.h"

void menu_bar(int, int, MenuResult*) {}
void menu_bar(int, int, MenuState*) {}
