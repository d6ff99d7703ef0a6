// Placeholder bodies so the program links while the reporter is being written.
#include "ui/report.h"

void report_error(const char*, int) {}
int lookup_message(const char* key, std::string& text) { text = key ? key : ""; return -1; }
