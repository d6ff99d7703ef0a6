#include "formats/common/decimal.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace decimal {

// from_chars's form: an optional '-', then digits with an optional point and exponent,
// or inf / infinity / nan; no space, no '+', no hexadecimal. The program runs in the
// "C" locale, so strtod's point is '.'.
std::from_chars_result parse_double_by_strtod(const char* first, const char* last, double& out) {
    const char* p = first;
    if (p < last && *p == '-') ++p;
    const bool digits = p < last && ((*p >= '0' && *p <= '9') || *p == '.');
    const bool word = p < last && (*p == 'i' || *p == 'I' || *p == 'n' || *p == 'N');
    const bool hex = p + 1 < last && p[0] == '0' && (p[1] == 'x' || p[1] == 'X');
    if (!(digits || word)) return {first, std::errc::invalid_argument};
    // from_chars reads no hexadecimal: of "0x1A" it takes the "0".
    const std::string text(first, hex ? p + 1 : last);
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    // strtod's ERANGE covers a subnormal result too, which from_chars gives; only an
    // overflow, or an underflow to zero, is out of range.
    if (errno == ERANGE && (v == 0 || std::isinf(v))) return {stop, std::errc::result_out_of_range};
    out = v;
    return {stop, std::errc()};
}

// The first of printf's forms of v at 0, 1, 2... digits that reads back as v.
int first_exact(char (&text)[512], const char* form, int most, double v) {
    for (int digits = 0; digits <= most; ++digits) {
        const int n = std::snprintf(text, sizeof text, form, digits, v);
        if (n > 0 && n < static_cast<int>(sizeof text) && std::strtod(text, nullptr) == v) return n;
    }
    return -1;
}

// to_chars's shortest form: the shorter of the fixed and the scientific forms that read
// back exactly, fixed when they tie.
std::to_chars_result shortest_double_by_printf(char* first, char* last, double v) {
    char fixed[512], scientific[512];
    const int f = first_exact(fixed, "%.*f", 40, v);
    const int e = first_exact(scientific, "%.*e", 17, v);
    const bool use_fixed = f > 0 && (e < 0 || f <= e);
    const int n = use_fixed ? f : e;
    if (n < 0 || n > last - first) return {last, std::errc::value_too_large};
    std::memcpy(first, use_fixed ? fixed : scientific, static_cast<std::size_t>(n));
    return {first + n, std::errc()};
}

#if defined(__EMSCRIPTEN__)   // its libc++ has no floating-point from_chars or to_chars

std::from_chars_result parse_double(const char* first, const char* last, double& out) {
    return parse_double_by_strtod(first, last, out);
}

std::to_chars_result shortest_double(char* first, char* last, double v) {
    return shortest_double_by_printf(first, last, v);
}

#else

std::from_chars_result parse_double(const char* first, const char* last, double& out) {
    return std::from_chars(first, last, out);
}

std::to_chars_result shortest_double(char* first, char* last, double v) { return std::to_chars(first, last, v); }

#endif

}  // namespace decimal
