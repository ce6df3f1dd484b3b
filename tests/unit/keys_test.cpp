// Key presses as the window reports them, turned into key values and into
// the pause and break requests; the 15-key queue behind them.
#include <gtest/gtest.h>

#include "console/frame/key_routing.h"
#include "console/frame/platform.h"
#include "console/testing/headless.h"

using zc::Key;
using zc::KeyAction;
using zc::KeyPress;

namespace {

// Builds the PC extended key value: a NUL byte followed by the code. For example, ext(59) is the
// value for F1.
std::string ext(int code) { return std::string{'\0', static_cast<char>(code)}; }
// Builds a one-byte value. Codes from 128 to 255 pass through char but keep their byte, so ch(130)
// holds byte 0x82.
std::string ch(int code) { return std::string(1, static_cast<char>(code)); }

struct KeyCase {
    const char* name;
    KeyPress press;
    // std::nullopt means that the press gives no key value at all, not an empty string.
    std::optional<std::string> value;
};

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class KeyValueTest : public ::testing::TestWithParam<KeyCase> {};

// key_value is compared as an optional, so "no value" and an empty or NUL string are told apart.
TEST_P(KeyValueTest, TranslatesAsAPcKeyboard) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(zc::key_value(c.press), c.value);
}

constexpr Key K(char c) { return zc::char_key(c); }
// These are bit flags that combine with |, as in CTRL | ALT.
constexpr uint8_t SHIFT = zc::MOD_SHIFT, CTRL = zc::MOD_CTRL, ALT = zc::MOD_ALT;

// Each press lists the key, the modifier bits and the character the window reported, with 0 for
// none. The character decides the value when one is given: K('q') with 'Q' gives "Q" with no
// Shift. Alt, Shift+Tab, Ctrl+Enter and Delete override it, and a 0 falls back to the key itself.
const KeyCase KEY_CASES[] = {
    // Keys with a character code: one character.
    {"letter", {K('a'), 0, 'a'}, "a"},
    {"shifted_letter", {K('a'), SHIFT, 'A'}, "A"},
    {"caps_lock_letter", {K('q'), 0, 'Q'}, "Q"},
    {"shifted_digit", {K('1'), SHIFT, '!'}, "!"},
    {"digit", {K('7'), 0, '7'}, "7"},
    {"space", {Key::Space, 0, ' '}, " "},
    {"keypad_digit_numlock", {Key::Keypad5, 0, '5'}, "5"},
    {"keypad_home_without_numlock", {Key::Keypad7, 0, 0}, ext(71)},
    {"keypad_up_without_numlock", {Key::Keypad8, 0, 0}, ext(72)},
    {"keypad_delete_without_numlock", {Key::KeypadPeriod, 0, 0}, ext(83)},
    {"keypad_centre_without_numlock", {Key::Keypad5, 0, 0}, std::nullopt},
    {"ctrl_a", {K('a'), CTRL, 1}, ch(1)},
    {"ctrl_z", {K('z'), CTRL, 26}, ch(26)},
    {"enter", {Key::Enter, 0, 13}, ch(13)},
    {"enter_without_unicode", {Key::Enter, 0, 0}, ch(13)},
    {"keypad_enter_without_unicode", {Key::KeypadEnter, 0, 0}, ch(13)},
    {"esc", {Key::Escape, 0, 27}, ch(27)},
    {"esc_without_unicode", {Key::Escape, 0, 0}, ch(27)},
    {"backspace", {Key::Backspace, 0, 8}, ch(8)},
    {"backspace_without_unicode", {Key::Backspace, 0, 0}, ch(8)},
    {"tab", {Key::Tab, 0, 9}, ch(9)},
    {"tab_without_unicode", {Key::Tab, 0, 0}, ch(9)},
    // Characters beyond ASCII arrive as their code page 437 byte.
    {"e_acute", {Key::Other, 0, 0xE9}, ch(130)},
    {"u_umlaut", {Key::Other, 0, 0xFC}, ch(129)},
    {"pound", {Key::Other, SHIFT, 0xA3}, ch(156)},
    {"greek_beta_as_sharp_s", {Key::Other, 0, 0xDF}, ch(225)},
    // AltGr is no Alt: it picks the character, which counts.
    {"alt_gr_q_at_sign", {K('q'), 0, '@'}, "@"},
    // Characters the code page lacks give nothing.
    {"euro_dropped", {K('e'), 0, 0x20AC}, std::nullopt},
    {"o_double_acute_dropped", {Key::Other, 0, 0x0151}, std::nullopt},
    {"cjk_dropped", {Key::Other, 0, 0x4E2D}, std::nullopt},
    // Keys without a character code: NUL and the PC extended code.
    {"f1", {Key::F1, 0, 0}, ext(59)},
    {"f2", {Key::F2, 0, 0}, ext(60)},
    {"f3", {Key::F3, 0, 0}, ext(61)},
    {"f4", {Key::F4, 0, 0}, ext(62)},
    {"f5", {Key::F5, 0, 0}, ext(63)},
    {"f6", {Key::F6, 0, 0}, ext(64)},
    {"f7", {Key::F7, 0, 0}, ext(65)},
    {"f8", {Key::F8, 0, 0}, ext(66)},
    {"f9", {Key::F9, 0, 0}, ext(67)},
    {"f10", {Key::F10, 0, 0}, ext(68)},
    {"f11", {Key::F11, 0, 0}, ext(133)},
    {"f12", {Key::F12, 0, 0}, ext(134)},
    {"home", {Key::Home, 0, 0}, ext(71)},
    {"up", {Key::Up, 0, 0}, ext(72)},
    {"page_up", {Key::PageUp, 0, 0}, ext(73)},
    {"left", {Key::Left, 0, 0}, ext(75)},
    {"right", {Key::Right, 0, 0}, ext(77)},
    {"end", {Key::End, 0, 0}, ext(79)},
    {"down", {Key::Down, 0, 0}, ext(80)},
    {"page_down", {Key::PageDown, 0, 0}, ext(81)},
    {"insert", {Key::Insert, 0, 0}, ext(82)},
    // The window reports Delete with the character 127; the PC gives its extended code.
    {"delete_with_unicode", {Key::Delete, 0, 127}, ext(83)},
    {"shifted_arrow", {Key::Left, SHIFT, 0}, ext(75)},
    // Alt with a letter: the scan code of its key, row by row (Q..P, A..L, Z..M).
    {"alt_q", {K('q'), ALT, 'q'}, ext(16)},
    {"alt_w", {K('w'), ALT, 'w'}, ext(17)},
    {"alt_e", {K('e'), ALT, 'e'}, ext(18)},
    {"alt_r", {K('r'), ALT, 'r'}, ext(19)},
    {"alt_t", {K('t'), ALT, 't'}, ext(20)},
    {"alt_y", {K('y'), ALT, 'y'}, ext(21)},
    {"alt_u", {K('u'), ALT, 'u'}, ext(22)},
    {"alt_i", {K('i'), ALT, 'i'}, ext(23)},
    {"alt_o", {K('o'), ALT, 'o'}, ext(24)},
    {"alt_p", {K('p'), ALT, 'p'}, ext(25)},
    {"alt_a", {K('a'), ALT, 'a'}, ext(30)},
    {"alt_s", {K('s'), ALT, 's'}, ext(31)},
    {"alt_d", {K('d'), ALT, 'd'}, ext(32)},
    {"alt_f", {K('f'), ALT, 'f'}, ext(33)},
    {"alt_g", {K('g'), ALT, 'g'}, ext(34)},
    {"alt_h", {K('h'), ALT, 'h'}, ext(35)},
    {"alt_j", {K('j'), ALT, 'j'}, ext(36)},
    {"alt_k", {K('k'), ALT, 'k'}, ext(37)},
    {"alt_l", {K('l'), ALT, 'l'}, ext(38)},
    {"alt_z", {K('z'), ALT, 'z'}, ext(44)},
    {"alt_x", {K('x'), ALT, 'x'}, ext(45)},
    {"alt_c", {K('c'), ALT, 'c'}, ext(46)},
    {"alt_v", {K('v'), ALT, 'v'}, ext(47)},
    {"alt_b", {K('b'), ALT, 'b'}, ext(48)},
    {"alt_n", {K('n'), ALT, 'n'}, ext(49)},
    {"alt_m", {K('m'), ALT, 'm'}, ext(50)},
    // Shift, Ctrl or Caps Lock beside Alt change nothing.
    {"alt_shift_d", {K('d'), ALT | SHIFT, 'D'}, ext(32)},
    {"ctrl_alt_d", {K('d'), CTRL | ALT, 4}, ext(32)},
    {"right_alt_caps_lock_m", {K('m'), ALT, 'M'}, ext(50)},
    // Alt with the digits, - and =.
    {"alt_1", {K('1'), ALT, '1'}, ext(120)},
    {"alt_2", {K('2'), ALT, '2'}, ext(121)},
    {"alt_3", {K('3'), ALT, '3'}, ext(122)},
    {"alt_4", {K('4'), ALT, '4'}, ext(123)},
    {"alt_5", {K('5'), ALT, '5'}, ext(124)},
    {"alt_6", {K('6'), ALT, '6'}, ext(125)},
    {"alt_7", {K('7'), ALT, '7'}, ext(126)},
    {"alt_8", {K('8'), ALT, '8'}, ext(127)},
    {"alt_9", {K('9'), ALT, '9'}, ext(128)},
    {"alt_0", {K('0'), ALT, '0'}, ext(129)},
    {"alt_shift_1", {K('1'), ALT | SHIFT, '!'}, ext(120)},
    {"alt_minus", {K('-'), ALT, '-'}, ext(130)},
    {"alt_equals", {K('='), ALT, '='}, ext(131)},
    // Shift+Tab has a code of its own.
    {"shift_tab", {Key::Tab, SHIFT, 9}, ext(15)},
    {"shift_tab_without_unicode", {Key::Tab, SHIFT, 0}, ext(15)},
    // F1 to F10 with Shift, Ctrl and Alt; Alt before Ctrl before Shift.
    {"shift_f1", {Key::F1, SHIFT, 0}, ext(84)},
    {"shift_f10", {Key::F10, SHIFT, 0}, ext(93)},
    {"ctrl_f1", {Key::F1, CTRL, 0}, ext(94)},
    {"ctrl_f10", {Key::F10, CTRL, 0}, ext(103)},
    {"alt_f1", {Key::F1, ALT, 0}, ext(104)},
    {"alt_f4", {Key::F4, ALT, 0}, ext(107)},
    {"alt_f10", {Key::F10, ALT, 0}, ext(113)},
    {"ctrl_shift_f5", {Key::F5, CTRL | SHIFT, 0}, ext(98)},
    {"ctrl_alt_f5", {Key::F5, CTRL | ALT, 0}, ext(108)},
    // F11 and F12 with Shift, Ctrl and Alt.
    {"shift_f11", {Key::F11, SHIFT, 0}, ext(135)},
    {"shift_f12", {Key::F12, SHIFT, 0}, ext(136)},
    {"ctrl_f11", {Key::F11, CTRL, 0}, ext(137)},
    {"ctrl_f12", {Key::F12, CTRL, 0}, ext(138)},
    {"alt_f11", {Key::F11, ALT, 0}, ext(139)},
    {"alt_f12", {Key::F12, ALT, 0}, ext(140)},
    // The cursor and editing keys with Ctrl, also on the keypad without Num Lock.
    {"ctrl_left", {Key::Left, CTRL, 0}, ext(115)},
    {"ctrl_right", {Key::Right, CTRL, 0}, ext(116)},
    {"ctrl_end", {Key::End, CTRL, 0}, ext(117)},
    {"ctrl_page_down", {Key::PageDown, CTRL, 0}, ext(118)},
    {"ctrl_home", {Key::Home, CTRL, 0}, ext(119)},
    {"ctrl_page_up", {Key::PageUp, CTRL, 0}, ext(132)},
    {"ctrl_up", {Key::Up, CTRL, 0}, ext(141)},
    {"ctrl_down", {Key::Down, CTRL, 0}, ext(145)},
    {"ctrl_insert", {Key::Insert, CTRL, 0}, ext(146)},
    {"ctrl_delete", {Key::Delete, CTRL, 127}, ext(147)},
    {"ctrl_shift_left", {Key::Left, CTRL | SHIFT, 0}, ext(115)},
    {"ctrl_keypad_home", {Key::Keypad7, CTRL, 0}, ext(119)},
    {"ctrl_keypad_left", {Key::Keypad4, CTRL, 0}, ext(115)},
    {"ctrl_keypad_delete", {Key::KeypadPeriod, CTRL, 0}, ext(147)},
    // Ctrl+Enter is a line feed, Ctrl+Backspace the character 127.
    {"ctrl_enter", {Key::Enter, CTRL, 13}, ch(10)},
    {"ctrl_keypad_enter", {Key::KeypadEnter, CTRL, 13}, ch(10)},
    {"ctrl_backspace", {Key::Backspace, CTRL, 8}, ch(127)},
    // Modifier keys alone give no key value.
    {"shift", {Key::Shift, SHIFT, 0}, std::nullopt},
    {"ctrl", {Key::Ctrl, CTRL, 0}, std::nullopt},
    {"alt", {Key::Alt, ALT, 0}, std::nullopt},
    {"alt_gr", {Key::AltGr, 0, 0}, std::nullopt},
    {"caps_lock", {Key::CapsLock, 0, 0}, std::nullopt},
    {"num_lock", {Key::NumLock, 0, 0}, std::nullopt},
    {"scroll_lock", {Key::ScrollLock, 0, 0}, std::nullopt},
    {"super", {Key::Super, 0, 0}, std::nullopt},
};

// Test names come from the table, so a failure reads as, for example, Keys/KeyValueTest.alt_f4.
INSTANTIATE_TEST_SUITE_P(Keys, KeyValueTest, ::testing::ValuesIn(KEY_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// The presses the tests type stand for their own byte, whatever it is.
TEST(PressForByte, EveryByteTypesItself) {
    // Byte 0 is left out of the loop because its press gives no value. That case is checked on its
    // own below.
    for (int b = 1; b < 256; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(zc::key_value(zc::press_for_byte(static_cast<uint8_t>(b))), ch(b));
    }
    EXPECT_EQ(zc::key_value(zc::press_for_byte(0)), std::nullopt);
}

// Takes the press by value, so the shared constant such as PAUSE stays a first press.
KeyPress repeated(KeyPress press) {
    press.repeat = true;
    return press;
}

// Pause with no modifiers pauses the program. The same key with Ctrl is one of the break cases.
const KeyPress PAUSE{Key::Pause, 0, 0};

// handle_key_press acts on the shared platform: each test starts a fresh one.
struct KeyPressTest : ::testing::Test {
    zc::Headless h;
    // Members are initialised in declaration order, so this reference is taken after the fresh
    // Headless has been made.
    zc::Platform& p = zc::platform();
};

// Fifteen keys queue. A sixteenth is lost whether it is a character or an extended key such as F1.
TEST_F(KeyPressTest, QueueHoldsFifteenKeysInOrderAndLosesTheSixteenth) {
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(zc::handle_key_press(zc::press_for_byte(static_cast<uint8_t>('a' + i))), KeyAction::Queued);
    EXPECT_EQ(zc::handle_key_press(zc::press_for_byte('z')), KeyAction::Lost);
    EXPECT_EQ(zc::handle_key_press({Key::F1, 0, 0}), KeyAction::Lost);
    ASSERT_EQ(p.keys.size(), 15u);
    // pop returns the oldest key first.
    EXPECT_EQ(p.keys.pop(), "a");
    // One taken off makes room for exactly one more, at the back.
    EXPECT_EQ(zc::handle_key_press(zc::press_for_byte('y')), KeyAction::Queued);
    EXPECT_EQ(zc::handle_key_press(zc::press_for_byte('x')), KeyAction::Lost);
    std::string rest;
    while (auto k = p.keys.pop()) rest += *k;
    // The 14 keys b to o remain, then y, which took the freed place at the back. x was lost.
    EXPECT_EQ(rest, "bcdefghijklmnoy");
}

TEST_F(KeyPressTest, ModifiersAloneQueueNothingButCountAsPresses) {
    // presses counts every press, including ones that queue nothing, so a timed wait can end on
    // Shift alone.
    const uint64_t before = p.keys.presses();
    EXPECT_EQ(zc::handle_key_press({Key::Shift, zc::MOD_SHIFT, 0}), KeyAction::NoValue);
    EXPECT_EQ(zc::handle_key_press({Key::Alt, zc::MOD_ALT, 0}), KeyAction::NoValue);
    EXPECT_TRUE(p.keys.empty());
    EXPECT_EQ(p.keys.presses(), before + 2);
}

// A repeat of an ordinary key is queued like a fresh press. Only the pause logic ignores repeats.
TEST_F(KeyPressTest, AHeldKeyTypesAgainWithEachRepeat) {
    EXPECT_EQ(zc::handle_key_press(zc::press_for_byte('a')), KeyAction::Queued);
    EXPECT_EQ(zc::handle_key_press(repeated(zc::press_for_byte('a'))), KeyAction::Queued);
    EXPECT_EQ(p.keys.size(), 2u);
}

TEST_F(KeyPressTest, PauseHoldsUntilTheNextPressWhichIsConsumed) {
    // The press sets paused and also sets event, which lets a waiting program notice the pause.
    EXPECT_EQ(zc::handle_key_press(PAUSE), KeyAction::Paused);
    EXPECT_TRUE(p.paused);
    EXPECT_TRUE(p.event);
    // The press that ends a pause reports Resumed and is consumed: it is not queued.
    EXPECT_EQ(zc::handle_key_press(zc::press_for_byte('a')), KeyAction::Resumed);
    EXPECT_FALSE(p.paused);
    EXPECT_TRUE(p.keys.empty());
    // The pause is over: the next key queues again.
    EXPECT_EQ(zc::handle_key_press(zc::press_for_byte('b')), KeyAction::Queued);
    EXPECT_EQ(p.keys.pop(), "b");
}

TEST_F(KeyPressTest, SecondPauseEndsThePause) {
    zc::handle_key_press(PAUSE);
    // A second Pause ends the pause in the same way as any other key, and nothing is queued.
    EXPECT_EQ(zc::handle_key_press(PAUSE), KeyAction::Resumed);
    EXPECT_FALSE(p.paused);
    EXPECT_TRUE(p.keys.empty());
}

TEST_F(KeyPressTest, RepeatsOfAHeldKeyNeitherBeginNorEndThePause) {
    // A repeat is ignored even when no pause is in effect. Holding Pause down therefore pauses
    // only once.
    EXPECT_EQ(zc::handle_key_press(repeated(PAUSE)), KeyAction::Ignored);
    EXPECT_FALSE(p.paused);
    EXPECT_EQ(zc::handle_key_press(PAUSE), KeyAction::Paused);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(zc::handle_key_press(repeated(PAUSE)), KeyAction::Ignored);
    // During a pause, a repeated key neither resumes the program nor queues anything. Only a fresh
    // press ends the pause.
    EXPECT_EQ(zc::handle_key_press(repeated(zc::press_for_byte('a'))), KeyAction::Ignored);
    EXPECT_TRUE(p.paused);
    EXPECT_EQ(zc::handle_key_press(PAUSE), KeyAction::Resumed);
    EXPECT_FALSE(p.paused);
    EXPECT_TRUE(p.keys.empty());
}

// While the error box is open, it takes the keys; only the break keys go past it.
TEST_F(KeyPressTest, OpenBoxTakesTheKeys) {
    // The box is opened directly on the platform, without a failing statement, so only the key
    // routing is under test.
    p.box.open("Unhandled Error #5", "Illegal function call\nContinue?", zc::BoxButtons::YesNo);
    // Keys the box takes must leave this count unchanged, or they would end a timed wait.
    const uint64_t presses = p.keys.presses();
    EXPECT_EQ(zc::handle_key_press(zc::press_for_byte('a')), KeyAction::Ignored);
    EXPECT_EQ(zc::handle_key_press(PAUSE), KeyAction::Ignored);
    EXPECT_EQ(zc::handle_key_press({Key::Escape, 0, 27}), KeyAction::Ignored);
    EXPECT_TRUE(p.box.is_open());
    EXPECT_FALSE(p.paused);
    EXPECT_TRUE(p.keys.empty());
    EXPECT_EQ(p.keys.presses(), presses) << "a key the box took ended a timed wait";
    // An uppercase Y answers Yes. Only the answering key reports Answered, and it closes the box.
    EXPECT_EQ(zc::handle_key_press(zc::press_for_byte('Y')), KeyAction::Answered);
    EXPECT_FALSE(p.box.is_open());
    EXPECT_EQ(p.box.answer(), zc::BoxAnswer::Yes);
    EXPECT_TRUE(p.keys.empty()) << "the answering key was queued too";
}

struct BreakCase {
    const char* name;
    KeyPress press;
};

// These three Ctrl combinations each begin the shutdown. Each one is run through both break tests
// below.
const BreakCase BREAK_CASES[] = {
    {"ctrl_break", {Key::Break, zc::MOD_CTRL, 0}},
    {"ctrl_pause", {Key::Pause, zc::MOD_CTRL, 0}},
    {"ctrl_scroll_lock", {Key::ScrollLock, zc::MOD_CTRL, 0}},
};

void PrintTo(const BreakCase& c, std::ostream* os) { *os << c.name; }

class BreakKeyTest : public KeyPressTest, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(BreakKeyTest, BeginsTheShutdownAlsoWhilePaused) {
    zc::handle_key_press(PAUSE);
    // Break is reported even during a pause, sets stopping and event, and queues nothing.
    EXPECT_EQ(zc::handle_key_press(GetParam().press), KeyAction::Break);
    EXPECT_TRUE(p.stopping);
    EXPECT_TRUE(p.event);
    EXPECT_TRUE(p.keys.empty());
}

TEST_P(BreakKeyTest, BeginsTheShutdownAlsoWhileTheBoxIsOpen) {
    p.box.open("Unhandled Error #5", "Illegal function call\nContinue?", zc::BoxButtons::YesNo);
    EXPECT_EQ(zc::handle_key_press(GetParam().press), KeyAction::Break);
    EXPECT_TRUE(p.stopping);
    // The shutdown is only requested here. The box stays open until it is answered.
    EXPECT_TRUE(p.box.is_open()) << "the box holds the program until it is answered";
}

INSTANTIATE_TEST_SUITE_P(Keys, BreakKeyTest, ::testing::ValuesIn(BREAK_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyPressTest, ScrollLockWithoutCtrlDoesNotStop) {
    // Scroll Lock alone is treated like a modifier: it gives no value and does not set stopping.
    EXPECT_EQ(zc::handle_key_press({Key::ScrollLock, 0, 0}), KeyAction::NoValue);
    EXPECT_FALSE(p.stopping);
}

}  // namespace
