// The BIOS keyboard: a ring of key words filled by the backend, the flag byte and the
// equipment word.
#include "platform/backend.h"
#include "platform/devices.h"
#include "platform/platform_context.h"

#include <array>

namespace bios {
namespace {

Keyboard& kb() { return platform_context().keyboard; }

}  // namespace

bool key_check() {
    backend::poll();
    return kb().used > 0;
}

std::uint16_t key_read() {
    // Each pass polls the backend, which is how new keys arrive. Leaving the loop means used is at
    // least 1, so the decrement below cannot wrap.
    while (!key_check()) {
    }
    std::uint16_t word = kb().ring[kb().head];
    kb().read_shift = kb().ring_shift[kb().head];
    kb().head = (kb().head + 1) % kb().ring.size();
    --kb().used;
    return word;
}

bool key_push(std::uint16_t word) {
    auto ch = static_cast<std::uint8_t>(word & 0xFF);
    // Only character bytes 0 and 0xE0 toggle: 0x5200 does, but 0x5230, the same scan code carrying
    // '0', does not.
    if (word >> 8 == SCAN_INSERT && (ch == 0 || ch == GREY_CHAR)) kb().flags ^= FLAG_INSERT;
    if (kb().used == kb().ring.size()) return false;
    // The first free slot, wrapped: in a ring of 32 with head 30 and 5 waiting, (30 + 5) % 32
    // gives slot 3.
    const std::size_t at = (kb().head + kb().used) % kb().ring.size();
    kb().ring[at] = word;
    kb().ring_shift[at] = kb().flags & SHIFT_BITS;
    ++kb().used;
    return true;
}

std::size_t keys_waiting() { return kb().used; }

std::uint8_t& keyboard_flags() { return kb().flags; }
void set_shift_bits(std::uint8_t bits) {
    // Bits outside SHIFT_BITS keep their value, so the Insert state survives.
    kb().flags = static_cast<std::uint8_t>((kb().flags & ~SHIFT_BITS) | (bits & SHIFT_BITS));
}
std::uint8_t key_shift_bits() { return kb().read_shift; }
std::uint16_t equipment_word() { return kb().equipment; }
void set_equipment_word(std::uint16_t word) { kb().equipment = word; }

}  // namespace bios
