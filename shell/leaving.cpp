#include "shell/leaving.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "editor/edit_commands.h"
#include "model/font_file.h"
#include "model/symbol_font.h"
#include "platform/backend.h"
#include "gk/gk.h"
#include "host/host.h"
#include "host/installed_context.h"
#include "host/path_parts.h"
#include "shell/recovery_files.h"
#include "ui/dialogs.h"

namespace {

constexpr int ANSWER_YES = 1;
constexpr int DEFAULT_NO = 0;

// Exit statuses of a run ended by a signal or the host with work left unsaved: written
// to a recovery file, or lost because no folder took one.
constexpr int EXIT_WORK_RECOVERED = 1;
constexpr int EXIT_WORK_LOST = 5;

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

std::string listed(const std::vector<std::string>& items) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i)
        out += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
    return out;
}

// This run's recovery is its own: a later write rewrites it under the name it was
// given, while the font is the same; an earlier run's is never touched.
void drop_run_recovery() {
    LeavingState& leaving = leaving_state();
    if (!leaving.run_recovery.empty()) host::remove_file(leaving.run_recovery);
    leaving.run_recovery.clear();
}

RecoveryWrite write_run_recovery() {
    LeavingState& leaving = leaving_state();
    const std::string& font = font_state().current_font_path;
    const std::vector<std::uint8_t> image = font_file_image(*recovered_font());
    if (!leaving.run_recovery.empty() && leaving.run_recovery_font == font &&
        host::rewrite_own_file(leaving.run_recovery, image) == host::ERR_NONE)
        return {leaving.run_recovery, {}};
    // Another font's: the work it held was saved or given up when that font was left.
    if (leaving.run_recovery_font != font) drop_run_recovery();
    const RecoveryWrite written = write_recovery(font, image);
    leaving.run_recovery = written.path;
    leaving.run_recovery_font = font;
    return written;
}

// Writes the unsaved work, if any, and says on standard error what became of it.
// Returns the exit status the run ends with, when it ends.
int save_unsaved_work(const std::string& why, bool ending = true) {
    if (!work_unsaved()) return 0;
    const RecoveryWrite written = write_run_recovery();
    const std::string refused = written.refused.empty() ? "" : "cannot write in " + listed(written.refused);
    if (written.path.empty()) {
        const char* lost = ending ? "the unsaved work is lost" : "the unsaved work is not kept";
        host::write_stderr("Korva: " + why + ": " + refused + ", " + lost + "\n");
        return EXIT_WORK_LOST;
    }
    host::write_stderr("Korva: " + why + ": " + (refused.empty() ? "" : refused + "; ") +
                       "the unsaved font was written to " + written.path + "\n");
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
    if (request == backend::QuitRequest::Hide) {
        if (work_unsaved()) save_unsaved_work("hidden", false);
        else drop_run_recovery();
        return;
    }
    if (!work_unsaved() || confirm_leaving()) {
        drop_run_recovery();
        leave(0);
    }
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

void watch_for_leaving() {
    backend::set_quit_handler(on_quit_request);
    std::atexit(on_exit);
}

void saved() {
    if (!work_unsaved()) drop_run_recovery();
}

void leaving_on_purpose() { drop_run_recovery(); }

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
    // A start without a font may be the one after a run that loaded its font from the
    // menu: every font's recoveries in the folder are named, and the untitled font's.
    std::vector<std::string> files = font_path.empty() ? recovery_files_here() : recovery_files(font_path);
    if (font_path.empty())
        for (const std::string& file : recovery_files(font_path))
            if (std::find(files.begin(), files.end(), file) == files.end()) files.push_back(file);
    if (files.empty()) return;
    const std::string text = std::string(font_path.empty() ? "Unsaved work" : "Unsaved work of this font") +
                             " was kept in " + listed(files) +
                             " when Korva last ended. To open one, give it a name ending in .FNT.";
    message_box(BOX_NORMAL, "Recovery file", text.c_str(), nullptr, DEFAULT_NO);
}
