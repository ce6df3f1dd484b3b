// How a program meets the keyboard: polling, the timed wait and the
// end-of-program prompt, run through the headless front end.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/testing/headless.h"
#include "console/frame/platform.h"

using namespace zc;

using zc::Headless;
using zc::KeyPress;

namespace {

uint32_t clock_now() { return zc::platform().frontend->ticks(); }

// What the programs below saw; reset by each test. A poll that finds no key
// leaves the program parked inside it, so an empty result is read off the
// queue by the test instead.
std::vector<Text> polled;
int sleep_seconds;
uint32_t wait_began, wait_ended, second_began, second_ended;
Text after_wait;
bool reached;

// Holds a program until the test presses a key, so that its waits start
// on the test's word.
void wait_for_go() {
    while (test(func_inkey().empty())) {
    }
}

void poll_forever() {
    for (;;) {
        Text k = func_inkey();
        after_statement();
        if (test(!k.empty())) polled.push_back(k);
    }
}

void one_timed_wait() {
    wait_for_go();
    wait_began = clock_now();
    sub_sleep(sleep_seconds);
    wait_ended = clock_now();
    after_statement();
    after_wait = func_inkey();
    after_statement();
    wait_for_go();
}

void two_timed_waits() {
    wait_for_go();
    wait_began = clock_now();
    sub_sleep(1);
    wait_ended = clock_now();
    after_statement();
    second_began = clock_now();
    sub_sleep(1);
    second_ended = clock_now();
    after_statement();
    after_wait = func_inkey();
    after_statement();
    wait_for_go();
}

struct InputWaitTest : ::testing::Test {
    Headless h;
    void SetUp() override {
        polled.clear();
        sleep_seconds = 1;
        wait_began = wait_ended = second_began = second_ended = 0;
        after_wait = "unset";
        reached = false;
    }
    // Starts `program` past its go key, `ms` into its first wait.
    void start_waiting(void (*program)(), uint32_t ms) {
        h.start(program);
        h.type("g", false);
        h.advance(ms);
    }
};

// The timed wait sleeps in 32 ms steps, so it may run up to one step over.
constexpr uint32_t STEP_MS = 32;

TEST_F(InputWaitTest, PollGivesEachKeyOnceOldestFirst) {
    h.start(poll_forever);
    EXPECT_TRUE(polled.empty());
    h.type("q", false);
    h.press({zc::Key::Up, 0, 0}, false);
    h.type("\r", false);
    h.press({zc::Key::Shift, zc::MOD_SHIFT, 0}, false);  // no key value: nothing to poll
    h.type("\x1b", false);
    h.settle();
    const std::vector<Text> want{"q", std::string{'\0', 72}, "\r", "\x1b"};
    EXPECT_EQ(polled, want);
    EXPECT_TRUE(zc::platform().keys.empty());
    EXPECT_FALSE(h.ended());
}

TEST_F(InputWaitTest, PollOfSixteenWaitingKeysGivesTheFirstFifteen) {
    h.start(poll_forever);
    h.type("abcdefghijklmnop", false);  // 16 before the program looks
    h.settle();
    std::string got;
    for (const Text& k : polled) got += k;
    EXPECT_EQ(got, "abcdefghijklmno");
}

class TimedWaitLengthTest : public InputWaitTest, public ::testing::WithParamInterface<int> {};

TEST_P(TimedWaitLengthTest, LastsItsSeconds) {
    sleep_seconds = GetParam();
    h.start(one_timed_wait);
    h.type("g");
    const uint32_t took = wait_ended - wait_began;
    EXPECT_GE(took, static_cast<uint32_t>(GetParam()) * 1000);
    EXPECT_LE(took, static_cast<uint32_t>(GetParam()) * 1000 + STEP_MS);
    EXPECT_TRUE(zc::platform().keys.empty());
}

INSTANTIATE_TEST_SUITE_P(InputWait, TimedWaitLengthTest, ::testing::Values(1, 3));

TEST_F(InputWaitTest, KeyPressedDuringTheWaitEndsItAndStaysQueued) {
    sleep_seconds = 5;
    start_waiting(one_timed_wait, 1000);
    EXPECT_EQ(wait_ended, 0u) << "still waiting";
    h.type("k");
    const uint32_t took = wait_ended - wait_began;
    EXPECT_GE(took, 1000u);
    EXPECT_LE(took, 1000u + STEP_MS);
    EXPECT_EQ(after_wait, "k");
}

TEST_F(InputWaitTest, ShiftAloneEndsTheWaitWithNothingQueued) {
    sleep_seconds = 5;
    start_waiting(one_timed_wait, 700);
    h.press({zc::Key::Shift, zc::MOD_SHIFT, 0});
    ASSERT_NE(wait_ended, 0u) << "the wait went on";
    EXPECT_LE(wait_ended - wait_began, 700u + STEP_MS);
    EXPECT_TRUE(zc::platform().keys.empty());
}

TEST_F(InputWaitTest, KeyPressedBeforeAWaitBeganDoesNotShortenIt) {
    start_waiting(two_timed_waits, 300);
    h.type("k");  // ends the first wait, and is still queued when the second begins
    EXPECT_LE(wait_ended - wait_began, 300u + STEP_MS);
    const uint32_t second = second_ended - second_began;
    EXPECT_GE(second, 1000u);
    EXPECT_LE(second, 1000u + STEP_MS);
    EXPECT_EQ(after_wait, "k");
}

TEST_F(InputWaitTest, ErrorPendingSkipsTheWait) {
    static auto program = [] {
        wait_for_go();
        wait_began = clock_now();
        sub_color(99, 0);  // error 5: the rest of the statement does nothing
        sub_sleep(5);
        wait_ended = clock_now();
        after_statement();
    };
    h.start(+program);
    h.type("g");
    EXPECT_TRUE(h.box_open());
    EXPECT_EQ(wait_ended, wait_began);
}

// The millisecond clock wraps at 2^32; a wait that spans the wrap still
// lasts its seconds and records no error.
struct WrapCase {
    uint32_t start;
    int seconds;
};

class TimedWaitWrapTest : public InputWaitTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(TimedWaitWrapTest, LastsItsSecondsAcrossTheWrap) {
    sleep_seconds = GetParam().seconds;
    h.set_ticks(GetParam().start);
    h.start(one_timed_wait);
    h.type("g");
    EXPECT_FALSE(h.box_open());
    EXPECT_EQ(zc::platform().error, 0);
    const uint32_t took = wait_ended - wait_began;  // unsigned: right across the wrap
    const uint32_t want = static_cast<uint32_t>(GetParam().seconds) * 1000;
    EXPECT_GE(took, want);
    EXPECT_LE(took, want + STEP_MS);
}

INSTANTIATE_TEST_SUITE_P(InputWait, TimedWaitWrapTest,
                         ::testing::Values(WrapCase{0xFFFFFFFFu, 1}, WrapCase{0xFFFFFFFFu - 1, 1},
                                           WrapCase{0xFFFFFFFFu - 500, 1}, WrapCase{0xFFFFFFFFu - 1999, 1},
                                           WrapCase{0xFFFFFFFFu - 1999, 2}, WrapCase{0xFFFFFFFFu - 2500, 3}));

TEST_F(InputWaitTest, KeyEndsAWaitThatSpansTheWrap) {
    sleep_seconds = 5;
    h.set_ticks(0xFFFFFFFFu - 200);
    start_waiting(one_timed_wait, 600);
    EXPECT_EQ(wait_ended, 0u);
    h.type("k");
    EXPECT_LE(wait_ended - wait_began, 600u + STEP_MS);
    EXPECT_EQ(after_wait, "k");
}

// The end-of-program prompt.
void end_prompt() {
    sub_locate(25, 1);
    sub_print(std::string(40, 'Z'), NO_LINE_END, NO_FIT);
    after_statement();
    sub_locate(3, 1);
    sub_print("keep", LINE_END);
    after_statement();
    sub_color(1, 12);
    after_statement();
    sub_end();
    reached = true;
}

TEST_F(InputWaitTest, EndPromptBlanksTheBottomRowInTheCurrentColours) {
    h.type("abc");  // waiting before the prompt shows
    h.start(end_prompt);
    EXPECT_FALSE(h.ended());
    const zc::Screen s = h.screen();
    const std::string prompt = "Press any key to continue";
    EXPECT_EQ(h.row_text(25), prompt + std::string(80 - prompt.size(), ' '));
    for (int c = 1; c <= 80; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(s.cell(25, c).fg, 1);
        EXPECT_EQ(s.cell(25, c).bg, 4);  // 12 keeps its low three bits
    }
    // Rows above are left where they were: no scroll.
    EXPECT_EQ(h.row_text(3).substr(0, 4), "keep");
    EXPECT_EQ(s.cell(3, 1).fg, 7);
    EXPECT_EQ(h.row_text(24), std::string(80, ' '));
    // Keys waiting before the prompt are discarded.
    EXPECT_TRUE(zc::platform().keys.empty());
}

TEST_F(InputWaitTest, EndPromptEndsWithCodeZeroAtTheNextKey) {
    h.start(end_prompt);
    h.advance(10000);
    EXPECT_FALSE(h.ended());
    h.press({zc::Key::F5, 0, 0});
    EXPECT_TRUE(h.ended());
    EXPECT_EQ(h.exit_code(), 0);
    EXPECT_FALSE(reached);
}

}  // namespace
