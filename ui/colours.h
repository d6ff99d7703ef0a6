// Fixed colour indices of the standard 16-colour palette shared by all drawing code.
#pragma once

struct ColourTable {
    int background_colour = 0;
    int foreground_colour = 7;
    int bar_colour = 12;
    int symbol_colour = 12;
    int highlight_colour = 14;
    int frame_colour = 15;
    int alert_colour = 4;
    int bar_title_colour = 0;
    int item_colour = 0;
    int selected_item_colour = 2;
    int label_colour = 2;
    int hotkey_colour = 10;
    int selected_label_colour = 0;
    int disabled_label_colour = 4;
};
inline constexpr ColourTable colours{};
