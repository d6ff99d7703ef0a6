// Editing inside a data field: typing in insert or overwrite mode as the keyboard flag
// byte says (the keyboard itself keeps that bit), cursor keys within the field, the
// field's tie to its variable.
#include <algorithm>

#include "platform/devices.h"
#include "platform/wk_internal.h"

namespace wk {

namespace {

bool is_digit(int c) { return c >= '0' && c <= '9'; }

int last_place(const Field& f) { return std::min(static_cast<int>(f.text.size()), f.places - 1); }

bool extended_key(std::uint16_t key, std::uint8_t& scan) {
    const int ch = key & 0xFF;
    scan = static_cast<std::uint8_t>(key >> 8);
    return ch == 0 || (ch == 0xE0 && scan >= 0x40 && scan <= 0x5F);
}

bool cursor_key(Field& f, std::uint8_t scan) {
    switch (scan) {
    case bios::SCAN_LEFT: f.cursor = std::max(f.cursor - 1, 0); break;
    case bios::SCAN_RIGHT: f.cursor = std::min(f.cursor + 1, last_place(f)); break;
    case bios::SCAN_HOME: f.cursor = 0; break;
    case bios::SCAN_END: f.cursor = last_place(f); break;
    case bios::SCAN_DELETE:
        if (f.cursor < static_cast<int>(f.text.size())) f.text.erase(static_cast<std::size_t>(f.cursor), 1);
        break;
    case bios::SCAN_INSERT: break;   // the keyboard flipped its Insert bit as the key arrived
    default: return false;
    }
    return true;
}

void type_char(Field& f, char c) {
    const auto at = static_cast<std::size_t>(f.cursor);
    const bool insert = (bios::keyboard_flags() & bios::FLAG_INSERT) != 0;
    if (at < f.text.size() && !insert) {
        f.text[at] = c;
    } else if (static_cast<int>(f.text.size()) < f.places) {
        f.text.insert(at, 1, c);
    } else {
        return;   // full: nothing moves
    }
    f.cursor = std::min(f.cursor + 1, last_place(f));
}

}  // namespace

bool is_data_field(const Field& f) { return f.type != FieldType::Pick; }

void load_field(Field& f) {
    if (f.int_var) {
        int limit = 1;
        for (int i = 0; i < f.places; ++i) limit *= 10;
        f.text = std::to_string(std::clamp(*f.int_var, 0, limit - 1));
    } else if (f.text_var) {
        f.text = f.text_var->substr(0, static_cast<std::size_t>(f.places));
    }
    f.cursor = 0;
    f.scroll = 0;
}

void store_field(const Field& f) {
    if (f.int_var) {
        int value = 0;
        for (char c : f.text)
            if (is_digit(c)) value = value * 10 + (c - '0');
        *f.int_var = value;
    } else if (f.text_var) {
        *f.text_var = f.text;
    }
}

bool edit_field(Field& f, std::uint16_t key) {
    std::uint8_t scan = 0;
    if (extended_key(key, scan)) return cursor_key(f, scan);
    const int ch = key & 0xFF;
    if (key == bios::KEY_BACKSPACE || ch == 0x08) {
        if (f.cursor > 0 && f.cursor <= static_cast<int>(f.text.size())) {
            f.text.erase(static_cast<std::size_t>(f.cursor - 1), 1);
            f.cursor -= 1;
        }
        return true;
    }
    if (ch < 0x20 || ch == 0x7F) return false;   // Enter, Tab, Escape and the like
    // A number takes digits, and blanks for places left empty.
    if (f.type != FieldType::Integer || is_digit(ch) || ch == ' ') type_char(f, static_cast<char>(ch));
    return true;
}

void keep_cursor_visible(Field& f) {
    f.cursor = std::clamp(f.cursor, 0, std::max(last_place(f), 0));
    if (f.cursor < f.scroll) f.scroll = f.cursor;
    if (f.cursor >= f.scroll + f.shown) f.scroll = f.cursor - f.shown + 1;
}

}  // namespace wk
