// Host text on arbitrary bytes (the first byte the key's scan code, the rest the text
// up to a NUL, at most the 31 bytes a host text event holds): whatever the bytes, the
// decoding stays in bounds and every key word is a printable code-page character on the
// given key, at most one per byte.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/backend/sdl/sdl_keys.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t scan = data[0];
    const std::size_t held = std::min<std::size_t>(size - 1, SDL_TEXTINPUTEVENT_TEXT_SIZE - 1);
    const std::string text(reinterpret_cast<const char*>(data + 1), held);
    const auto words = pc_keys::text_key_words(text.c_str(), scan);
    if (words.size() > text.size()) std::abort();
    for (std::uint16_t w : words)
        if (w >> 8 != scan || (w & 0xFF) < 0x20 || (w & 0xFF) == 0x7F) std::abort();
    return 0;
}
