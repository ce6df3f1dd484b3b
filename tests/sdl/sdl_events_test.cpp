// The SDL front end's key events: SDL's key symbols in the platform's
// words, a held key's repeats, the break keys over the error box, and the
// key state SDL keeps beside its events.
#include <gtest/gtest.h>

#include <SDL.h>

#include <optional>
#include <string>

#include "console/frame/platform.h"
#include "console/sdl/sdl_events.h"
#include "console/sdl/sdl_key_state.h"
#include "console/sdl/sdl_keys.h"
#include "console/testing/headless.h"

namespace {

std::string ext(int code) { return std::string{'\0', static_cast<char>(code)}; }

SDL_keysym keysym(SDLKey sym, int mod = KMOD_NONE, Uint16 unicode = 0) {
    SDL_keysym k{};
    k.sym = sym;
    k.mod = static_cast<SDLMod>(mod);
    k.unicode = unicode;
    return k;
}

struct SdlKeyCase {
    const char* name;
    SDL_keysym keysym;
    std::optional<std::string> value;
};

class SdlKeyTest : public ::testing::TestWithParam<SdlKeyCase> {};

TEST_P(SdlKeyTest, GivesThePcKeyValue) { EXPECT_EQ(zc::key_value(zc::key_press(GetParam().keysym)), GetParam().value); }

INSTANTIATE_TEST_SUITE_P(
    SdlKeys, SdlKeyTest,
    ::testing::Values(SdlKeyCase{"letter", keysym(SDLK_a, 0, 'a'), "a"},
                      SdlKeyCase{"shifted_letter", keysym(SDLK_a, KMOD_RSHIFT, 'A'), "A"},
                      SdlKeyCase{"bracket", keysym(SDLK_LEFTBRACKET, 0, '['), "["},
                      SdlKeyCase{"ctrl_c", keysym(SDLK_c, KMOD_RCTRL, 3), "\x03"},
                      SdlKeyCase{"left_alt_d", keysym(SDLK_d, KMOD_LALT, 'd'), ext(32)},
                      SdlKeyCase{"right_alt_0", keysym(SDLK_0, KMOD_RALT, '0'), ext(129)},
                      // X reports AltGr as the mode key: the character it picks counts.
                      SdlKeyCase{"alt_gr_q", keysym(SDLK_q, KMOD_MODE, '@'), "@"},
                      SdlKeyCase{"alt_gr_e_euro", keysym(SDLK_e, KMOD_MODE, 0x20AC), std::nullopt},
                      SdlKeyCase{"e_acute_key", keysym(SDLK_WORLD_73, 0, 0xE9), "\x82"},
                      SdlKeyCase{"shift_tab", keysym(SDLK_TAB, KMOD_LSHIFT, 0), ext(15)},
                      SdlKeyCase{"ctrl_enter", keysym(SDLK_RETURN, KMOD_LCTRL, 13), "\n"},
                      SdlKeyCase{"keypad_enter", keysym(SDLK_KP_ENTER, 0, 13), "\r"},
                      SdlKeyCase{"ctrl_backspace", keysym(SDLK_BACKSPACE, KMOD_RCTRL, 8), "\x7f"},
                      SdlKeyCase{"delete", keysym(SDLK_DELETE, 0, 127), ext(83)},
                      SdlKeyCase{"shift_f1", keysym(SDLK_F1, KMOD_LSHIFT), ext(84)},
                      SdlKeyCase{"alt_f12", keysym(SDLK_F12, KMOD_LALT), ext(140)},
                      SdlKeyCase{"ctrl_home", keysym(SDLK_HOME, KMOD_LCTRL), ext(119)},
                      SdlKeyCase{"keypad_9_numlock", keysym(SDLK_KP9, KMOD_NUM, '9'), "9"},
                      SdlKeyCase{"keypad_9_no_numlock", keysym(SDLK_KP9, 0, 0), ext(73)},
                      SdlKeyCase{"ctrl_keypad_2_no_numlock", keysym(SDLK_KP2, KMOD_LCTRL, 0), ext(145)},
                      SdlKeyCase{"right_shift_alone", keysym(SDLK_RSHIFT, KMOD_RSHIFT), std::nullopt},
                      SdlKeyCase{"mode_alone", keysym(SDLK_MODE, KMOD_MODE), std::nullopt},
                      SdlKeyCase{"menu_key", keysym(SDLK_MENU), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

SDL_Event key_event(Uint8 type, SDLKey sym, int mod = KMOD_NONE, Uint16 unicode = 0) {
    SDL_Event ev{};
    ev.type = type;
    ev.key.type = type;
    ev.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    ev.key.keysym = keysym(sym, mod, unicode);
    return ev;
}

SDL_Event focus_event(bool gain) {
    SDL_Event ev{};
    ev.type = SDL_ACTIVEEVENT;
    ev.active.type = SDL_ACTIVEEVENT;
    ev.active.gain = gain ? 1 : 0;
    ev.active.state = SDL_APPINPUTFOCUS;
    return ev;
}

// Window events handed to the main thread's handler, on a fresh platform.
struct WindowEventTest : ::testing::Test {
    zc::Headless h;
    zc::Platform& p = zc::platform();
    zc::Window window;
    zc::HeldKeys held;

    void send(const SDL_Event& ev) { zc::handle_event(ev, window, held); }
};

// SDL's key repeat turns a held Pause into a stream of downs.
TEST_F(WindowEventTest, HeldPauseHoldsUntilTheNextKey) {
    send(key_event(SDL_KEYDOWN, SDLK_PAUSE));
    EXPECT_TRUE(p.paused);
    for (int i = 0; i < 40; ++i) {
        send(key_event(SDL_KEYDOWN, SDLK_PAUSE));
        ASSERT_TRUE(p.paused) << "repeat " << i + 1 << " of the held Pause ended the pause";
    }
    send(key_event(SDL_KEYUP, SDLK_PAUSE));
    EXPECT_TRUE(p.paused);
    send(key_event(SDL_KEYDOWN, SDLK_a, 0, 'a'));
    EXPECT_FALSE(p.paused);
    send(key_event(SDL_KEYUP, SDLK_a));
    EXPECT_TRUE(p.keys.empty()) << "the key that ends the pause is consumed";
    send(key_event(SDL_KEYDOWN, SDLK_b, 0, 'b'));
    EXPECT_EQ(p.keys.pop(), "b");
}

TEST_F(WindowEventTest, RepeatsOfAHeldLetterDoNotEndAPause) {
    send(key_event(SDL_KEYDOWN, SDLK_PAUSE));
    send(key_event(SDL_KEYUP, SDLK_PAUSE));
    send(key_event(SDL_KEYDOWN, SDLK_x, 0, 'x'));  // ends the pause
    send(key_event(SDL_KEYDOWN, SDLK_PAUSE));      // Pause again while x is held
    send(key_event(SDL_KEYUP, SDLK_PAUSE));
    send(key_event(SDL_KEYDOWN, SDLK_x, 0, 'x'));  // x repeating
    EXPECT_TRUE(p.paused);
    send(key_event(SDL_KEYUP, SDLK_x));
    send(key_event(SDL_KEYDOWN, SDLK_x, 0, 'x'));
    EXPECT_FALSE(p.paused);
    EXPECT_TRUE(p.keys.empty());
}

// A key released while the window had not the keyboard sends no up: its
// next down is a new press.
TEST_F(WindowEventTest, KeyPressedAfterTheFocusCameBackIsNoRepeat) {
    send(key_event(SDL_KEYDOWN, SDLK_PAUSE));
    send(focus_event(false));
    send(focus_event(true));
    send(key_event(SDL_KEYDOWN, SDLK_PAUSE));
    EXPECT_FALSE(p.paused);
}

TEST_F(WindowEventTest, HeldLetterTypesAgain) {
    send(key_event(SDL_KEYDOWN, SDLK_k, 0, 'k'));
    send(key_event(SDL_KEYDOWN, SDLK_k, 0, 'k'));
    send(key_event(SDL_KEYDOWN, SDLK_k, 0, 'k'));
    EXPECT_EQ(p.keys.size(), 3u);
}

TEST_F(WindowEventTest, CtrlBreakReachesTheShutdownPastTheOpenBox) {
    p.box.open("Unhandled Error #5", "Illegal function call\nContinue?", zc::BoxButtons::YesNo);
    // X reports Ctrl+Break as Pause with Ctrl.
    send(key_event(SDL_KEYDOWN, SDLK_LCTRL, KMOD_LCTRL));
    send(key_event(SDL_KEYDOWN, SDLK_PAUSE, KMOD_LCTRL));
    EXPECT_TRUE(p.stopping);
    EXPECT_TRUE(p.box.is_open());
    send(key_event(SDL_KEYUP, SDLK_PAUSE, KMOD_LCTRL));
    send(key_event(SDL_KEYUP, SDLK_LCTRL));
    send(key_event(SDL_KEYDOWN, SDLK_y, 0, 'y'));
    EXPECT_FALSE(p.box.is_open());
    EXPECT_EQ(p.box.answer(), zc::BoxAnswer::Yes);
}

// SDL's own key state: a key is down only while its last event says so.
struct KeyStateTest : ::testing::Test {
    Uint8* state = SDL_GetKeyState(nullptr);

    void TearDown() override {
        for (SDLKey k : {SDLK_RETURN, SDLK_a, SDLK_x, SDLK_LSHIFT}) {
            zc::follow_key_event(key_event(SDL_KEYUP, k));
            state[k] = SDL_RELEASED;
        }
    }
    // SDL's part: the state follows the event it makes.
    void event(Uint8 type, SDLKey sym) {
        state[sym] = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        zc::follow_key_event(key_event(type, sym));
    }
};

TEST_F(KeyStateTest, KeyCopiedAsDownAfterItsReleaseIsUpAgain) {
    event(SDL_KEYDOWN, SDLK_RETURN);
    event(SDL_KEYUP, SDLK_RETURN);
    state[SDLK_RETURN] = SDL_PRESSED;  // copied from X on a size change
    zc::release_stale_keys();
    EXPECT_EQ(state[SDLK_RETURN], SDL_RELEASED);
    // A key that never went down in the window, likewise.
    state[SDLK_x] = SDL_PRESSED;
    zc::release_stale_keys();
    EXPECT_EQ(state[SDLK_x], SDL_RELEASED);
}

TEST_F(KeyStateTest, HeldKeysAndModifiersStayDown) {
    event(SDL_KEYDOWN, SDLK_a);
    state[SDLK_LSHIFT] = SDL_PRESSED;
    zc::release_stale_keys();
    EXPECT_EQ(state[SDLK_a], SDL_PRESSED);
    EXPECT_EQ(state[SDLK_LSHIFT], SDL_PRESSED);
}

TEST_F(KeyStateTest, EveryEventMendsTheStateAtOnce) {
    event(SDL_KEYDOWN, SDLK_RETURN);
    event(SDL_KEYUP, SDLK_RETURN);
    state[SDLK_RETURN] = SDL_PRESSED;
    event(SDL_KEYDOWN, SDLK_a);
    EXPECT_EQ(state[SDLK_RETURN], SDL_RELEASED);
}

TEST_F(KeyStateTest, KeysHeldWhenTheFocusGoesAreUp) {
    event(SDL_KEYDOWN, SDLK_a);
    zc::follow_key_event(focus_event(false));
    EXPECT_EQ(state[SDLK_a], SDL_RELEASED);
}

}  // namespace
