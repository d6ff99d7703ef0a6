// Symbol codes against Unicode for the stroke-font formats, in the code page a font is
// read or written with.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

enum class Encoding { cp437, latin1 };

// The code page Korva's keyboard maps typed characters into.
constexpr Encoding DEFAULT_ENCODING = Encoding::cp437;

// The value of an --encoding option ("cp437", "latin1"), or nothing.
std::optional<Encoding> encoding_named(std::string_view name);
const char* encoding_name(Encoding e);

// The character of a symbol code; 0 for a code the page gives no character.
char32_t unicode_of_code(Encoding e, int code);
// The symbol code of a character; 0 when the page lacks it.
int code_of_unicode(Encoding e, char32_t c);
