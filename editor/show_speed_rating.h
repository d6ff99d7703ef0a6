// "Info": the symbol's speed rating shown over the editing area until a key or the mouse.
#pragma once

// count: the words before END_MARK. The canvas is redrawn afterwards.
void show_speed_rating(int symbol_index, int count);
