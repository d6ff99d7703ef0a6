// The dialogs' windows, built but not yet shown, so their layout can be checked.
#pragma once

#include <string>
#include <vector>

#include "platform/wk.h"

// Null when the form or the window cannot be made. question_lines is used only when
// has_question is set.
wk::Window* open_message_box(int kind, const char* title, const std::vector<std::string>& text_lines,
                             bool has_question, const std::vector<std::string>& question_lines,
                             int default_answer);

// The prompt's window; failed_line gets the report line when it cannot be made.
wk::Window* open_prompt(const char* label, std::string& buffer, int length, int& failed_line);
