// The item lists and the mode table of the menu bar. The label's first upper-case
// letter is its hot key; bit 15 marks the last item of a list.
#include "ui/menu_bar.h"

namespace {

constexpr std::uint16_t last(CommandCode code) {
    return static_cast<std::uint16_t>(code | LAST_ITEM_BIT);
}

constexpr MenuItem main_items[] = {
    {"sWap", CMD_SWAP, nullptr},
    {"Copy", CMD_COPY, nullptr},
    {"iMport", CMD_IMPORT, nullptr},
    {"Delete", CMD_DELETE, nullptr},
    {"Paste", CMD_PASTE, nullptr},
    {"Add", CMD_ADD, nullptr},
    {"Insert", CMD_INSERT, nullptr},
    {"Edit", CMD_EDIT, nullptr},
    {"Load font", CMD_LOAD_FONT, nullptr},
    {"Save font", CMD_SAVE_FONT, nullptr},
    {"Resolution", CMD_RESOLUTION, nullptr},
    {"eXit", last(CMD_QUIT), nullptr},
};

constexpr MenuItem import_items[] = {
    {"Accept", CMD_ACCEPT, nullptr},
    {"Mark All", CMD_MARK_ALL, nullptr},
    {"Clear All", CMD_CLEAR, nullptr},
    {"Quit", last(CMD_QUIT), nullptr},
};

constexpr MenuItem edit_items[] = {
    {"Line", CMD_LINE, nullptr},
    {"Del point", CMD_DELETE, nullptr},
    {"clEar", CMD_CLEAR, nullptr},
    {"Move", CMD_MOVE, nullptr},
    {"Rectangle", CMD_RECTANGLE, nullptr},
    {"Oval", CMD_OVAL, nullptr},
    {"arC", CMD_ARC, nullptr},
    {"Freehand", CMD_FREEHAND, nullptr},
    {"Block", CMD_BLOCK, nullptr},
    {"eXtras", CMD_EXTRAS, nullptr},
    {"Accept", CMD_ACCEPT, nullptr},
    {"Quit", last(CMD_QUIT), nullptr},
};

constexpr MenuItem extras_items[] = {
    {"Flip", CMD_FLIP, nullptr},
    {"Mirror", CMD_MIRROR, nullptr},
    {"Slide", CMD_SLIDE, nullptr},
    {"Rotate", CMD_ROTATE, nullptr},
    {"Info", CMD_INFO, nullptr},
    {"Quit", last(CMD_QUIT), nullptr},
};

constexpr MenuItem direction_items[] = {
    {"Horizontal", CMD_HORIZONTAL, nullptr},
    {"Vertical", CMD_VERTICAL, nullptr},
    {"Quit", last(CMD_QUIT), nullptr},
};

constexpr MenuItem slide_items[] = {
    {"uP", CMD_UP, nullptr},
    {"Down", CMD_DOWN, nullptr},
    {"Left", CMD_LEFT, nullptr},
    {"Right", CMD_RIGHT, nullptr},
    {"Undo", CMD_UNDO, nullptr},
    {"Quit", last(CMD_QUIT), nullptr},
};

constexpr MenuItem rotate_items[] = {
    {"Clockwise", CMD_CLOCKWISE, nullptr},
    {"Anti-c'wse", CMD_ANTICLOCKWISE, nullptr},
    {"Undo", CMD_UNDO, nullptr},
    {"Quit", last(CMD_QUIT), nullptr},
};

constexpr MenuItem tool_items[] = {
    {"Undo", CMD_UNDO, nullptr},
    {"Quit", last(CMD_QUIT), nullptr},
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
    {"TRIANGLE", tool_items},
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
static_assert(sizeof(menu_modes) / sizeof(menu_modes[0]) == MENU_MODE_COUNT + 1);

const char* menu_item_label(int mode, int code) {
    if (mode < 0 || mode >= MENU_MODE_COUNT) return "?";
    for (const MenuItem* item = menu_modes[mode].items;; ++item) {
        if ((item->code & ~LAST_ITEM_BIT) == code) return item->label;
        if (item->code & LAST_ITEM_BIT) return "?";
    }
}
