// The manual page's reference section names every item of every menu as the bar shows
// it, so the page cannot drift from the tables.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "ui/menu_bar.h"

namespace {

std::string manual_page() {
    std::ifstream in(std::string(KORVA_SOURCE_DIR) + "/data/man/korva.1");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ManualReference, NamesEveryMenuItemAndTheHistoryKeys) {
    const std::string page = manual_page();
    const std::size_t reference = page.find(".SH REFERENCE");
    ASSERT_NE(reference, std::string::npos);
    const std::string section = page.substr(reference, page.find(".SH ", reference + 1) - reference);
    for (int mode = 0; mode < MENU_MODE_COUNT; ++mode) {
        for (const MenuItem* item = menu_modes[mode].items;; ++item) {
            EXPECT_NE(section.find(item->label), std::string::npos) << menu_modes[mode].title << ": " << item->label;
            if (item->code & LAST_ITEM_BIT) break;
        }
    }
    for (const char* key : {"Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+Y"}) EXPECT_NE(section.find(key), std::string::npos) << key;
}

}  // namespace
