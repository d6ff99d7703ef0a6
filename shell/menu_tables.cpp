/*
 * A constant mode table with one entry of two null pointers.
 */
#include "shell/menu_bar.h"

constexpr MenuMode menu_modes[] = {{nullptr, nullptr}};
