#include "formats/plot/plot_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

constexpr std::size_t BUFFER_BYTES = 64 * 1024;
constexpr std::size_t WHOLE_DIGITS = 12;   // of whole millimetres below 1e15 micrometres
constexpr std::size_t NUMBER_BYTES = 24;   // the longest number either form writes (a sign, the digits, 4 decimals) and more

// std::round of x (half away from zero), where |x| < 1e15 + 1: the truncation and
// the fraction it leaves are exact at this size, and the call to the library is the
// most of what rounding costs in the writers' inner loop.
long long rounded(double x) {
    auto n = static_cast<long long>(x);
    const double fraction = x - static_cast<double>(n);
    if (fraction >= 0.5) ++n;
    if (fraction <= -0.5) --n;
    return n;
}

// The text of each three decimals of a millimetre, its trailing zeros left out of the
// length: ".5" for 500, ".05" for 50, nothing for 0. A look-up is a good part cheaper
// than the divisions, at a few kilobytes.
struct Decimals {
    char text[4] = {};
    std::size_t length = 0;
};
constexpr std::array<Decimals, 1000> DECIMALS = [] {
    std::array<Decimals, 1000> table{};
    for (int f = 1; f < 1000; ++f) {
        Decimals& d = table[static_cast<std::size_t>(f)];
        d.text[0] = '.';
        d.text[1] = static_cast<char>('0' + f / 100);
        d.text[2] = static_cast<char>('0' + f / 10 % 10);
        d.text[3] = static_cast<char>('0' + f % 10);
        d.length = f % 100 == 0 ? 2 : f % 10 == 0 ? 3 : 4;
    }
    return table;
}();

// The micrometres as a whole number, so that only integers are formatted; `out` has
// room for NUMBER_BYTES.
char* write_mm(char* out, double v) {
    const double um = v * 1000;
    long long n = std::abs(um) < 1e15 + 1 ? rounded(um) : 0;   // also false for not a number
    if (!(n > -1'000'000'000'000'000 && n < 1'000'000'000'000'000)) n = 0;   // no digits to trust
    if (n < 0) *out++ = '-', n = -n;   // n of 0 is "0", never "-0"
    out = std::to_chars(out, out + WHOLE_DIGITS, n / 1000).ptr;
    const Decimals& decimals = DECIMALS[static_cast<std::size_t>(n % 1000)];
    std::memcpy(out, decimals.text, sizeof decimals.text);   // all four: out has the room
    return out + decimals.length;
}

}  // namespace

std::string mm_text(double v) {
    char text[NUMBER_BYTES];
    return std::string(text, write_mm(text, v));
}

PlotText::PlotText(const TextSink& put) : put_(put), buffer_(BUFFER_BYTES, '\0') {}

void PlotText::flush() {
    if (used_ > 0) put_(std::string_view(buffer_.data(), used_));
    used_ = 0;
}

void PlotText::add_past_room(std::string_view text) {
    flush();
    if (text.size() > buffer_.size()) {   // a piece larger than the buffer goes on as it is
        put_(text);
        return;
    }
    text.copy(buffer_.data(), text.size());
    used_ = text.size();
}

void PlotText::add_mm(double v) {
    room(NUMBER_BYTES);
    used_ = static_cast<std::size_t>(write_mm(buffer_.data() + used_, v) - buffer_.data());
}

void PlotText::add_integer(long v) {
    room(NUMBER_BYTES);
    char* at = buffer_.data() + used_;
    const auto [end, ec] = std::to_chars(at, at + NUMBER_BYTES, v);
    if (ec == std::errc()) used_ = static_cast<std::size_t>(end - buffer_.data());
}
