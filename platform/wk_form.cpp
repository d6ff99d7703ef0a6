// Form builder: turns a format with @-codes and typed arguments into text runs and
// fields. A malformed format or a mismatched argument list adds nothing.
#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/wk_internal.h"

namespace wk {

namespace {

// Parses a format in one pass, with text going into runs and bracketed items into fields, at a
// row, column and attribute kept in the Form itself. Those values outlast the call, so a later
// form_print continues where the last one stopped. form_print lets Printer work on a copy and
// moves it back only on success, so Printer may stop anywhere with false and needs no undoing.
// Form::rows and Form::cols then give the extent of what was added.
constexpr int MAX_CELL = 999;           // largest row, column or attribute written
constexpr int MAX_PLACES = 4096;        // largest field or repeat
constexpr int MAX_INTEGER_PLACES = 9;   // an int holds nine digits safely

// Works for one form_print call only: it refers to the draft and points into the argument list,
// neither of which it owns.
class Printer {
public:
    Printer(Form& form, const char* format, std::initializer_list<Arg> args)
        : form_(form), s_(format), arg_(args.begin()), end_(args.end()) {}

    bool run() {
        while (*s_) {
            if (*s_ == '@') {
                ++s_;
                if (!code()) return false;
            } else if (*s_ == '%') {
                std::string text;
                if (!conversion(text)) return false;
                append(text);
            } else {
                append(std::string(1, *s_++));
            }
        }
        // Leftover arguments fail the call just as missing ones do.
        return arg_ == end_;   // every argument used
    }

private:
    template <class T>
    bool take(T& out) {
        // The held type must match exactly; nothing is converted, and an argument that does not
        // match is not consumed.
        if (arg_ == end_ || !std::holds_alternative<T>(*arg_)) return false;
        out = std::get<T>(*arg_++);
        return true;
    }

    void new_line() {
        form_.row += 1;
        form_.col = 0;
    }

    // Steps on only when the character matches. Since it is called with real characters, it cannot
    // pass the terminating zero.
    bool expect(char c) {
        if (*s_ != c) return false;
        ++s_;
        return true;
    }

    // Text outside fields; a line break, typed or converted, starts the next row.
    void append(const std::string& text) {
        // Splits at the first break and recurses for the rest, so "a\nb" puts a on this row and b
        // at column 0 of the next.
        const std::size_t brk = text.find('\n');
        if (brk != std::string::npos) {
            append(text.substr(0, brk));
            new_line();
            append(text.substr(brk + 1));
            return;
        }
        if (text.empty()) return;
        // The format arrives one character at a time; text that directly continues the last run in
        // the same attribute joins it, so a plain word makes one run. A jump or a field in between
        // starts a new one.
        TextRun* last = form_.runs.empty() ? nullptr : &form_.runs.back();
        if (last && last->row == form_.row && last->attr == form_.attr &&
            last->col + static_cast<int>(last->text.size()) == form_.col)
            last->text += text;
        else
            form_.runs.push_back(TextRun{form_.row, form_.col, text, form_.attr});
        form_.col += static_cast<int>(text.size());
    }

    // "%d", "%c", "%s" with an optional "-" and width, or "%%".
    bool conversion(std::string& out) {
        ++s_;
        if (expect('%')) { out = "%"; return true; }
        const bool left = expect('-');
        int width = 0;
        while (std::isdigit(static_cast<unsigned char>(*s_))) {
            width = width * 10 + (*s_++ - '0');
            // Checked after each digit, so the width stays far from integer overflow.
            if (width > MAX_PLACES) return false;
        }
        const char kind = *s_;
        // At the end of the format the pointer stays on the terminator, and the call fails below.
        if (kind) ++s_;
        if (kind == 'd' || kind == 'c') {
            int value = 0;
            if (!take(value)) return false;
            out = kind == 'd' ? std::to_string(value) : std::string(1, static_cast<char>(value & 0xFF));
        } else if (kind == 's') {
            const char* text = nullptr;
            // A null text is refused before it could reach the string assignment.
            if (!take(text) || !text) return false;
            out = text;
        } else {
            return false;
        }
        // Text longer than the width is kept whole. "%5d" with 42 gives three blanks and then 42;
        // "%-5s" with ab puts the three blanks after it.
        const std::size_t pad = static_cast<std::size_t>(width) > out.size() ? width - out.size() : 0;
        out.insert(left ? out.end() : out.begin(), pad, ' ');
        return true;
    }

    // Digits or a %d conversion, within 0..limit.
    bool number(int& out, int limit) {
        if (*s_ == '%') {
            std::string text;
            const char* start = s_;
            // Exactly "%d" is accepted, two characters long; a width, another kind or "%%" fails.
            if (!conversion(text) || s_ - start != 2 || start[1] != 'd') return false;
            out = std::atoi(text.c_str());
        } else {
            if (!std::isdigit(static_cast<unsigned char>(*s_))) return false;
            out = 0;
            while (std::isdigit(static_cast<unsigned char>(*s_))) {
                out = out * 10 + (*s_++ - '0');
                // Stopping at the first excess keeps a long run of digits from overflowing.
                if (out > limit) return false;
            }
        }
        // Catches what a converted argument can bring in, a negative number or one above the
        // limit.
        return out >= 0 && out <= limit;
    }

    bool code() {
        switch (*s_++) {
        case 'p': {
            int row = 0, col = 0;
            if (!expect('[') || !number(row, MAX_CELL) || !expect(',') || !number(col, MAX_CELL) || !expect(']'))
                return false;
            // The position is absolute within the form, rows and columns from 0, and later text
            // and fields go on from it.
            form_.row = row;
            form_.col = col;
            return true;
        }
        case 'a': {
            int attr = 0;
            if (!expect('[') || !number(attr, 0xFF) || !expect(']')) return false;
            form_.attr = attr;
            return true;
        }
        case 'f': return field();
        case '@': append("@"); return true;
        case ']': append("]"); return true;
        // A lone "@" at the end of the format also lands here, with the pointer already past the
        // terminator. Nothing may read on after this false.
        default: return false;
        }
    }

    // The bracketed part of a field: its text, with '#' marking the places.
    bool field_content(std::string& text, int& places, bool& only_places) {
        places = 0;
        // Stays true for empty brackets, so data fields also test that places is at least 1.
        only_places = true;
        while (*s_ != ']') {
            if (!*s_) return false;
            std::string piece;
            if (*s_ == '@') {
                ++s_;
                if (expect('[')) {
                    int count = 0;
                    if (!number(count, MAX_PLACES) || !expect(',') || !*s_) return false;
                    // "@[12,#]" yields twelve places. The fill may be another character too, as
                    // for a pick item of repeated signs.
                    piece.assign(static_cast<std::size_t>(count), *s_++);
                    if (!expect(']')) return false;
                } else if (*s_ == ']' || *s_ == '@') {
                    piece = std::string(1, *s_++);
                    only_places = false;
                } else {
                    return false;
                }
            } else if (*s_ == '%') {
                // The converted text goes in as it is, so an "@" or "]" inside it is not taken as
                // a code.
                if (!conversion(piece)) return false;
                only_places = false;
            } else {
                piece = std::string(1, *s_++);
            }
            for (char c : piece) {
                if (c == '#') ++places; else only_places = false;
            }
            text += piece;
            if (text.size() > MAX_PLACES) return false;
        }
        ++s_;
        return true;
    }

    bool field() {
        Field f;
        if (arg_ == end_) return false;
        // The variable comes first and its type second, before any argument the width or brackets
        // use; changing this order would mismatch the callers' lists.
        const Arg variable = *arg_++;
        if (!take(f.type)) return false;
        int shown = 0;
        // An explicit width of 0 is refused, because 0 stands for no width given.
        if (expect('w') && (!number(shown, MAX_PLACES) || shown == 0)) return false;
        std::string text;
        bool only_places = false;
        if (!expect('[') || !field_content(text, f.places, only_places)) return false;
        switch (f.type) {
        case FieldType::Integer:
            // The assignment inside the test stores the pointer and refuses a null one in the same
            // step.
            if (!std::holds_alternative<int*>(variable) || !(f.int_var = std::get<int*>(variable))) return false;
            if (!only_places || f.places < 1 || f.places > MAX_INTEGER_PLACES) return false;
            break;
        case FieldType::Text:
        case FieldType::MaskedText:
            if (!std::holds_alternative<std::string*>(variable) || !(f.text_var = std::get<std::string*>(variable)))
                return false;
            if (!only_places || f.places < 1) return false;
            break;
        case FieldType::Pick:
            if (!std::holds_alternative<NoVariable>(variable) || text.empty()) return false;
            f.text = text;
            // A pick item is as long as its text, whatever number of "#" was counted in it.
            f.places = static_cast<int>(text.size());
            break;
        }
        // A shown width of 20 over 64 places shows 20; a width of 80 is cut to 64.
        f.shown = shown > 0 ? std::min(shown, f.places) : f.places;
        f.row = form_.row;
        f.col = form_.col;
        // Needs the variable and places set by now, as it fits the variable's current value into
        // the field. A pick item keeps its text.
        load_field(f);
        form_.fields.push_back(std::move(f));
        // f has been moved from, so the width is read from the stored field.
        form_.col += form_.fields.back().shown;
        return true;
    }

    Form& form_;
    const char* s_;
    const Arg* arg_;
    const Arg* end_;
};

}  // namespace

// Row numbers start at 0, hence the + 1. An empty form has 0 rows, and moving the position without
// printing adds none.
int Form::rows() const {
    int n = 0;
    for (const TextRun& r : runs) n = std::max(n, r.row + 1);
    for (const Field& f : fields) n = std::max(n, f.row + 1);
    return n;
}

int Form::cols() const {
    int n = 0;
    for (const TextRun& r : runs) n = std::max(n, r.col + static_cast<int>(r.text.size()));
    // Counts the width on screen, not the places, since a longer field scrolls within it.
    for (const Field& f : fields) n = std::max(n, f.col + f.shown);
    return n;
}

Form* form_open() { return new Form; }

bool form_print(Form* form, const char* format, std::initializer_list<Arg> args) {
    if (!form || !format) return false;
    Form draft = *form;
    if (!Printer(draft, format, args).run()) return false;
    *form = std::move(draft);
    return true;
}

void form_destroy(Form* form) { delete form; }

}  // namespace wk
