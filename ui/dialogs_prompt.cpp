// The one-line text prompt at the bottom-left of the dialog area.
#include <algorithm>
#include <cctype>
#include <climits>

#include "platform/devices.h"
#include "ui/dialog_window.h"
#include "ui/dialogs.h"
#include "ui/dialogs_internal.h"
#include "ui/report.h"

namespace {

constexpr const char* PROMPT_TAG = "a2286";
constexpr int LINE_NO_FORM = 207;
constexpr int LINE_NO_WINDOW = 265;
constexpr int PROMPT_COLUMNS = 60;     // label and field together
constexpr int MAX_PLACES = 4096;       // the form builder's largest field
constexpr int RESULT_ENTER = 1;
constexpr int RESULT_ESCAPE = 2;

// Case is ignored and the word may stand anywhere, so "New PASSWORD:" matches. label must not be
// null here; open_prompt has already turned null into an empty string.
bool mentions_password(const char* label) {
    std::string lower(label);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("password") != std::string::npos;
}

// The value given to end_window comes back through run_entry_dialog to prompt_text, which
// subtracts 1: Enter's 1 becomes 0 and Escape's 2 becomes 1. Neither may be 0, which prompt_text
// takes as a run without an answer.
int prompt_keys(wk::Window* w, std::uint16_t key) {
    if (key == bios::KEY_ENTER) {
        wk::end_window(w, RESULT_ENTER);
        return 0;
    }
    if (key == bios::KEY_ESC) {
        wk::end_window(w, RESULT_ESCAPE);
        return 1;
    }
    return 0;
}

}  // namespace

wk::Window* open_prompt(const char* label, std::string& buffer, int length, int& failed_line) {
    if (!label) label = "";
    PopupColours c;
    popup_colours(c);
    // INT_MIN is singled out because its absolute value does not fit in an int. Otherwise 20 and
    // -20 both give 20 places, and 0 gives 1.
    const int places = std::clamp(length == INT_MIN ? MAX_PLACES : std::abs(length), 1, MAX_PLACES);
    const wk::FieldType type = mentions_password(label) ? wk::FieldType::MaskedText : wk::FieldType::Text;
    wk::Form* form = wk::form_open();
    if (!form) {
        failed_line = LINE_NO_FORM;
        return nullptr;
    }
    bool ok = wk::form_print(form, "@a[%d]%s: ", {c.normal, label});
    const int w = static_cast<int>(std::string_view(label).size()) + 2;
    // With the label "Name", w is 6: up to 54 places fit beside it, while 55 or more share a field
    // 54 columns wide.
    if (places + w <= PROMPT_COLUMNS)
        ok = ok && wk::form_print(form, "@f[@[%d,#]]", {&buffer, type, places});
    else   // a long label still leaves one place to type in
        ok = ok && wk::form_print(form, "@fw%d[@[%d,#]]", {&buffer, type, std::max(PROMPT_COLUMNS - w, 1), places});
    if (!ok) {
        wk::form_destroy(form);
        failed_line = LINE_NO_FORM;
        return nullptr;
    }
    wk::Window* window = open_entry_dialog(form, prompt_keys, c);
    if (!window) failed_line = LINE_NO_WINDOW;
    return window;
}

int prompt_text(const char* label, std::string& buffer, int length) {
    // The sign of length, dropped in open_prompt, counts here: when the prompt cannot open or ends
    // with 0, a negative length gives 0 instead of 1.
    const int not_accepted = length >= 0 ? 1 : 0;
    int failed_line = 0;
    wk::Window* w = open_prompt(label, buffer, length, failed_line);
    if (!w) {
        report_error(PROMPT_TAG, failed_line);
        return not_accepted;
    }
    const int r = run_entry_dialog(w);
    return r != 0 ? r - 1 : not_accepted;
}
