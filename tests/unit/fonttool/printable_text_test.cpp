// Messages show what they quote without letting it act on the terminal.
#include <gtest/gtest.h>

#include "formats/common/printable_text.h"

namespace {

TEST(PrintableText, ControlsNamedEverythingElseAsGiven) {
    struct Case {
        std::string text, shown;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"a\x1b[31mb", "aU+001B[31mb"},            // ESC, C0
        {"\t\r\n", "U+0009U+000DU+000A"},
        {std::string("x\0y", 3), "xU+0000y"},
        {"\x7f", "U+007F"},                        // DEL
        {"\xC2\x80\xC2\x9B\xC2\x9F", "U+0080U+009BU+009F"},   // C1 as UTF-8
        {"\xC2\xA0\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "\xC2\xA0\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {"\x9b" "2J", "\\x9B2J"},                  // a C1 byte on its own
        {"\xE2\x82", "\xE2\\x82"},                 // a cut character: its tail alone
        {"\xC2", "\xC2"},                          // a lead byte at the end
        {"\xFF\xC0\x80", "\xFF\xC0\\x80"},         // no UTF-8 lead
    };
    for (const Case& c : cases) EXPECT_EQ(printable(c.text), c.shown) << c.shown;
}

}  // namespace
