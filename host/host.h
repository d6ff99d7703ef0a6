// Host services in place of DOS: files, directories, drives, environment, the
// standard error stream and the console. Paths accept both separators; each component
// is resolved case-insensitively against the host directory (exact match first, then
// the first case-insensitive match in byte order; a name with no match is used as
// given). Drive letters are mapped by KORVA_DRIVES ("A=/media/floppy;C=/"); unmapped
// letters do not exist, and ".." stops at a drive's root. A rooted path without a
// letter is a host path. Names and paths are never cut.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// Error codes in the DOS numbering the program reports with.
constexpr int ERR_NONE = 0;
constexpr int ERR_FILE_NOT_FOUND = 2;
constexpr int ERR_PATH_NOT_FOUND = 3;
constexpr int ERR_ACCESS_DENIED = 5;
constexpr int ERR_INVALID_DRIVE = 15;
constexpr int ERR_WRITE_FAULT = 29;
constexpr int ERR_READ_FAULT = 30;
constexpr int ERR_FILE_EXISTS = 80;

// Directory search attributes and entry attributes.
constexpr unsigned ATTR_NORMAL = 0x00;
constexpr unsigned ATTR_DIRECTORY = 0x10;
constexpr unsigned ATTR_ANY = 0x37;

struct DirEntry {
    std::string name;       // the host's name, never cut
    unsigned attributes = 0;
    std::uint64_t size = 0;
};

// Finds the entries matching pattern (a path whose last component may hold * and ?,
// matched case-insensitively; a trailing ".*" also takes names without a dot), in
// byte order, "." and ".." left out. Directories are included only when
// ATTR_DIRECTORY is in attributes; entries other than regular files and directories
// never are. Returns ERR_NONE (also for no match), ERR_PATH_NOT_FOUND when the
// directory is missing, or ERR_ACCESS_DENIED.
int find_files(const std::string& pattern, unsigned attributes, std::vector<DirEntry>& out);

// Looks a file up by name: ERR_NONE and its size, or an error code.
int file_size(const std::string& path, std::uint64_t& size);

// What a path names, so that a refusal can say why: a pipe or a device is no file.
enum class EntryKind { MISSING, FILE, DIRECTORY, OTHER };
EntryKind entry_kind(const std::string& path);
// Whether both paths name one existing file, however they spell it.
bool same_file(const std::string& a, const std::string& b);

// Why a file could not be replaced, beyond the DOS code; the numbers are the lines of
// the reasons' records in the message file.
enum class Reason {
    NONE = 0,
    NOT_A_FILE = 1,       // a directory, pipe or device in the way
    READ_ONLY = 2,        // no write permission in the file's mode
    NO_PERMISSION = 3,    // the host refused (the folder, most often)
    NO_SPACE = 4,
    NAME_TOO_LONG = 5,
};

// Reads up to out.size() bytes from the start of the file; bytes_read gets the count.
int read_file(const std::string& path, std::span<std::uint8_t> out, std::size_t& bytes_read);

// Replaces the file atomically: temporary file in the same directory, flushed,
// renamed over the target keeping its permissions (through a symbolic link, the file
// it names). On failure the old file is untouched. Returns ERR_NONE,
// ERR_PATH_NOT_FOUND when the directory does not exist (or a name is too long),
// ERR_ACCESS_DENIED for a read-only file, a directory in the way or an unwritable
// directory, or ERR_WRITE_FAULT; why, when given, gets the reason where one is known.
// A file is read-only when its mode gives the user no write permission, and for root
// when it gives nobody any: the same for every user, as editors decide it.
int write_file(const std::string& path, std::span<const std::uint8_t> data, Reason* why = nullptr);

// A file's bytes given a piece at a time, so that no whole copy need be held: the
// source calls the sink with each piece in order; the sink answers false once a write
// has failed, and takes nothing more.
using ByteSink = std::function<bool(std::span<const std::uint8_t>)>;
using ByteSource = std::function<void(const ByteSink&)>;
// The whole of data as one piece; data must outlive the source.
inline ByteSource all_of(std::span<const std::uint8_t> data) {
    return [data](const ByteSink& put) { put(data); };
}

// Writes a new file as write_file writes one, but never over anything: the written
// file takes the name only while it is free, and anything under it, a symbolic link
// too, is never followed nor replaced. ERR_FILE_EXISTS when the name is taken, else as
// write_file. A file only its owner may read gets no group or other permissions, as a
// copy of someone's work in a shared folder should.
enum class Readers { AS_USUAL, OWNER_ONLY };
int write_new_file(const std::string& path, std::span<const std::uint8_t> data, Readers readers = Readers::AS_USUAL,
                   Reason* why = nullptr);

// Replaces a file the program itself made with write_new_file (the recovery a run keeps
// up to date), as write_file does; but where anything else, a symbolic link too, has
// taken the name, it is neither followed nor replaced (ERR_ACCESS_DENIED), and a file
// no longer there is not made again (ERR_FILE_NOT_FOUND).
int rewrite_own_file(const std::string& path, std::span<const std::uint8_t> data, Reason* why = nullptr);

// Removes a file; ERR_FILE_NOT_FOUND when there is none, ERR_ACCESS_DENIED when the
// host refuses.
int remove_file(const std::string& path);

// A host that keeps its files further than its file system (the browser's page, which
// stores its folder and offers a saved file for download) hears of every file that
// write_file (REPLACED), write_new_file (NEW) or rewrite_own_file (REWRITTEN) has
// written whole, and remove_file has removed (REMOVED), by its host path (as resolve
// gives it: relative to the working folder when the program named it so).
enum class Written { REPLACED, NEW, REWRITTEN, REMOVED };
using WrittenHook = void (*)(const std::string& host_path, Written how);
void set_written_hook(WrittenHook hook);   // null: none (the default)

// The steps of write_file and write_new_file, each of which can fail on a real host.
enum class SaveStep {
    NONE,
    CREATE_TEMPORARY,
    SHORT_WRITE,        // part of the data is stored, then the write makes no progress
    WRITE_ERROR,        // the first write fails with an I/O error
    NO_SPACE,           // part of the data is stored, then the disk is full
    KEEP_PERMISSIONS,
    FLUSH,
    CLOSE,
    RENAME,
};
// For tests: every later write_file or write_new_file fails at that step as the host would fail it,
// until called with SaveStep::NONE.
void fail_save_step_for_tests(SaveStep step);

// Opens a text file for reading whole (the message file); false when it cannot.
bool read_text_file(const std::string& path, std::string& out, std::size_t max_bytes);

// Current drive and directory: "C:\FONTS" style when the host directory lies under a
// mapped drive, else the host's absolute path.
std::string current_directory();
// A path on another drive makes that drive current too; each drive keeps the last
// directory it was left in.
int change_directory(const std::string& path);   // ERR_NONE or an error code
int current_drive();                             // 1 = A:, 0 when no drive is current
int set_current_drive(int drive);                // ERR_NONE or an error code
std::uint32_t drive_mask();                      // bit 0 = A:, mapped drives only

// Resolves a program path (drive letters, either separator, any case) to the host path
// it names; the result may not exist.
std::string resolve(const std::string& path);

// A program path with every name the host has in the host's own spelling (the exact
// name, else the one name that differs from it only in case) and every other name
// upper-cased, as the program names new files; the drive and separators stay as
// given. ambiguous: some name matched, not exactly, two or more host names that
// differ only in case, so which is meant is the user's to say.
struct Spelling {
    std::string path;
    bool ambiguous = false;
};
Spelling spell_path(const std::string& path);

// SIGTERM, SIGHUP and SIGINT ask the run to end: once caught, each is recorded (the
// last one wins) for the backend's poll to hand to the program.
void catch_end_signals();
// With a window library whose handlers of SIGTERM and SIGINT turn them into its own
// quit event: each of the three is recorded as catch_end_signals records it, then handed
// to the library's handler (SIGHUP as a SIGTERM), so it ends the library's wait too.
void catch_end_signals_before_library();
bool end_signal_caught();
int take_end_signal();                           // the signal caught, 0 when none; clears it
int end_signal_number(std::string_view name);    // "TERM", "HUP", "INT"; 0 for others
std::vector<int> end_signal_numbers();           // those three
std::string end_signal_name(int number);         // "SIGTERM"; 0: "SIGTERM or SIGINT"

const char* get_env(const char* name);           // null when unset
void write_stderr(const char* text);
void write_stderr(const std::string& text);
bool write_stdout(std::string_view text);         // false when not all of it was written
// All of standard input, at most max_bytes; false when it cannot be read or is longer.
bool read_stdin(std::size_t max_bytes, std::string& out);
// Console key read without echo; returns at once when standard input is no terminal.
int console_read_key();
std::string executable_path();                   // full path as the host reports it
// The installed data directory of the program at this path (its directory's
// ../share/korva in a standard install); empty for a path without a directory.
std::string data_directory(const std::string& program);

// The user's folder for a program's state, kept across runs: $XDG_STATE_HOME/program,
// else ~/.local/state/program; empty when neither variable is set.
std::string user_state_directory(const std::string& program);
// The folder for temporary files: $TMPDIR, else /tmp.
std::string temporary_directory();
// Makes the host directory and its missing parents; true when it is a directory then.
bool make_directories(const std::string& host_path);
// The absolute host path of a host path, without following links.
std::string absolute_path(const std::string& host_path);

}  // namespace host
