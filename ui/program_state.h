// Program-wide state that start-up sets and the interaction services read.
#pragma once

#include <string>

#include "platform/gk.h"

// The executable's path: the message file is looked up beside it.
extern std::string program_path;
// Non-null once the graphics kit is up: the graphics screen and the windowing kit
// can then be used for dialogs.
extern const gk::FontRef* text_font;
