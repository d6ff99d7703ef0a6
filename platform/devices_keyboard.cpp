// The BIOS keyboard: a ring of key words filled by the backend, the flag byte and the
// equipment word.
#include "platform/backend.h"
#include "platform/devices.h"

#include <array>

namespace bios {
namespace {

struct Keyboard {
    std::array<std::uint16_t, KEY_BUFFER_SIZE> ring{};
    std::size_t head = 0;    // next word to read
    std::size_t used = 0;
    std::uint8_t flags = 0;
    std::uint16_t equipment = 0;
};

Keyboard kb;

}  // namespace

bool key_check() {
    backend::poll();
    return kb.used > 0;
}

std::uint16_t key_read() {
    while (!key_check()) {
    }
    std::uint16_t word = kb.ring[kb.head];
    kb.head = (kb.head + 1) % kb.ring.size();
    --kb.used;
    return word;
}

bool key_push(std::uint16_t word) {
    auto ch = static_cast<std::uint8_t>(word & 0xFF);
    if (word >> 8 == SCAN_INSERT && (ch == 0 || ch == GREY_CHAR)) kb.flags ^= FLAG_INSERT;
    if (kb.used == kb.ring.size()) return false;
    kb.ring[(kb.head + kb.used) % kb.ring.size()] = word;
    ++kb.used;
    return true;
}

std::size_t keys_waiting() { return kb.used; }

std::uint8_t& keyboard_flags() { return kb.flags; }
std::uint16_t equipment_word() { return kb.equipment; }
void set_equipment_word(std::uint16_t word) { kb.equipment = word; }

void reset_for_tests() { kb = Keyboard{}; }

}  // namespace bios
