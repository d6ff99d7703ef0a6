// The menu bar: the column of buttons at x 546..639, the program's only command
// surface and its input dispatcher.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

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

constexpr std::uint16_t MENU_COMMAND = 0xFFFF;

// The kit's result buffer: three words whose meaning depends on the request.
struct MenuResult {
    std::uint16_t word[3] = {0, 0, 0};
};

// What a wait for commands or events gave, decoded from the result buffer: a chosen
// item's command, or an input event: a key (character and key word), or a button
// event of the given kind (EV_LEFT_DOWN ...) at a point left of the bar.
struct MenuEvent {
    bool is_command = false;
    int command = 0;
    int kind = 0;               // EV_ kind of an input event (EV_KEY for a key)
    int x = 0, y = 0;           // a button event's position
    int key_char = 0;           // a key's character
    int key = 0;                // a key's word, scan * 256 + character
    MenuEvent(const MenuResult& r);   // implicit: every result of a wait decodes one way
};
// menu_bar(request, 0, ...) for a request that waits, decoded.
MenuEvent wait_menu_event(int request);

// Requests below 16 are bit sets.
constexpr int MENU_SHOW_MODE = 1;
constexpr int MENU_WAIT_COMMAND = 2;
constexpr int MENU_WAIT_EVENT = 4;
constexpr int MENU_CLEAR = 8;
constexpr int MENU_DISABLE = 16;
constexpr int MENU_ENABLE = 17;
constexpr int MENU_SELECT = 18;
constexpr int MENU_GET_SELECTED = 19;
constexpr int MENU_GET_STATE = 20;
constexpr int MENU_DISABLE_OTHERS = 21;
constexpr int MENU_SAVE = 22;
constexpr int MENU_RESTORE = 23;

extern const MenuMode menu_modes[];
// The label of the item with that code in a mode's list, "?" when it has none.
const char* menu_item_label(int mode, int code);

void menu_bar(int request, int arg, MenuResult* result);
// Requests 22 and 23 take a MenuState buffer instead of a MenuResult.
void menu_bar(int request, int arg, MenuState* state);
// For requests that write nothing: menu_bar(MENU_SHOW_MODE, MODE_MAIN, nullptr).
void menu_bar(int request, int arg, std::nullptr_t);
// The code of the next chosen item (MENU_WAIT_COMMAND); 0 for a key that chooses none.
int wait_command();
