// Message boxes and the prompt answered with keys from the emulated BIOS keyboard, and
// the text fallback on the standard error stream.
#include "dialogs_fixture.h"
#include "ui/dialogs.h"

namespace {

// A cursor key's word has its scan code in the high byte and a zero character in the low byte.
constexpr std::uint16_t LEFT = bios::SCAN_LEFT << 8;
constexpr std::uint16_t RIGHT = bios::SCAN_RIGHT << 8;

TEST_F(DialogTest, QuestionBoxAnswers) {
    struct Case {
        const char* name;
        std::vector<std::uint16_t> keys;
        int answer;
    };
    // Each box opens with default answer 0, which is No, so a single Tab steps past the last
    // button and lands on Yes, giving 1. The typed y must be swallowed without closing the box: if
    // it closed it, Esc would stay queued and the check for waiting keys would fail.
    const Case cases[] = {
        {"Enter at once", {bios::KEY_ENTER}, 0},
        {"Escape", {bios::KEY_ESC}, 0},
        {"Left to Yes, Enter", {LEFT, bios::KEY_ENTER}, 1},
        {"Tab wraps to Yes", {bios::KEY_TAB, bios::KEY_ENTER}, 1},
        {"Yes and back to No", {LEFT, RIGHT, bios::KEY_ENTER}, 0},
        {"typing does not answer", {'y', bios::KEY_ESC}, 0},
    };
    // Taken once, before any box opens, so every case is compared with the same untouched picture.
    const auto before = screen();
    for (const Case& c : cases) {
        for (std::uint16_t k : c.keys) ASSERT_TRUE(bios::key_push(k));
        EXPECT_EQ(message_box(BOX_NORMAL, "", "Font modified.", "Exit anyway?", 0), c.answer) << c.name;
        EXPECT_EQ(bios::keys_waiting(), 0u) << c.name;
        EXPECT_EQ(screen(), before) << c.name;   // closing leaves no hole
    }
}

TEST_F(DialogTest, NoticeWaitsForAKeyAndConsumesIt) {
    push_keys({'a', 'b'});
    EXPECT_EQ(message_box(BOX_NORMAL, "Note", "Done", nullptr, 0), 0);
    EXPECT_EQ(bios::keys_waiting(), 1u);
    int a = 0, b = 0;
    EXPECT_EQ(poll_input(a, b), EV_KEY);
    EXPECT_EQ(a, 'b');
}

TEST_F(DialogTest, PromptAcceptsWithEnterOverwritingTheOfferedText) {
    std::string buffer = "OLD.FNT";
    // Insert is switched on beforehand and must be off afterwards. The typed letters replace O, L
    // and D and leave .FNT standing, where inserting them would give NEWOLD.FNT.
    bios::keyboard_flags() |= bios::FLAG_INSERT;
    push_keys({'N', 'E', 'W', bios::KEY_ENTER});
    EXPECT_EQ(prompt_text("Filename for Font File", buffer, 260), 0);
    EXPECT_EQ(buffer, "NEW.FNT");
    EXPECT_EQ(bios::keyboard_flags() & bios::FLAG_INSERT, 0);
}

TEST_F(DialogTest, PromptCancelsWithEscapeKeepingTheBuffer) {
    // Both signs of the length must cancel alike: the result is 1 and the typed X never reaches
    // the caller's string.
    for (int length : {12, -12}) {
        std::string buffer = "OLD.FNT";
        push_keys({'X', bios::KEY_ESC});
        EXPECT_EQ(prompt_text("Name", buffer, length), 1);
        EXPECT_EQ(buffer, "OLD.FNT");
    }
}

TEST_F(DialogTest, PromptFieldHoldsOnlyItsPlaces) {
    std::string buffer;
    push_keys({'a', 'b', 'c', 'd', bios::KEY_ENTER});
    EXPECT_EQ(prompt_text("Name", buffer, 3), 0);
    EXPECT_EQ(buffer, "abd");   // the cursor stays on the last place, overwriting it
}

TEST_F(DialogTest, TextFallbackBeforeTheKitIsUp) {
    ui_context().text_font = nullptr;
    struct Case {
        const char* text;
        const char* question;
        int default_answer;
        const char* output;
    };
    // The title t shows up in no expected output. A null text still leaves its line end, and a
    // null question is replaced by the line asking for a key.
    const Case cases[] = {
        {"Font modified.", "Exit anyway?", 1, "Font modified.\nExit anyway? (Y/N)\n"},
        {"Font modified.", "Exit anyway?", 0, "Font modified.\nExit anyway? (Y/N)\n"},
        {"Disk full", nullptr, 0, "Disk full\n\xCD\xCD Press a Key to Continue \xCD\xCD\n"},
        {nullptr, "Sure?", 0, "\nSure? (Y/N)\n"},
    };
    for (const Case& c : cases) {
        FallbackConsole console;
        // No key can be read: the default stands.
        EXPECT_EQ(message_box(BOX_NORMAL, "t", c.text, c.question, c.default_answer), c.default_answer);
        EXPECT_EQ(console.output(), c.output);
    }
}

}  // namespace
