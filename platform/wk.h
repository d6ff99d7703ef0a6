// Windowing kit: a small text-cell window system. In text mode it writes the 80 x 25
// text screen; in graphics mode it draws 8 x 16 cells on the graphics screen through
// the graphics kit, within a display area limited to the columns left of the menu bar.
// Positions and sizes are in character cells, rows counted from the top.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

namespace wk {

// --- display -----------------------------------------------------------------------
bool start_text_display();                   // true on success
bool start_graphics_display();               // true on success
void stop_display();
bool start_mouse();                          // true on success
void set_display_limits(int width_px, int max_x);
int display_cols();                          // cells across the display area
int display_rows();
bool graphics_mode();

// Display control around the program's own drawing: pointer off and on.
constexpr int DC_BEGIN_DRAW = 15;
constexpr int DC_END_DRAW = 16;
void display_control(int code);

// --- clock and keyboard --------------------------------------------------------------
unsigned clock();                            // hundredths of a second, wraps at 60000
unsigned elapsed(unsigned since);            // clock difference modulo 60000
// Sleeps until host input arrives or units have passed, so a wait on the clock need
// not poll at every tick; the key check after it sees the input.
void wait_input(unsigned units);

constexpr std::uint16_t KEY_NONE = 0x4600;   // no key
constexpr std::uint16_t KEY_MOUSE = 0x4601;  // a mouse event; the record says which

// Mouse record flags of a mouse event.
constexpr int MOUSE_MOVE = 1;
constexpr int MOUSE_LEFT_HELD = 2;
constexpr int MOUSE_LEFT_DOWN = 4;
constexpr int MOUSE_RIGHT_HELD = 8;
constexpr int MOUSE_RIGHT_DOWN = 16;

struct MouseRecord {
    int x = 0;                               // screen pixels, y downward
    int y = 0;
    int flags = 0;
};

// Where the kit takes its input, given by the caller of every call that reads: check
// answers non-zero when input is waiting, waiting at most `wait` clock units (0 no
// wait, -1 forever); read answers a key word, KEY_MOUSE with the record filled, or
// KEY_NONE.
using CheckInput = int (*)(int wait);
using ReadInput = std::uint16_t (*)(MouseRecord* record);
struct InputSource {
    CheckInput check;
    ReadInput read;
};
// The kit's own source: the BIOS keyboard, no mouse.
InputSource keyboard_input();

bool key_check(const InputSource& input);            // no wait
std::uint16_t key_read(const InputSource& input);    // keys only

// --- forms ----------------------------------------------------------------------------
// Field types of the form builder.
enum class FieldType { Integer, Text, MaskedText, Pick };

// One argument of a format: numbers, texts, a field's variable (or none) and type.
struct NoVariable {};
using Arg = std::variant<int, const char*, int*, std::string*, NoVariable, FieldType>;

struct Form;
Form* form_open();                           // null on failure
// Adds the text and fields a format describes. Codes: @p[r,c] position, @a[n]
// attribute of the text that follows, @f[##] two-digit integer, @f[%s] pick item,
// @f[@[n,#]] text field of n places, @fwW[@[n,#]] the same shown W places wide,
// @f[ %s ] choice (a pick item); "@]" is a literal "]" and "@@" a literal "@"; a line
// break outside a field, written or converted, starts the next row at column 0. Conversions %d %c %s (with an optional "-"
// and width) insert their argument literally, so a "@" or "]" in a file name stays
// text. Arguments are taken in order; at "@f" the field's variable (int* for ##,
// std::string* for text fields, NoVariable for pick items) and its FieldType come
// first, then the conversions of the code (the W of @fw, those inside the brackets).
// A drive item of the file chooser is "@f[[-%c-@]]%c". Answers false, adding
// nothing, when the format is malformed or the arguments do not match it.
bool form_print(Form* form, const char* format, std::initializer_list<Arg> args);
void form_destroy(Form* form);

// --- windows ----------------------------------------------------------------------------
struct Window;
// The special-key routine sees every key first; non-zero means it handled the key.
// It may end the window with end_window, whatever it answers.
using SpecialKey = int (*)(Window* window, std::uint16_t key);
// Null on failure; the window owns the form. Its size starts as the form's extent.
Window* window_open(Form* form, SpecialKey special);
void set_border(Window* w, bool on);
void set_border_title(Window* w, const char* title);
void set_border_attr(Window* w, std::uint8_t attr);
void set_position(Window* w, int row, int col);       // top-left of the border
void get_position(const Window* w, int& row, int& col);
void set_width(Window* w, int cols);                   // content width in cells
// Content rows shown; a form with more rows scrolls to keep the current field visible.
void set_height(Window* w, int rows);
int window_height(const Window* w);                    // outer height, border included
int window_width(const Window* w);                     // outer width, border included
void set_colours(Window* w, std::uint8_t text, std::uint8_t field, std::uint8_t selected);
void set_field_colours(Window* w, int field, std::uint8_t regular, std::uint8_t selected);
// Clicks (left button down) move to a field and pick a pick item; without this call
// a window ignores the mouse.
void set_dialog_mouse(Window* w);
int field_count(const Window* w);
void goto_field(Window* w, int field);
void end_window(Window* w, int result);                // from a special-key routine
// Paints the window; the first show, and a show after moving or resizing, keeps what
// it covers for close to put back.
void show(Window* w);
// Runs until the window ends: 0 after Escape; a pick gives the field number + 1;
// Enter on a data field moves to the next one, and on the last gives its number + 1;
// a result set by end_window wins. Data fields write their variables back unless the
// window was left with Escape. Keys: arrows, Tab and Shift+Tab move between fields
// (Left and Right move inside a data field), Home and End, Backspace, Delete; the
// keyboard flag byte's Insert bit, which the Insert key toggles as it arrives, decides
// insert or overwrite.
int run(Window* w, const InputSource& input);
void close(Window* w);                                 // erases it and frees it

// --- text services ------------------------------------------------------------------------
// Wraps text into lines of at most width characters (breaks at blanks, cuts long
// words, keeps line breaks). Returns the line count.
int word_wrap(const char* text, int width, std::vector<std::string>& lines);

}  // namespace wk
