// The SDL backend's handling of host events, on SDL's dummy video driver: window
// close and signals as requests to end the run, keys, pointer positions through the
// scaled view, and polls that find nothing sleeping until there is something.
#include "platform/backend/sdl/sdl_window.h"
#include "platform/backend.h"
#include "platform/devices.h"
#include "platform/platform_context.h"
#include "support/fresh_context.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <pthread.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

struct HostEvents : ::testing::Test {
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        unsetenv("KORVA_SCRIPT");
        if (!sdl_window::open()) GTEST_SKIP() << "no dummy SDL video: " << SDL_GetError();
        opened = true;
        requests.clear();
        backend::set_quit_handler(record);
    }
    void TearDown() override {
        backend::set_quit_handler(nullptr);
        if (opened) sdl_window::close();
    }

    static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

    static void push_key(SDL_Scancode code, std::uint16_t mod, SDL_Keycode sym = SDLK_UNKNOWN,
                         bool down = true) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = code;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        push(e);
    }

    static void push_text(const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
        push(e);
    }

    static void push_motion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        push(e);
    }

    static void push_button(Uint8 button, bool down, int x, int y) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = button;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        push(e);
    }

    static SDL_Window* window() { return SDL_GetWindowFromID(1); }

    struct Request {
        backend::QuitRequest kind;
        int signal;
        bool operator==(const Request&) const = default;
    };
    static inline std::vector<Request> requests;
    static void record(backend::QuitRequest kind, int signal) { requests.push_back({kind, signal}); }

    // A poll as the program makes it: the backend's, which answers the requests.
    static void poll_and_answer() {
        sdl_window::poll();
        backend::poll();
    }

    // A signal from outside the process, which lands in the thread that sleeps.
    static void signal_from_outside(int number) {
        sigset_t only;
        sigemptyset(&only);
        sigaddset(&only, number);
        pthread_sigmask(SIG_BLOCK, &only, nullptr);
        kill(getpid(), number);
    }

    // Runs what after a while on another thread, as a host would.
    static std::thread later(std::function<void()> what) {
        return std::thread([what] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            what();
        });
    }

    ts::FreshContext<PlatformContext> platform;   // fresh devices, and the window's state
    bool opened = false;
};

// None of them is a key: the program's handler answers each, and each signal is named,
// SIGTERM too, which SDL's own handler turns into its quit event.
TEST_F(HostEvents, CloseAndSignalsAreRequestsToEndTheRun) {
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    push(close);
    poll_and_answer();
    std::raise(SIGTERM);
    poll_and_answer();
    std::raise(SIGHUP);
    poll_and_answer();
    EXPECT_EQ(bios::keys_waiting(), 0u);
    EXPECT_EQ(requests, (std::vector<Request>{{backend::QuitRequest::Close, 0},
                                              {backend::QuitRequest::Signal, SIGTERM},
                                              {backend::QuitRequest::Signal, SIGHUP}}));
    EXPECT_FALSE(backend::quit_pending());
}

TEST_F(HostEvents, KeysArriveAsKeyWordsAndAltEnterIsTheWindowsOwn) {
    push_key(SDL_SCANCODE_K, KMOD_LSHIFT, SDLK_k);
    push_text("K");
    push_key(SDL_SCANCODE_INSERT, KMOD_NONE);
    push_key(SDL_SCANCODE_RETURN, KMOD_LALT);
    push_key(SDL_SCANCODE_LALT, KMOD_LALT);
    sdl_window::poll();
    ASSERT_EQ(bios::keys_waiting(), 2u);
    EXPECT_EQ(bios::key_read(), 0x254B);
    EXPECT_EQ(bios::key_read(), 0x52E0);
    EXPECT_EQ(bios::keyboard_flags(), bios::FLAG_INSERT);
}

// Ctrl+Z with and without Shift: one key word, told apart by the shift bits it was
// pressed with, even when the modifiers are let go before the program reads it.
TEST_F(HostEvents, CtrlLettersKeepTheShiftStateTheyWerePressedWith) {
    push_key(SDL_SCANCODE_LCTRL, KMOD_LCTRL, SDLK_LCTRL);
    push_key(SDL_SCANCODE_Z, KMOD_LCTRL, SDLK_z);
    push_key(SDL_SCANCODE_LSHIFT, KMOD_LCTRL | KMOD_LSHIFT, SDLK_LSHIFT);
    push_key(SDL_SCANCODE_Z, KMOD_LCTRL | KMOD_LSHIFT, SDLK_z);
    push_key(SDL_SCANCODE_RSHIFT, KMOD_RCTRL | KMOD_RSHIFT, SDLK_RSHIFT);
    push_key(SDL_SCANCODE_Y, KMOD_RCTRL | KMOD_RSHIFT, SDLK_y);
    push_key(SDL_SCANCODE_LSHIFT, KMOD_NONE, SDLK_LSHIFT, false);
    sdl_window::poll();
    ASSERT_EQ(bios::keys_waiting(), 3u);
    const std::pair<std::uint16_t, std::uint8_t> expected[] = {
        {0x2C1A, bios::FLAG_CTRL},
        {0x2C1A, bios::FLAG_CTRL | bios::FLAG_LEFT_SHIFT},
        {0x1519, bios::FLAG_CTRL | bios::FLAG_RIGHT_SHIFT},
    };
    for (const auto& [word, shift] : expected) {
        EXPECT_EQ(bios::key_read(), word);
        EXPECT_EQ(bios::key_shift_bits(), shift);
    }
    EXPECT_EQ(bios::keyboard_flags() & bios::SHIFT_BITS, 0);
}

// What a German keyboard's keys send, as the host delivers them: the key, the text
// the layout composes for it, the release. Characters follow the layout, scan bytes
// the physical keys; keys with key words of their own are not typed twice.
TEST_F(HostEvents, CharactersFollowTheHostLayoutOnThePhysicalKeys) {
    struct Step {
        SDL_Scancode code;        // SDL_SCANCODE_UNKNOWN: text alone
        SDL_Keycode sym;
        std::uint16_t mod;
        const char* text;         // null: the host composes none
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::uint16_t> words;
    };
    const Case cases[] = {
        {"z", {{SDL_SCANCODE_Y, SDLK_z, KMOD_NONE, "z"}}, {0x157A}},
        {"Shift+y", {{SDL_SCANCODE_Z, SDLK_y, KMOD_LSHIFT, "Y"}}, {0x2C59}},
        {"AltGr+q", {{SDL_SCANCODE_RALT, SDLK_RALT, KMOD_RALT, nullptr}, {SDL_SCANCODE_Q, SDLK_q, KMOD_RALT, "@"}},
         {0x1040}},
        {"AltGr+sharp s", {{SDL_SCANCODE_MINUS, SDLK_UNKNOWN, KMOD_RALT, "\\"}}, {0x0C5C}},
        {"o umlaut", {{SDL_SCANCODE_SEMICOLON, SDLK_UNKNOWN, KMOD_NONE, "\xC3\xB6"}}, {0x2794}},
        {"dead circumflex, e",
         {{SDL_SCANCODE_GRAVE, SDLK_UNKNOWN, KMOD_NONE, nullptr}, {SDL_SCANCODE_E, SDLK_e, KMOD_NONE, "\xC3\xAA"}},
         {0x1288}},
        {"less-than", {{SDL_SCANCODE_NONUSBACKSLASH, SDLK_LESS, KMOD_NONE, "<"}}, {0x563C}},
        {"Ctrl+z", {{SDL_SCANCODE_Y, SDLK_z, KMOD_LCTRL, nullptr}}, {0x151A}},
        {"Alt+x", {{SDL_SCANCODE_X, SDLK_x, KMOD_LALT, "x"}}, {0x2D00}},
        {"keypad 8", {{SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM, "8"}}, {0x4838}},
        {"an input method's text", {{SDL_SCANCODE_UNKNOWN, SDLK_UNKNOWN, KMOD_NONE, "\xC3\xA9"}}, {0x0082}},
    };
    for (const Case& c : cases) {
        for (const Step& s : c.steps) {
            if (s.code != SDL_SCANCODE_UNKNOWN) push_key(s.code, s.mod, s.sym);
            if (s.text) push_text(s.text);
            if (s.code != SDL_SCANCODE_UNKNOWN) push_key(s.code, s.mod, s.sym, false);
        }
        sdl_window::poll();
        std::vector<std::uint16_t> words;
        while (bios::keys_waiting() > 0) words.push_back(bios::key_read());
        EXPECT_EQ(words, c.words) << c.name;
    }
}

TEST_F(HostEvents, PointerPositionsAreScaledToTheDriverSpace) {
    ASSERT_NE(window(), nullptr);
    SDL_SetWindowSize(window(), 1280, 960);
    mouse::set_space(640, 200);
    push_button(SDL_BUTTON_LEFT, true, 200, 480);   // screen pixel (100, 240)
    push_button(SDL_BUTTON_LEFT, false, 202, 482);
    push_motion(1279, 959);
    sdl_window::poll();
    int buttons = -1, x = -1, y = -1;
    EXPECT_EQ(mouse::get_press(mouse::LEFT, x, y, buttons), 1);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 100);
    EXPECT_EQ(mouse::get_release(mouse::LEFT, x, y, buttons), 1);
    EXPECT_EQ(x, 101);
    EXPECT_EQ(y, 100);
    mouse::get_position(buttons, x, y);
    EXPECT_EQ(buttons, 0);
    EXPECT_EQ(x, 639);
    EXPECT_EQ(y, 199);

    push_button(SDL_BUTTON_MIDDLE, true, 10, 10);   // not a button of the driver
    push_motion(0, 0);                              // so that the poll has something to take
    sdl_window::poll();
    EXPECT_EQ(mouse::get_press(mouse::RIGHT, x, y, buttons), 0);
    mouse::get_position(buttons, x, y);
    EXPECT_EQ(buttons, 0);
}

TEST_F(HostEvents, APollThatFindsNothingSleepsUntilTheNextHostEventOrSignal) {
    struct Case {
        const char* name;
        std::function<void()> host;
        std::uint16_t key;        // 0: none, a request instead
    };
    const Case cases[] = {
        {"key", [] { push_key(SDL_SCANCODE_F1, KMOD_NONE); }, 0x3B00},
        {"SIGTERM", [] { signal_from_outside(SIGTERM); }, 0},
        {"SIGHUP", [] { signal_from_outside(SIGHUP); }, 0},
    };
    for (const Case& c : cases) {
        std::thread host = later(c.host);
        sdl_window::poll();                        // returns only once the host did something
        host.join();
        ASSERT_EQ(bios::keys_waiting(), c.key ? 1u : 0u) << c.name;
        if (c.key) EXPECT_EQ(bios::key_read(), c.key) << c.name;
        else EXPECT_TRUE(backend::quit_pending()) << c.name;
        backend::poll();
    }
}

TEST_F(HostEvents, AfterAReadOfTheClockAPollSleepsOnlyUntilTheNextTick) {
    // The way the splash waits: read the clock, poll, until the time is up; it leaves
    // the mouse unread, which must not make it spin.
    struct Case {
        const char* name;
        bool moved;
    };
    const Case cases[] = {{"nothing pending", false}, {"a move left unread", true}};
    for (const Case& c : cases) {
        if (c.moved) {
            push_motion(300, 200);
            sdl_window::poll();                    // takes the move in
            ASSERT_TRUE(mouse::changes_pending()) << c.name;
        }
        for (int tick = 0; tick < 5; ++tick) {
            const unsigned t0 = sdl_window::clock();
            int polls = 0;
            while (sdl_window::clock() == t0 && polls < 100) {
                sdl_window::poll();
                ++polls;
            }
            EXPECT_LE(polls, 3) << c.name << ", tick " << tick;
        }
        EXPECT_EQ(bios::keys_waiting(), 0u) << c.name;
    }
}

}  // namespace
