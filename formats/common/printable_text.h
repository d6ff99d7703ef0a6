// Text from the command line or from a file as the tool's messages show it, so that
// nothing quoted in a message can act on the terminal it reaches.
#pragma once

#include <string>
#include <string_view>

// "U+00C5": a code point as reports name it.
std::string code_point_name(char32_t code);
// "line 491: U+0104": a glyph named by the line its source starts it on, leading a report.
std::string glyph_at_line(int line, char32_t code);

// The text with every control character (C0, DEL and C1) as its code point's name, as
// U+001B; a byte of 0x80 to 0x9F that is no part of a UTF-8 character as \x9B, since a
// terminal reading bytes takes it for a C1 control; everything else as given.
std::string printable(std::string_view text);
