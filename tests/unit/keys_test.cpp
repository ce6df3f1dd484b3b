// Key presses as the window reports them, turned into key values and into
// the pause and break requests; the 15-key queue behind them.
#include <gtest/gtest.h>

#include <SDL_keysym.h>

#include "console/testing/headless.h"
#include "console/frame/key_routing.h"
#include "console/frame/platform.h"

using zc::KeyAction;
using zc::KeyPress;

namespace {

std::string ext(int code) { return std::string{'\0', static_cast<char>(code)}; }
std::string ch(int code) { return std::string(1, static_cast<char>(code)); }

struct KeyCase {
    const char* name;
    KeyPress press;
    std::optional<std::string> value;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class KeyValueTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyValueTest, TranslatesAsAPcKeyboard) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(zc::key_value(c.press), c.value);
}

const KeyCase KEY_CASES[] = {
    // Keys with a character code: one character.
    {"letter", {SDLK_a, 0, 'a'}, "a"},
    {"shifted_letter", {SDLK_a, KMOD_LSHIFT, 'A'}, "A"},
    {"caps_lock_letter", {SDLK_q, KMOD_CAPS, 'Q'}, "Q"},
    {"shifted_digit", {SDLK_1, KMOD_RSHIFT, '!'}, "!"},
    {"digit", {SDLK_7, 0, '7'}, "7"},
    {"space", {SDLK_SPACE, 0, ' '}, " "},
    {"keypad_digit_numlock", {SDLK_KP5, KMOD_NUM, '5'}, "5"},
    {"keypad_home_without_numlock", {SDLK_KP7, 0, 0}, ext(71)},
    {"keypad_up_without_numlock", {SDLK_KP8, 0, 0}, ext(72)},
    {"keypad_delete_without_numlock", {SDLK_KP_PERIOD, 0, 0}, ext(83)},
    {"keypad_centre_without_numlock", {SDLK_KP5, 0, 0}, std::nullopt},
    {"ctrl_a", {SDLK_a, KMOD_LCTRL, 1}, ch(1)},
    {"ctrl_z", {SDLK_z, KMOD_RCTRL, 26}, ch(26)},
    {"enter", {SDLK_RETURN, 0, 13}, ch(13)},
    {"enter_without_unicode", {SDLK_RETURN, 0, 0}, ch(13)},
    {"keypad_enter_without_unicode", {SDLK_KP_ENTER, 0, 0}, ch(13)},
    {"esc", {SDLK_ESCAPE, 0, 27}, ch(27)},
    {"esc_without_unicode", {SDLK_ESCAPE, 0, 0}, ch(27)},
    {"backspace", {SDLK_BACKSPACE, 0, 8}, ch(8)},
    {"backspace_without_unicode", {SDLK_BACKSPACE, 0, 0}, ch(8)},
    {"tab", {SDLK_TAB, 0, 9}, ch(9)},
    {"tab_without_unicode", {SDLK_TAB, 0, 0}, ch(9)},
    // Characters beyond ASCII arrive as their code page 437 byte.
    {"e_acute", {SDLK_WORLD_73, 0, 0xE9}, ch(130)},
    {"u_umlaut", {SDLK_WORLD_92, 0, 0xFC}, ch(129)},
    {"pound", {SDLK_WORLD_3, KMOD_LSHIFT, 0xA3}, ch(156)},
    {"greek_beta_as_sharp_s", {SDLK_WORLD_63, 0, 0xDF}, ch(225)},
    // Characters the code page lacks give nothing.
    {"euro_dropped", {SDLK_e, KMOD_RALT, 0x20AC}, std::nullopt},
    {"o_double_acute_dropped", {SDLK_WORLD_81, 0, 0x0151}, std::nullopt},
    {"cjk_dropped", {SDLK_WORLD_0, 0, 0x4E2D}, std::nullopt},
    // Keys without a character code: NUL and the PC extended code.
    {"f1", {SDLK_F1, 0, 0}, ext(59)},
    {"f2", {SDLK_F2, 0, 0}, ext(60)},
    {"f3", {SDLK_F3, 0, 0}, ext(61)},
    {"f4", {SDLK_F4, 0, 0}, ext(62)},
    {"f5", {SDLK_F5, 0, 0}, ext(63)},
    {"f6", {SDLK_F6, 0, 0}, ext(64)},
    {"f7", {SDLK_F7, 0, 0}, ext(65)},
    {"f8", {SDLK_F8, 0, 0}, ext(66)},
    {"f9", {SDLK_F9, 0, 0}, ext(67)},
    {"f10", {SDLK_F10, 0, 0}, ext(68)},
    {"f11", {SDLK_F11, 0, 0}, ext(133)},
    {"f12", {SDLK_F12, 0, 0}, ext(134)},
    {"home", {SDLK_HOME, 0, 0}, ext(71)},
    {"up", {SDLK_UP, 0, 0}, ext(72)},
    {"page_up", {SDLK_PAGEUP, 0, 0}, ext(73)},
    {"left", {SDLK_LEFT, 0, 0}, ext(75)},
    {"right", {SDLK_RIGHT, 0, 0}, ext(77)},
    {"end", {SDLK_END, 0, 0}, ext(79)},
    {"down", {SDLK_DOWN, 0, 0}, ext(80)},
    {"page_down", {SDLK_PAGEDOWN, 0, 0}, ext(81)},
    {"insert", {SDLK_INSERT, 0, 0}, ext(82)},
    // The window reports Delete with the character 127; the PC gives its extended code.
    {"delete_with_unicode", {SDLK_DELETE, 0, 127}, ext(83)},
    {"shifted_arrow", {SDLK_LEFT, KMOD_LSHIFT, 0}, ext(75)},
    // Modifier keys alone give no key value.
    {"left_shift", {SDLK_LSHIFT, KMOD_LSHIFT, 0}, std::nullopt},
    {"right_shift", {SDLK_RSHIFT, KMOD_RSHIFT, 0}, std::nullopt},
    {"left_ctrl", {SDLK_LCTRL, KMOD_LCTRL, 0}, std::nullopt},
    {"right_ctrl", {SDLK_RCTRL, KMOD_RCTRL, 0}, std::nullopt},
    {"left_alt", {SDLK_LALT, KMOD_LALT, 0}, std::nullopt},
    {"alt_gr", {SDLK_MODE, KMOD_MODE, 0}, std::nullopt},
    {"caps_lock", {SDLK_CAPSLOCK, 0, 0}, std::nullopt},
    {"num_lock", {SDLK_NUMLOCK, 0, 0}, std::nullopt},
    {"scroll_lock", {SDLK_SCROLLOCK, 0, 0}, std::nullopt},
    {"left_super", {SDLK_LSUPER, 0, 0}, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Keys, KeyValueTest, ::testing::ValuesIn(KEY_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// handle_key_press acts on the shared platform: each test starts a fresh one.
struct KeyPressTest : ::testing::Test {
    zc::Headless h;
    zc::Platform& p = zc::platform();
};

TEST_F(KeyPressTest, QueueHoldsFifteenKeysInOrderAndLosesTheSixteenth) {
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(zc::handle_key_press(zc::press_for_byte(static_cast<uint8_t>('a' + i))), KeyAction::Queued);
    EXPECT_EQ(zc::handle_key_press(zc::press_for_byte('z')), KeyAction::Lost);
    EXPECT_EQ(zc::handle_key_press({SDLK_F1, 0, 0}), KeyAction::Lost);
    ASSERT_EQ(p.keys.size(), 15u);
    EXPECT_EQ(p.keys.pop(), "a");
    // One taken off makes room for exactly one more, at the back.
    EXPECT_EQ(zc::handle_key_press(zc::press_for_byte('y')), KeyAction::Queued);
    EXPECT_EQ(zc::handle_key_press(zc::press_for_byte('x')), KeyAction::Lost);
    std::string rest;
    while (auto k = p.keys.pop()) rest += *k;
    EXPECT_EQ(rest, "bcdefghijklmnoy");
}

TEST_F(KeyPressTest, ModifiersAloneQueueNothingButCountAsPresses) {
    const uint64_t before = p.keys.presses();
    EXPECT_EQ(zc::handle_key_press({SDLK_LSHIFT, KMOD_LSHIFT, 0}), KeyAction::NoValue);
    EXPECT_EQ(zc::handle_key_press({SDLK_RALT, KMOD_RALT, 0}), KeyAction::NoValue);
    EXPECT_TRUE(p.keys.empty());
    EXPECT_EQ(p.keys.presses(), before + 2);
}

TEST_F(KeyPressTest, PauseHoldsUntilTheNextPressWhichIsConsumed) {
    EXPECT_EQ(zc::handle_key_press({SDLK_PAUSE, 0, 0}), KeyAction::Paused);
    EXPECT_TRUE(p.paused);
    EXPECT_TRUE(p.event);
    EXPECT_EQ(zc::handle_key_press(zc::press_for_byte('a')), KeyAction::Resumed);
    EXPECT_FALSE(p.paused);
    EXPECT_TRUE(p.keys.empty());
    // The pause is over: the next key queues again.
    EXPECT_EQ(zc::handle_key_press(zc::press_for_byte('b')), KeyAction::Queued);
    EXPECT_EQ(p.keys.pop(), "b");
}

TEST_F(KeyPressTest, SecondPauseEndsThePause) {
    zc::handle_key_press({SDLK_PAUSE, 0, 0});
    EXPECT_EQ(zc::handle_key_press({SDLK_PAUSE, 0, 0}), KeyAction::Resumed);
    EXPECT_FALSE(p.paused);
    EXPECT_TRUE(p.keys.empty());
}

struct BreakCase {
    const char* name;
    KeyPress press;
};

class BreakKeyTest : public KeyPressTest, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(BreakKeyTest, BeginsTheShutdownAlsoWhilePaused) {
    zc::handle_key_press({SDLK_PAUSE, 0, 0});
    EXPECT_EQ(zc::handle_key_press(GetParam().press), KeyAction::Break);
    EXPECT_TRUE(p.stopping);
    EXPECT_TRUE(p.event);
    EXPECT_TRUE(p.keys.empty());
}

INSTANTIATE_TEST_SUITE_P(Keys, BreakKeyTest,
                         ::testing::Values(BreakCase{"ctrl_break", {SDLK_BREAK, KMOD_LCTRL, 0}},
                                           BreakCase{"ctrl_pause", {SDLK_PAUSE, KMOD_RCTRL, 0}},
                                           BreakCase{"ctrl_scroll_lock", {SDLK_SCROLLOCK, KMOD_LCTRL, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyPressTest, ScrollLockWithoutCtrlDoesNotStop) {
    EXPECT_EQ(zc::handle_key_press({SDLK_SCROLLOCK, 0, 0}), KeyAction::NoValue);
    EXPECT_FALSE(p.stopping);
}

}  // namespace
