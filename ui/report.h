// Every error the user sees goes through report_error: a module tag and a line form
// the key of a record in the message file, whose text is shown in a red box.
#pragma once

#include <string>

void report_error(const char* module_tag, int line);
// 1-based record index, -1 when the message file cannot be opened, -2 when no record
// matches. text always receives something to show.
int lookup_message(const char* key, std::string& text);
