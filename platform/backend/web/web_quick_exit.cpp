// Emscripten's C library declares quick_exit but has none. The program registers no
// at_quick_exit handlers, so it is _Exit: the page's runtime ends with that status.
#include <cstdlib>

extern "C" void quick_exit(int status) { std::_Exit(status); }
