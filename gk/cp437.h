// The program's character set, code page 437, against Unicode: for characters the
// host composes as text.
#pragma once

#include <cstdint>

namespace cp437 {

// The code-page 437 byte of a printable character: ASCII 0x20-0x7E as itself, the
// upper half by its Unicode code point. 0 for characters the code page lacks and for
// the control range, whose pictures no key types.
std::uint8_t from_unicode(char32_t c);
// The character of a code-page 437 byte, the inverse of from_unicode: 0 for the bytes
// it gives no character for.
char32_t to_unicode(std::uint8_t byte);

}  // namespace cp437
