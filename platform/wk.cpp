// Placeholder bodies so the program links while the windowing kit is being written.
#include "platform/wk.h"

namespace wk {

// Answers the kit's calls with fixed results and draws nothing: start-up succeeds, the clock stays
// at 0, no key arrives and run returns 0 at once, the answer for Escape. Only forms and windows
// hold memory. A form belongs to its caller until window_open takes it over.
bool start_text_display() { return true; }
bool start_graphics_display() { return true; }
void stop_display() {}
bool start_mouse() { return true; }
void configure_graphics() {}
void set_display_limits(int, int) {}
int display_cols() { return 68; }
int display_rows() { return 30; }
bool graphics_mode() { return true; }
void display_control(int) {}
unsigned clock() { return 0; }
unsigned elapsed(unsigned) { return 0; }
// Both hooks come back null and set_input_hooks ignores its arguments, so a caller may save,
// replace and restore hooks without effect.
void get_input_hooks(CheckHook& check, ReadHook& read) { check = nullptr; read = nullptr; }
void set_input_hooks(CheckHook, ReadHook) {}
bool key_check() { return false; }
std::uint16_t key_read() { return KEY_NONE; }
struct Form {};
Form* form_open() { return new Form; }
bool form_print(Form*, const char*, std::initializer_list<Arg>) { return true; }
void form_destroy(Form* form) { delete form; }
struct Window { Form* form; };
Window* window_open(Form* form, SpecialKey) { return new Window{form}; }
void set_border(Window*, bool) {}
void set_border_title(Window*, const char*) {}
void set_border_attr(Window*, std::uint8_t) {}
void set_position(Window*, int, int) {}
void get_position(const Window*, int& row, int& col) { row = col = 0; }
void set_width(Window*, int) {}
int window_height(const Window*) { return 0; }
void set_colours(Window*, std::uint8_t, std::uint8_t, std::uint8_t) {}
void set_field_colours(Window*, int, std::uint8_t, std::uint8_t) {}
void set_dialog_mouse(Window*) {}
int field_count(const Window*) { return 0; }
void goto_field(Window*, int) {}
void end_window(Window*, int) {}
void show(Window*) {}
int run(Window*) { return 0; }
// Frees the form along with its window, so a form given to window_open must not also go to
// form_destroy. A null window is ignored.
void close(Window* w) { if (w) { delete w->form; delete w; } }
int word_wrap(const char*, int, std::vector<std::string>& lines) { lines.clear(); return 0; }

}  // namespace wk
