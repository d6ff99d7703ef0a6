#include "shell/leaving.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "editor/edit_commands.h"
#include "font/font_file.h"
#include "font/symbol_font.h"
#include "platform/backend.h"
#include "platform/gk.h"
#include "platform/host.h"
#include "platform/installed_context.h"
#include "platform/path_parts.h"
#include "ui/dialogs.h"

namespace {

constexpr int ANSWER_YES = 1;
constexpr int DEFAULT_NO = 0;
constexpr const char* UNNAMED_FONT = "UNTITLED.FNT";

// Exit status of a run ended by a signal or the host with work left unsaved.
constexpr int EXIT_WORK_RECOVERED = 1;

LeavingState& leaving_state() { return Installed<LeavingState>::get(); }

bool work_unsaved() { return font_state().current && (font_state().font_modified || edit_unsaved()); }

// The font as a save would write it, with the symbol being edited accepted into the
// copy: the user's font in memory stays as it was.
std::unique_ptr<SymbolFont> recovered_font() {
    auto copy = std::make_unique<SymbolFont>(current_font());
    accept_edit_into(*copy);
    if (!font_state().current_font_path.empty()) {
        const PathParts parts = split_path(font_state().current_font_path);
        set_font_name(*copy, parts.base + parts.extension);
    }
    return copy;
}

// Writes the unsaved work, if any, and says on standard error what became of it.
// Returns the exit status the run ends with.
int save_unsaved_work(const std::string& why) {
    if (!work_unsaved()) return 0;
    const std::string path = recovery_path(font_state().current_font_path);
    const int error = host::write_file(path, font_file_image(*recovered_font()));
    host::write_stderr(error == host::ERR_NONE
                           ? "Korva: " + why + ": the unsaved font was written to " + path + "\n"
                           : "Korva: " + why + ": cannot write " + path + ", the unsaved work is lost\n");
    return EXIT_WORK_RECOVERED;
}

[[noreturn]] void leave(int status) {
    leaving_normally(status);
    stop_graphics();
    std::fflush(nullptr);
    std::quick_exit(status);   // no static destructors under frames that are still live
}

// The question eXit asks, over whatever the user was doing; No leaves it as it was.
bool confirm_leaving() {
    gk::Port port;
    gk::port_save(port);
    const char* text = font_state().font_modified ? "Font has been modified." : "Symbol has been modified.";
    const bool yes = message_box(BOX_NORMAL, "Warning", text, "Exit without saving ?", DEFAULT_NO) == ANSWER_YES;
    gk::port_restore(port);
    return yes;
}

void on_quit_request(backend::QuitRequest request, int signal) {
    if (request == backend::QuitRequest::Signal) leave(save_unsaved_work(host::end_signal_name(signal)));
    if (!work_unsaved() || confirm_leaving()) leave(0);
}

// A library that ends the run from under the program (Xlib when the display's
// connection is lost or another client destroyed the window) passes through here;
// the run then ends as a signal would end it.
void on_exit() {
    const LeavingState* leaving = Installed<LeavingState>::find();
    if (!leaving || (leaving->on_purpose && !leaving->stopping_graphics)) return;
    const int status = leaving->on_purpose ? leaving->status : save_unsaved_work("the window or its display went away");
    std::fflush(nullptr);
    std::_Exit(status);
}

}  // namespace

std::string recovery_path(const std::string& font_path) {
    return host::resolve(font_path.empty() ? UNNAMED_FONT : font_path) + RECOVERY_SUFFIX;
}

void watch_for_leaving() {
    backend::set_quit_handler(on_quit_request);
    std::atexit(on_exit);
}

void leaving_normally(int status) {
    leaving_state().on_purpose = true;
    leaving_state().status = status;
}

void stop_graphics() {
    leaving_state().stopping_graphics = true;
    gk::stop();
    leaving_state().stopping_graphics = false;
}

void tell_of_recovery_file(const std::string& font_path) {
    const std::string path = recovery_path(font_path);
    std::uint64_t size = 0;
    if (host::file_size(path, size) != host::ERR_NONE) return;
    const std::string text = "Unsaved work of this font was kept in " + path +
                             " when Korva last ended. To open it, give it a name ending in .FNT.";
    message_box(BOX_NORMAL, "Recovery file", text.c_str(), nullptr, DEFAULT_NO);
}
