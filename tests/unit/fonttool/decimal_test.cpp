// The C library's forms of reading and writing doubles, which the web build uses in
// place of std::from_chars and std::to_chars, give what those give: the same value, the
// same end and error, and the same shortest text.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "formats/common/decimal.h"

namespace {

// The value is kept as bits because comparing doubles would take -0 and 0 as equal and a NaN as
// unequal to itself.
struct Read {
    std::errc ec;
    std::ptrdiff_t used;
    std::uint64_t bits;   // of the value read, or of the untouched start value
};

// The start value reveals whether a failed parse wrote to its output. NaNs are folded into one bit
// pattern, so their sign and payload do not count.
Read read_with(std::from_chars_result (*parse)(const char*, const char*, double&), const std::string& s) {
    double v = -12345.5;   // left alone on an error
    const std::from_chars_result r = parse(s.data(), s.data() + s.size(), v);
    return {r.ec, r.ptr - s.data(), std::isnan(v) ? 0x7FF8000000000000u : std::bit_cast<std::uint64_t>(v)};
}

// std::from_chars is overloaded and has a defaulted format argument; this wrapper has the exact
// type that read_with takes.
std::from_chars_result library(const char* first, const char* last, double& out) {
    return std::from_chars(first, last, out);
}

TEST(Decimal, StrtodReadsAsFromCharsReads) {
    // Many of these are texts on which strtod alone would differ: it skips leading spaces and
    // accepts a plus sign and hexadecimal. from_chars refuses "  1" and "+1", and reads "0x1A" as
    // 0 with one character used.
    const char* texts[] = {"0", "-0", "1", "7.5", "-7.5", ".5", "5.", "1e3", "1E-3", "1e", "1e+", "2.5e+10x",
                           "123abc", "  1", "+1", "-", ".", "", "e5", "0x1A", "-0x10", "inf", "-inf", "INFINITY",
                           "infx", "nan", "NaN", "in", "1e400", "-1e400", "1e-400", "4.9e-324", "2.2250738585072014e-308",
                           "0.1000000000000000055511151231257827", "179769313486231570000000000000000000000e270",
                           "12,5", "1_000", "0.000001", "99999999999999999999"};
    for (const char* t : texts) {
        const Read want = read_with(library, t), got = read_with(decimal::parse_double_by_strtod, t);
        EXPECT_EQ(got.ec, want.ec) << '"' << t << '"';
        EXPECT_EQ(got.used, want.used) << '"' << t << '"';
        EXPECT_EQ(got.bits, want.bits) << '"' << t << '"';
    }
}

std::string shortest_with(std::to_chars_result (*write)(char*, char*, double), double v) {
    char text[64];
    const std::to_chars_result r = write(text, text + sizeof text, v);
    // The text is not zero-terminated, so its end comes from r.ptr. A failure becomes a word that
    // no number is written as.
    return r.ec == std::errc() ? std::string(text, r.ptr) : "(error)";
}

std::to_chars_result library_shortest(char* first, char* last, double v) { return std::to_chars(first, last, v); }

TEST(Decimal, PrintfWritesTheShortestFormAsToCharsWrites) {
    std::vector<double> values = {0.0, -0.0, 1.0, -1.0, 0.1, 0.5, 2.57143, 100.0, 1e20, 1e21, 1e22, 1e-5, 1e-7,
                                  123456789.0, 1234567890123456789.0, 0.3, 2.0 / 3.0, 5e-324, 1.7976931348623157e308,
                                  1e15, 1e16, 1e17, 0.000123, 7.5, 22.0 / 7.0};
    // The fixed seed gives the same values on every run, so a failure can be repeated.
    std::mt19937_64 random(20270104);
    for (int i = 0; i < 20000; ++i) {
        // Random bits spread the values over the whole range of exponents; infinities and NaNs are
        // left out.
        const double v = std::bit_cast<double>(random());
        if (std::isfinite(v)) values.push_back(v);
        values.push_back(static_cast<double>(random() % 2000000) / 1000.0);   // the drawings' sizes
    }
    int shown = 0;
    for (double v : values) {
        const std::string want = shortest_with(library_shortest, v), got = shortest_with(decimal::shortest_double_by_printf, v);
        // shown goes up only on a mismatch, because && stops before it otherwise. It counts all
        // mismatches, but only the first ten are printed.
        if (got != want && shown++ < 10) ADD_FAILURE() << "to_chars gives " << want << ", printf " << got;
    }
    EXPECT_EQ(shown, 0);
}

TEST(Decimal, AShortBufferIsRefused) {
    // Three characters hold "0.5" exactly, with no room for a terminating zero, while "12345"
    // needs five and must be refused.
    char text[3];
    EXPECT_EQ(decimal::shortest_double_by_printf(text, text + sizeof text, 12345.0).ec, std::errc::value_too_large);
    EXPECT_EQ(decimal::shortest_double_by_printf(text, text + sizeof text, 0.5).ec, std::errc());
}

}  // namespace
