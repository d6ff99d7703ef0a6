/*
 * Compares font_title's result with a table of paths and modified flags. Slashes and backslashes
 * both end the directory part, a leading star marks a modified font, and an empty path leaves the
 * program name with no dash before it. U with four or five hex digits in either case keeps its
 * folder if the path has one, while U01 and UNDER lose theirs.
 */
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
        // Pages of a font set name their folder.
        {"/home/me/ROMANS/U0100.FNT", false, "ROMANS/U0100.FNT \xE2\x80\x93 Korva"},
        {"C:\\FONTS\\ROMANS\\U1F600.FNT", true, "*ROMANS/U1F600.FNT \xE2\x80\x93 Korva"},
        {"fonts/romans/u00e0.fnt", false, "romans/u00e0.fnt \xE2\x80\x93 Korva"},
        {"U0100.FNT", false, "U0100.FNT \xE2\x80\x93 Korva"},
        {"ROMANS/UNDER.FNT", false, "UNDER.FNT \xE2\x80\x93 Korva"},
        {"ROMANS/U01.FNT", false, "U01.FNT \xE2\x80\x93 Korva"},
    };
    for (const TitleCase& c : cases) EXPECT_EQ(font_title(c.path, c.modified), c.title) << c.path << " " << c.modified;
}

}  // namespace
