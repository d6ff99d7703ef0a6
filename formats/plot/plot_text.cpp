#include "formats/plot/plot_text.h"

#include <charconv>
#include <cmath>

namespace {

constexpr std::size_t BUFFER_BYTES = 64 * 1024;
constexpr std::size_t NUMBER_BYTES = 24;   // the longest number either form writes, with room to spare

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

// The micrometres as a whole number, so that only integers are formatted; `out` has
// room for NUMBER_BYTES.
char* write_mm(char* out, double v) {
    const double um = v * 1000;
    long long n = std::abs(um) < 1e15 + 1 ? rounded(um) : 0;   // also false for not a number
    if (!(n > -1'000'000'000'000'000 && n < 1'000'000'000'000'000)) n = 0;   // no digits to trust
    if (n < 0) *out++ = '-', n = -n;   // n of 0 is "0", never "-0"
    out = std::to_chars(out, out + NUMBER_BYTES, n / 1000).ptr;
    const int fraction = static_cast<int>(n % 1000);
    if (fraction == 0) return out;
    // All three decimals written, then the trailing zeros left out of the length.
    out[0] = '.';
    out[1] = static_cast<char>('0' + fraction / 100);
    out[2] = static_cast<char>('0' + fraction / 10 % 10);
    out[3] = static_cast<char>('0' + fraction % 10);
    return out + (fraction % 100 == 0 ? 2 : fraction % 10 == 0 ? 3 : 4);
}

}  // namespace

std::string mm_text(double v) {
    char text[NUMBER_BYTES];
    return std::string(text, write_mm(text, v));
}

PlotText::PlotText(const TextSink& put) : put_(put), buffer_(BUFFER_BYTES, '\0') {}

void PlotText::room(std::size_t bytes) {
    if (buffer_.size() - used_ < bytes) flush();
}

void PlotText::flush() {
    if (used_ > 0) put_(std::string_view(buffer_.data(), used_));
    used_ = 0;
}

void PlotText::add(std::string_view text) {
    room(text.size());
    if (text.size() > buffer_.size()) {   // a piece larger than the buffer goes on as it is
        put_(text);
        return;
    }
    text.copy(buffer_.data() + used_, text.size());
    used_ += text.size();
}

void PlotText::add(char c) {
    room(1);
    buffer_[used_++] = c;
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
