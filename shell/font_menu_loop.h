#pragma once

// The program's top level after start-up: MAIN menu, availability rules, dispatch.
void font_menu_loop();

// Disables the MAIN items the current font and paste buffer do not allow; the loop
// applies it to the all-enabled bar before every wait.
void apply_main_availability();
