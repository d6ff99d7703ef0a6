#include "ui/program_state.h"

std::string program_path;
double PI = 0.0;
const gk::FontRef* text_font = nullptr;
