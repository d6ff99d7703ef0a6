#pragma once

// The program's top level after start-up: MAIN menu, availability rules, dispatch.
void font_menu_loop();
