/*
 * Translates symbol codes to characters and back, by the cp437 table or, for latin1, by using the
 * number itself where it is printable.
 */
#include "formats/common/code_page.h"

#include "gk/cp437.h"

namespace {

// Leaves out 0x00-0x1F and 0x7F-0x9F, the control characters, so latin1 code 0x85 gives 0 while
// 0xE9 gives U+00E9.
bool printable_latin1(char32_t c) { return (c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF); }

}  // namespace

std::optional<Encoding> encoding_named(std::string_view name) {
    if (name == "cp437") return Encoding::cp437;
    if (name == "latin1") return Encoding::latin1;
    return std::nullopt;
}

const char* encoding_name(Encoding e) { return e == Encoding::cp437 ? "cp437" : "latin1"; }

char32_t unicode_of_code(Encoding e, int code) {
    if (code < 0 || code > 0xFF) return 0;
    if (e == Encoding::cp437) return cp437::to_unicode(static_cast<std::uint8_t>(code));
    return printable_latin1(static_cast<char32_t>(code)) ? static_cast<char32_t>(code) : 0;
}

int code_of_unicode(Encoding e, char32_t c) {
    if (e == Encoding::cp437) return cp437::from_unicode(c);
    return printable_latin1(c) ? static_cast<int>(c) : 0;
}
