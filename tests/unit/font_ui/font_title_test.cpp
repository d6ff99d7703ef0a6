#include "font_ui/font_title.h"

#include <gtest/gtest.h>

namespace {

struct TitleCase {
    const char* path;
    bool modified;
    const char* title;
};

TEST(FontTitle, TheFileNameWithoutItsDirectoryMarkedWhileModified) {
    const TitleCase cases[] = {
        {"FUTURAL.FNT", false, "FUTURAL.FNT \xE2\x80\x93 Korva"},
        {"FUTURAL.FNT", true, "*FUTURAL.FNT \xE2\x80\x93 Korva"},
        {"FONTS/SYM.FNT", false, "SYM.FNT \xE2\x80\x93 Korva"},
        {"C:\\FONTS\\SYM.FNT", true, "*SYM.FNT \xE2\x80\x93 Korva"},
        {"/home/me/./-NAME.FNT", false, "-NAME.FNT \xE2\x80\x93 Korva"},
        {"", false, "Korva"},
        {"", true, "*Korva"},
    };
    for (const TitleCase& c : cases) EXPECT_EQ(font_title(c.path, c.modified), c.title) << c.path << " " << c.modified;
}

}  // namespace
