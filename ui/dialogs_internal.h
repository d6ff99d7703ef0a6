// The dialogs' windows, built but not yet shown, so their layout can be checked.
#pragma once

#include <string>

#include "platform/wk.h"

// The message box's window with text and question wrapped; null when the form or the
// window cannot be made. Throws std::bad_alloc when wrapping runs out of memory.
wk::Window* open_message_box(int kind, const char* title, const char* text, const char* question,
                             int default_answer);

// The prompt's window; failed_line gets the report line when it cannot be made.
wk::Window* open_prompt(const char* label, std::string& buffer, int length, int& failed_line);
