// Every error the user sees goes through report_error: a module tag and a line form
// the key of a record in the message file, whose text is shown in a red box.
#pragma once

#include <string>
#include <string_view>

#include "host/host.h"

void report_error(const char* module_tag, int line);
// The record's text followed by the reason's own record (module tag "a2518", the
// reason's number for its line), in one box.
void report_error(const char* module_tag, int line, host::Reason why);
// 1-based record index, -1 when the message file cannot be opened, -2 when no record
// matches. text always receives something to show.
int lookup_message(const char* key, std::string& text);
// The record search of lookup_message over the message file's bytes: the 1-based
// line of the first record whose key matches (ignoring case), or -2 with text empty.
// Lines must end with CR LF; keys are compared on at most 13 characters and texts
// are cut to 72.
int find_message_record(std::string_view file, const char* key, std::string& text);
