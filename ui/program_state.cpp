/*
 * Defines two globals, an empty path string and a null font pointer.
 */
#include "ui/program_state.h"

std::string program_path;
const gk::FontRef* text_font = nullptr;
