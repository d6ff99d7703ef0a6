// Placeholder bodies so the program links while the dialogs are being written.
#include "ui/dialogs.h"

void popup_colours(PopupColours& out) { out = PopupColours{}; }
int message_box(int, const char*, const char*, const char*, int) { return 0; }
int prompt_text(const char*, std::string&, int) { return 1; }
