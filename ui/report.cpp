// The error reporter: a module tag and a line form the key of a record in the message
// file; its text is shown in a red box titled with the record's index.
#include "ui/report.h"

#include <cctype>

#include "host/host.h"
#include "host/path_parts.h"
#include "ui/dialogs.h"
#include "ui/program_state.h"

namespace {

constexpr int NO_FILE = -1;
constexpr int NO_RECORD = -2;
constexpr std::size_t MAX_KEY = 13;
constexpr std::size_t MAX_TEXT = 72;
constexpr std::size_t MAX_FILE_BYTES = 1 << 20;
constexpr const char* MESSAGE_FILE_NAME = "KORVA.ERR";
constexpr char LINE_CHAR = '\xC4';   // code-page 437 single horizontal line

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::size_t skip_blanks(std::string_view s, std::size_t i) {
    while (i < s.size() && is_blank(s[i])) ++i;
    return i;
}

// "number blanks key blanks text"; false when the line has no number or no key.
bool parse_record(std::string_view line, std::string_view& key, std::string_view& text) {
    std::size_t i = skip_blanks(line, 0);
    if (i < line.size() && (line[i] == '-' || line[i] == '+')) ++i;
    const std::size_t digits = i;
    while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i;
    if (i == digits || i == line.size() || !is_blank(line[i])) return false;
    const std::size_t key_start = skip_blanks(line, i);
    std::size_t key_end = key_start;
    while (key_end < line.size() && !is_blank(line[key_end])) ++key_end;
    if (key_end == key_start) return false;
    key = line.substr(key_start, key_end - key_start);
    text = line.substr(skip_blanks(line, key_end));
    return true;
}

bool same_key(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The program's own file name with the extension ERR, in directory dir instead.
std::string in_directory(const std::string& path, const std::string& dir) {
    std::string place = dir + "\\";
    std::string drive, directory, moved = path;
    path_parts(PATH_SPLIT, place, &drive, &directory, nullptr, nullptr);
    path_parts(PATH_MERGE, moved, &drive, &directory, nullptr, nullptr);
    return moved;
}

// The program's own name with the extension ERR: in ZORDIR when that is set,
// otherwise beside the program, then in the installed data directory.
bool read_message_file(std::string& file) {
    std::string path = ui_context().program_path;
    std::string extension = "ERR";
    path_parts(PATH_MERGE, path, nullptr, nullptr, nullptr, &extension);
    if (const char* dir = host::get_env("ZORDIR"))
        return host::read_text_file(in_directory(path, dir), file, MAX_FILE_BYTES);
    if (host::read_text_file(path, file, MAX_FILE_BYTES)) return true;
    const std::string installed = host::data_directory(ui_context().program_path);
    return !installed.empty() && host::read_text_file(in_directory(path, installed), file, MAX_FILE_BYTES);
}

}  // namespace

int find_message_record(std::string_view file, const char* key, std::string& text) {
    const std::string_view wanted = key ? key : "";
    text.clear();
    int index = 0;
    for (std::size_t pos = 0, end; (end = file.find('\n', pos)) != std::string_view::npos; pos = end + 1) {
        ++index;
        std::string_view line = file.substr(pos, end - pos);
        if (line.empty() || line.back() != '\r') continue;   // not a CR LF record
        line.remove_suffix(1);
        std::string_view record_key, record_text;
        if (parse_record(line, record_key, record_text) && same_key(record_key.substr(0, MAX_KEY), wanted)) {
            text = record_text.substr(0, MAX_TEXT);
            return index;
        }
    }
    return NO_RECORD;
}

int lookup_message(const char* key, std::string& text) {
    const std::string wanted = key ? key : "";
    std::string file;
    if (!read_message_file(file)) {
        text = "Error - " + wanted + " - " + MESSAGE_FILE_NAME + " missing";
        return NO_FILE;
    }
    const int index = find_message_record(file, wanted.c_str(), text);
    if (index == NO_RECORD) text = "Error - " + wanted + "\n";
    return index;
}

namespace {

constexpr const char* TAG_REASON = "a2518";

std::string key_of(const char* module_tag, int line) {
    return std::string(module_tag ? module_tag : "") + ":" + std::to_string(line);
}

void show_report(int index, const std::string& text) {
    const std::string title = std::string(1, LINE_CHAR) + "Error" + LINE_CHAR + std::to_string(index) + LINE_CHAR;
    message_box(BOX_ERROR, title.c_str(), (" " + text + " ").c_str(), nullptr, 0);
}

}  // namespace

void report_error(const char* module_tag, int line) {
    std::string text;
    const int index = lookup_message(key_of(module_tag, line).c_str(), text);
    show_report(index, text);
}

void report_error(const char* module_tag, int line, host::Reason why) {
    if (why == host::Reason::NONE) return report_error(module_tag, line);
    std::string text, reason;
    const int index = lookup_message(key_of(module_tag, line).c_str(), text);
    lookup_message(key_of(TAG_REASON, static_cast<int>(why)).c_str(), reason);
    while (!text.empty() && text.back() == '\n') text.pop_back();
    show_report(index, text + " " + reason);
}
