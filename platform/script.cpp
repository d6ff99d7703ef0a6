// Reader of the input script language.
#include "platform/script.h"

#include "platform/devices.h"
#include "gk/gk.h"
#include "host/host.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

namespace script {
namespace {

// One named key. The high byte of `word` is the scan code, which key_from_word takes out to build
// the `Grey` form.
struct KeyName {
    std::string_view name;
    std::uint16_t word;
    bool has_grey;             // a `Grey` form with character 0xE0 exists
};

// Searched from the top by key_from_word. The array size is written out, so a new key needs the
// count raised as well.
constexpr std::array<KeyName, 25> KEY_NAMES{{
    {"Esc", bios::KEY_ESC, false},
    {"Enter", bios::KEY_ENTER, false},
    {"Backspace", bios::KEY_BACKSPACE, false},
    {"Tab", bios::KEY_TAB, false},
    {"Space", bios::KEY_SPACE, false},
    {"Up", bios::keypad_key(bios::SCAN_UP), true},
    {"Down", bios::keypad_key(bios::SCAN_DOWN), true},
    {"Left", bios::keypad_key(bios::SCAN_LEFT), true},
    {"Right", bios::keypad_key(bios::SCAN_RIGHT), true},
    {"Home", bios::keypad_key(bios::SCAN_HOME), true},
    {"End", bios::keypad_key(bios::SCAN_END), true},
    {"PgUp", bios::keypad_key(bios::SCAN_PGUP), true},
    {"PgDn", bios::keypad_key(bios::SCAN_PGDN), true},
    {"Insert", bios::keypad_key(bios::SCAN_INSERT), true},
    {"Delete", bios::keypad_key(bios::SCAN_DELETE), true},
    {"F1", bios::function_key(1), false},
    {"F2", bios::function_key(2), false},
    {"F3", bios::function_key(3), false},
    {"F4", bios::function_key(4), false},
    {"F5", bios::function_key(5), false},
    {"F6", bios::function_key(6), false},
    {"F7", bios::function_key(7), false},
    {"F8", bios::function_key(8), false},
    {"F9", bios::function_key(9), false},
    {"F10", bios::function_key(10), false},
}};

constexpr std::string_view GREY_PREFIX = "Grey";

// A prefix with its plus sign, and the keyboard flag bit it sets. The bit also records that the
// prefix has been used.
struct Modifier {
    std::string_view prefix;
    std::uint8_t bit;
};

constexpr std::array<Modifier, 2> MODIFIERS{{
    {"Ctrl+", bios::FLAG_CTRL},
    {"Shift+", bios::FLAG_LEFT_SHIFT},
}};

// Equal lengths are tested first, so std::equal can't run past the end of b. Only A to Z are
// folded, whatever the locale.
bool same_word(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char p, char q) {
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
               return lower(p) == lower(q);
           });
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Runs of blanks separate words, so no word is ever empty and callers may look at the first
// character of each. The words are views into s and live only as long as its text.
std::vector<std::string_view> split_words(std::string_view s) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && is_blank(s[i])) ++i;
        std::size_t start = i;
        while (i < s.size() && !is_blank(s[i])) ++i;
        // Trailing blanks leave start at the end of the text, and this test keeps them from adding
        // an empty word.
        if (i > start) words.push_back(s.substr(start, i - start));
    }
    return words;
}

// `Ctrl+` and `Shift+` (any case, any order, each once) before a letter: the word the
// BIOS gives for it (with Ctrl the letter's control character, with Shift alone the
// capital) and the shift bits held meanwhile. False when w has no such prefix.
bool modified_key(std::string_view w, std::uint16_t& word, std::uint8_t& shift, bool& valid) {
    shift = 0;
    // Goes round until a full pass strips nothing, which allows either order: for `Shift+Ctrl+a`
    // the first pass takes `Shift+` and the second takes `Ctrl+`.
    for (bool again = true; again;) {
        again = false;
        for (const Modifier& m : MODIFIERS) {
            // The size must exceed the prefix, so at least one character always remains for w[0]
            // below. A repeated prefix stays in w, so `Ctrl+Ctrl+a` ends up as an invalid key.
            if ((shift & m.bit) == 0 && w.size() > m.prefix.size() && same_word(w.substr(0, m.prefix.size()), m.prefix)) {
                shift |= m.bit;
                w.remove_prefix(m.prefix.size());
                again = true;
            }
        }
    }
    if (shift == 0) return false;
    const char lower = w.size() == 1 && w[0] >= 'A' && w[0] <= 'Z' ? char(w[0] - 'A' + 'a') : w[0];
    valid = w.size() == 1 && lower >= 'a' && lower <= 'z';
    // True with valid unset means the prefix was there but what follows is no single letter. The
    // caller then rejects the word and doesn't try it as a key name.
    if (!valid) return true;
    const std::uint16_t plain = bios::key_word_for_char(lower);
    // Ctrl wins when both are held. `Ctrl+C` keeps the scan code of the plain letter and gets
    // character 'c' - 'a' + 1 = 3, while `Shift+c` becomes the word for 'C'.
    word = shift & bios::FLAG_CTRL ? bios::key_word(static_cast<std::uint8_t>(plain >> 8),
                                                    static_cast<std::uint8_t>(lower - 'a' + 1))
                                   : bios::key_word_for_char(char(lower - 'a' + 'A'));
    return true;
}

// A key argument: one printable character as typed, a key name (any case), optionally
// prefixed `Grey` for the 0xE0 form of the navigation keys, or a letter with `Ctrl+`
// or `Shift+`.
bool key_from_word(std::string_view w, std::uint16_t& word, std::uint8_t& shift) {
    bool valid = false;
    // Runs first because it also sets shift to 0 for keys without a prefix.
    if (modified_key(w, word, shift, valid)) return valid;
    if (w.size() == 1) {
        word = bios::key_word_for_char(w[0]);
        return word != 0 && w[0] != ' ';
    }
    // The bare word `Grey` is too short to count as a prefix and falls through to the table, where
    // it matches nothing.
    bool grey = w.size() > GREY_PREFIX.size() && same_word(w.substr(0, GREY_PREFIX.size()), GREY_PREFIX);
    std::string_view name = grey ? w.substr(GREY_PREFIX.size()) : w;
    for (const KeyName& k : KEY_NAMES) {
        if (!same_word(name, k.name)) continue;
        // `GreyF1` is refused here, since that name has no 0xE0 form.
        if (grey && !k.has_grey) return false;
        word = grey ? bios::grey_key(static_cast<std::uint8_t>(k.word >> 8)) : k.word;
        return true;
    }
    return false;
}

// Accepts a decimal number that fills the whole word and lies in low..high, both included. `12x`,
// `+5` and values too large for int all fail. out is written only on success, so a default in it
// survives a failure.
bool number_from_word(std::string_view w, int low, int high, int& out) {
    int v = 0;
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    if (ec != std::errc() || end != w.data() + w.size() || v < low || v > high) return false;
    out = v;
    return true;
}

bool button_from_word(std::string_view w, int& button) {
    if (same_word(w, "left")) button = mouse::LEFT;
    else if (same_word(w, "right")) button = mouse::RIGHT;
    else return false;
    return true;
}

// Reads one command line into steps; on failure leaves a message in `why`.
class LineReader {
public:
    // One reader serves one line. Steps are appended straight to the caller's list, and those
    // added before an error stay there.
    LineReader(int line, std::vector<Step>& steps) : line_(line), steps_(steps) {}

    // The text must hold at least one word, because w[0] is read unchecked; parse skips blank
    // lines before calling.
    bool read(std::string_view text, std::string& why) {
        std::vector<std::string_view> w = split_words(text);
        std::string_view cmd = w[0];
        // Handled ahead of the argument list, as `type` needs the raw line: its blanks count and a
        // `#` in it is typed, not taken as a comment.
        if (same_word(cmd, "type")) return read_type(text, why);
        args_ = {w.begin() + 1, w.end()};
        if (same_word(cmd, "key")) return read_key(why);
        if (same_word(cmd, "move")) return read_move(why);
        if (same_word(cmd, "press")) return read_button(Op::Press, why);
        if (same_word(cmd, "release")) return read_button(Op::Release, why);
        if (same_word(cmd, "click")) return read_button(Op::Click, why);
        if (same_word(cmd, "drag")) return read_drag(why);
        if (same_word(cmd, "idle")) return read_idle(why);
        if (same_word(cmd, "shot")) return read_file_step(Op::Shot, why);
        if (same_word(cmd, "title")) return read_file_step(Op::Title, why);
        // arity comes first in this and the other && chains, so a line with wrong arguments adds
        // no step.
        if (same_word(cmd, "close")) return arity(0, 0, why) && add(make(Op::Close));
        if (same_word(cmd, "hide")) return arity(0, 0, why) && add(make(Op::Hide));
        if (same_word(cmd, "signal")) return read_signal(why);
        return reject(why, "unknown command \"" + std::string(cmd) + "\"");
    }

private:
    static bool reject(std::string& why, std::string message) {
        why = std::move(message);
        return false;
    }

    bool add(const Step& s) {
        steps_.push_back(s);
        return true;
    }

    // Every step carries its line number, which the stepper uses to report a failed `shot` or
    // `title`.
    Step make(Op op) const {
        Step s;
        s.op = op;
        s.line = line_;
        return s;
    }

    // The command takes `required` arguments and up to `optional` more; a further
    // word starting with `#` begins a comment.
    bool arity(std::size_t required, std::size_t optional, std::string& why) {
        // A `#` among the required words is an argument, so `key #` presses that key, while in
        // `key a # note` counting stops at n = 1.
        std::size_t n = 0;
        while (n < args_.size() && !(n >= required && args_[n][0] == '#')) ++n;
        // Cuts the comment off, so args_.size() is then the true argument count; read_drag relies
        // on that to see its optional sixth word.
        args_.resize(n);
        if (n < required) why = "missing arguments";
        else if (n > required + optional) why = "too many arguments";
        else return true;
        return false;
    }

    // Reads the pair at args_[at] and args_[at + 1] without a size check, so arity must have
    // passed first.
    bool point(std::size_t at, int& x, int& y, std::string& why) {
        if (number_from_word(args_[at], 0, gk::SCREEN_W - 1, x) &&
            number_from_word(args_[at + 1], 0, gk::SCREEN_H - 1, y))
            return true;
        return reject(why, "bad coordinates \"" + std::string(args_[at]) + " " + std::string(args_[at + 1]) +
                               "\" (x 0..639, y 0..479)");
    }

    bool read_type(std::string_view text, std::string& why) {
        std::size_t start = text.find_first_not_of(" \t");
        // Skips the four letters of `type`, counted from the first non-blank character.
        std::string_view rest = text.substr(start + 4);
        // Just one character goes, so with two blanks after the command the second is typed as a
        // space. Trailing blanks are typed too.
        if (!rest.empty()) rest.remove_prefix(1);   // the one separator after `type`
        if (rest.empty()) return reject(why, "type needs text");
        for (char c : rest) {
            // Each character becomes its own Key step, and the stepper therefore delivers one
            // character per poll.
            Step s = make(Op::Key);
            s.key = bios::key_word_for_char(c);
            if (s.key == 0) return reject(why, "type: character cannot be typed");
            steps_.push_back(s);
        }
        return true;
    }

    bool read_key(std::string& why) {
        if (!arity(1, 0, why)) return false;
        Step s = make(Op::Key);
        if (!key_from_word(args_[0], s.key, s.shift)) return reject(why, "unknown key \"" + std::string(args_[0]) + "\"");
        return add(s);
    }

    bool read_move(std::string& why) {
        Step s = make(Op::Move);
        return arity(2, 0, why) && point(0, s.x, s.y, why) && add(s);
    }

    bool read_button_word(std::string& why, int& button) {
        if (button_from_word(args_[0], button)) return true;
        return reject(why, "unknown button \"" + std::string(args_[0]) + "\" (left or right)");
    }

    bool read_button(Op op, std::string& why) {
        Step s = make(op);
        return arity(3, 0, why) && read_button_word(why, s.button) && point(1, s.x, s.y, why) && add(s);
    }

    // Expands to one press, n moves and one release, n + 2 steps in all, each taking its own poll.
    bool read_drag(std::string& why) {
        Step from = make(Op::Press), to = make(Op::Release);
        int n = DRAG_STEPS_DEFAULT;
        // The optional sixth argument is the number of moves; n keeps its default when it is
        // absent.
        if (!arity(5, 1, why) || !read_button_word(why, from.button) ||
            !point(1, from.x, from.y, why) || !point(3, to.x, to.y, why))
            return false;
        if (args_.size() == 6 && !number_from_word(args_[5], 1, DRAG_STEPS_MAX, n))
            return reject(why, "bad step count \"" + std::string(args_[5]) + "\" (1..10000)");
        // The line names the button once, and the release must let go of the same one that was
        // pressed.
        to.button = from.button;
        steps_.push_back(from);
        for (int i = 1; i <= n; ++i) {
            Step m = make(Op::Move);
            // Multiplying before dividing keeps the rounding from adding up and puts the last move
            // exactly on the target. From x 0 to 10 in 8 steps, i = 1 gives 10 / 8 = 1 and i = 8
            // gives 10. The largest product, 639 * 10000, fits an int.
            m.x = from.x + (to.x - from.x) * i / n;
            m.y = from.y + (to.y - from.y) * i / n;
            steps_.push_back(m);
        }
        steps_.push_back(to);
        return true;
    }

    bool read_idle(std::string& why) {
        Step s = make(Op::Idle);
        if (!arity(1, 0, why)) return false;
        // Zero is allowed and lets no poll pass.
        if (!number_from_word(args_[0], 0, IDLE_MAX, s.count))
            return reject(why, "bad poll count \"" + std::string(args_[0]) + "\"");
        return add(s);
    }

    bool read_file_step(Op op, std::string& why) {
        Step s = make(op);
        if (!arity(1, 0, why)) return false;
        s.file = std::string(args_[0]);
        return add(s);
    }

    bool read_signal(std::string& why) {
        Step s = make(Op::Signal);
        if (!arity(1, 0, why)) return false;
        // The number is looked up while reading, so a bad name stops the script before it starts;
        // 0 marks a name that isn't accepted.
        s.count = host::end_signal_number(args_[0]);
        if (s.count == 0) return reject(why, "bad signal \"" + std::string(args_[0]) + "\" (TERM, HUP or INT)");
        return add(s);
    }

    int line_;
    std::vector<Step>& steps_;
    std::vector<std::string_view> args_;
};

}  // namespace

// Starts with an empty list and stops at the first bad line. After a failure steps still holds
// what was read up to there, so callers should use it only when the answer is true.
bool parse(std::string_view text, std::vector<Step>& steps, Error& error) {
    steps.clear();
    int line = 0;
    while (!text.empty()) {
        // Blank and comment lines are counted too, which keeps reported numbers equal to those in
        // an editor.
        ++line;
        std::size_t eol = text.find('\n');
        std::string_view row = text.substr(0, eol);
        // The last line may lack a line break; the text is then set empty to end the loop.
        text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
        // Files with CR LF line ends work as well. Left in place, the CR would become part of the
        // last word or of the text to type.
        if (!row.empty() && row.back() == '\r') row.remove_suffix(1);
        std::size_t first = row.find_first_not_of(" \t");
        // Guarantees LineReader::read at least one word.
        if (first == std::string_view::npos || row[first] == '#') continue;
        std::string why;
        if (!LineReader(line, steps).read(row, why)) {
            error = {line, why};
            return false;
        }
    }
    return true;
}

// Reads the whole file into memory, then parses it. The steps own their strings, so nothing refers
// to the local text afterwards.
bool load(const std::string& path, std::vector<Step>& steps, Error& error) {
    std::string text;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    bool read_ok = f != nullptr;
    if (f) {
        char chunk[4096];
        std::size_t n;
        while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) text.append(chunk, n);
        // A read error also ends the fread loop, so it is told apart from the end of the file
        // here; a half-read script is never parsed.
        read_ok = !std::ferror(f);
        std::fclose(f);
    }
    if (!read_ok) {
        // Real lines count from 1, which leaves 0 free to mean the file as a whole.
        error = {0, "cannot read the script"};
        return false;
    }
    return parse(text, steps, error);
}

}  // namespace script
