/*
 * Checks the keyboard device from both ends: words are pushed as a host would deliver them, then
 * read back as the program does. A push acts on two things, the ring buffer and the flags, and the
 * flags change at once, before the key is read. The shift bits held at that moment travel with the
 * key and are reported after its read. The fixture supplies a fresh platform context, since the
 * device functions work on shared state. The character table at the end needs no such state.
 */
#include "platform/backend.h"
#include "platform/devices.h"
#include "platform/platform_context.h"
#include "support/fresh_context.h"

#include <gtest/gtest.h>

namespace {

struct Keyboard : ::testing::Test {
    ts::FreshContext<PlatformContext> platform;   // an empty keyboard
};

TEST_F(Keyboard, KeysComeOutInOrderAndAFullBufferDropsNewOnes) {
    for (std::size_t i = 0; i < bios::KEY_BUFFER_SIZE; ++i)
        EXPECT_TRUE(bios::key_push(static_cast<std::uint16_t>(0x1E00 + i)));
    // A full buffer refuses the new key instead of overwriting the oldest; the loop below finds
    // the first keys intact and no Esc among them.
    EXPECT_FALSE(bios::key_push(bios::KEY_ESC));
    EXPECT_EQ(bios::keys_waiting(), bios::KEY_BUFFER_SIZE);
    for (std::size_t i = 0; i < bios::KEY_BUFFER_SIZE; ++i) {
        ASSERT_TRUE(bios::key_check());
        EXPECT_EQ(bios::key_read(), 0x1E00 + i);
    }
    EXPECT_FALSE(bios::key_check());
    // The ring wraps around.
    EXPECT_TRUE(bios::key_push(bios::KEY_ENTER));
    EXPECT_EQ(bios::key_read(), bios::KEY_ENTER);
}

TEST_F(Keyboard, KeyCheckIsAPollThatLetsTheClockRun) {
    ASSERT_FALSE(backend::is_open());
    unsigned t0 = kclock::now();
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(bios::key_check());
    // Each empty check moves the clock on by one tick, so a loop waiting for a key sees time pass.
    // Adding WRAP first keeps the unsigned difference right across a wrap: from WRAP - 2 to 3 is
    // still 5.
    EXPECT_EQ((kclock::now() + kclock::WRAP - t0) % kclock::WRAP, 5u);
}

TEST_F(Keyboard, InsertKeysToggleTheFlagAsTheyArrive) {
    struct Case {
        std::uint16_t word;
        bool toggles;
    };
    const Case cases[] = {
        {bios::keypad_key(bios::SCAN_INSERT), true},
        {bios::grey_key(bios::SCAN_INSERT), true},
        {bios::key_word(bios::SCAN_INSERT, '0'), false},   // keypad 0 with Num Lock
        {bios::grey_key(bios::SCAN_DELETE), false},
        {bios::KEY_ENTER, false},
    };
    for (const Case& c : cases) {
        // The flag outlives a push, so each case needs a new keyboard to start from 0.
        platform.renew();
        bios::key_push(c.word);
        EXPECT_EQ(bios::keyboard_flags() == bios::FLAG_INSERT, c.toggles) << std::hex << c.word;
        bios::key_push(c.word);
        EXPECT_EQ(bios::keyboard_flags(), 0) << std::hex << c.word;
    }
    // The flag follows the key even when the buffer cannot take it.
    for (std::size_t i = 0; i < bios::KEY_BUFFER_SIZE; ++i) bios::key_push(bios::KEY_SPACE);
    bios::key_push(bios::grey_key(bios::SCAN_INSERT));
    EXPECT_EQ(bios::keyboard_flags(), bios::FLAG_INSERT);
}

// Ctrl+Z and Ctrl+Shift+Z give one word; each key keeps the shift bits held when it
// went in, however the modifiers have changed by the time it is read.
TEST_F(Keyboard, EachKeyKeepsTheShiftBitsHeldWhenItWasPushed) {
    // Set beforehand to show that changing the shift bits leaves the other flags alone.
    bios::keyboard_flags() = bios::FLAG_INSERT;
    bios::set_shift_bits(bios::FLAG_CTRL);
    bios::key_push(0x2C1A);
    bios::set_shift_bits(bios::FLAG_CTRL | bios::FLAG_RIGHT_SHIFT);
    bios::key_push(0x2C1A);
    bios::set_shift_bits(0);
    bios::key_push(0x1E61);
    EXPECT_EQ(bios::keyboard_flags(), bios::FLAG_INSERT);   // only the shift bits move
    const std::uint8_t expected[] = {bios::FLAG_CTRL, bios::FLAG_CTRL | bios::FLAG_RIGHT_SHIFT, 0};
    for (std::uint8_t shift : expected) {
        // The read has to come first, because the bits reported belong to the key last read and
        // not to the keys held now.
        bios::key_read();
        EXPECT_EQ(bios::key_shift_bits(), shift);
    }
}

TEST_F(Keyboard, EquipmentWordStartsWithNoDiskettes) {
    EXPECT_EQ(bios::equipment_word(), 0);
    bios::set_equipment_word(0x0041);
    EXPECT_EQ(bios::equipment_word(), 0x0041);
}

// The high byte is the scan code and the low byte the character, so 'a' and 'A' share 0x1E and
// differ in 0x61 and 0x41. Characters without a word give 0; '\xE9' is negative where char is
// signed and must still do so.
TEST(KeyWords, PrintableCharactersCarryTheirUsScanCode) {
    struct Case {
        char c;
        std::uint16_t word;
    };
    const Case cases[] = {
        {'a', 0x1E61}, {'A', 0x1E41}, {'z', 0x2C7A}, {'Q', 0x1051}, {'7', 0x0837},
        {'&', 0x0826}, {'0', 0x0B30}, {')', 0x0B29}, {'$', 0x0524}, {' ', 0x3920},
        {'-', 0x0C2D}, {'_', 0x0C5F}, {'=', 0x0D3D}, {'+', 0x0D2B}, {'[', 0x1A5B},
        {'}', 0x1B7D}, {'\\', 0x2B5C}, {'|', 0x2B7C}, {';', 0x273B}, {'"', 0x2822},
        {'`', 0x2960}, {'~', 0x297E}, {',', 0x332C}, {'>', 0x343E}, {'/', 0x352F},
        {'?', 0x353F}, {'\t', 0}, {'\x7F', 0}, {'\xE9', 0},
    };
    for (const Case& c : cases) EXPECT_EQ(bios::key_word_for_char(c.c), c.word) << c.c;
}

}  // namespace
