// The file chooser: a pick list of a directory's font files, its subdirectories and
// the other drives; picking a directory or drive lists that place instead.
#include "ui/file_chooser.h"

#include <string_view>

#include "platform/devices.h"
#include "host/host.h"
#include "host/path_parts.h"
#include "platform/wk.h"
#include "ui/dialogs.h"
#include "ui/file_list.h"
#include "ui/input.h"
#include "ui/program_state.h"
#include "ui/report.h"

namespace {

// Builds the window: the header line, then the items row by row.
wk::Window* open_list_window(const PickListing& listing, const PickLayout& layout,
                             const WindowPlacement& place, const char* title) {
    PopupColours colours;
    popup_colours(colours);
    wk::Form* form = wk::form_open();
    if (!form) return nullptr;
    // The window can be narrower than the header, as its width is limited by the display.
    const std::string header = fit_header(listing.header, place.width);
    bool built = wk::form_print(form, "@a[%d]%s\n", {int{colours.normal}, header.c_str()});
    const int total = listing.items.total();
    // Fields are created row by row while the items run down the columns, so each field looks up
    // its item. The last field of a row ends the line; the others are followed by the blank that
    // separates the columns.
    for (int field = 0; built && field < total; ++field) {
        const std::string label = item_label(listing.items.at(item_of_field(layout, field)));
        const bool last_column = field % layout.columns == layout.columns - 1;
        built = wk::form_print(form, last_column ? "@f[%s]\n" : "@f[%s] ",
                               {wk::NoVariable{}, wk::FieldType::Pick, label.c_str()});
    }
    wk::Window* w = built ? wk::window_open(form, nullptr) : nullptr;
    if (!w) {
        wk::form_destroy(form);
        return nullptr;
    }
    wk::set_border(w, true);
    wk::set_border_title(w, title);
    wk::set_border_attr(w, colours.normal);
    wk::set_colours(w, colours.normal, colours.normal, colours.alert);
    // Drives and directories get the frame colour, which sets them apart from the files.
    for (int field = 0; field < total; ++field)
        if (listing.items.at(item_of_field(layout, field)).kind != ITEM_FILE)
            wk::set_field_colours(w, field, colours.frame, colours.alert);
    wk::set_width(w, place.width);
    wk::set_height(w, place.height);
    wk::set_position(w, place.row, place.col);
    wk::set_dialog_mouse(w);
    wk::goto_field(w, field_of_item(layout, starting_item(listing.items)));
    return w;
}

}  // namespace

// Runs one round of the chooser: lists the place, shows it and reports what was picked. Following
// a directory or drive is left to choose_file.
PickResult file_pick_dialog(const std::string& directory, const char* pattern, const char* title) {
    if (!title) title = "";
    if (!pattern) pattern = "*.*";
    const PickListing listing = list_place(directory, pattern, drive_mask());
    // Tested before the count, since a vanished directory can give an empty list too and would be
    // taken for nothing to show.
    if (listing.scan == host::ERR_PATH_NOT_FOUND) return {PICK_RESET, {}};
    const int total = listing.items.total();
    if (total == 0) return {PICK_NOTHING, {}};

    const PickLayout layout = pick_layout(total, wk::display_cols());
    ChooserMemory& memory = ui_context().chooser;
    const WindowPlacement place =
        place_window(layout, total, static_cast<int>(std::string_view(title).size()),
                     static_cast<int>(listing.header.size()), wk::display_cols(),
                     wk::display_rows(), memory.row, memory.col);
    wk::Window* w = open_list_window(listing, layout, place, title);
    if (!w) {
        report_error("a2291", 656);
        return {PICK_NOTHING, {}};
    }
    const int picked = wk::run(w, window_input());
    // The position must be read while the window is still open. It is kept in the context, so the
    // next list opens where the user left this one.
    wk::get_position(w, memory.row, memory.col);
    wk::close(w);
    // The run answers the field number + 1; anything outside 1 to total is no pick.
    if (picked <= 0 || picked > total) return {PICK_CANCELLED, {}};
    const PickItem item = listing.items.at(item_of_field(layout, picked - 1));
    // Indexed by item kind, so the ITEM_ constants must keep the order drive, directory, file,
    // starting from 0.
    constexpr int outcome_of[] = {PICK_DRIVE, PICK_DIRECTORY, PICK_FILE};   // by item kind
    return {outcome_of[item.kind], item_result(item)};
}

// Repeats the dialog until a file is picked, the user cancels or nothing can be shown. The host's
// current drive and directory are put back after each move, so the caller finds them unchanged.
// out_path is written only on success.
int choose_file(int keep_directory, const char* pattern, std::string& out_path, const char* title) {
    const std::string start = host::current_directory();
    const int start_drive = host::current_drive();
    // A reference into the context: assigning to it makes the directory last until the next call.
    std::string& remembered = ui_context().chooser.directory;
    std::string directory = keep_directory && !remembered.empty() ? remembered : start;
    for (;;) {
        const PickResult pick = file_pick_dialog(directory, pattern, title);
        if (pick.outcome == PICK_NOTHING) return 1;
        if (pick.outcome == PICK_CANCELLED) return 2;
        // A remembered directory may have been deleted since; the list then falls back to the
        // starting place once.
        if (pick.outcome == PICK_RESET) {
            // The starting place itself gone: nothing left to show.
            if (directory == start) return 1;
            directory = start;
        } else if (pick.outcome == PICK_DIRECTORY) {
            // The host resolves "..", so the new place is read back from it.
            if (go_to(directory) == host::ERR_NONE)
                host::change_directory(join_path(directory, pick.text.substr(0, pick.text.size() - 1)));
            // Must be read before return_to moves the host away. If the chosen directory cannot be
            // entered, the host is still in the old one and the same list comes up again.
            directory = host::current_directory();
            return_to(start_drive, start);
        } else if (pick.outcome == PICK_DRIVE) {
            // Picking the drive already listed, or one that cannot be selected, keeps the present
            // directory.
            if (drive_number(pick.text) != drive_number(directory) &&
                host::set_current_drive(drive_number(pick.text)) == host::ERR_NONE)
                directory = host::current_directory();
            return_to(start_drive, start);
        } else {
            out_path = join_path(directory, pick.text);
            // Only a successful choice is remembered; browsing and then cancelling leaves the
            // earlier directory.
            remembered = directory;
            return 0;
        }
    }
}

std::uint32_t drive_mask() {
    // Diskette drives come from the equipment word as on the old machine; every
    // mapped letter is a drive too, since the host's mapping is where drives live.
    const std::uint16_t equipment = bios::equipment_word();
    // The qualifier matters: an unqualified call would be this function calling itself.
    std::uint32_t mask = host::drive_mask();
    if (equipment & 1) {
        mask |= 1u;
        // Bits 6 and 7 of the equipment word hold the number of diskette drives less one, so a low
        // byte above 63 means at least two. 0x41 sets A: and B:, 0x01 only A:.
        if ((equipment & 0xFF) > 63) mask |= 2u;
    }
    return mask;
}

std::string trim_spaces(int mode, const std::string& text) {
    std::string out;
    if (mode == 0) {
        for (char c : text)
            if (c != ' ') out += c;
        return out;
    }
    // Only blanks are cut, not tabs. With mode 3 "  a b " gives first 2 and last 5, hence "a b".
    // Text of nothing but blanks ends with first equal to last and gives the empty string; a mode
    // outside 0 to 3 returns the text as it is.
    std::size_t first = 0, last = text.size();
    if (mode == 1 || mode == 3)
        while (first < last && text[first] == ' ') ++first;
    if (mode == 2 || mode == 3)
        while (last > first && text[last - 1] == ' ') --last;
    return text.substr(first, last - first);
}
