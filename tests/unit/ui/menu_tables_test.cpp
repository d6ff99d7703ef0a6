// Rules every item list of the mode table keeps.
#include <set>
#include <string>

#include "ui/menu_bar.h"
#include <gtest/gtest.h>

namespace {

TEST(MenuTables, EveryListEndsWithQuitAndHasDistinctHotKeys) {
    int rows = 0;
    for (const MenuMode* m = menu_modes; m->title != nullptr; ++m, ++rows) {
        SCOPED_TRACE(m->title);
        std::set<char> keys;
        int n = 0;
        for (;; ++n) {
            // Allows indexes 0 to 11, and stops the walk if a list lacks its end bit.
            ASSERT_LT(n, 12);
            const MenuItem& item = m->items[n];
            const std::string label = item.label;
            // The first capital is the hot key: "sWap" gives W at index 1. A repeated letter makes
            // insert report false.
            const auto h = label.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
            ASSERT_NE(h, std::string::npos) << label;
            EXPECT_TRUE(keys.insert(label[h]).second) << label;
            // Ten characters of 8 pixels from x = 553 end at 632, inside the box edge at 637.
            EXPECT_LE(label.size(), 10u) << label;   // fits the box
            if (item.code & LAST_ITEM_BIT) break;
        }
        EXPECT_EQ(m->items[n].code, CMD_QUIT | LAST_ITEM_BIT);
    }
    EXPECT_EQ(rows, MENU_MODE_COUNT);
    EXPECT_STREQ(menu_modes[MODE_ARC_LINE].title, "ARC LINE");
    EXPECT_STREQ(menu_modes[MODE_V_MIRROR].title, "V-MIRROR");
    // Compares addresses, so both modes must share one list.
    EXPECT_EQ(menu_modes[MODE_LINE].items, menu_modes[MODE_H_FLIP].items);   // the tool list
}

}  // namespace
