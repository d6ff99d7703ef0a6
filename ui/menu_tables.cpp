// The item lists and the mode table of the menu bar. The label's first upper-case
// letter is its hot key; bit 15 marks the last item of a list.
#include "ui/menu_bar.h"

namespace {

// Sets bit 15 on a list's final code, so CMD_QUIT, 11, becomes 0x800B. Lists hold no length: code
// that walks them stops on this bit.
constexpr std::uint16_t last(CommandCode code) {
    return static_cast<std::uint16_t>(code | LAST_ITEM_BIT);
}

// Hot keys must differ within a list, since the first match wins: M serves iMport because Insert
// has I. Ten characters is the widest label that fits, 553 + 80 = 633 against a box edge of 637.
constexpr MenuItem main_items[] = {
    {"sWap", CMD_SWAP},
    {"Copy", CMD_COPY},
    {"iMport", CMD_IMPORT},
    {"Delete", CMD_DELETE},
    {"Paste", CMD_PASTE},
    {"Add", CMD_ADD},
    {"Insert", CMD_INSERT},
    {"Edit", CMD_EDIT},
    {"Load font", CMD_LOAD_FONT},
    {"Save font", CMD_SAVE_FONT},
    {"Resolution", CMD_RESOLUTION},
    {"eXit", last(CMD_QUIT)},
};

constexpr MenuItem import_items[] = {
    {"Accept", CMD_ACCEPT},
    {"Mark All", CMD_MARK_ALL},
    {"Clear All", CMD_CLEAR},
    {"Quit", last(CMD_QUIT)},
};

// Codes are shared between lists: CMD_DELETE reads Delete in the main menu and Del point here, so
// finding a label takes the mode as well as the code.
constexpr MenuItem edit_items[] = {
    {"Line", CMD_LINE},
    {"Del point", CMD_DELETE},
    {"clEar", CMD_CLEAR},
    {"Move", CMD_MOVE},
    {"Rectangle", CMD_RECTANGLE},
    {"Oval", CMD_OVAL},
    {"arC", CMD_ARC},
    {"Freehand", CMD_FREEHAND},
    {"Block", CMD_BLOCK},
    {"eXtras", CMD_EXTRAS},
    {"Accept", CMD_ACCEPT},
    {"Quit", last(CMD_QUIT)},
};

constexpr MenuItem extras_items[] = {
    {"Flip", CMD_FLIP},
    {"Mirror", CMD_MIRROR},
    {"Slide", CMD_SLIDE},
    {"Rotate", CMD_ROTATE},
    {"Info", CMD_INFO},
    {"Quit", last(CMD_QUIT)},
};

// Serves both FLIP and MIRROR, so the command alone doesn't tell which was open.
constexpr MenuItem direction_items[] = {
    {"Horizontal", CMD_HORIZONTAL},
    {"Vertical", CMD_VERTICAL},
    {"Quit", last(CMD_QUIT)},
};

constexpr MenuItem slide_items[] = {
    {"uP", CMD_UP},
    {"Down", CMD_DOWN},
    {"Left", CMD_LEFT},
    {"Right", CMD_RIGHT},
    {"Undo", CMD_UNDO},
    {"Quit", last(CMD_QUIT)},
};

constexpr MenuItem rotate_items[] = {
    {"Clockwise", CMD_CLOCKWISE},
    {"Anti-c'wse", CMD_ANTICLOCKWISE},
    {"Undo", CMD_UNDO},
    {"Quit", last(CMD_QUIT)},
};

constexpr MenuItem tool_items[] = {
    {"Undo", CMD_UNDO},
    {"Quit", last(CMD_QUIT)},
};

}  // namespace

// Rows in index order (MODE_MAIN .. MODE_V_MIRROR).
constexpr MenuMode menu_modes[] = {
    {"MAIN", main_items},
    {"IMPORT", import_items},
    {"EDIT", edit_items},
    {"LINE", tool_items},
    {"RECTANGLE", tool_items},
    {"OVAL", tool_items},
    {"ARC LINE", tool_items},
    {"FREEHAND", tool_items},
    {"BLOCK", tool_items},
    {"DELETE", tool_items},
    {"MOVE", tool_items},
    {"EXTRAS", extras_items},
    {"FLIP", direction_items},
    {"MIRROR", direction_items},
    {"SLIDE", slide_items},
    {"ROTATE", rotate_items},
    {"H-FLIP", tool_items},
    {"V-FLIP", tool_items},
    {"H-MIRROR", tool_items},
    {"V-MIRROR", tool_items},
    {nullptr, nullptr},
};
// Catches a missing or extra row, the null row included, but not rows out of order.
static_assert(sizeof(menu_modes) / sizeof(menu_modes[0]) == MENU_MODE_COUNT + 1);

// The code is compared before the end mark is tested, so the last item can match too: MODE_LINE
// with 11 passes Undo, then finds Quit. Unlike in same_code, the code given must not carry bit 15.
const char* menu_item_label(int mode, int code) {
    if (mode < 0 || mode >= MENU_MODE_COUNT) return "?";
    for (const MenuItem* item = menu_modes[mode].items;; ++item) {
        if ((item->code & ~LAST_ITEM_BIT) == code) return item->label;
        if (item->code & LAST_ITEM_BIT) return "?";
    }
}
