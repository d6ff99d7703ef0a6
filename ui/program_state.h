// The interaction services' program-wide state, in one context: what start-up sets
// (the program's path, the text font) and what the menu bar, the file chooser and the
// prompt line keep between calls. The shell owns it and installs it.
#pragma once

#include <array>
#include <string>

#include "gk/gk.h"
#include "host/installed_context.h"
#include "ui/menu_bar.h"

// Where the file chooser was left, so the next use opens there.
struct ChooserMemory {
    std::string directory;
    int row = 0;
    int col = 0;
};

struct UiContext {
    // The executable's path: the message file is looked up beside it.
    std::string program_path;
    gk::FontRef builtin_font{};
    // Non-null once the graphics kit is up: the graphics screen and the windowing kit
    // can then be used for dialogs.
    const gk::FontRef* text_font = nullptr;
    MenuState menu;
    ChooserMemory chooser;
    // The prompt shown last, drawn again in the background colour to erase it.
    std::array<char, 128> prompt{};
};

inline UiContext& ui_context() { return Installed<UiContext>::get(); }
