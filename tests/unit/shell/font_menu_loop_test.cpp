// The MAIN availability rules and the loop's handling of keys and eXit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <set>

#include "font_ui/self_check.h"
#include "shell/font_menu_loop.h"
#include "ui/menu_bar.h"
#include "unit/editor/drawing_fixture.h"

namespace {

// Checks which MAIN commands are enabled for a given font, and how the menu loop consumes keys
// until eXit. The availability test writes symbol codes straight into the font header, applies the
// rules and reads each command's state back. The loop tests queue all their keys before calling
// font_menu_loop, so each script must end in a key that leaves. An empty queue afterwards shows
// that the loop took the whole script.
constexpr int MAIN_CODES[] = {CMD_SWAP,  CMD_COPY, CMD_IMPORT,    CMD_DELETE,    CMD_PASTE,      CMD_ADD,
                              CMD_INSERT, CMD_EDIT, CMD_LOAD_FONT, CMD_SAVE_FONT, CMD_RESOLUTION, CMD_QUIT};

struct AvailabilityCase {
    const char* what;
    // The symbol count is last - first + 1, so 1 and 0 give an empty font, and 9 and 2 give -6.
    int first_code, last_code;
    bool paste;
    // Commands left out of this set must be enabled, so a rule that disables too much fails as
    // well.
    std::set<int> disabled;
};

// Two limits close a font to new symbols: 254 to 255 holds only two but has no code after the
// last, while 0 to 254 stops short of code 255 but already holds 255.
const AvailabilityCase AVAILABILITY_CASES[] = {
    {"empty font", 1, 0, false, {CMD_SWAP, CMD_COPY, CMD_DELETE, CMD_EDIT, CMD_PASTE}},
    {"empty font with a paste buffer", 1, 0, true, {CMD_SWAP, CMD_COPY, CMD_DELETE, CMD_EDIT}},
    {"one symbol", 1, 1, false, {CMD_SWAP, CMD_COPY, CMD_PASTE}},
    {"one symbol with a paste buffer", 1, 1, true, {CMD_SWAP, CMD_COPY}},
    {"one symbol at code 255: the full rule needs two", 255, 255, true, {CMD_SWAP, CMD_COPY}},
    {"three symbols with a paste buffer", 1, 3, true, {}},
    {"two symbols ending at code 255", 254, 255, true,
     {CMD_IMPORT, CMD_PASTE, CMD_ADD, CMD_INSERT}},
    {"255 symbols", 0, 254, true, {CMD_IMPORT, CMD_PASTE, CMD_ADD, CMD_INSERT}},
    {"a damaged negative count", 9, 2, true, {CMD_SWAP, CMD_COPY, CMD_DELETE, CMD_EDIT}},
};

class MainMenu : public DrawingTest {
protected:
    static int state_of(int code) { return menu_get_state(code); }
    // A refused key ends this helper only; the calling test carries on with the failure recorded.
    static void push_keys(std::initializer_list<std::uint16_t> keys) {
        for (std::uint16_t k : keys) ASSERT_TRUE(bios::key_push(k));
    }
};

TEST_F(MainMenu, AvailabilityRules) {
    for (const AvailabilityCase& c : AVAILABILITY_CASES) {
        SCOPED_TRACE(c.what);
        put_u8(current_font(), hdr::FIRST_CODE, static_cast<std::uint8_t>(c.first_code));
        put_u8(current_font(), hdr::LAST_CODE, static_cast<std::uint8_t>(c.last_code));
        // The font state outlives a round, so a case without a buffer has to drop the one before
        // it.
        if (c.paste)
            font_state().paste.reset(new std::uint8_t[2]{0xFF, 0xFF});
        else
            font_state().paste.reset();
        menu_show_mode(MODE_MAIN);
        apply_main_availability();
        for (int code : MAIN_CODES)
            EXPECT_EQ(state_of(code), c.disabled.count(code) ? ITEM_DISABLED : ITEM_ENABLED)
                << "code " << code;
    }
}

TEST_F(MainMenu, KeysThatAreNoCommandsAreIgnoredAndExitLeavesAnUnchangedFont) {
    // q is no hot key; w is the hot key of the disabled sWap; Esc chooses eXit.
    push_keys({0x1071, 0x1177, 0x011B});
    font_menu_loop();
    EXPECT_EQ(bios::keys_waiting(), 0u);
    EXPECT_EQ(state_of(CMD_QUIT), ITEM_SELECTED);
}

TEST_F(MainMenu, ACancelledCommandReturnsToTheMenu) {
    add_symbols(3);
    // Cleared after the symbols are added, so that eXit has no change to ask about and a flag set
    // later can only come from the loop.
    font_state().font_modified = false;
    push_keys({0x1177 /* w */, 0x011B /* Esc at the source prompt */, 0x2D78 /* x */});
    font_menu_loop();
    EXPECT_EQ(bios::keys_waiting(), 0u);
    EXPECT_FALSE(font_state().font_modified);
}

// A font damaged behind the commands' back: a cancelled sWap leaves it as it is.
class SelfCheck : public MainMenu {
protected:
    void damage_and_queue_a_cancelled_swap() {
        add_symbols(3);
        // The stored size is now 2 more than before while the lists stay the same, so the two
        // disagree.
        put_u32(current_font(), hdr::USED_SIZE, static_cast<std::uint32_t>(used_size(current_font()) + 2));
        push_keys({0x1177 /* w */, 0x011B /* Esc at the source prompt */, 0x2D78 /* x */});
    }
};

TEST_F(SelfCheck, ABrokenInvariantEndsTheRunNamingTheCommand) {
    damage_and_queue_a_cancelled_swap();
    // The block runs in a child process, so neither the exit nor the variable reaches the other
    // tests.
    EXPECT_EXIT(
        {
            setenv("KORVA_CHECK", "1", 1);
            font_menu_loop();
        },
        ::testing::ExitedWithCode(EXIT_SELF_CHECK), "self-check failed after sWap: used_size does not match the lists");
}

TEST_F(SelfCheck, IsOffWithoutTheVariable) {
    damage_and_queue_a_cancelled_swap();
    // The variable may be inherited from the environment that started the tests.
    unsetenv("KORVA_CHECK");
    font_menu_loop();
    // The final x was read too, so the loop went on past the cancelled sWap despite the damage.
    EXPECT_EQ(bios::keys_waiting(), 0u);
}

}  // namespace
