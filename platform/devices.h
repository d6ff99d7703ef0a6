// Emulated PC devices the program talks to: the BIOS keyboard (key words scan * 256 +
// character, the keyboard flag byte, the equipment word), the mouse driver (functions
// 3, 5 and 6 with per-button press and release counters, in a coordinate space of its
// own, y downward) and the kit clock. The active backend feeds them from the host.
#pragma once

#include <cstddef>
#include <cstdint>

namespace bios {

// Key words.
constexpr std::uint16_t KEY_ESC = 0x011B;
constexpr std::uint16_t KEY_ENTER = 0x1C0D;
constexpr std::uint16_t KEY_BACKSPACE = 0x0E08;
constexpr std::uint16_t KEY_TAB = 0x0F09;
constexpr std::uint16_t KEY_SPACE = 0x3920;
constexpr std::uint8_t SCAN_UP = 0x48, SCAN_DOWN = 0x50, SCAN_LEFT = 0x4B, SCAN_RIGHT = 0x4D;
constexpr std::uint8_t SCAN_HOME = 0x47, SCAN_END = 0x4F, SCAN_PGUP = 0x49, SCAN_PGDN = 0x51;
constexpr std::uint8_t SCAN_INSERT = 0x52, SCAN_DELETE = 0x53, SCAN_F1 = 0x3B;
constexpr std::uint8_t GREY_CHAR = 0xE0;    // character byte of the grey (non-keypad) keys

constexpr std::uint16_t key_word(std::uint8_t scan, std::uint8_t ch) {
    return static_cast<std::uint16_t>(scan << 8 | ch);
}
constexpr std::uint16_t keypad_key(std::uint8_t scan) { return key_word(scan, 0); }
constexpr std::uint16_t grey_key(std::uint8_t scan) { return key_word(scan, GREY_CHAR); }
constexpr std::uint16_t function_key(int n) {   // F1..F10
    return keypad_key(static_cast<std::uint8_t>(SCAN_F1 + n - 1));
}

// Key word of a printable ASCII character (space included) typed on a US keyboard:
// its key's scan code with the character as Shift makes it. 0 for anything else.
std::uint16_t key_word_for_char(char c);

constexpr std::uint8_t FLAG_INSERT = 0x80;   // bit 7 of the keyboard flag byte
// The shift bits of the flag byte kept here: which Shift keys and whether Ctrl are
// held (the BIOS's Alt bit is not kept; nothing asks for it). The BIOS gives
// Ctrl+Shift+Z the word of Ctrl+Z; these bits tell them apart.
constexpr std::uint8_t FLAG_RIGHT_SHIFT = 0x01;
constexpr std::uint8_t FLAG_LEFT_SHIFT = 0x02;
constexpr std::uint8_t FLAG_CTRL = 0x04;
constexpr std::uint8_t SHIFT_BITS = FLAG_RIGHT_SHIFT | FLAG_LEFT_SHIFT | FLAG_CTRL;
constexpr std::size_t KEY_BUFFER_SIZE = 32;

// Service 0x11: is a key waiting? Counts as one poll of the input devices: the
// backend takes in host input (or the next script step) here, and may block briefly
// when nothing is pending.
bool key_check();
// Service 0x10: the next key word; waits (polling) when none is waiting.
std::uint16_t key_read();
// Puts a key word into the keyboard buffer (backends); false when the buffer is full.
// An Insert key (scan 0x52 from the keypad or the grey key) toggles the Insert bit of
// the flag byte as it arrives, as the BIOS does, even when the buffer is full.
bool key_push(std::uint16_t word);
std::size_t keys_waiting();

std::uint8_t& keyboard_flags();              // the flag byte; the Insert state is bit 7
// Backends: the shift bits as the host's modifier keys are now.
void set_shift_bits(std::uint8_t bits);
// The shift bits as they were when the key key_read returned last went into the
// buffer: a modifier let go before the program reads the key still counts for it.
std::uint8_t key_shift_bits();
std::uint16_t equipment_word();              // 0 unless set: no diskette drives
void set_equipment_word(std::uint16_t word);

}  // namespace bios

namespace mouse {

constexpr int LEFT = 0, RIGHT = 1;

// The driver's coordinate space (default 640 x 480); tests use others. Setting it puts
// the pointer at the centre with no pending changes.
void set_space(int width, int height);
int space_width();
int space_height();

// Driver function 3: position and button bits (bit 0 left, bit 1 right).
void get_position(int& buttons, int& x, int& y);
// The same without reporting the move as read: for the backend drawing the pointer.
void peek_position(int& buttons, int& x, int& y);
// Driver function 5: presses of a button since the last call (the count restarts),
// position of the last one; buttons as function 3.
int get_press(int button, int& x, int& y, int& buttons);
// Driver function 6: releases since the last call, position of the last one.
int get_release(int button, int& x, int& y, int& buttons);
// Moves the pointer in driver coordinates (the graphics kit's pointer move uses it).
// Clamped to the space; not a host change, so nothing becomes pending.
void set_position(int x, int y);

// Between the 640 x 480 screen's pixels (row 0 at the top) and the driver's space.
void from_screen(int col, int row, int& x, int& y);
void to_screen(int x, int y, int& col, int& row);

// Backend side: the host reports the pointer and button changes in driver coordinates.
void host_move(int x, int y);
void host_button(int button, bool down);     // a change counts a press or a release
bool changes_pending();                      // counters or a move not yet read

}  // namespace mouse

namespace kclock {

constexpr unsigned WRAP = 60000;

// Hundredths of a second, wrapping at 60000 (virtual in headless mode).
unsigned now();

}  // namespace kclock
