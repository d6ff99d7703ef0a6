// Message boxes: a centred, titled box with wrapped text and either the press-key
// line or the Yes and No choices; plain text on the standard error stream when the
// windowing kit cannot be used.
#include "ui/dialogs.h"

#include <algorithm>
#include <new>

#include "host/host.h"
#include "ui/colours.h"
#include "ui/dialogs_internal.h"
#include "ui/input.h"
#include "ui/program_state.h"

namespace {

constexpr int BOX_WIDTH = 50;
// One blank column stays free on either side of the wrapped text.
constexpr int TEXT_WIDTH = BOX_WIDTH - 2;
// Byte CD is the double horizontal line of the PC character set. The whole line is 29 columns
// wide.
constexpr char PRESS_KEY_LINE[] = "\xCD\xCD Press a Key to Continue \xCD\xCD";
constexpr const char* YES_TEXT = "Yes";
constexpr const char* NO_TEXT = "No";
constexpr int YES_FIELD = 1;   // run result of the Yes field (its number + 1)

// An odd blank goes to the right: the 29 columns of the press-key line in a width of 50 start at
// column 10 and leave 11 behind.
int centred(int width, const std::string& line) { return (width - static_cast<int>(line.size())) / 2; }

// Printing stops at the first line the form refuses, and the caller then gives up the box. An
// empty list succeeds.
bool add_lines(wk::Form* form, const std::vector<std::string>& lines, int first_row, int width) {
    bool ok = true;
    for (std::size_t r = 0; ok && r < lines.size(); ++r)
        ok = wk::form_print(form, "@p[%d,%d]%s",
                            {first_row + static_cast<int>(r), centred(width, lines[r]), lines[r].c_str()});
    return ok;
}

// Waits for a key or a button press and answers its character (0 for a press).
int wait_key_or_press() {
    for (;;) {
        int a = 0, b = 0;
        const int event = poll_input(a, b);
        if (event == EV_KEY) return a;
        if (event == EV_LEFT_DOWN || event == EV_RIGHT_DOWN) return 0;
    }
}

// Any key other than Y or N, in either case, gives the default answer, and so does a button press,
// which arrives as 0.
int text_fallback(const char* text, const char* question, int default_answer) {
    host::write_stderr(std::string(text ? text : "") + "\n" + (question ? question : PRESS_KEY_LINE) +
                       (question ? " (Y/N)" : "") + "\n");
    // A text font with no window means that only the box failed, so input still comes through the
    // event poll; otherwise the host console is read.
    const int key = ui_context().text_font ? wait_key_or_press() : host::console_read_key();
    if (key == 'y' || key == 'Y') return 1;
    if (key == 'n' || key == 'N') return 0;
    return default_answer;
}

}  // namespace

void popup_colours(PopupColours& out) {
    // An attribute byte is background * 16 + foreground: 0 * 16 + 7 = 0x07 here, and 4 * 16 + 14 =
    // 0x4E for alert.
    out.normal = static_cast<std::uint8_t>(colours.background_colour * 16 + colours.foreground_colour);
    out.frame = static_cast<std::uint8_t>(colours.frame_colour);
    out.alert = static_cast<std::uint8_t>(colours.alert_colour * 16 + colours.highlight_colour);
}

wk::Window* open_message_box(int kind, const char* title, const char* text, const char* question,
                             int default_answer) {
    std::vector<std::string> text_lines, question_lines;
    wk::word_wrap(text, TEXT_WIDTH, text_lines);
    if (question) wk::word_wrap(question, TEXT_WIDTH, question_lines);
    const bool has_question = question != nullptr;
    PopupColours c;
    popup_colours(c);
    const int t = static_cast<int>(text_lines.size()), q = static_cast<int>(question_lines.size());
    // A blank row parts text and question: two text lines fill rows 0 and 1, the question starts
    // at row 3 and, if one line long, has the choices at row 5. Without text the question starts
    // at row 0.
    const int question_row = t == 0 ? 0 : t + 1;
    // Used only for measuring. It must stay as wide as the two fields printed below, " Yes " and "
    // No ", 9 columns together, or the choices sit off centre.
    const std::string choices = std::string(" ") + YES_TEXT + "  " + NO_TEXT + " ";
    int width = BOX_WIDTH;
    // A box with at most one line of each kind shrinks to its contents: a 12-character notice gets
    // 29 + 2 = 31 columns because the press-key line is longer. A lone "Quit?" would give 7 and is
    // raised to 9 + 2 = 11.
    if (t <= 1 && (!has_question || q <= 1)) {
        const std::string& second = has_question ? (q ? question_lines[0] : choices) : PRESS_KEY_LINE;
        width = static_cast<int>(std::max(t ? text_lines[0].size() : 0, second.size())) + 2;
        // A short question still needs room for both choices.
        if (has_question) width = std::max(width, static_cast<int>(choices.size()) + 2);
    }
    wk::Form* form = wk::form_open();
    if (!form) return nullptr;
    bool ok = wk::form_print(form, "@a[%d]", {kind == BOX_NORMAL ? c.normal : c.alert});
    ok = ok && add_lines(form, text_lines, 0, width);
    if (has_question) {
        ok = ok && add_lines(form, question_lines, question_row, width);
        ok = ok && wk::form_print(form, "@p[%d,%d]@f[ %s ]@f[ %s ]",
                                  {question_row + q + 1, centred(width, choices), wk::NoVariable{},
                                   wk::FieldType::Pick, YES_TEXT, wk::NoVariable{}, wk::FieldType::Pick, NO_TEXT});
    } else {
        ok = ok && wk::form_print(form, "@p[%d,%d]%s", {t + 1, centred(width, PRESS_KEY_LINE), PRESS_KEY_LINE});
    }
    wk::Window* w = ok ? wk::window_open(form, nullptr) : nullptr;
    // Without a window the form still belongs to this function and has to be destroyed here.
    if (!w) {
        wk::form_destroy(form);
        return nullptr;
    }
    if (kind == BOX_NORMAL) {
        wk::set_colours(w, c.normal, c.frame, c.alert);
        wk::set_border_attr(w, c.normal);
    } else {
        wk::set_colours(w, c.alert, c.alert, c.alert);
        wk::set_border_attr(w, static_cast<std::uint8_t>(colours.alert_colour * 16 + colours.foreground_colour));
    }
    wk::set_border(w, true);
    wk::set_border_title(w, title);
    wk::set_width(w, width);
    wk::set_position(w, (wk::display_rows() - wk::window_height(w)) / 2, (wk::display_cols() - width) / 2);
    if (has_question) {
        wk::set_dialog_mouse(w);
        // Yes is field 0 and No is field 1, so the default answer must be 0 or 1 and is turned
        // round to find its field.
        wk::goto_field(w, 1 - default_answer);
    }
    return w;
}

int message_box(int kind, const char* title, const char* text, const char* question, int default_answer) {
    wk::Window* w = nullptr;
    try {
        if (ui_context().text_font) w = open_message_box(kind, title, text, question, default_answer);
    } catch (const std::bad_alloc&) {
        return 0;   // a wrap out of memory shows nothing
    }
    // Reached with no window either because there is no text font or because the box could not be
    // built; the user is still asked, in plain text.
    if (!w) return text_fallback(text, question, default_answer);
    wk::show(w);
    int answer = 0;
    // The run answers the field number + 1, so No gives 2; everything except Yes counts as 0.
    if (question) answer = wk::run(w, window_input()) == YES_FIELD ? 1 : 0;
    else wait_key_or_press();
    wk::close(w);
    return answer;
}

// Only a definite Yes confirms: Escape, a failed allocation and an unrelated key in the text
// fallback all come out as No.
bool warning_confirmed(const char* text, const char* question) {
    constexpr int DEFAULT_NO = 0;
    return message_box(BOX_NORMAL, "Warning", text, question, DEFAULT_NO) == 1;
}
