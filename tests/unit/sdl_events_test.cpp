// The SDL front end's key events: SDL's key symbols in the platform's words.
#include <gtest/gtest.h>

#include <SDL.h>

#include <optional>
#include <string>

#include "console/sdl/sdl_keys.h"

namespace {

// A NUL followed by one code byte; the brace form keeps the NUL that a C string literal would end
// on.
std::string ext(int code) { return std::string{'\0', static_cast<char>(code)}; }

// Builds an SDL key event with no modifiers and no character unless given.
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
    // std::nullopt means the key must produce no value.
    std::optional<std::string> value;
};

class SdlKeyTest : public ::testing::TestWithParam<SdlKeyCase> {};

TEST_P(SdlKeyTest, GivesThePcKeyValue) {
    // key_press converts the SDL event, and key_value gives the value to compare, or nothing.
    EXPECT_EQ(zc::key_value(zc::key_press(GetParam().keysym)), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    SdlKeys, SdlKeyTest,
    ::testing::Values(
        SdlKeyCase{"letter", keysym(SDLK_a, 0, 'a'), "a"},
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

}  // namespace
