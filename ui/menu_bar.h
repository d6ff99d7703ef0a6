// The menu bar: the column of buttons at x 546..639, the program's only command
// surface and its input dispatcher.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "ui/input.h"

enum CommandCode : std::uint16_t {
    CMD_SWAP = 1, CMD_COPY = 2, CMD_IMPORT = 3, CMD_DELETE = 4, CMD_PASTE = 5,
    CMD_ADD = 6, CMD_INSERT = 7, CMD_EDIT = 8, CMD_LOAD_FONT = 9, CMD_SAVE_FONT = 10,
    CMD_QUIT = 11, CMD_ACCEPT = 12, CMD_MARK_ALL = 13, CMD_CLEAR = 14, CMD_LINE = 15,
    CMD_RECTANGLE = 16, CMD_OVAL = 17, CMD_FREEHAND = 18, CMD_BLOCK = 19, CMD_EXTRAS = 20,
    CMD_MOVE = 21, CMD_UNDO = 22, CMD_FLIP = 23, CMD_MIRROR = 24, CMD_SLIDE = 25,
    CMD_ROTATE = 26, CMD_HORIZONTAL = 27, CMD_VERTICAL = 28, CMD_UP = 29, CMD_DOWN = 30,
    CMD_LEFT = 31, CMD_RIGHT = 32, CMD_CLOCKWISE = 33, CMD_ANTICLOCKWISE = 34,
    CMD_INFO = 35, CMD_RESOLUTION = 36, CMD_ARC = 37,
};
constexpr std::uint16_t LAST_ITEM_BIT = 0x8000;

enum MenuModeIndex : int {
    MODE_NONE = -1,
    MODE_MAIN = 0, MODE_IMPORT, MODE_EDIT, MODE_LINE, MODE_RECTANGLE, MODE_OVAL,
    MODE_ARC_LINE, MODE_FREEHAND, MODE_BLOCK, MODE_DELETE, MODE_MOVE,
    MODE_EXTRAS, MODE_FLIP, MODE_MIRROR, MODE_SLIDE, MODE_ROTATE, MODE_H_FLIP,
    MODE_V_FLIP, MODE_H_MIRROR, MODE_V_MIRROR,
};
constexpr int MENU_MODE_COUNT = MODE_V_MIRROR + 1;

enum ItemState : std::uint8_t {
    ITEM_UNSET = 0, ITEM_DISABLED = 1, ITEM_ENABLED = 2, ITEM_SELECTED = 3,
};

struct MenuItem {
    const char* label;
    std::uint16_t code;              // bit 15 marks the last item of a list
};

struct MenuMode {
    const char* title;               // the table ends with a row whose title is null
    const MenuItem* items;
};

constexpr int MAX_MENU_ITEMS = 16;

struct MenuState {
    int mode = MODE_NONE;
    const MenuMode* row = nullptr;
    int count = 0;
    std::array<char, MAX_MENU_ITEMS> hot_keys{};
    std::array<std::uint8_t, MAX_MENU_ITEMS> states{};
};

// What a wait for commands or events gave: a chosen item's command, or an input
// event: a key (character and key word), or a button event of the given kind
// (EV_LEFT_DOWN ...) at a point left of the bar.
struct MenuEvent {
    bool is_command = false;
    CommandCode command{};      // the chosen item's command
    int kind = EV_NONE;         // EV_ kind of an input event (EV_KEY for a key)
    int x = 0, y = 0;           // a button event's position
    int key_char = 0;           // a key's character
    int key = 0;                // a key's word, scan * 256 + character

    static MenuEvent chosen(CommandCode code) {
        MenuEvent e;
        e.is_command = true;
        e.command = code;
        return e;
    }
    static MenuEvent key_press(int character, int scan) {
        MenuEvent e;
        e.kind = EV_KEY;
        e.key_char = character;
        e.key = scan * 256 + character;
        return e;
    }
    static MenuEvent button(int kind, int x, int y) {
        MenuEvent e;
        e.kind = kind;
        e.x = x;
        e.y = y;
        return e;
    }
};

// The mode on the bar and its first selected item.
struct MenuSelection {
    int mode = MODE_NONE;
    std::optional<CommandCode> code;   // none when no item is selected
};

// How menu_save copies selected items: as they are, or as plain enabled ones (the
// copy a nested mode restores, so the outer item no longer looks chosen).
enum class SavedSelection : bool { Kept, AsEnabled };
// What menu_restore draws: the saved items over the bar as it stands, or the whole
// mode afresh (bar, title, boxes) first.
enum class RestoreDrawing : bool { ItemsOnly, WholeMode };

extern const MenuMode menu_modes[];
// The label of the item with that code in a mode's list, "?" when it has none.
const char* menu_item_label(int mode, int code);

// Clears the bar and draws the mode with every item enabled; an unknown mode leaves
// the bar empty.
void menu_show_mode(int mode);
// The waits. For commands, a hot key or a click on an enabled or selected item gives
// its command; for events, a button event left of the bar comes back. Every other key
// comes back raw; other clicks are ignored.
MenuEvent menu_wait_command();
MenuEvent menu_wait_event();
MenuEvent menu_wait_command_or_event();
// The bar's pattern with no mode: nothing can be chosen.
void menu_clear();
// Item requests take an item's code; the last-item bit is ignored, and a code the
// mode does not list changes nothing.
void menu_disable(int code);
void menu_enable(int code);
void menu_select(int code);
// Every item but that one disabled.
void menu_disable_others(int code);
MenuSelection menu_get_selected();
// ITEM_UNSET when no mode is shown or the mode has no such item.
ItemState menu_get_state(int code);
MenuState menu_save(SavedSelection selection);
// Row and count follow from the saved mode, so a damaged copy cannot point the bar
// outside its table: an unknown mode leaves no mode and draws nothing.
void menu_restore(const MenuState& saved, RestoreDrawing drawing);
// The code of the next chosen item; 0 for a key that chooses none.
int wait_command();
