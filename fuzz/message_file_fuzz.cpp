// Message file reader on arbitrary bytes: the first line is the wanted key, the rest
// the file. Whatever the bytes, the search ends, stays in bounds and keeps its limits.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ui/report.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t brk = input.find('\n');
    const std::string key(input.substr(0, brk == std::string_view::npos ? input.size() : brk));
    const std::string_view file = brk == std::string_view::npos ? std::string_view{} : input.substr(brk + 1);
    std::string text;
    const int index = find_message_record(file, key.c_str(), text);
    if (index == -2 ? !text.empty() : (index < 1 || text.size() > 72)) std::abort();
    return 0;
}
