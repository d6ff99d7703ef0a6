/*
 * Translates SDL's key symbols and modifier masks into the values pc_keys takes; both public
 * functions unpack the mask through modifiers, so key words and shift bits see the same state.
 */
#include "platform/backend/sdl/sdl_keys.h"

namespace sdl_window {
namespace {

constexpr bool same(SDL_Scancode code, pc_keys::Usage usage) { return static_cast<int>(code) == static_cast<int>(usage); }
static_assert(same(SDL_SCANCODE_A, pc_keys::USAGE_A) && same(SDL_SCANCODE_0, pc_keys::USAGE_0) &&
                  same(SDL_SCANCODE_F1, pc_keys::USAGE_F1) && same(SDL_SCANCODE_UP, pc_keys::USAGE_UP) &&
                  same(SDL_SCANCODE_KP_0, pc_keys::USAGE_KP_0) &&
                  same(SDL_SCANCODE_NONUSBACKSLASH, pc_keys::USAGE_NONUSBACKSLASH),
              "SDL's scan codes are USB HID usages");

pc_keys::Modifiers modifiers(std::uint16_t mod) {
    pc_keys::Modifiers m;
    m.left_shift = mod & KMOD_LSHIFT;
    m.right_shift = mod & KMOD_RSHIFT;
    m.ctrl = mod & KMOD_CTRL;
    m.left_alt = mod & KMOD_LALT;
    m.altgr = mod & (KMOD_RALT | KMOD_MODE);
    m.num_lock = mod & KMOD_NUM;
    return m;
}

}  // namespace

KeyPress key_press(const SDL_Keysym& key) {
    // The symbol follows the host's keyboard layout while the scan code names the physical key, so
    // both are passed on. A symbol outside a to z, such as a digit, gives letter 0.
    const char letter = key.sym >= SDLK_a && key.sym <= SDLK_z ? static_cast<char>(key.sym) : 0;
    return pc_keys::key_press(static_cast<std::uint16_t>(key.scancode), letter, modifiers(key.mod));
}

std::uint8_t shift_bits(std::uint16_t mod) { return pc_keys::shift_bits(modifiers(mod)); }

}  // namespace sdl_window
